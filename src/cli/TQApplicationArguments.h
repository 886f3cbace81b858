// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The arguments the windowed application takes: its own options and Qt's documented ones, which Qt
// consumes (-platform, -display, -style…). Anything else is a mistake to report, not a reason to start.
class TQApplicationArguments {
    Q_DECLARE_TR_FUNCTIONS(TQApplicationArguments)

public:
    TQApplicationArguments() = delete;

    // What is wrong with `arguments` (the program name first) as the application's; empty when nothing is.
    static QString usageError(const QStringList& arguments);
};
