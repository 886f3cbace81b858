// SPDX-License-Identifier: GPL-3.0-or-later
// The follow of a login run's programs after Dawnly's windows have closed: a real login under an X server
// with a window manager and a private session bus, with a program that ends with status 7 after two
// seconds, one that a signal ends, and one that maps a window and keeps running. The follow period is
// shortened through its hidden setting; the product's is 30 seconds. Then the command line's run, with and
// without --follow.

#include <csignal>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "cli/TQRunningApplication.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"

using namespace TQEngineTestFiles;
using TQCommandLineRunner::dawnly;

namespace {

constexpr double FollowMilliseconds = 6000;

QString reportPath() {
    return TQCommandLineRunner::supportFolder() + QStringLiteral("/LoginReport");
}

QString serviceName() {
    return QString::fromLatin1(TQRunningApplication::ServiceName);
}

QJsonObject lastRun() {
    const QStringList names = QDir(reportPath()).entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        return {};
    return QJsonDocument::fromJson(TQTestFiles::readFile(reportPath() + QLatin1Char('/') + names.last()))
        .object()
        .value(QStringLiteral("run"))
        .toObject();
}

QJsonObject itemAt(const QJsonObject& run, int position) {
    return run.value(QStringLiteral("items")).toArray().at(position - 1).toObject();
}

double number(const QJsonObject& object, const char* key) {
    return object.value(QString::fromLatin1(key)).toDouble();
}

QJsonObject object(const QJsonObject& object, const char* key) {
    return object.value(QString::fromLatin1(key)).toObject();
}

QString executable(const QString& name, const QByteArray& script) {
    const QString path = TQTestFiles::root() + QStringLiteral("/apps/") + name;
    if (!TQTestFiles::writeFile(path, script) ||
        !QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner))
        return {};
    return path;
}

// The window program of the run, which would make its item one that runs already in the next run.
void endWindowProgram(const QJsonObject& run) {
    if (const qint64 pid = itemAt(run, 3).value(QStringLiteral("pid")).toInteger(); pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

// What every run records of the three programs when they were followed to the end.
void verifyFollowedToTheEnd(const QJsonObject& run) {
    QCOMPARE(number(run, "followPeriod"), FollowMilliseconds);
    const QJsonObject seven = itemAt(run, 1);
    QCOMPARE(object(seven, "exit").value(QStringLiteral("status")).toInt(), 7);
    QVERIFY(number(object(seven, "exit"), "at") - number(seven, "launched") >= 1900);
    QVERIFY(!seven.contains(QStringLiteral("stillRunning")));

    const QJsonObject killed = itemAt(run, 2);
    QCOMPARE(object(killed, "exit").value(QStringLiteral("signal")).toInt(), SIGKILL);
    QVERIFY(!object(killed, "exit").contains(QStringLiteral("status")));

    const QJsonObject window = itemAt(run, 3);
    QVERIFY(!window.contains(QStringLiteral("exit")));
    QVERIFY(window.value(QStringLiteral("stillRunning")).toBool());
    QCOMPARE(number(window, "runningFor"), FollowMilliseconds);
    QVERIFY(!window.value(QStringLiteral("hidden")).toBool());
    // Shown normally: its window is only looked at.
    QVERIFY(number(object(window, "window"), "at") >= number(window, "launched"));
    QVERIFY(!object(window, "window").value(QStringLiteral("hidden")).toBool());
    QVERIFY(number(run, "followed") >= number(window, "launched") + FollowMilliseconds);
}

// The scripts may still sleep after a follow cut short; the next run would find them running already.
void waitForTheScripts(const QJsonObject& run) {
    for (int position = 1; position <= 2; ++position) {
        const QString cmdline = QStringLiteral("/proc/%1/cmdline")
                                    .arg(itemAt(run, position).value(QStringLiteral("pid")).toInteger());
        QTRY_VERIFY_WITH_TIMEOUT(TQTestFiles::readFile(cmdline).isEmpty(), 10000);
    }
}

// The login start, until its windows have closed by themselves while it still runs: its name is gone from
// the bus.
void startLoginUntilTheTail(QProcess& login) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    login.setProcessChannelMode(QProcess::ForwardedChannels);
    login.start(QStringLiteral(DAWNLY_EXECUTABLE), {QStringLiteral("--login")});
    QVERIFY(login.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(serviceName()), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(serviceName()), 30000);
    QCOMPARE(login.state(), QProcess::Running);
}

} // namespace

