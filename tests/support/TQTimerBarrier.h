// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Proves that a timer did not fire without guessing how long a slow machine needs: a precise timer started
// now, longer than any coarse timer of at most `interval` can be late, fires after every such timer of
// this thread that was started before it. What those timers queue is delivered before pass() returns.
class TQTimerBarrier {
public:
    static void pass(std::chrono::milliseconds interval);
};
