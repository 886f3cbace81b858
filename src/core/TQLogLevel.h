// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Message flags and the cumulative class levels built from them.
namespace TQLogLevel {

enum Flag : int {
    FlagFatal = 1,
    FlagError = 2,
    FlagWarn = 4,
    FlagNormal = 8,
    FlagInfo = 16,
    FlagVerbose = 32,
    FlagDebug = 64,
};

enum Level : int {
    Fatal = 1,
    Error = 3,
    Warn = 7,
    Normal = 15,
    Info = 31,
    Verbose = 63,
    Debug = 127,
};

// The name the formatters write for a message flag; "UNKNOWN" for anything else.
QString nameOfFlag(int flag);

} // namespace TQLogLevel