class tst_TQFollowTail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theLoginRunIsFollowedWithoutWindows();
    void theSessionsEndEndsTheFollow();
    void theCommandLineRun_data();
    void theCommandLineRun();
    // Last: the programs of a run cut short may still be running for a while.
    void aSignalBeforeTheTailEndsTheFollow();

private:
    QProcess m_second;
};

void tst_TQFollowTail::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server with a window manager");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records()));
    QVERIFY(QDir().mkpath(records()));
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nStartupAutoCloseDelay=1\n"
                                   "LoginReportFollowMilliseconds=" +
                                       QByteArray::number(FollowMilliseconds) + "\n"));
    const QString seven = executable(QStringLiteral("ends-with-seven"), "#!/bin/sh\nsleep 2\nexit 7\n");
    const QString killed = executable(QStringLiteral("killed"), "#!/bin/sh\nsleep 1\nkill -KILL $$\n");
    // A copy of its own, so that the window programs of tests running beside this one are not "already
    // running" for its item.
    const QString window = TQTestFiles::root() + QStringLiteral("/apps/window-shown");
    QVERIFY(QFile::copy(TQLaunchRecord::windowProgramPath(), window));
    QVERIFY(QFile::setPermissions(window, QFile::permissions(window) | QFile::ExeOwner));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("add"), seven}, QStringList{QStringLiteral("add"), killed},
          QStringList{QStringLiteral("add"), window}, QStringList{QStringLiteral("enable")}}) {
        QVERIFY2(dawnly(arguments).status == 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
}

// The windows close by themselves a second after the run; the process stays, without a window and without
// its name on the bus, until the follow is over, and a second start meanwhile is the application.
void tst_TQFollowTail::theLoginRunIsFollowedWithoutWindows() {
    QProcess login;
    startLoginUntilTheTail(login);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!TQWindowList::visibleTitles().contains(QStringLiteral("Dawnly")),
             qPrintable(TQWindowList::visibleTitles().join(QStringLiteral(", "))));

    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    m_second.setProcessChannelMode(QProcess::ForwardedChannels);
    m_second.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(m_second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(serviceName()), 30000);
    const QDBusReply<uint> owner = bus->servicePid(serviceName());
    QVERIFY(owner.isValid());
    QVERIFY(qint64(owner.value()) != login.processId());
    QTRY_VERIFY2_WITH_TIMEOUT(TQWindowList::visibleTitles().contains(QStringLiteral("Dawnly")),
                              qPrintable(TQWindowList::visibleTitles().join(QStringLiteral(", "))), 30000);

    // It ends by itself, well before the product's 30 seconds.
    QVERIFY(login.waitForFinished(20000));
    QCOMPARE(login.exitStatus(), QProcess::NormalExit);
    QCOMPARE(login.exitCode(), 0);
    const QJsonObject run = lastRun();
    QCOMPARE(run.value(QStringLiteral("origin")).toString(), QStringLiteral("login"));
    verifyFollowedToTheEnd(run);

    const TQCommandLineRunner::Result log = dawnly({QStringLiteral("log")});
    QCOMPARE(log.status, 0);
    const QString& table = log.out;
    for (const QString& expected :
         {QStringLiteral("ended with status 7"), QStringLiteral("ended by signal 9"),
          QStringLiteral("still running 6.0 s after its start"), QStringLiteral("first window at")})
        QVERIFY2(table.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + table));
    endWindowProgram(run);

    QCOMPARE(::kill(pid_t(m_second.processId()), SIGTERM), 0);
    QVERIFY(m_second.waitForFinished(30000));
    QCOMPARE(m_second.exitCode(), 0);
}

