// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

#include "core/TQTerminationSignals.h"

class tst_TQTerminationSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalsArriveOnTheEventLoop_data();
    void signalsArriveOnTheEventLoop();
    void aSecondWatcherGoingLeavesTheFirst();
};

void tst_TQTerminationSignals::signalsArriveOnTheEventLoop_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_TQTerminationSignals::signalsArriveOnTheEventLoop() {
    QFETCH(int, number);
    TQTerminationSignals watcher;
    QSignalSpy spy(&watcher, &TQTerminationSignals::terminationRequested);
    // The process survives the signal: it only becomes a request.
    QCOMPARE(::kill(::getpid(), number), 0);
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), number);
}

// Two watchers at once: both are told, the second going leaves the first one's handling in place, and the
// last going gives back the handler that was there before.
void tst_TQTerminationSignals::aSecondWatcherGoingLeavesTheFirst() {
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        TQTerminationSignals first;
        QSignalSpy firstSpy(&first, &TQTerminationSignals::terminationRequested);
        {
            TQTerminationSignals second;
            QSignalSpy secondSpy(&second, &TQTerminationSignals::terminationRequested);
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
            QTRY_COMPARE(secondSpy.size(), 1);
            QTRY_COMPARE(firstSpy.size(), 1);
        }
        struct sigaction during = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &during), 0);
        QVERIFY(during.sa_handler != SIG_DFL);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_COMPARE(firstSpy.size(), 2);
    }
    struct sigaction after = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);
}

QTEST_GUILESS_MAIN(tst_TQTerminationSignals)
#include "tst_TQTerminationSignals.moc"
