// SPDX-License-Identifier: GPL-3.0-or-later
// dawnly-relaunch: it waits for the old process without polling, starts the program once that has ended,
// starts nothing while it still lives after the limit, and does not pass on used startup tokens.

#include <cstring>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TQLaunchRecord.h"

namespace {

// A process that stands for the old Dawnly: it lives until it is killed.
struct OldProcess {
    // Owned by value, so the child process ends with the struct at the close of each test that
    // declares one.
    QProcess process;

    // The sleep of 600 seconds outlasts the 30 second waits of the tests. Waiting for the start
    // matters because processId() is 0 until the process runs, and pid() would then hand "0" to
    // the relaunch program.
    OldProcess() {
        process.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        process.waitForStarted();
    }
    // Waiting after the kill reaps the child before QProcess is destroyed. When a test has already
    // killed it, a second kill does no harm.
    ~OldProcess() {
        process.kill();
        process.waitForFinished();
    }
    QString pid() const { return QString::number(process.processId()); }
};

// Whether `pid` holds a process descriptor, which is what the relaunch program waits on.
bool holdsProcessDescriptor(qint64 pid) {
    // Each entry in this /proc folder is a symbolic link named after a descriptor number, and its
    // target text tells what kind of descriptor it is.
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    // A link to a process descriptor leads to no real path, so Qt treats it as a broken link,
    // which it lists only with QDir::System.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System)) {
        // readlink writes no terminator. Zero filling the buffer and passing one byte less than
        // its size keeps the text terminated for strstr.
        char target[256] = {};
        const QByteArray link = QFile::encodeName(folder + QLatin1Char('/') + name);
        // A descriptor closed since the listing makes readlink return -1, and the entry is
        // skipped.
        if (::readlink(link.constData(), target, sizeof target - 1) > 0 && std::strstr(target, "pidfd"))
            return true;
    }
    return false;
}

} // namespace

class tst_TQRelaunch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsTheProgramOnceTheOldProcessEnds();
    void startsNothingWhileTheOldProcessLivesPastTheLimit();
    void startsAtOnceWhenTheProcessIsGone();
    void refusesWrongArguments_data();
    void refusesWrongArguments();

private:
    void startRelaunch(QProcess& relaunch, const QStringList& arguments);
    // Reads the folder anew on each call, so the QTRY macros can poll it until a record appears.
    QList<TQLaunchRecord> records() const { return TQLaunchRecord::readAll(m_records->path()); }

    // Replaced before each test. Destroying the previous folder removes its records, so one test
    // cannot count those of another.
    std::unique_ptr<QTemporaryDir> m_records;
};

void tst_TQRelaunch::init() {
    m_records = std::make_unique<QTemporaryDir>();
    QVERIFY(m_records->isValid());
}

void tst_TQRelaunch::startRelaunch(QProcess& relaunch, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The relaunch program has to hand this variable on, since the program it starts learns from
    // it where to write its record.
    environment.insert(QStringLiteral("DAWNLY_RECORD_DIR"), m_records->path());
    // These two are planted so that startsTheProgramOnceTheOldProcessEnds can show that they do
    // not reach the started program.
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("used-startup_TIME1"));
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("used-token"));
    relaunch.setProcessEnvironment(environment);
    relaunch.start(QStringLiteral(DAWNLY_RELAUNCH), arguments);
    QVERIFY(relaunch.waitForStarted());
}

