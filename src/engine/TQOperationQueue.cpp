// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQOperationQueue.h"

#include <system_error>

#include "engine/TQOperation.h"

// Runs queued operations on a single worker thread that addOperation() starts on first use.
// Callers push under m_mutex and wake the worker; run() moves the front operation to m_running,
// unlocks while it works, then relocks to clear it and report an empty queue. The queue, the
// running operation, the idle handler and the stop flag are guarded by m_mutex. The destructor
// cancels the work, lets the worker drain the queue, and joins it.
TQOperationQueue::TQOperationQueue() = default;

TQOperationQueue::~TQOperationQueue() {
    {
        std::lock_guard locker(m_mutex);
        m_stopping = true;
        // Cancelled operations stay queued: the worker still takes each one and calls its
        // cancelledBeforeStart(), so whoever waits on it is told before the join returns.
        for (const auto& operation : m_queued)
            operation->cancel();
        if (m_running)
            m_running->cancel();
    }
    m_wakeWorker.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

bool TQOperationQueue::addOperation(std::shared_ptr<TQOperation> operation) {
    {
        std::lock_guard locker(m_mutex);
        if (!m_worker.joinable()) {
            // Callers run inside event handlers, where an exception would end the process.
            try {
                // The new thread blocks on m_mutex until the operation below is queued.
                m_worker = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                return false;
            }
        }
        m_queued.push_back(std::move(operation));
    }
    m_wakeWorker.notify_one();
    return true;
}

QList<std::shared_ptr<TQOperation>> TQOperationQueue::operations() const {
    std::lock_guard locker(m_mutex);
    QList<std::shared_ptr<TQOperation>> all;
    if (m_running)
        all.append(m_running);
    for (const auto& operation : m_queued)
        all.append(operation);
    return all;
}

qsizetype TQOperationQueue::operationCount() const {
    std::lock_guard locker(m_mutex);
    return qsizetype(m_queued.size()) + (m_running ? 1 : 0);
}

bool TQOperationQueue::holdsOperationOfKind(const QString& kind) const {
    for (const auto& operation : operations()) {
        if (operation->kind() == kind)
            return true;
    }
    return false;
}

void TQOperationQueue::cancelAllOperations() {
    for (const auto& operation : operations())
        operation->cancel();
}

void TQOperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock locker(m_mutex);
    m_idle.wait(locker, [this] { return m_queued.empty() && !m_running; });
}

void TQOperationQueue::setIdleHandler(std::function<void()> handler) {
    std::lock_guard locker(m_mutex);
    m_idleHandler = std::move(handler);
}

void TQOperationQueue::run() {
    std::unique_lock locker(m_mutex);
    for (;;) {
        m_wakeWorker.wait(locker, [this] { return m_stopping || !m_queued.empty(); });
        // The wait ends with an empty queue only when stopping, so the thread exits only after the
        // last queued operation was handled.
        if (m_queued.empty())
            return;
        m_running = std::move(m_queued.front());
        m_queued.pop_front();
        // This second reference lets the operation be used without the lock; m_running stays set
        // meanwhile, so counts and waiters still see it.
        std::shared_ptr<TQOperation> operation = m_running;
        locker.unlock();
        // An operation cancelled before its turn never starts, as with any operation queue.
        if (!operation->isCancelled())
            operation->main();
        else
            operation->cancelledBeforeStart();
        operation->setFinished();
        locker.lock();
        m_running.reset();
        if (m_queued.empty()) {
            m_idle.notify_all();
            if (m_idleHandler)
                m_idleHandler();
        }
    }
}
