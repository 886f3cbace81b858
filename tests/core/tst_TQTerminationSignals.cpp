#include "core/TQTerminationSignals.h"

#include <csignal>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

class tst_TQTerminationSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalsArriveOnTheEventLoop_data();
    void signalsArriveOnTheEventLoop();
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

QTEST_GUILESS_MAIN(tst_TQTerminationSignals)
#include "tst_TQTerminationSignals.moc"
