// SPDX-License-Identifier: GPL-3.0-or-later
// Items started hidden in a real Wayland session: a headless compositor that run-compositor brought up
// (DAWNLY_TEST_COMPOSITOR names it), with native Wayland clients. What each window became is read back from
// the compositor itself: sway's tree, KWin's own view of its windows through a script, or GNOME Shell's
// through the tests' own shell extension (Dawnly's extension was installed before the shell started).

#include <csignal>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQHiddenLaunchWatcher.h"
#include "system/TQLauncher.h"
#include "system/TQSessionBus.h"
#include "system/wayland/TQWaylandWindowHider.h"

namespace {

// Where KWin's report script sends what it sees.
class KWinReports : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dawnly.Test.Windows")

public:
    QHash<qint64, bool> minimised;
    int reports = 0;

public Q_SLOTS:
    void Report(const QString& windows) {
        minimised.clear();
        for (const QString& window : windows.split(u';', Qt::SkipEmptyParts))
            minimised.insert(window.section(u' ', 0, 0).toLongLong(), window.section(u' ', 1, 1) == u'1');
        ++reports;
    }
};

} // namespace

class tst_TQWaylandWindowHider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void hiddenNativeWindowsAreHidden_data();
    void hiddenNativeWindowsAreHidden();
    void withoutCompositorInterfaceItemsOpenNormally();

private:
    enum class State { Missing, Shown, Hidden };

    QString writeExecutable(const QString& name, const QByteArray& body);
    // The pid of the window program that was shown with its records in `folder`.
    qint64 shownProgramIn(const QString& folder) const;
    // What the compositor says about the window of `pid`.
    State stateOf(qint64 pid);
    std::optional<QHash<qint64, State>> swayWindows();
    std::optional<QHash<qint64, State>> kwinWindows();
    std::optional<QHash<qint64, State>> shellWindows();

    // What the hider told about each launch: hidden, shown (a normal launch's first window), or the reason
    // it could not be hidden.
    QHash<qint64, QString> m_told;
    QObject m_observer;
    QString m_compositor;
    QString m_root;
    QString m_records;
    QList<qint64> m_started;
    int m_recordFolders = 0;
    int m_kwinQueries = 0;
    KWinReports m_kwinReports;
};

