// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QList>
#include <QString>

class TQOperation;

// A serial background queue: one worker thread runs the operations one at a time, in the order queued.
// The worker starts with the first operation and ends with the queue.
class TQOperationQueue {
public:
    TQOperationQueue();
    ~TQOperationQueue();

    TQOperationQueue(const TQOperationQueue&) = delete;
    TQOperationQueue& operator=(const TQOperationQueue&) = delete;

    // False, with nothing queued, when the worker thread could not be started.
    bool addOperation(std::shared_ptr<TQOperation> operation);
    // Every operation queued or running, the running one first.
    QList<std::shared_ptr<TQOperation>> operations() const;
    qsizetype operationCount() const;
    bool holdsOperationOfKind(const QString& kind) const;
    void cancelAllOperations();
    // Blocks until the queue is empty; not to be called from an operation.
    void waitUntilAllOperationsAreFinished();
    // Called on the worker thread, with the queue locked, each time the queue has run empty; it must be
    // quick and must not call the queue.
    void setIdleHandler(std::function<void()> handler);

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wakeWorker;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<TQOperation>> m_queued;
    std::shared_ptr<TQOperation> m_running;
    std::function<void()> m_idleHandler;
    bool m_stopping = false;
    std::thread m_worker;
};
