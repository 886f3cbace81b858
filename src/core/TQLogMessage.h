// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QDateTime>
#include <QString>

// One log record as the formatters see it.
struct TQLogMessage {
    QString text;
    int level = 0;
    int flag = 0;
    QString file;
    // Name of the logging class; empty when the code that logged has none.
    QString className;
    QString function;
    int line = 0;
    QDateTime timestamp;
    std::uint32_t thread = 0;

    // Last path component of file, without its extension.
    QString fileName() const;
    QString fileNameWithExtension() const;
};