void tst_TQWaylandWindowHider::initTestCase() {
    if (!qEnvironmentVariableIsEmpty("DAWNLY_TEST_COMPOSITOR_ERROR"))
        QSKIP(qPrintable(QStringLiteral("The compositor cannot start on this machine: %1")
                             .arg(qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR_ERROR"))));
    m_compositor = qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR");
    const QHash<QString, TQWaylandWindowHider::Method> methods = {
        {QStringLiteral("sway"), TQWaylandWindowHider::Method::Sway},
        {QStringLiteral("kwin"), TQWaylandWindowHider::Method::KWin},
        {QStringLiteral("gnome"), TQWaylandWindowHider::Method::GnomeShell},
    };
    QVERIFY2(methods.contains(m_compositor), "the test runs under run-compositor");
    QVERIFY(TQWaylandWindowHider::isWaylandSession());
    // GNOME Shell loads the extensions a little after it starts.
    QTRY_COMPARE_WITH_TIMEOUT(TQWaylandWindowHider::sessionMethod(), methods.value(m_compositor), 10000);
    using namespace TQLaunchNotifications;
    tq::notificationCenter()->addObserver(
        &m_observer, ProcessWindowDidAppear, nullptr, [this](const TQNotification& n) {
            m_told.insert(processID(n.userInfo),
                          hidden(n.userInfo) ? QStringLiteral("hidden") : QStringLiteral("shown"));
        });
    tq::notificationCenter()->addObserver(
        &m_observer, ProcessCannotBeHidden, nullptr,
        [this](const TQNotification& n) { m_told.insert(processID(n.userInfo), reason(n.userInfo)); });
    m_root = TQTestFiles::root() + QStringLiteral("/wayland");
    QVERIFY(QDir().mkpath(m_root));
    if (m_compositor == QLatin1String("kwin")) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerObject(QStringLiteral("/"), &m_kwinReports, QDBusConnection::ExportAllSlots));
    }
}

void tst_TQWaylandWindowHider::init() {
    m_records = m_root + QStringLiteral("/records-%1").arg(++m_recordFolders);
    QVERIFY(QDir().mkpath(m_records));
}

void tst_TQWaylandWindowHider::cleanup() {
    for (const qint64 pid : std::as_const(m_started))
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
    m_started.clear();
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
}

QString tst_TQWaylandWindowHider::writeExecutable(const QString& name, const QByteArray& body) {
    const QString path = m_root + u'/' + name;
    if (!TQTestFiles::writeFile(path, body) ||
        !QFile::setPermissions(path,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    return path;
}

qint64 tst_TQWaylandWindowHider::shownProgramIn(const QString& folder) const {
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.shown")}, QDir::Files);
    return names.size() == 1 ? names.first().section(u'.', 0, 0).toLongLong() : 0;
}

tst_TQWaylandWindowHider::State tst_TQWaylandWindowHider::stateOf(qint64 pid) {
    std::optional<QHash<qint64, State>> windows;
    if (m_compositor == QLatin1String("sway"))
        windows = swayWindows();
    else if (m_compositor == QLatin1String("kwin"))
        windows = kwinWindows();
    else
        windows = shellWindows();
    return windows ? windows->value(pid, State::Missing) : State::Missing;
}

// A window in sway's scratchpad is hidden; one on an output's workspace is shown.
std::optional<QHash<qint64, tst_TQWaylandWindowHider::State>> tst_TQWaylandWindowHider::swayWindows() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"),
                  {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0)
        return std::nullopt;
    QHash<qint64, State> windows;
    std::function<void(const QJsonObject&, bool)> visit = [&](const QJsonObject& node, bool scratchpad) {
        scratchpad =
            scratchpad || node.value(QStringLiteral("name")).toString() == QLatin1String("__i3_scratch");
        const qint64 pid = node.value(QStringLiteral("pid")).toInteger();
        if (pid > 0)
            windows.insert(pid, scratchpad ? State::Hidden : State::Shown);
        for (const QString& key : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
            for (const QJsonValue& child : node.value(key).toArray())
                visit(child.toObject(), scratchpad);
        }
    };
    visit(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object(), false);
    return windows;
}

// KWin runs a script of the test's that reports every window's process and whether it is minimised.
std::optional<QHash<qint64, tst_TQWaylandWindowHider::State>> tst_TQWaylandWindowHider::kwinWindows() {
    const QString name = QStringLiteral("dawnly-test-report-%1").arg(++m_kwinQueries);
    const QString path = m_root + u'/' + name + QStringLiteral(".js");
    const QByteArray script = "var windows = '';\n"
                              "workspace.clientList().forEach(function (client) {\n"
                              "    windows += client.pid + ' ' + (client.minimized ? '1' : '0') + ';';\n"
                              "});\n"
                              "callDBus('" +
                              QDBusConnection::sessionBus().baseService().toUtf8() +
                              "', '/', 'org.dawnly.Test.Windows', 'Report', windows);\n";
    if (!TQTestFiles::writeFile(path, script))
        return std::nullopt;
    const QString kwin = QStringLiteral("org.kde.KWin");
    const QString scripting = QStringLiteral("org.kde.kwin.Scripting");
    const TQSessionBus::Reply loaded = TQSessionBus::call(kwin, QStringLiteral("/Scripting"), scripting,
                                                          QStringLiteral("loadScript"), {path, name}, 5000);
    if (!loaded.ok || loaded.values.value(0).toInt() < 0)
        return std::nullopt;
    const int before = m_kwinReports.reports;
    TQSessionBus::call(kwin, QStringLiteral("/Scripting"), scripting, QStringLiteral("start"), {}, 5000);
    for (int i = 0; i < 500 && m_kwinReports.reports == before; ++i)
        QTest::qWait(10);
    TQSessionBus::call(kwin, QStringLiteral("/Scripting"), scripting, QStringLiteral("unloadScript"), {name},
                       5000);
    if (m_kwinReports.reports == before)
        return std::nullopt;
    QHash<qint64, State> windows;
    for (auto it = m_kwinReports.minimised.cbegin(); it != m_kwinReports.minimised.cend(); ++it)
        windows.insert(it.key(), *it ? State::Hidden : State::Shown);
    return windows;
}

// The tests' shell extension lists the shell's windows with their processes and minimised state.
std::optional<QHash<qint64, tst_TQWaylandWindowHider::State>> tst_TQWaylandWindowHider::shellWindows() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.dawnly.Test.Shell"), QStringLiteral("/org/dawnly/Test/Shell"),
        QStringLiteral("org.dawnly.Test.Shell"), QStringLiteral("Windows"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    QHash<qint64, State> windows;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        uint pid = 0;
        bool minimised = false;
        QString title;
        list.beginStructure();
        list >> pid >> minimised >> title;
        list.endStructure();
        windows.insert(pid, minimised ? State::Hidden : State::Shown);
    }
    list.endArray();
    return windows;
}

void tst_TQWaylandWindowHider::hiddenNativeWindowsAreHidden_data() {
    QTest::addColumn<QString>("item");
    const QByteArray program = QFile::encodeName(TQLaunchRecord::waylandWindowPath());
    QTest::newRow("program") << TQLaunchRecord::waylandWindowPath();
    QTest::newRow("program without a toolkit (wl_shm)") << TQLaunchRecord::shmWindowPath();
    QTest::newRow("script that runs the program as its child")
        << writeExecutable(QStringLiteral("starter"), "#!/bin/sh\n'" + program + "'\n");
    QTest::newRow("desktop entry") << writeExecutable(
        QStringLiteral("window.desktop"),
        "[Desktop Entry]\nType=Application\nName=Window\nExec=" + program + "\n");
}

// Started hidden, the native window ends up hidden by the compositor; started shown at the same time, the
// same program's window stays shown.
void tst_TQWaylandWindowHider::hiddenNativeWindowsAreHidden() {
    QFETCH(QString, item);
    QVERIFY(!item.isEmpty());
    const QString hiddenFolder = m_records + QStringLiteral("/hidden");
    const QString shownFolder = m_records + QStringLiteral("/shown");
    QVERIFY(QDir().mkpath(hiddenFolder) && QDir().mkpath(shownFolder));

    qint64 hidden = 0;
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(hiddenFolder));
    QVERIFY(TQLauncher().openItem(item, TQLauncher::LaunchDefaults | TQLauncher::LaunchAndHide, &hidden).ok);
    qint64 shown = 0;
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(shownFolder));
    QVERIFY(TQLauncher().openItem(item, TQLauncher::LaunchDefaults, &shown).ok);
    m_started << hidden << shown;

    QTRY_VERIFY_WITH_TIMEOUT(shownProgramIn(hiddenFolder) > 0 && shownProgramIn(shownFolder) > 0, 20000);
    const qint64 hiddenWindow = shownProgramIn(hiddenFolder);
    const qint64 shownWindow = shownProgramIn(shownFolder);
    QCOMPARE(TQTestFiles::readFile(hiddenFolder + QStringLiteral("/%1.shown").arg(hiddenWindow)),
             QByteArray("wayland"));

    QTRY_COMPARE_WITH_TIMEOUT(stateOf(hiddenWindow), State::Hidden, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(shownWindow), State::Shown, 20000);
    // The login report hears of both from the launch each window belongs to: the hidden one hidden, the
    // shown one's first window as it is.
    QTRY_COMPARE_WITH_TIMEOUT(m_told.value(hidden), QStringLiteral("hidden"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_told.value(shown), QStringLiteral("shown"), 5000);
    // Once nothing is watched any more, the shown window has still not been touched.
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
    QCOMPARE(stateOf(shownWindow), State::Shown);
    QCOMPARE(stateOf(hiddenWindow), State::Hidden);
}

