// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <QTest>

#include "engine/TQOperation.h"
#include "engine/TQOperationQueue.h"

namespace {

// Records when it ran and may hold its run until released, so tests can look at a busy queue.
class RecordingOperation : public TQOperation {
public:
    // The log and its mutex are borrowed, not owned, so both must outlive the operation. The tests
    // declare them before the queue, and since locals are destroyed in reverse order they are
    // still there when the queue goes.
    RecordingOperation(QString kind, int number, std::vector<int>* log, std::mutex* logMutex)
        : m_kind(std::move(kind))
        , m_number(number)
        , m_log(log)
        , m_logMutex(logMutex) {}

    QString kind() const override { return m_kind; }

    // The gate comes first: the operation reports that it has started, then blocks until release()
    // is called. Only after that does it count itself as running and write to the log, so an
    // operation held at the gate has started but has left no trace in the log yet.
    void main() override {
        {
            std::unique_lock locker(m_gateMutex);
            m_started = true;
            m_startedCondition.notify_all();
            // The wait checks m_released under the gate mutex, so a release() that came before the
            // run is not lost and the operation passes straight through. It also gives up the
            // mutex while waiting, which lets waitUntilStarted() and release() take it.
            m_gate.wait(locker, [this] { return m_released; });
        }
        // The counters are shared by the instances of this class, so if two operations got past
        // their gates together the second would read 2 here and raise the maximum.
        const int concurrent = ++s_running;
        if (concurrent > s_maximumConcurrent)
            s_maximumConcurrent = concurrent;
        std::lock_guard locker(*m_logMutex);
        // The flag is read after the gate, so a cancel that arrives while the operation is held
        // still shows. Operation 1 logs 1 normally and -1 when cancelled. Numbers have to start at
        // 1, because 0 has no distinct negative.
        m_log->push_back(isCancelled() ? -m_number : m_number);
        --s_running;
    }

    // May be called before the operation is queued, while it is held, or when it will never run:
    // the flag stays set, and the notification matters only to a run already waiting.
    void release() {
        std::lock_guard locker(m_gateMutex);
        m_released = true;
        m_gate.notify_all();
    }

    // Blocks the calling thread until main() has been entered. The flag is never reset, so a call
    // made after the start returns at once. On an operation the queue never runs it would block
    // forever.
    void waitUntilStarted() {
        std::unique_lock locker(m_gateMutex);
        m_startedCondition.wait(locker, [this] { return m_started; });
    }

    // Static, so the count spans the operations of the whole process and the maximum is carried
    // from one test function to the next.
    static inline std::atomic<int> s_running{0};
    static inline std::atomic<int> s_maximumConcurrent{0};

private:
    QString m_kind;
    int m_number;
    std::vector<int>* m_log;
    std::mutex* m_logMutex;
    // Guards m_released and m_started. It is separate from the log mutex, so holding one operation
    // at its gate does not keep another from logging.
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    std::condition_variable m_startedCondition;
    bool m_released = false;
    bool m_started = false;
};

} // namespace

// The tests control timing with the operations' gates instead of sleeps. Each uses its own queue
// and log, and waits for the queue to finish before it reads the log, which is why the final reads
// need no lock.
class tst_TQOperationQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in declaration order, so this one sees the shared maximum before
    // another test has touched it.
    void runsOneAtATimeInQueueOrder();
    void knowsTheKindsItHolds();
    void cancelledBeforeItsTurnNeverRuns();
    void cancellingTheRunningOperationOnlySetsItsFlag();
    void addingFromManyThreadsLosesNothing();
    void idleHandlerRunsOnceTheQueueHasRunEmpty();
};

void tst_TQOperationQueue::runsOneAtATimeInQueueOrder() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    std::vector<std::shared_ptr<RecordingOperation>> operations;
    for (int i = 1; i <= 20; ++i) {
        operations.push_back(std::make_shared<RecordingOperation>(QStringLiteral("k"), i, &log, &logMutex));
        // Released before being queued, so none of the twenty stops at its gate and the queue
        // alone decides how they overlap.
        operations.back()->release();
        queue.addOperation(operations.back());
    }
    queue.waitUntilAllOperationsAreFinished();
    // The expected log is 1 to 20 in the order of adding. A reordering changes the sequence, and a
    // lost or repeated run changes its length.
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i)
        expected[size_t(i)] = i + 1;
    QCOMPARE(log, expected);
    // A log in the right order does not by itself prove that runs never overlapped; a maximum of 1
    // covers that.
    QCOMPARE(RecordingOperation::s_maximumConcurrent.load(), 1);
    QVERIFY(operations.back()->isFinished());
    QCOMPARE(queue.operationCount(), 0);
}

// Shows that the handler is called when the last operation is done, not after each one, and that
// it is called off the test's thread.
void tst_TQOperationQueue::idleHandlerRunsOnceTheQueueHasRunEmpty() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    std::atomic<int> calls{0};
    // Starts at -1, a value no log size can have, so a handler that never ran cannot be mistaken
    // for one that saw an empty log.
    std::atomic<qsizetype> countSeen{-1};
    std::atomic<bool> onWorker{false};
    const std::thread::id testThread = std::this_thread::get_id();
    queue.setIdleHandler([&] {
        // The queue is locked while the handler runs; what it has to say is already settled.
        onWorker = std::this_thread::get_id() != testThread;
        countSeen = log.size();
        // Raised last. Once the test reads 1 here, the thread flag and the log size stored before
        // it are visible too.
        ++calls;
    });
    auto first = std::make_shared<RecordingOperation>(QStringLiteral("k"), 1, &log, &logMutex);
    auto second = std::make_shared<RecordingOperation>(QStringLiteral("k"), 2, &log, &logMutex);
    queue.addOperation(first);
    queue.addOperation(second);
    first->release();
    // The second operation can start only when the first has left the queue's single lane. It then
    // stays at its gate, which keeps the queue busy while the call count is checked.
    second->waitUntilStarted();
    // One operation done, one running: the queue is not empty yet.
    QCOMPARE(calls.load(), 0);
    second->release();
    queue.waitUntilAllOperationsAreFinished();
    // Polls instead of comparing once, so a handler call that lands shortly after the wait returns
    // is still accepted.
    QTRY_COMPARE(calls.load(), 1);
    // Both operations had written to the log by the time the handler looked.
    QCOMPARE(countSeen.load(), qsizetype(2));
    QVERIFY(onWorker.load());
}