// Logging out sends the session's processes a termination signal: the follow ends then and there, with
// what was seen until then saved.
void tst_TQFollowTail::theSessionsEndEndsTheFollow() {
    QProcess login;
    startLoginUntilTheTail(login);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(::kill(pid_t(login.processId()), SIGTERM), 0);
    QVERIFY(login.waitForFinished(30000));
    QCOMPARE(login.exitStatus(), QProcess::NormalExit);
    QCOMPARE(login.exitCode(), 0);
    const QJsonObject run = lastRun();
    endWindowProgram(run);
    const QJsonObject window = itemAt(run, 3);
    QVERIFY(!window.contains(QStringLiteral("stillRunning")));
    QVERIFY(number(window, "runningFor") > 0);
    QVERIFY(number(window, "runningFor") < FollowMilliseconds);
    QVERIFY(number(run, "followed") < number(window, "launched") + FollowMilliseconds);
    waitForTheScripts(run);
}

// A logout that comes while the windows are still open must not leave a tail behind either.
void tst_TQFollowTail::aSignalBeforeTheTailEndsTheFollow() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QProcess login;
    login.setProcessChannelMode(QProcess::ForwardedChannels);
    login.start(QStringLiteral(DAWNLY_EXECUTABLE), {QStringLiteral("--login")});
    QVERIFY(login.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(serviceName()), 30000);
    QCOMPARE(::kill(pid_t(login.processId()), SIGTERM), 0);
    QVERIFY(login.waitForFinished(30000));
    QCOMPARE(login.exitStatus(), QProcess::NormalExit);
    const QJsonObject run = lastRun();
    endWindowProgram(run);
    QVERIFY(number(run, "followed") < FollowMilliseconds);
    waitForTheScripts(run);
}

void tst_TQFollowTail::theCommandLineRun_data() {
    QTest::addColumn<bool>("follow");
    QTest::newRow("dawnly run --follow waits for the ends") << true;
    QTest::newRow("dawnly run records what it saw") << false;
}

void tst_TQFollowTail::theCommandLineRun() {
    QFETCH(bool, follow);
    QStringList arguments{QStringLiteral("run"), QStringLiteral("--json")};
    if (follow)
        arguments.append(QStringLiteral("--follow"));
    const TQCommandLineRunner::Result result = dawnly(arguments);
    QCOMPARE(result.status, 0);
    const QJsonObject output = result.json().toObject();
    const QJsonObject run = lastRun();
    endWindowProgram(run);
    QCOMPARE(run.value(QStringLiteral("origin")).toString(), QStringLiteral("command"));
    QCOMPARE(run.value(QStringLiteral("items")).toArray().size(), 3);
    if (follow) {
        verifyFollowedToTheEnd(run);
        // The output holds the same run.
        QCOMPARE(object(output, "report"), run);
        return;
    }
    QVERIFY(!output.contains(QStringLiteral("report")));
    // The command ended long before the follow period: what still ran was seen running until then only.
    for (int position = 1; position <= 3; ++position) {
        const QJsonObject item = itemAt(run, position);
        QVERIFY(!item.contains(QStringLiteral("stillRunning")));
        QVERIFY(item.contains(QStringLiteral("exit")) || item.contains(QStringLiteral("runningFor")));
    }
    QVERIFY(!itemAt(run, 3).contains(QStringLiteral("exit")));
    QVERIFY(number(itemAt(run, 3), "runningFor") < FollowMilliseconds);
    QVERIFY(number(run, "followed") < FollowMilliseconds);
}

QTEST_GUILESS_MAIN(tst_TQFollowTail)
#include "tst_TQFollowTail.moc"
