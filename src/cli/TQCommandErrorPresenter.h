// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "engine/TQErrorPresenter.h"

// Presents errors on standard error for the command line.
class TQCommandErrorPresenter : public TQErrorPresenter {
public:
    TQCommandErrorPresenter(QTextStream& stream, QString prefix);

    void presentError(const TQError& error) override;

    // "Description (reason)", with the detailed errors' descriptions on lines of their own; the exact
    // text, as JSON gives it.
    static QString text(const TQError& error);
    // The same for the terminal: the names the error carries cannot break its lines.
    static QString visibleText(const TQError& error);

private:
    static QStringList lines(const TQError& error, bool visible);

    QTextStream& m_stream;
    QString m_prefix;
};
