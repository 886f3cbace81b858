// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

#include <QString>

// One unit of background work for TQOperationQueue; it checks isCancelled() at the points where
// stopping is safe.
class TQOperation {
public:
    virtual ~TQOperation() = default;

    // The kind of work, so a queue can tell whether work of a kind is pending.
    virtual QString kind() const = 0;
    virtual void main() = 0;
    // Runs instead of main() for an operation cancelled before its turn, so it can tell whoever waits.
    virtual void cancelledBeforeStart() {}

    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }
    bool isFinished() const { return m_finished.load(); }

private:
    friend class TQOperationQueue;
    void setFinished() { m_finished.store(true); }

    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_finished{false};
};
