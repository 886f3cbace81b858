// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started the ways a desktop starts it: from the applications menu (which activates it
// over the session bus), from a shell, and by the session at login through Dawnly's own autostart entry.
// Only the last one opens the login items and quits by itself.

#include <csignal>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "cli/TQRunningApplication.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"
#include "system/desktopentry/TQDesktopEntry.h"

using namespace TQEngineTestFiles;

namespace {

QString serviceName() {
    return QString::fromLatin1(TQRunningApplication::ServiceName);
}

// One of the files the build makes for the installation, naming the program of the build tree instead.
bool installForThisBuild(const QString& name, const QString& folder) {
    // A file that can't be read, or is empty, leaves content empty; the return below then gives
    // false before anything is written, so a broken installation stops initTestCase.
    QByteArray content = TQTestFiles::readFile(QStringLiteral(DAWNLY_RESOURCES_DIR "/") + name);
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
        // The cut keeps the key with its equals sign and drops the rest, arguments included:
        // "Exec=name --option" becomes "Exec=" followed by the path of the built program. Other
        // lines pass through unchanged.
        if (line.startsWith("Exec=") || line.startsWith("TryExec="))
            line = line.left(line.indexOf('=') + 1) + DAWNLY_EXECUTABLE;
    }
    return !content.isEmpty() && TQTestFiles::writeFile(folder + QLatin1Char('/') + name, lines.join('\n'));
}

} // namespace

// The functions run in the order declared here and share one home. The signal test stays last
// because it adds a second item, "Later", to the store, while the login row of startedAs expects
// exactly one launch record.
class tst_TQLoginStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startedAs_data();
    void startedAs();
    void aSignalDuringADelayEndsTheLoginRun();

private:
    // Set in initTestCase, which runs before startedAs_data builds its rows from it.
    QString m_desktopFile;
};

void tst_TQLoginStart::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "runs on a private session bus (run-isolated --dbus)");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server (run-isolated --wm)");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    m_desktopFile = data + QStringLiteral("/applications/org.dawnly.Dawnly.desktop");
    QVERIFY(installForThisBuild(QStringLiteral("org.dawnly.Dawnly.desktop"),
                                data + QStringLiteral("/applications")));
    // The bus looks for service files under dbus-1/services in the data home; this one lets it
    // start the built program when the name is asked for and nobody owns it.
    QVERIFY(installForThisBuild(QStringLiteral("org.dawnly.Dawnly.service"),
                                data + QStringLiteral("/dbus-1/services")));
    const std::optional<TQDesktopEntry> desktop =
        TQDesktopEntry::fromData(TQTestFiles::readFile(m_desktopFile));
    // The menu row depends on this key: without it the launcher would run the Exec line itself,
    // and activation over the bus would go untested.
    QVERIFY(desktop && desktop->boolean(QStringLiteral("DBusActivatable")) == true);
    // The bus reads its services again, and starts Dawnly with what its items need to record their start.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus->call(QStringLiteral("ReloadConfig")).type() != QDBusMessage::ErrorMessage);
    // Programs started by this test inherit the variable from here. Those started by the bus
    // don't, so UpdateActivationEnvironment below hands it to the bus as well.
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
    QVERIFY(QDir().mkpath(records()));
    // The bus method takes a dictionary of strings to strings, and QtDBus can't marshal that map
    // type until it is registered.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QVERIFY(bus->call(QStringLiteral("UpdateActivationEnvironment"),
                      QVariant::fromValue(
                          QMap<QString, QString>{{QStringLiteral("DAWNLY_RECORD_DIR"), records()}}))
                .type() != QDBusMessage::ErrorMessage);

    // Written before the program runs for the first time, so that the setup commands and all later
    // starts find these settings.
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nStartupAutoCloseDelay=1\n"));
    QProcess setup;
    setup.setProcessChannelMode(QProcess::ForwardedChannels);
    // One QProcess serves both commands, so the first has to finish before the next start. Both
    // exit codes must be 0, since the rows build on the item and on the autostart entry these
    // commands leave behind.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("add"), recorderEntry(QStringLiteral("Notes"))},
          QStringList{QStringLiteral("enable")}}) {
        setup.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
        QVERIFY(setup.waitForFinished(30000));
        QCOMPARE(setup.exitCode(), 0);
    }
    QVERIFY(QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
}

void tst_TQLoginStart::startedAs_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("login");
    QTest::newRow("the menu, activating it over the bus")
        << QStringList{QStringLiteral("gio"), QStringLiteral("launch"), m_desktopFile} << false;
    QTest::newRow("a shell") << QStringList{QStringLiteral(DAWNLY_EXECUTABLE)} << false;
    // As the session runs Dawnly's own autostart entry.
    const std::optional<TQDesktopEntry> own = TQDesktopEntry::fromData(
        TQTestFiles::readFile(autostartFolder() + QStringLiteral("/dawnly.desktop")));
    // An Exec line that yields no arguments becomes an empty command, which startedAs turns down
    // before it starts anything.
    QTest::newRow("the session at login") << own->execArguments().value_or(QStringList()) << true;
}

