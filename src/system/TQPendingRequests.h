// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Requests handed from any thread to one worker thread, counted until the worker says each has ended, so
// that a caller can wait until none is left.
template<typename Request>
class TQPendingRequests {
public:
    // An uncounted request is handed over the same way, but nobody waits for it.
    void push(Request request, bool counted = true) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
        if (counted)
            ++m_pending;
    }
    // The requests handed over since the last take; they stay pending until finished.
    std::vector<Request> take() {
        std::vector<Request> requests;
        const std::lock_guard lock(m_mutex);
        requests.swap(m_requests);
        return requests;
    }
    void finished(int count) {
        if (count == 0)
            return;
        const std::lock_guard lock(m_mutex);
        m_pending -= count;
        if (m_pending == 0)
            m_idle.notify_all();
    }
    // True when none is pending, at the latest by `deadline`.
    bool waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(m_mutex);
        return m_idle.wait_until(lock, deadline, [this] { return m_pending == 0; });
    }
    bool isIdle() {
        const std::lock_guard lock(m_mutex);
        return m_pending == 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<Request> m_requests;
    int m_pending = 0;
};
