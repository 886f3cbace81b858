#pragma once

#include "engine/TQErrorPresenter.h"

#include <QString>
#include <QTextStream>

// Presents errors on standard error for the command line.
class TQCommandErrorPresenter : public TQErrorPresenter {
public:
    TQCommandErrorPresenter(QTextStream& stream, QString prefix);

    void presentError(const TQError& error) override;

    // "Description (reason)", with the detailed errors' descriptions on lines of their own.
    static QString text(const TQError& error);

private:
    QTextStream& m_stream;
    QString m_prefix;
};
