// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <sys/types.h>

#include <QtGlobal>

// Starts a program as a child detached from Dawnly's signal handlers and descriptors, and lets the child
// write its own pid into its environment before its exec. The child is handed to the child reaper.
class TQSpawner {
public:
    // What to start, with what, and where its standard streams go.
    struct Request {
        const char* program = nullptr;
        char* const* argv = nullptr;
        char* const* envp = nullptr;
        const char* workingDirectory = nullptr;
        // Where the child writes its own pid in decimal, or null.
        std::array<char*, 2> pidDigits{};
        // Descriptors for standard input, and for standard output and error, or -1 to keep them.
        int input = -1;
        int output = -1;
        // The errno of a child that could not start the program.
        int error = 0;
        // Where a child that does not share the parent's memory writes that errno, or -1.
        int errorPipe = -1;
        // The signals the child sets back to their default before its exec, bit n - 1 for signal n.
        quint64 signalsToReset = 0;
    };

    // Starts the request's program; the pid, or -1 with the errno in the request.
    static pid_t spawn(Request& request);
    // The signals a child sets back to their default, read at the first launch unless prepare() read them.
    static quint64 signalsToReset();
    // Reads those signals now, ahead of a run.
    static void prepare();
};
