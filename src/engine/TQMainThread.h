// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class TQOperation;

// Runs work on the main thread from a background operation, waiting or not.
class TQMainThread {
public:
    // Runs `work` on the main thread and returns once it has run (true). While it waits, the operation's
    // cancellation is watched: a cancelled operation stops waiting and the work is dropped if it has not
    // started (false), so a main thread that is shutting the queue down never deadlocks with it.
    static bool invokeAndWait(const std::function<void()>& work, const TQOperation* operation);
    // Schedules `work` on the main thread and returns at once; calls arrive in the order scheduled.
    static void invokeLater(std::function<void()> work);
};
