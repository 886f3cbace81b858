// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

#include "system/process/TQProcessFiles.h"
#include "system/process/TQProcessLineage.h"

// Checks the readers of /proc against what the system calls say about this process and about a
// child made for the purpose. The tests that need another process fork one under a chosen name,
// keep its pid in m_child and compare what is read with getpid, getppid and getsid. Cleanup kills
// and reaps that child after each test. A test that reaps it earlier has to reset m_child itself.
class tst_TQProcessFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void statOfThisProcess();
    void statOfProcessWithAwkwardName_data();
    void statOfProcessWithAwkwardName();
    void statOfEndedProcess();
    void listStopsWhereAsked();
    void linksAndFiles();

private:
    // A child that renames itself to `name` and waits until it is killed; its pid, or -1.
    pid_t startNamedChild(const QByteArray& name);

    // Holds a pid only while the child is not reaped; after that the system may give the number to
    // another process, which cleanup would then kill.
    pid_t m_child = -1;
};

void tst_TQProcessFiles::cleanup() {
    // Runs after a failed check too. The guard matters because kill with pid -1 signals every
    // process the user may signal.
    if (m_child > 0) {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }
}

pid_t tst_TQProcessFiles::startNamedChild(const QByteArray& name) {
    // The child writes one byte here after it has renamed itself, so a caller that gets a pid can
    // rely on the new name being in place.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_NAME, name.constData(), 0, 0, 0);
        ::close(ready[0]);
        [[maybe_unused]] const ssize_t written = ::write(ready[1], "x", 1);
        // A handled signal makes pause return, so it is called again; the child must never run on
        // into the test's own code.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its writing end by now. If the child dies before it writes, the read
    // meets the end of the pipe and returns 0 instead of waiting for ever.
    char byte = 0;
    // After a failed fork the pid is -1 and the read is skipped.
    const bool told = pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return told ? pid : -1;
}

void tst_TQProcessFiles::statOfThisProcess() {
    const int fd = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const std::optional<TQProcessFiles::Stat> stat = TQProcessFiles::readStat(fd);
    // The file is written anew for each read from its start: a second read of the same descriptor works.
    const std::optional<TQProcessFiles::Stat> again = TQProcessFiles::readStat(fd);
    ::close(fd);
    using Stat = TQProcessFiles::Stat;
    QVERIFY(stat);
    // The process is running while it reads its own state, so no other letter can appear.
    QCOMPARE(stat->state, 'R');
    QCOMPARE(qint64(stat->fields[Stat::ParentField]), qint64(::getppid()));
    QCOMPARE(qint64(stat->fields[Stat::SessionField]), qint64(::getsid(0)));
    // The first thread of its process: the exit signal is SIGCHLD or another, never -1.
    QVERIFY(qint64(stat->fields[Stat::ExitSignalField]) != -1);
    QCOMPARE(stat->count, Stat::FieldCount - 1);
    QVERIFY(again);
    QCOMPARE(again->fields[Stat::SessionField], stat->fields[Stat::SessionField]);
}

void tst_TQProcessFiles::statOfProcessWithAwkwardName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("plain");
    QTest::newRow("spaces") << QByteArray("a b c");
    // The stat line puts the name in parentheses without escaping it, here as "(x) S 1 1 1) S" and
    // then the real parent. A reader that ended the name at the first closing parenthesis would
    // report parent 1 and session 1; the last one is the true end.
    QTest::newRow("parenthesis and fields") << QByteArray("x) S 1 1 1");
    QTest::newRow("closing parenthesis only") << QByteArray(")");
    QTest::newRow("two parentheses") << QByteArray(") (");
}

