// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQLauncher.h"
#include "system/TQRunningApplications.h"
#include "system/TQRunningApplicationsIndex.h"

// The index answers as a look at every process would, also about processes that began, replaced their
// program or ended after it was built.
class tst_TQRunningApplicationsIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void processIsFoundUntilItEnds_data();
    void processIsFoundUntilItEnds();
    void wrapperIsFoundAsTheProgramItExecs_data();
    void wrapperIsFoundAsTheProgramItExecs();
    void childSharingItsParentsMemoryIsFoundAfterItsExec();
    void itemsOpenedOneAfterAnotherAreEachFound();
    void itemStaysFoundWhileItsWrapperExecs_data();
    void itemStaysFoundWhileItsWrapperExecs();
    void threadsAreNotProcesses();
    void endedChildIsNotAwaited_data();
    void endedChildIsNotAwaited();
    void endedProcessIsLookedForAFewTimes();
    void questionsFromSeveralThreads();

private:
    // A copy of sleep of its own at `name`, so that no other process runs from its path.
    QString program(const QString& name);
    qint64 start(const QString& path, const QStringList& arguments);
    void end(qint64 pid);

    QString m_root;
    QList<qint64> m_started;
};

void tst_TQRunningApplicationsIndex::initTestCase() {
    m_root = TQTestFiles::root() + QStringLiteral("/running-index");
    QVERIFY(QDir().mkpath(m_root));
}

void tst_TQRunningApplicationsIndex::cleanup() {
    for (const qint64 pid : std::as_const(m_started))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    m_started.clear();
}

QString tst_TQRunningApplicationsIndex::program(const QString& name) {
    const QString path = m_root + u'/' + name + QStringLiteral("/sleeper");
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path) ||
        !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return {};
    return path;
}

qint64 tst_TQRunningApplicationsIndex::start(const QString& path, const QStringList& arguments) {
    qint64 pid = 0;
    if (!QProcess::startDetached(path, arguments, m_root, &pid))
        return 0;
    m_started.append(pid);
    return pid;
}

void tst_TQRunningApplicationsIndex::end(qint64 pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    m_started.removeAll(pid);
}

void tst_TQRunningApplicationsIndex::processIsFoundUntilItEnds_data() {
    QTest::addColumn<bool>("beforeIndex");
    QTest::addColumn<bool>("throughLauncher");
    QTest::addColumn<bool>("noted");
    QTest::newRow("running before the index") << true << false << false;
    QTest::newRow("started after the index") << false << false << false;
    QTest::newRow("opened by the launcher after the index") << false << true << false;
    QTest::newRow("opened by the launcher and noted as started") << false << true << true;
}