// Kinds are checked while one operation is held at its gate and another waits behind it, then
// again when the queue has emptied.
void tst_TQOperationQueue::knowsTheKindsItHolds() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    auto reading = std::make_shared<RecordingOperation>(QStringLiteral("reading"), 1, &log, &logMutex);
    auto execution = std::make_shared<RecordingOperation>(QStringLiteral("execution"), 2, &log, &logMutex);
    queue.addOperation(reading);
    queue.addOperation(execution);
    // Without this wait the first operation might still be queued, and the checks would not cover
    // a running one.
    reading->waitUntilStarted();
    // The running operation and the queued one both count.
    QVERIFY(queue.holdsOperationOfKind(QStringLiteral("reading")));
    QVERIFY(queue.holdsOperationOfKind(QStringLiteral("execution")));
    QVERIFY(!queue.holdsOperationOfKind(QStringLiteral("news")));
    // The running operation stays at the head of the list. The cast gives both sides of the
    // comparison the same pointer type.
    QCOMPARE(queue.operations().first(), std::static_pointer_cast<TQOperation>(reading));
    // Both gates must be opened before the wait below, which would otherwise never return.
    reading->release();
    execution->release();
    queue.waitUntilAllOperationsAreFinished();
    QVERIFY(!queue.holdsOperationOfKind(QStringLiteral("reading")));
    QVERIFY(!queue.holdsOperationOfKind(QStringLiteral("execution")));
}

// The first operation occupies the queue while the second is cancelled, so the second cannot have
// begun. The third is added after the cancellation to show that a cancelled entry does not hold up
// what follows it.
void tst_TQOperationQueue::cancelledBeforeItsTurnNeverRuns() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    auto first = std::make_shared<RecordingOperation>(QStringLiteral("k"), 1, &log, &logMutex);
    auto second = std::make_shared<RecordingOperation>(QStringLiteral("k"), 2, &log, &logMutex);
    auto third = std::make_shared<RecordingOperation>(QStringLiteral("k"), 3, &log, &logMutex);
    queue.addOperation(first);
    queue.addOperation(second);
    first->waitUntilStarted();
    second->cancel();
    queue.addOperation(third);
    first->release();
    // The cancelled operation is released as well. If it did run, it would log -2 and fail the
    // comparison instead of blocking the wait.
    second->release();
    third->release();
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(log, (std::vector<int>{1, 3}));
    // A cancelled operation still ends up finished, although its main() never ran.
    QVERIFY(second->isFinished());
}

// Cancels the queue with one operation inside main() and one waiting, since cancellation means
// something different for each.
void tst_TQOperationQueue::cancellingTheRunningOperationOnlySetsItsFlag() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    auto running = std::make_shared<RecordingOperation>(QStringLiteral("k"), 1, &log, &logMutex);
    auto queued = std::make_shared<RecordingOperation>(QStringLiteral("k"), 2, &log, &logMutex);
    queue.addOperation(running);
    queue.addOperation(queued);
    running->waitUntilStarted();
    // Must come after the start of the first operation and before its release: earlier it might be
    // dropped unrun, later it might log before the flag is set.
    queue.cancelAllOperations();
    running->release();
    queued->release();
    queue.waitUntilAllOperationsAreFinished();
    // The running one finishes its work seeing the flag; the queued one never starts.
    QCOMPARE(log, std::vector<int>{-1});
}

// Four threads add 100 operations each to one queue. The order between threads is left open; only
// the total and the order within a thread are checked.
void tst_TQOperationQueue::addingFromManyThreadsLosesNothing() {
    std::vector<int> log;
    std::mutex logMutex;
    TQOperationQueue queue;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied because the loop goes on changing it. The log, its mutex and
        // the queue are captured by reference, which holds because the threads are joined before
        // the function ends.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                // Gives each thread its own range: thread 0 uses 1 to 100 and thread 3 uses 3001
                // to 3100. Dividing by 1000 gives the thread back, as 3100 / 1000 is 3.
                auto operation = std::make_shared<RecordingOperation>(QStringLiteral("k"), t * 1000 + i + 1,
                                                                      &log, &logMutex);
                operation->release();
                queue.addOperation(operation);
            }
        });
    }
    // Joined before waiting on the queue, because the queue could be empty for a moment while a
    // thread still has operations to add.
    for (std::thread& thread : threads)
        thread.join();
    queue.waitUntilAllOperationsAreFinished();
    QCOMPARE(log.size(), size_t(400));
    // Each thread's operations ran in the order that thread queued them.
    for (int t = 0; t < 4; ++t) {
        // Lies below the smallest number, 1, so the first value of thread 0 passes too.
        int last = 0;
        for (int value : log) {
            if (value / 1000 == t) {
                QVERIFY(value > last);
                last = value;
            }
        }
    }
}

// Runs the tests with a core application, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_TQOperationQueue)
#include "tst_TQOperationQueue.moc"
