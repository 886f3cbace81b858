// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"

// What every Dawnly process sets up before its first piece of work, the command line's and the windowed
// application's alike: its name and version, the factory defaults and logging. Needs QtCore only, so that
// the command line starts without loading the libraries of the windows.
class TQProcessSetup {
    TQ_DECLARE_LOGGER

public:
    // Dawnly's name and version for every part of the process.
    static void applyIdentity();
    // Registers the factory defaults and sets up logging; without the factory-defaults resource it does
    // neither. Runs once, before the first delegate exists.
    static void initialize();
    static void initializeLogging();
    static void updateLoggingLevelsOfAllClassesWithValue(int value, bool updateUserDefaults);
};
