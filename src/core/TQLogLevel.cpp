// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogLevel.h"

namespace TQLogLevel {

QString nameOfFlag(int flag) {
    switch (flag) {
    case FlagFatal:
        return QStringLiteral("FATAL");
    case FlagError:
        return QStringLiteral("ERROR");
    case FlagWarn:
        return QStringLiteral("WARN");
    case FlagNormal:
        return QStringLiteral("NORMAL");
    case FlagInfo:
        return QStringLiteral("INFO");
    case FlagVerbose:
        return QStringLiteral("VERBOSE");
    case FlagDebug:
        return QStringLiteral("DEBUG");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

} // namespace TQLogLevel