void tst_TQRunningApplicationsIndex::processIsFoundUntilItEnds() {
    QFETCH(bool, beforeIndex);
    QFETCH(bool, throughLauncher);
    QFETCH(bool, noted);
    const QString path = program(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(!path.isEmpty());
    const QString copy = program(QStringLiteral("copy"));

    qint64 pid = 0;
    if (beforeIndex) {
        pid = start(path, {QStringLiteral("600")});
        QTRY_VERIFY_WITH_TIMEOUT(TQRunningApplications::isApplicationRunning(path), 20000);
    }
    TQRunningApplicationsIndex index;
    QCOMPARE(index.isApplicationRunning(path), beforeIndex);
    if (!beforeIndex) {
        if (throughLauncher) {
            // The launcher's program is the executable itself: it runs without arguments, so a script
            // gives sleep its time.
            const QString item = m_root + QStringLiteral("/launched-item");
            QVERIFY(TQTestFiles::writeFile(item, "#!/bin/sh\nexec '" + QFile::encodeName(path) + "' 600\n"));
            QVERIFY(QFile::setPermissions(item, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QVERIFY(TQLauncher().openItem(item, TQLauncher::LaunchDefaults, &pid).ok);
            m_started.append(pid);
            // Opened by Dawnly, the process is the item, also after its exec; noted as started, it is the
            // item from the moment its start returned, whether its program is set up by then or not.
            if (noted) {
                index.noteStartedChild(pid, item);
                QVERIFY(index.isApplicationRunning(item));
            }
            QTRY_VERIFY_WITH_TIMEOUT(index.isApplicationRunning(item), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(TQRunningApplications::applicationPathOfProcess(pid), item, 20000);
            QCOMPARE(index.applicationPaths().count(item), 1);
            end(pid);
            QTRY_VERIFY_WITH_TIMEOUT(!index.isApplicationRunning(item), 20000);
            return;
        }
        pid = start(path, {QStringLiteral("600")});
    }
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(index.isApplicationRunning(path), 20000);
    QCOMPARE(index.applicationPaths().count(path), 1);
    QVERIFY(!index.isApplicationRunning(copy));
    QVERIFY(!index.isApplicationRunning(path.toUpper()));
    QVERIFY(!index.isApplicationRunning(path + u'/'));

    end(pid);
    QTRY_VERIFY_WITH_TIMEOUT(!index.isApplicationRunning(path), 20000);
    QVERIFY(!index.applicationPaths().contains(path));
    QVERIFY(!TQRunningApplications::isApplicationRunning(path));
}

void tst_TQRunningApplicationsIndex::wrapperIsFoundAsTheProgramItExecs_data() {
    QTest::addColumn<bool>("beforeIndex");
    QTest::newRow("wrapper running before the index") << true;
    QTest::newRow("wrapper started after the index") << false;
}

void tst_TQRunningApplicationsIndex::wrapperIsFoundAsTheProgramItExecs() {
    QFETCH(bool, beforeIndex);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QString path = program(tag);
    QVERIFY(!path.isEmpty());
    const QString go = m_root + u'/' + tag + QStringLiteral("/go");
    QFile::remove(go);
    // Waits for its signal, then hands its process over to the program.
    const QString wrapper = m_root + u'/' + tag + QStringLiteral("/wrapper");
    QVERIFY(TQTestFiles::writeFile(wrapper, "#!/bin/sh\nwhile [ ! -e '" + QFile::encodeName(go) +
                                                "' ]; do sleep 0.05; done\nexec '" + QFile::encodeName(path) +
                                                "' 600\n"));
    QVERIFY(QFile::setPermissions(wrapper, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    std::unique_ptr<TQRunningApplicationsIndex> index;
    if (!beforeIndex)
        index = std::make_unique<TQRunningApplicationsIndex>();
    const qint64 pid = start(wrapper, {});
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(TQRunningApplications::isApplicationRunning(wrapper), 20000);
    if (beforeIndex)
        index = std::make_unique<TQRunningApplicationsIndex>();
    QVERIFY(index->isApplicationRunning(wrapper));
    QVERIFY(!index->isApplicationRunning(path));

    QVERIFY(TQTestFiles::writeFile(go, {}));
    QTRY_VERIFY_WITH_TIMEOUT(index->isApplicationRunning(path), 20000);
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), path);
    QVERIFY(!index->isApplicationRunning(wrapper));
    QCOMPARE(index->applicationPaths().count(path), 1);

    end(pid);
    QTRY_VERIFY_WITH_TIMEOUT(!index->isApplicationRunning(path), 20000);
}

namespace {

// A child that shares its parent's memory, as posix_spawn makes one: it tells its pid on `told`, waits for a
// byte on `go`, then runs `program`.
struct SharingChild {
    int told[2] = {-1, -1};
    int go[2] = {-1, -1};
    QByteArray program;
    char* arguments[3] = {};
};

// Until it execs, the child runs on the memory and the thread state of a suspended thread of this test, so
// it makes only system calls and is left out of the sanitizers' bookkeeping.
__attribute__((no_sanitize("address", "thread"))) int runSharingChild(void* argument) {
    auto* child = static_cast<SharingChild*>(argument);
    const auto pid = static_cast<pid_t>(syscall(SYS_getpid));
    char byte = 0;
    if (syscall(SYS_write, child->told[1], &pid, sizeof pid) == sizeof pid &&
        syscall(SYS_read, child->go[0], &byte, 1) == 1)
        syscall(SYS_execve, child->arguments[0], child->arguments, environ);
    syscall(SYS_exit, 127);
    return 127;
}

} // namespace

void tst_TQRunningApplicationsIndex::childSharingItsParentsMemoryIsFoundAfterItsExec() {
    const QString path = program(QStringLiteral("sharing-child"));
    QVERIFY(!path.isEmpty());
    TQRunningApplicationsIndex index;
    SharingChild child;
    child.program = QFile::encodeName(path);
    child.arguments[0] = child.program.data();
    child.arguments[1] = const_cast<char*>("600");
    QVERIFY(::pipe2(child.told, O_CLOEXEC) == 0);
    QVERIFY(::pipe2(child.go, O_CLOEXEC) == 0);
    pid_t pid = 0;
    // The thread that creates the child stays stopped until the child runs its program.
    std::unique_ptr<QThread> parent(QThread::create([&child] {
        constexpr size_t StackSize = 256 * 1024;
        const auto stack = std::make_unique<char[]>(StackSize);
        const pid_t started =
            clone(runSharingChild, stack.get() + StackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
        if (started > 0)
            waitpid(started, nullptr, 0);
    }));
    parent->start();
    const auto ended = qScopeGuard([&] {
        if (pid > 0)
            ::kill(pid, SIGKILL);
        parent->wait();
        for (const int fd : {child.told[0], child.told[1], child.go[0], child.go[1]})
            ::close(fd);
    });
    QCOMPARE(::read(child.told[0], &pid, sizeof pid), qsizetype(sizeof pid));
    // While it waits, the child runs this test's program; the index takes it as that.
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), QCoreApplication::applicationFilePath());
    QVERIFY(!index.isApplicationRunning(path));

    QCOMPARE(::write(child.go[1], "x", 1), 1);
    QTRY_VERIFY_WITH_TIMEOUT(index.isApplicationRunning(path), 20000);
    QCOMPARE(index.applicationPaths().count(path), 1);
    ::kill(pid, SIGKILL);
    QVERIFY(parent->wait(20000));
    QVERIFY(!index.isApplicationRunning(path));
}

// A wrapper asked about while it hands its process over to the program is caught at any step of the
// change: before its new program's environment is set up, and as it is being set up. Busy threads make the
// questions meet the changes at every step.
void tst_TQRunningApplicationsIndex::itemsOpenedOneAfterAnotherAreEachFound() {
    const QString path = program(QStringLiteral("one-after-another"));
    QVERIFY(!path.isEmpty());
    const QString item = m_root + QStringLiteral("/one-after-another-item");
    QVERIFY(TQTestFiles::writeFile(item, "#!/bin/sh\nexec '" + QFile::encodeName(path) + "' 600\n"));
    QVERIFY(QFile::setPermissions(item, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::atomic<bool> busy = true;
    std::vector<std::thread> spinners;
    spinners.reserve(2);
    for (int i = 0; i < 2; ++i) {
        spinners.emplace_back([&busy] {
            while (busy.load(std::memory_order_relaxed)) {
            }
        });
    }
    const auto stopped = qScopeGuard([&] {
        busy = false;
        for (std::thread& spinner : spinners)
            spinner.join();
    });
    for (int round = 0; round < 300; ++round) {
        TQRunningApplicationsIndex index;
        qint64 pid = 0;
        QVERIFY(TQLauncher().openItem(item, TQLauncher::LaunchDefaults, &pid).ok);
        m_started.append(pid);
        const QDeadlineTimer deadline(20000);
        bool found = false;
        while (!found && !deadline.hasExpired())
            found = index.isApplicationRunning(item);
        QVERIFY2(found, qPrintable(QStringLiteral("round %1: the index took the item's process for %2")
                                       .arg(round)
                                       .arg(index.applicationPaths().filter(path).join(u' '))));
        end(pid);
    }
}

void tst_TQRunningApplicationsIndex::itemStaysFoundWhileItsWrapperExecs_data() {
    QTest::addColumn<bool>("throughIndex");
    QTest::newRow("index") << true;
    QTest::newRow("look at every process") << false;
}

// Asked without pause while a wrapper replaces its program again and again, each question meets some of
// the changes between the old program's end and the new one's environment: the item is running all along.
void tst_TQRunningApplicationsIndex::itemStaysFoundWhileItsWrapperExecs() {
    QFETCH(bool, throughIndex);
    const QString path = program(QStringLiteral("exec-chain"));
    QVERIFY(!path.isEmpty());
    const QString item = m_root + QStringLiteral("/exec-chain/item");
    QVERIFY(TQTestFiles::writeFile(item, "#!/bin/sh\nn=${EXECS_LEFT:-300}\n"
                                         "if [ \"$n\" -gt 0 ]; then EXECS_LEFT=$((n - 1)) exec \"$0\"; fi\n"
                                         "exec '" +
                                             QFile::encodeName(path) + "' 600\n"));
    QVERIFY(QFile::setPermissions(item, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TQRunningApplicationsIndex index;
    const auto isRunning = [&] {
        return throughIndex ? index.isApplicationRunning(item)
                            : TQRunningApplications::isApplicationRunning(item);
    };
    qint64 pid = 0;
    QVERIFY(TQLauncher().openItem(item, TQLauncher::LaunchDefaults, &pid).ok);
    m_started.append(pid);
    QTRY_VERIFY_WITH_TIMEOUT(isRunning(), 20000);

    const QString executable = QStringLiteral("/proc/%1/exe").arg(pid);
    const QDeadlineTimer deadline(60000);
    int questions = 0;
    int missed = 0;
    while (QFileInfo(executable).symLinkTarget() != path && !deadline.hasExpired()) {
        ++questions;
        missed += isRunning() ? 0 : 1;
    }
    QVERIFY(!deadline.hasExpired());
    QVERIFY2(missed == 0,
             qPrintable(QStringLiteral("not found at %1 of %2 questions").arg(missed).arg(questions)));
    QVERIFY(isRunning());
}

void tst_TQRunningApplicationsIndex::endedChildIsNotAwaited_data() {
    QTest::addColumn<bool>("noted");
    QTest::newRow("noted as started") << true;
    QTest::newRow("not noted") << false;
}

// The id of a process that is not found yet may be one being created, and is looked for again; the id of
// a child this process started is not, once the child has ended.
void tst_TQRunningApplicationsIndex::endedChildIsNotAwaited() {
    QFETCH(bool, noted);
    TQRunningApplicationsIndex index;
    qint64 pid = 0;
    QVERIFY(TQLauncher().openItem(QStringLiteral("/bin/true"), TQLauncher::LaunchDefaults, &pid).ok);
    QVERIFY(pid > 0);
    // Reaped by the launcher's reaper once it ends.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH, 20000);
    if (noted)
        index.noteStartedChild(pid, QStringLiteral("/bin/true"));
    QVERIFY(!index.isApplicationRunning(QStringLiteral("/bin/true")));
    QCOMPARE(index.awaits(pid), !noted);
}

// Most ids missing at a question are of processes that ended before it: on a busy machine many between two
// items of a run. Each is looked for a few times while it might still be a process being created, then
// forgotten.
void tst_TQRunningApplicationsIndex::endedProcessIsLookedForAFewTimes() {
    TQRunningApplicationsIndex index;
    qint64 pid = 0;
    QVERIFY(TQLauncher().openItem(QStringLiteral("/bin/true"), TQLauncher::LaunchDefaults, &pid).ok);
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH, 20000);
    QVERIFY(!index.isApplicationRunning(QStringLiteral("/bin/true")));
    QVERIFY(index.awaits(pid));
    // Questions as close together as a run's, until the id is no longer looked for.
    const QDeadlineTimer deadline(20000);
    int questions = 0;
    while (index.awaits(pid) && !deadline.hasExpired()) {
        QVERIFY(!index.isApplicationRunning(QStringLiteral("/bin/true")));
        ++questions;
        ::usleep(200);
    }
    QVERIFY2(!index.awaits(pid), "still looked for");
    const qint64 looks = index.looksAt(pid);
    QVERIFY2(looks >= 2 && looks <= 6,
             qPrintable(QStringLiteral("looked for %1 times over %2 questions").arg(looks).arg(questions)));
}

void tst_TQRunningApplicationsIndex::threadsAreNotProcesses() {
    // Threads take their ids from the same numbers as processes and can be opened in /proc like them.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    TQRunningApplicationsIndex index;
    QCOMPARE(index.applicationPaths().count(self), 1);
    QSemaphore release;
    QList<QThread*> threads;
    for (int i = 0; i < 3; ++i) {
        threads.append(QThread::create([&release] { release.acquire(); }));
        threads.last()->start();
    }
    QVERIFY(index.isApplicationRunning(self));
    QCOMPARE(index.applicationPaths().count(self), 1);
    release.release(3);
    for (QThread* thread : std::as_const(threads)) {
        QVERIFY(thread->wait(20000));
        delete thread;
    }
    QCOMPARE(index.applicationPaths().count(self), 1);
}

void tst_TQRunningApplicationsIndex::questionsFromSeveralThreads() {
    // The run asks on its worker thread while the main thread may ask too; one index serves both.
    const QString path = program(QStringLiteral("shared"));
    QVERIFY(!path.isEmpty());
    const QString missing = m_root + QStringLiteral("/nowhere/sleeper");
    const qint64 pid = start(path, {QStringLiteral("600")});
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(TQRunningApplications::isApplicationRunning(path), 20000);

    TQDesktopWorkspace workspace;
    std::atomic<int> wrong = 0;
    const auto ask = [&] {
        workspace.beginRunningChecks();
        for (int i = 0; i < 50; ++i) {
            if (!workspace.isApplicationRunning(path) || workspace.isApplicationRunning(missing))
                ++wrong;
        }
        workspace.endRunningChecks();
    };
    QList<QThread*> threads;
    for (int i = 0; i < 3; ++i) {
        threads.append(QThread::create(ask));
        threads.last()->start();
    }
    // Processes begin and end meanwhile, so the index has news to take in.
    for (int i = 0; i < 5; ++i)
        end(start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}));
    ask();
    for (QThread* thread : std::as_const(threads)) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(tst_TQRunningApplicationsIndex)
#include "tst_TQRunningApplicationsIndex.moc"
