// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <thread>
#include <vector>

#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include "core/TQFullLogFormatter.h"
#include "core/TQLogger.h"
#include "core/TQSimpleLogFormatter.h"
#include "support/TQCapturingLogSink.h"

// A class that logs, as every class of the application does.
class TQLogProbe {
    // Gives the probe a log level of its own, which the tests set and read through
    // TQLogProbe::setLogLevel and logLevel.
    TQ_DECLARE_LOGGER

public:
    // Sends the same text once at each of six levels, so the level names that come out tell which
    // calls the filter let through. None of the six is fatal.
    static void logAll(const QString& text) {
        TQ_LOG_ERROR(text);
        TQ_LOG_WARN(text);
        TQ_LOG_NORMAL(text);
        TQ_LOG_INFO(text);
        TQ_LOG_VERBOSE(text);
        TQ_LOG_DEBUG(text);
    }
    static void logInfo(const QString& text) { TQ_LOG_INFO(text); }
    static void logError(const QString& text) { TQ_LOG_ERROR(text); }
    // The increment sits inside the macro's argument, so the counter moves only when the macro
    // really evaluates the text.
    static void logInfoCounted(int* formatted) { TQ_LOG_INFO(QString::number(++*formatted)); }
};

// Counterpart of TQ_DECLARE_LOGGER, needed once, outside the class.
TQ_DEFINE_LOGGER(TQLogProbe)

class tst_TQLogging : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void simpleFormat_data();
    void simpleFormat();
    void fullFormat_data();
    void fullFormat();
    void classLevelFiltersMessages_data();
    void classLevelFiltersMessages();
    void messageTextIsNotBuiltBelowTheLevel();
    void nothingIsWrittenBeforeSetUp();
    void errorsAreWrittenBeforeTheCallReturns();
    void aFullQueueMakesCallersWaitAndLosesNothing();
    void anErrorFollowsTheLinesBeforeIt();
    void aQtWarningWhileFlushingDoesNotHang();
    void levelChangesWhileThreadsLogLoseAndGarbleNothing();
    void registryHoldsEveryClassWithALevel();
};

namespace {

// Fixes file, function and line so that the tables can spell out whole expected lines; only class
// name, flag and text vary.
TQLogMessage message(const QString& className, int flag, const QString& text) {
    TQLogMessage m;
    m.className = className;
    m.flag = flag;
    m.text = text;
    m.file = QStringLiteral("/src/app/TQAppDelegate.cpp");
    m.function = QStringLiteral("applicationWillTerminate");
    m.line = 142;
    return m;
}

} // namespace

// Qt Test runs this after every test and every data row. The level is static state that the next
// test would inherit, for example Verbose from the registry test, so it goes back to Info here.
// The shutdown is what lets nothingIsWrittenBeforeSetUp start without a logger.
void tst_TQLogging::cleanup() {
    TQLogging::shutdown();
    TQLogProbe::setLogLevel(TQLogLevel::Info);
}

void tst_TQLogging::simpleFormat_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("line");
    // Each level is one bit: 1 fatal, 2 error, 4 warn, 8 normal, 16 info, 32 verbose, 64 debug.
    QTest::newRow("normal") << "TQAppDelegate" << 8 << "-TQAppDelegate- NORMAL Terminating...";
    QTest::newRow("fatal") << "TQAppDelegate" << 1 << "-TQAppDelegate- FATAL Terminating...";
    QTest::newRow("error") << "TQAppDelegate" << 2 << "-TQAppDelegate- ERROR Terminating...";
    QTest::newRow("warn") << "TQAppDelegate" << 4 << "-TQAppDelegate- WARN Terminating...";
    QTest::newRow("info") << "TQAppDelegate" << 16 << "-TQAppDelegate- INFO Terminating...";
    QTest::newRow("verbose") << "TQAppDelegate" << 32 << "-TQAppDelegate- VERBOSE Terminating...";
    QTest::newRow("debug") << "TQAppDelegate" << 64 << "-TQAppDelegate- DEBUG Terminating...";
    // 3 has two bits set and 0 has none, so neither names a single level and both come out as
    // UNKNOWN.
    QTest::newRow("unknown flag") << "TQAppDelegate" << 3 << "-TQAppDelegate- UNKNOWN Terminating...";
    QTest::newRow("zero flag") << "TQAppDelegate" << 0 << "-TQAppDelegate- UNKNOWN Terminating...";
    // An empty class name is replaced by the file's base name: /src/app/TQAppDelegate.cpp gives
    // TQAppDelegate.
    QTest::newRow("no class: file name") << "" << 8 << "-TQAppDelegate- NORMAL Terminating...";
}

