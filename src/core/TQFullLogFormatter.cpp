// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQFullLogFormatter.h"

#include "core/TQLogLevel.h"

QString TQFullLogFormatter::formatLogMessage(const TQLogMessage& message) const {
    const QString origin = message.className.isEmpty() ? message.fileName() : message.className;
    // One arg call for all values keeps a "%1" inside the message text from being replaced.
    return QStringLiteral("%1 %2  [%3 %4] @ %5:%6")
        .arg(TQLogLevel::nameOfFlag(message.flag), message.text, origin, message.function,
             message.fileNameWithExtension(), QString::number(message.line));
}
