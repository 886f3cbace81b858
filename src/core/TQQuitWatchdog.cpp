// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQQuitWatchdog.h"

#include <cstdio>
#include <cstdlib>

// Runs a thread that ends the process unless it is cancelled within the limit. start() launches
// it, and it sleeps on the condition variable until cancel() raises the flag, wakes it and joins
// it. Destruction cancels too.
TQQuitWatchdog::~TQQuitWatchdog() {
    cancel();
}

void TQQuitWatchdog::start(std::chrono::milliseconds limit) {
    std::lock_guard locker(m_mutex);
    if (m_thread.joinable())
        return;
    m_cancel = false;
    m_thread = std::thread([this, limit] { watch(limit); });
}

void TQQuitWatchdog::watch(std::chrono::milliseconds limit) {
    std::unique_lock locker(m_mutex);
    if (m_cancelled.wait_for(locker, limit, [this] { return m_cancel; }))
        return;
    // The logging queue may be what hangs, so the last word goes straight to standard error.
    std::fputs("Dawnly did not finish quitting in time after a termination signal; ending now.\n", stderr);
    // Skips exit handlers and static destructors, which could hang as well.
    std::_Exit(1);
}

void TQQuitWatchdog::cancel() {
    {
        std::lock_guard locker(m_mutex);
        m_cancel = true;
    }
    m_cancelled.notify_all();
    // Joined without the mutex, which watch() needs to wake up and return.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool TQQuitWatchdog::isWatching() const {
    std::lock_guard locker(m_mutex);
    return m_thread.joinable() && !m_cancel;
}