void tst_TQLogging::simpleFormat() {
    QFETCH(QString, className);
    QFETCH(int, flag);
    QFETCH(QString, line);
    QCOMPARE(
        TQSimpleLogFormatter().formatLogMessage(message(className, flag, QStringLiteral("Terminating..."))),
        line);
}

void tst_TQLogging::fullFormat_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("class")
        << "TQAppDelegate"
        << "Terminating..."
        << "NORMAL Terminating...  [TQAppDelegate applicationWillTerminate] @ TQAppDelegate.cpp:142";
    QTest::newRow("no class")
        << ""
        << "Terminating..."
        << "NORMAL Terminating...  [TQAppDelegate applicationWillTerminate] @ TQAppDelegate.cpp:142";
    // Placeholders inside the text are not substituted again.
    QTest::newRow("percent text")
        << "TQAppDelegate"
        << "50% %1 %@"
        << "NORMAL 50% %1 %@  [TQAppDelegate applicationWillTerminate] @ TQAppDelegate.cpp:142";
}

void tst_TQLogging::fullFormat() {
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, line);
    // The flag stays at 8, so every row starts with NORMAL; the level names are covered by
    // simpleFormat.
    QCOMPARE(TQFullLogFormatter().formatLogMessage(message(className, 8, text)), line);
}

void tst_TQLogging::classLevelFiltersMessages_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("written");
    // A class level is the sum of the flags it lets through: 3 is fatal and error (1 + 2), 7 adds
    // warn (4), 31 adds normal and info (8 + 16), and 127 adds verbose and debug (32 + 64).
    QTest::newRow("error") << 3 << QStringList{QStringLiteral("ERROR")};
    QTest::newRow("warn") << 7 << QStringList{QStringLiteral("ERROR"), QStringLiteral("WARN")};
    QTest::newRow("info") << 31
                          << QStringList{QStringLiteral("ERROR"), QStringLiteral("WARN"),
                                         QStringLiteral("NORMAL"), QStringLiteral("INFO")};
    QTest::newRow("debug") << 127 << QStringList{QStringLiteral("ERROR"),   QStringLiteral("WARN"),
                                                 QStringLiteral("NORMAL"),  QStringLiteral("INFO"),
                                                 QStringLiteral("VERBOSE"), QStringLiteral("DEBUG")};
    // logAll sends no fatal message, so a mask of 1 leaves none of its six lines.
    QTest::newRow("fatal only") << 1 << QStringList{};
}

void tst_TQLogging::classLevelFiltersMessages() {
    QFETCH(int, level);
    QFETCH(QStringList, written);
    auto sink = TQCapturingLogSink::install();
    TQLogProbe::setLogLevel(level);
    TQLogProbe::logAll(QStringLiteral("hello"));
    QStringList expected;
    for (const QString& name : written)
        expected.append(QStringLiteral("-TQLogProbe- %1 hello").arg(name));
    QStringList lines = sink->lines();
    // Errors are written at once and may overtake the queued messages.
    lines.sort();
    // With both lists sorted the comparison ignores order but still notices a missing, extra or
    // doubled line.
    expected.sort();
    QCOMPARE(lines, expected);
}

