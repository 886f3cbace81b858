// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A detached thread that runs for the life of the process and takes none of the process's signals, so
// that they reach the threads that handle them.
class TQSignalFreeThread {
public:
    static void start(std::function<void()> work);
};
