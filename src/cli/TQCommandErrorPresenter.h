#pragma once

#include "engine/TQErrorPresenter.h"

#include <QString>
#include <QTextStream>

// Presents errors on standard error for the command line, and counts them so a command knows it failed.
class TQCommandErrorPresenter : public TQErrorPresenter {
public:
    TQCommandErrorPresenter(QTextStream& stream, QString prefix);

    void presentError(const TQError& error) override;
    int count() const { return m_count; }

    // "Description: reason", with the detailed errors' descriptions on lines of their own.
    static QString text(const TQError& error);

private:
    QTextStream& m_stream;
    QString m_prefix;
    int m_count = 0;
};