void tst_TQLoginStart::startedAs() {
    QFETCH(QStringList, command);
    QFETCH(bool, login);
    QVERIFY(!command.isEmpty());
    // Records of an earlier row would be counted as launches of this one.
    for (const QString& file : QDir(records()).entryList(QDir::Files))
        QVERIFY(QFile::remove(records() + QLatin1Char('/') + file));
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // A program left over from an earlier row would still own the name and answer in place of the
    // one started here.
    QVERIFY(!bus->isServiceRegistered(serviceName()));

    QProcess start;
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(command.constFirst(), command.mid(1));
    QVERIFY(start.waitForStarted());
    if (login) {
        // It opens its item once, shows its window, and quits by itself a second later.
        QVERIFY(start.waitForFinished(60000));
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        QCOMPARE(start.exitCode(), 0);
        // The item is a process of its own and may write its record after Dawnly has ended, hence
        // the retry.
        QTRY_COMPARE(TQLaunchRecord::readAll(records()).size(), 1);
        // The first recorded argument is left out of the comparison, so that just what the entry
        // passes on remains: "Notes".
        QCOMPARE(TQLaunchRecord::readAll(records()).constFirst().arguments.mid(1),
                 QStringList{QStringLiteral("Notes")});
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(serviceName()), 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(TQWindowList::visibleTitles().contains(QStringLiteral("Dawnly")),
                              qPrintable(TQWindowList::visibleTitles().join(QStringLiteral(", "))), 30000);
    // In the menu row the process started here is gio, not Dawnly, so the pid to signal has to
    // come from the owner of the bus name.
    const QDBusReply<uint> pid = bus->servicePid(serviceName());
    QVERIFY(pid.isValid());
    // Still there, with nothing opened, until it is asked to end.
    QCOMPARE(::kill(pid_t(pid.value()), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(serviceName()), 30000);
    // Read after the name is gone, so that anything opened at any time up to the end would show.
    QVERIFY(TQLaunchRecord::readAll(records()).isEmpty());
    // The starting program ends with success: the launcher at once, the shell's dawnly when asked to.
    QTRY_COMPARE_WITH_TIMEOUT(start.state(), QProcess::NotRunning, 30000);
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);
}

// The session ends while an item waits out its delay: the run ends within a second and opens nothing more.
void tst_TQLoginStart::aSignalDuringADelayEndsTheLoginRun() {
    for (const QString& file : QDir(records()).entryList(QDir::Files))
        QVERIFY(QFile::remove(records() + QLatin1Char('/') + file));
    QProcess setup;
    setup.setProcessChannelMode(QProcess::ForwardedChannels);
    // "Notes" from initTestCase is still in the store. With "Later" set to wait 30 seconds, the
    // login run has one item it opens at once and one that keeps it waiting.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("add"), recorderEntry(QStringLiteral("Later"))},
          QStringList{QStringLiteral("item"), QStringLiteral("Later"), QStringLiteral("--delay"),
                      QStringLiteral("30")}}) {
        setup.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
        QVERIFY(setup.waitForFinished(30000));
        QCOMPARE(setup.exitCode(), 0);
    }
    const std::optional<TQDesktopEntry> own = TQDesktopEntry::fromData(
        TQTestFiles::readFile(autostartFolder() + QStringLiteral("/dawnly.desktop")));
    const QStringList command = own->execArguments().value_or(QStringList());
    QVERIFY(!command.isEmpty());
    QProcess start;
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(command.constFirst(), command.mid(1));
    QVERIFY(start.waitForStarted());
    // One record means that "Notes" has been opened; the short wait that follows gives the run
    // time to settle into the delay of "Later".
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(records()).size(), 1, 30000);
    QTest::qWait(300);
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<uint> pid = bus->servicePid(serviceName());
    QVERIFY(pid.isValid());
    QCOMPARE(::kill(pid_t(pid.value()), SIGTERM), 0);
    QElapsedTimer clock;
    clock.start();
    // Signal 0 merely asks whether the process exists. A child that has ended still counts until
    // it is reaped, which QProcess does while the retry runs the event loop. The 5 second timeout
    // is longer than the 1 second allowed, so a slow end is reported with its measured time.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid.value()), 0) != 0, 5000);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(start.state(), QProcess::NotRunning, 5000);
    // Still one record, and the next check shows that it belongs to "Notes": "Later" was not
    // opened on the way out.
    QCOMPARE(TQLaunchRecord::readAll(records()).size(), 1);
    QCOMPARE(TQLaunchRecord::readAll(records()).constFirst().arguments.mid(1),
             QStringList{QStringLiteral("Notes")});
}

// Dawnly's windows belong to other processes, so a core application is enough here; it supplies
// the event loop that the retries and QProcess rely on.
QTEST_GUILESS_MAIN(tst_TQLoginStart)
#include "tst_TQLoginStart.moc"