void tst_TQLogging::messageTextIsNotBuiltBelowTheLevel() {
    auto sink = TQCapturingLogSink::install();
    int formatted = 0;
    TQLogProbe::setLogLevel(TQLogLevel::Warn);
    TQLogProbe::logInfoCounted(&formatted);
    // At Warn the info call is turned away before its argument is evaluated, so the counter has
    // not moved.
    QCOMPARE(formatted, 0);
    TQLogProbe::setLogLevel(TQLogLevel::Info);
    TQLogProbe::logInfoCounted(&formatted);
    // Exactly 1: the text is built once for a message that passes, not once for the check and
    // again for the line.
    QCOMPARE(formatted, 1);
    QCOMPARE(sink->lines(), QStringList{QStringLiteral("-TQLogProbe- INFO 1")});
}

void tst_TQLogging::nothingIsWrittenBeforeSetUp() {
    // Holds because cleanup shut the logging down after the test before.
    QVERIFY(!TQLogging::isSetUp());
    // These lines are dropped, not kept back for the sink that is installed next.
    TQLogProbe::logAll(QStringLiteral("lost"));
    auto sink = TQCapturingLogSink::install();
    QVERIFY(sink->lines().isEmpty());
}

void tst_TQLogging::errorsAreWrittenBeforeTheCallReturns() {
    auto sink = TQCapturingLogSink::install();
    TQLogProbe::logError(QStringLiteral("the disk is full"));
    // Nothing flushes between the call and this read, so the error must already have reached the
    // sink.
    QCOMPARE(sink->writtenLines(), QStringList{QStringLiteral("-TQLogProbe- ERROR the disk is full")});
}

// A sink slow enough that the queue of 1000 fills up.
class TQSlowSink : public TQCapturingLogSink {
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Pauses about 2 ms at every hundredth line, so 5000 lines bring 50 pauses and the caller
        // gets ahead of the writer.
        if (++m_count % 100 == 0)
            QThread::usleep(2000);
        TQCapturingLogSink::sink_it_(msg);
    }

private:
    int m_count = 0;
};

void tst_TQLogging::aFullQueueMakesCallersWaitAndLosesNothing() {
    auto sink = std::make_shared<TQSlowSink>();
    TQLogging::setUp(std::make_shared<TQSimpleLogFormatter>(), sink);
    // With 1000 places in the queue, 4000 lines must have left it before the last one fits, so the
    // loop has to wait for the writer on its way.
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        TQLogProbe::logInfo(QString::number(i));
    const QStringList lines = sink->lines();
    QCOMPARE(lines.size(), count);
    // Line i must carry the number i, so a line dropped or moved in the middle shows up even if
    // the total were right.
    for (int i = 0; i < count; ++i)
        QCOMPARE(lines.at(i), QStringLiteral("-TQLogProbe- INFO %1").arg(i));
}

// Lines queued before an error are written before it, and all of them before the error's call returns.
void tst_TQLogging::anErrorFollowsTheLinesBeforeIt() {
    auto sink = std::make_shared<TQSlowSink>();
    TQLogging::setUp(std::make_shared<TQSimpleLogFormatter>(), sink);
    // 300 lines fit into the queue without waiting, and the sink's pauses make it likely that some
    // are still queued when the error is logged.
    for (int i = 0; i < 300; ++i)
        TQLogProbe::logInfo(QString::number(i));
    TQLogProbe::logError(QStringLiteral("the disk is full"));
    const QStringList written = sink->writtenLines();
    // The 300 queued lines and the error itself.
    QCOMPARE(written.size(), 301);
    QCOMPARE(written.first(), QStringLiteral("-TQLogProbe- INFO 0"));
    QCOMPARE(written.last(), QStringLiteral("-TQLogProbe- ERROR the disk is full"));
}

// A sink whose writing makes Qt warn, as a failing write of the console can.
class TQWarningSink : public TQCapturingLogSink {
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        TQCapturingLogSink::sink_it_(msg);
        // A few times only: each warning is itself a line this sink writes.
        if (m_warnings.fetchAndAddRelaxed(1) < 5)
            qWarning("the console is gone");
    }

private:
    // Counts lines written, not warnings. The condition sees the value before the increment, so
    // the lines numbered 0 to 4 warn and later ones do not, which ends the chain of warnings that
    // cause lines.
    QAtomicInt m_warnings = 0;
};