void tst_TQRelaunch::startsTheProgramOnceTheOldProcessEnds() {
    OldProcess old;
    QProcess relaunch;
    startRelaunch(relaunch, {TQLaunchRecord::recorderPath(), old.pid()});
    // It waits on the old process's descriptor, and nothing has started while that process lives.
    QTRY_VERIFY_WITH_TIMEOUT(holdsProcessDescriptor(relaunch.processId()), 20000);
    QCOMPARE(relaunch.state(), QProcess::Running);
    QVERIFY(records().isEmpty());

    old.process.kill();
    QVERIFY(relaunch.waitForFinished(30000));
    QCOMPARE(relaunch.exitCode(), 0);
    // The relaunch program may exit before the started program has written its record, hence the
    // polling.
    QTRY_COMPARE_WITH_TIMEOUT(records().size(), 1, 20000);
    const TQLaunchRecord record = records().constFirst();
    // The record holds the program path alone, so the process identifier was used up by the
    // relaunch program and not passed along.
    QCOMPARE(record.arguments, QStringList{TQLaunchRecord::recorderPath()});
    QCOMPARE(record.variable(QStringLiteral("DAWNLY_RECORD_DIR")), m_records->path());
    // Comparing with nullopt asks for the variable to be absent; one set to an empty string would
    // not do.
    QCOMPARE(record.variable(QStringLiteral("DESKTOP_STARTUP_ID")), std::nullopt);
    QCOMPARE(record.variable(QStringLiteral("XDG_ACTIVATION_TOKEN")), std::nullopt);
}

void tst_TQRelaunch::startsNothingWhileTheOldProcessLivesPastTheLimit() {
    OldProcess old;
    QProcess relaunch;
    // The limit is in seconds: 1 here, far below both the 30 second wait and the life of the old
    // process.
    startRelaunch(relaunch, {QStringLiteral("--limit"), QStringLiteral("1"), TQLaunchRecord::recorderPath(),
                             old.pid()});
    QVERIFY(relaunch.waitForFinished(30000));
    // Giving up exits with 1, apart from the 2 that refusesWrongArguments expects for a bad
    // command line.
    QCOMPARE(relaunch.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(relaunch.readAllStandardError());
    QVERIFY2(message.contains(QStringLiteral("the old process %1 is still running").arg(old.pid())),
             qPrintable(message));
    // Reaching the limit must not end the old process either.
    QCOMPARE(old.process.state(), QProcess::Running);
    QVERIFY(records().isEmpty());
}

void tst_TQRelaunch::startsAtOnceWhenTheProcessIsGone() {
    // Process identifiers stay below the kernel's pid_max, so no process has that one.
    QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
    QVERIFY(limit.open(QIODevice::ReadOnly));
    // With a pid_max of 32768 the highest identifier in use is 32767, so 32768 names no process.
    // The trim drops the newline at the end of the file.
    const QString pid = QString::fromLatin1(limit.readAll().trimmed());
    QProcess relaunch;
    startRelaunch(relaunch, {TQLaunchRecord::recorderPath(), pid});
    QVERIFY(relaunch.waitForFinished(30000));
    // A process that is already gone counts as ended, not as an error.
    QCOMPARE(relaunch.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(records().size(), 1, 20000);
}

void tst_TQRelaunch::refusesWrongArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << QStringList() << QStringLiteral("usage:");
    QTest::newRow("only a path") << QStringList{QStringLiteral("/bin/true")} << QStringLiteral("usage:");
    // The trailing letter catches a parser that would accept the leading digits and wait on
    // process 12.
    QTest::newRow("pid not a number") << QStringList{QStringLiteral("/bin/true"), QStringLiteral("12x")}
                                      << QStringLiteral("12x is not a process identifier");
    QTest::newRow("pid zero") << QStringList{QStringLiteral("/bin/true"), QStringLiteral("0")}
                              << QStringLiteral("0 is not a process identifier");
    QTest::newRow("limit not a number") << QStringList{QStringLiteral("--limit"), QStringLiteral("soon"),
                                                       QStringLiteral("/bin/true"), QStringLiteral("1")}
                                        << QStringLiteral("soon is not a number of seconds");
}

void tst_TQRelaunch::refusesWrongArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess relaunch;
    startRelaunch(relaunch, arguments);
    QVERIFY(relaunch.waitForFinished(30000));
    QCOMPARE(relaunch.exitCode(), 2);
    QVERIFY(QString::fromLocal8Bit(relaunch.readAllStandardError()).contains(message));
    // A refused command line must stop before anything is started.
    QVERIFY(records().isEmpty());
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_TQRelaunch)
#include "tst_TQRelaunch.moc"
