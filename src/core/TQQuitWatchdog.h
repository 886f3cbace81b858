// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the process with status 1 when it has not finished quitting in time: a session manager kills a
// few seconds after its termination signal, and a save must not hold the quit up until then.
class TQQuitWatchdog {
public:
    TQQuitWatchdog() = default;
    ~TQQuitWatchdog();
    TQQuitWatchdog(const TQQuitWatchdog&) = delete;
    TQQuitWatchdog& operator=(const TQQuitWatchdog&) = delete;

    // Starts watching, once; a later call changes nothing.
    void start(std::chrono::milliseconds limit);
    // The quit has finished in time.
    void cancel();
    bool isWatching() const;

private:
    void watch(std::chrono::milliseconds limit);

    mutable std::mutex m_mutex;
    std::condition_variable m_cancelled;
    std::thread m_thread;
    bool m_cancel = false;
};
