// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where Dawnly itself lives, as the login list names it: its installed desktop entry, else the program.
class TQApplicationBundle {
public:
    // Set by the dawnly program for the windowed application it hands its process to.
    static constexpr const char* ExecutableVariable = "DAWNLY_EXECUTABLE";

    static QString path();
    // The program that starts Dawnly: the dawnly program that started this process, else this process's.
    static QString executablePath();
    // Takes the starting program from the environment, and takes the variable out of it, so that no
    // program Dawnly opens inherits it.
    static void takeExecutableFromEnvironment();
    // The name Dawnly's own autostart entry carries, whichever program it runs.
    static QString displayName();
};
