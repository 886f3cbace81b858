// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQMainThread.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QThread>

#include "engine/TQOperation.h"

namespace {

// Hands work to the thread that owns the QCoreApplication, either blocking until it has run or
// queueing it and returning. In the blocking case the waiting thread and the queued call share one
// Call, whose flags are read and written under its mutex. The shared_ptr keeps it alive for the
// queued call when the waiter has given up and returned.
struct Call {
    std::mutex mutex;
    std::condition_variable done;
    bool started = false;
    bool finished = false;
    bool abandoned = false;
};

bool isMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

bool TQMainThread::invokeAndWait(const std::function<void()>& work, const TQOperation* operation) {
    if (isMainThread()) {
        work();
        return true;
    }
    auto call = std::make_shared<Call>();
    // Held from before the posting, so the main thread's first lock of it orders everything written here
    // before the work runs, whatever the event queue does.
    std::unique_lock locker(call->mutex);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [call, work] {
            {
                std::lock_guard startLocker(call->mutex);
                if (call->abandoned)
                    return;
                call->started = true;
            }
            // Runs unlocked, so the waiter can take the mutex again at each 20 ms wake-up. Once
            // `started` is set, cancelling no longer ends the wait, so what `work` refers to on
            // the caller's stack stays valid until it is done.
            work();
            std::lock_guard finishLocker(call->mutex);
            call->finished = true;
            call->done.notify_all();
        },
        Qt::QueuedConnection);
    for (;;) {
        if (call->done.wait_for(locker, std::chrono::milliseconds(20), [&] { return call->finished; }))
            return true;
        if (operation && operation->isCancelled() && !call->started) {
            call->abandoned = true;
            return false;
        }
    }
}

void TQMainThread::invokeLater(std::function<void()> work) {
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}
