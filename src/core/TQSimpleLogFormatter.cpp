// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQSimpleLogFormatter.h"

#include "core/TQLogLevel.h"

// Builds one line per message, naming the source file when the message has no class.
QString TQSimpleLogFormatter::formatLogMessage(const TQLogMessage& message) const {
    const QString origin = message.className.isEmpty() ? message.fileName() : message.className;
    // One arg() call fills all three places, so a "%1" inside the text stays as it is.
    return QStringLiteral("-%1- %2 %3").arg(origin, TQLogLevel::nameOfFlag(message.flag), message.text);
}