// A session whose compositor offers nothing: the item opens as it is, and the log says why, once.
void tst_TQWaylandWindowHider::withoutCompositorInterfaceItemsOpenNormally() {
    const auto sink = TQCapturingLogSink::install();
    const QByteArray swaySocket = qgetenv("SWAYSOCK");
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Dawnly's view of the session loses the compositor's interface; the window still reaches it.
    qunsetenv("SWAYSOCK");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QCOMPARE(TQWaylandWindowHider::sessionMethod(), TQWaylandWindowHider::Method::Unavailable);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);

    QList<qint64> windows;
    for (int i = 0; i < 2; ++i) {
        const QString folder = m_records + QStringLiteral("/%1").arg(i);
        QVERIFY(QDir().mkpath(folder));
        qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(folder));
        qint64 pid = 0;
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        const bool opened = TQLauncher()
                                .openItem(TQLaunchRecord::waylandWindowPath(),
                                          TQLauncher::LaunchDefaults | TQLauncher::LaunchAndHide, &pid)
                                .ok;
        QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QVERIFY(opened);
        m_started << pid;
        // Each launch is told to the login report with the reason, not only the first to the log.
        QTRY_VERIFY_WITH_TIMEOUT(m_told.value(pid).contains(QLatin1String("offers no way to minimise")),
                                 5000);
        QTRY_VERIFY_WITH_TIMEOUT(shownProgramIn(folder) > 0, 20000);
        windows << shownProgramIn(folder);
    }
    if (!swaySocket.isEmpty())
        qputenv("SWAYSOCK", swaySocket);
    for (const qint64 window : std::as_const(windows))
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), State::Shown, 20000);
    const QStringList lines =
        sink->lines().filter(QStringLiteral("Cannot open native Wayland windows hidden"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("offers no way to minimise")), qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(tst_TQWaylandWindowHider)
#include "tst_TQWaylandWindowHider.moc"