// The writer thread raises a Qt warning while a flush holds the facility and waits for that thread: the
// warning must not wait for the flush, nor the flush for it.
void tst_TQLogging::aQtWarningWhileFlushingDoesNotHang() {
    auto sink = std::make_shared<TQWarningSink>();
    TQLogging::setUp(std::make_shared<TQSimpleLogFormatter>(), sink);
    // From here on a qWarning becomes a log line, which is how a write in the sink leads back into
    // the logging.
    TQLogging::installQtMessageHandler();
    for (int i = 0; i < 20; ++i)
        TQLogProbe::logInfo(QString::number(i));
    TQLogging::flush();
    TQLogProbe::logError(QStringLiteral("still logging"));
    // Null brings back Qt's default handler. The handler belongs to the whole process, and the
    // reset comes before the checks because a failing check returns from the test at once.
    qInstallMessageHandler(nullptr);
    QVERIFY(sink->writtenLines().contains(QStringLiteral("-TQLogProbe- ERROR still logging")));
    // The filter leaves out the error line, so the count tells whether the loop's 20 lines all
    // came through, once each.
    QCOMPARE(sink->writtenLines().filter(QStringLiteral("INFO")).size(), 20);
}

void tst_TQLogging::levelChangesWhileThreadsLogLoseAndGarbleNothing() {
    auto sink = TQCapturingLogSink::install(std::make_shared<TQFullLogFormatter>());
    TQLogProbe::setLogLevel(TQLogLevel::Info);
    const int threads = 4;
    const int perThread = 2000;
    // Holds the workers back until all four exist, so that they log at the same time as each other
    // and as the level changes.
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        // The thread number is copied because the loop variable moves on while the threads start.
        // The flag is shared by reference and outlives the workers, which are joined before the
        // function ends.
        workers.emplace_back([t, &go] {
            while (!go.load())
                QThread::yieldCurrentThread();
            for (int i = 0; i < perThread; ++i)
                TQLogProbe::logInfo(QStringLiteral("thread %1 message %2 ").arg(t).arg(i) +
                                    QString(40, QLatin1Char('x')));
        });
    }
    go = true;
    // The level flips between two values that both let info messages through.
    for (int i = 0; i < 2000; ++i)
        TQLogRegistry::instance().setAllLevels(i % 2 ? TQLogLevel::Debug : TQLogLevel::Info);
    // Every logging call must have returned before the lines are counted.
    for (std::thread& worker : workers)
        worker.join();
    const QStringList lines = sink->lines();
    QCOMPARE(lines.size(), threads * perThread);
    // Anchored at both ends, so two lines run together or a line cut short do not match. The x run
    // makes each message long enough for such damage to show.
    static const QRegularExpression shape(QStringLiteral(
        "^INFO thread (\\d) message (\\d+) x{40}  \\[TQLogProbe logInfo\\] @ tst_TQLogging\\.cpp:\\d+$"));
    // Holds the message number expected next from each thread. Lines of different threads may mix
    // freely, but each thread's numbers must run 0, 1, 2 and so on without a gap or repeat; with
    // the total of 8000 this accounts for every message.
    QList<int> next(threads, 0);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int thread = match.captured(1).toInt();
        // Each thread's messages arrive whole and in the order it logged them.
        QCOMPARE(match.captured(2).toInt(), next[thread]++);
    }
}

void tst_TQLogging::registryHoldsEveryClassWithALevel() {
    bool found = false;
    for (const TQLogRegistry::Entry& entry : TQLogRegistry::instance().entries()) {
        if (entry.className == QLatin1String("TQLogProbe")) {
            found = true;
            // The entry stands for the class's own level: what is set here is read back through
            // TQLogProbe after the loop.
            entry.setLogLevel(TQLogLevel::Verbose);
        }
    }
    QVERIFY(found);
    QCOMPARE(TQLogProbe::logLevel(), int(TQLogLevel::Verbose));
}

QTEST_GUILESS_MAIN(tst_TQLogging)
#include "tst_TQLogging.moc"