void tst_TQProcessFiles::statOfProcessWithAwkwardName() {
    QFETCH(QByteArray, name);
    m_child = startNamedChild(name);
    QVERIFY(m_child > 0);
    // Makes sure that the awkward name really is in place before the stat line is judged; trimming
    // drops the newline that ends comm.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(m_child));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    QCOMPARE(comm.readAll().trimmed(), name.trimmed());

    const int fd = ::open(QByteArray("/proc/" + QByteArray::number(m_child) + "/stat").constData(),
                          O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const std::optional<TQProcessFiles::Stat> stat = TQProcessFiles::readStat(fd);
    ::close(fd);
    using Stat = TQProcessFiles::Stat;
    QVERIFY(stat);
    // Sleeping in pause(), or still on its way there.
    QVERIFY(stat->state == 'S' || stat->state == 'R');
    // The child was forked by this process and made no session of its own, so both numbers are
    // known.
    QCOMPARE(qint64(stat->fields[Stat::ParentField]), qint64(::getpid()));
    QCOMPARE(qint64(stat->fields[Stat::SessionField]), qint64(::getsid(0)));

    // The lineage reader starts from the pid instead of a descriptor and has to cope with the same
    // names.
    qint64 parent = 0;
    qint64 session = 0;
    QVERIFY(TQProcessLineage::readParentAndSession(m_child, &parent, &session));
    QCOMPARE(parent, qint64(::getpid()));
    QCOMPARE(session, qint64(::getsid(0)));
}

void tst_TQProcessFiles::statOfEndedProcess() {
    m_child = startNamedChild("ending");
    QVERIFY(m_child > 0);
    // Opened while the child lives: the descriptor stays tied to that process, even if its number
    // is used again. Reaping matters as well, since a killed child that is not yet waited for
    // still has a stat line.
    const int fd = ::open(QByteArray("/proc/" + QByteArray::number(m_child) + "/stat").constData(),
                          O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    ::kill(m_child, SIGKILL);
    ::waitpid(m_child, nullptr, 0);
    // The number is still needed for the lineage below, while cleanup must no longer act on it.
    const pid_t ended = m_child;
    m_child = -1;
    // Reaped: its files answer nothing, and the lineage says it is gone.
    QVERIFY(!TQProcessFiles::readStat(fd));
    ::close(fd);
    qint64 parent = 0;
    qint64 session = 0;
    QVERIFY(!TQProcessLineage::readParentAndSession(ended, &parent, &session));
}

void tst_TQProcessFiles::listStopsWhereAsked() {
    m_child = startNamedChild("listed");
    QVERIFY(m_child > 0);
    const qint64 self = ::getpid();
    const qint64 child = m_child;

    int seen = 0;
    bool sawSelf = false;
    bool sawChild = false;
    bool namesMatch = true;
    // The result tells whether the callback ended the walk. This callback always returns false, so
    // false is expected here. With -1 no open /proc is handed in, yet the callback must still get
    // a usable descriptor.
    const bool stoppedNever =
        TQProcessFiles::forEachProcess(-1, [&](int procFd, qint64 pid, const char* name) {
            ++seen;
            sawSelf = sawSelf || pid == self;
            sawChild = sawChild || pid == child;
            namesMatch = namesMatch && QByteArray(name) == QByteArray::number(pid) && procFd >= 0;
            return false;
        });
    QVERIFY(!stoppedNever);
    QVERIFY(sawSelf);
    QVERIFY(sawChild);
    QVERIFY(namesMatch);
    QVERIFY(seen >= 2);

    // Stopping at this process ends the list there, through an open /proc as well.
    const int procFd = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(procFd >= 0);
    int visitedAfterStop = 0;
    bool stopped = false;
    const bool stoppedAtSelf = TQProcessFiles::forEachProcess(procFd, [&](int, qint64 pid, const char*) {
        // Looked at before the flag is set, so the visit to this process itself is not counted as
        // one after the stop.
        if (stopped)
            ++visitedAfterStop;
        stopped = stopped || pid == self;
        return pid == self;
    });
    ::close(procFd);
    QVERIFY(stoppedAtSelf);
    QCOMPARE(visitedAfterStop, 0);
}

void tst_TQProcessFiles::linksAndFiles() {
    const int self = ::open("/proc/self", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(self >= 0);
    const QByteArray executable = TQProcessFiles::readLink(self, "exe");
    const QByteArray commandLine = TQProcessFiles::readWhole(self, "cmdline");
    const QByteArray missingLink = TQProcessFiles::readLink(self, "no-such-link");
    const QByteArray missingFile = TQProcessFiles::readWhole(self, "no-such-file");
    ::close(self);
    // Longer than one read of the reader's buffer.
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray content;
    // Counting numbers make each stretch of the content different, so a lost, repeated or swapped
    // block would show in the comparison.
    for (int i = 0; content.size() < 20000; ++i)
        content += QByteArray::number(i) + ' ';
    QCOMPARE(file.write(content), content.size());
    // The reader uses a descriptor of its own, which sees nothing of what still waits in the
    // QTemporaryFile's buffer.
    QVERIFY(file.flush());
    // A second descriptor starts at the beginning of the file, and readAll may close it without
    // taking away the one that QTemporaryFile owns.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const QByteArray read = TQProcessFiles::readAll(fd);
    // readAll closed it.
    QCOMPARE(::fcntl(fd, F_GETFD), -1);

    // The exe link names the file with all links resolved, so the expected path is made canonical
    // too.
    QCOMPARE(QFile::decodeName(executable),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // Arguments in cmdline each end with a zero byte; including it shows that the first argument
    // ends there and that zero bytes survive the reading.
    QVERIFY(
        commandLine.startsWith(QByteArray(QFile::encodeName(QCoreApplication::arguments().first()) + '\0')));
    QVERIFY(missingLink.isEmpty());
    QVERIFY(missingFile.isEmpty());
    QCOMPARE(read, content);
}

QTEST_GUILESS_MAIN(tst_TQProcessFiles)
#include "tst_TQProcessFiles.moc"
