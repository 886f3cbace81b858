// SPDX-License-Identifier: GPL-3.0-or-later
// Items started hidden on a real X server with a real window manager.

#include <csignal>

#include <QDir>
#include <QFile>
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

// Xlib's macros (Bool, Status) clash with Qt's headers, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

class tst_TQHiddenLaunchWatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hiddenItemsStartMinimised_data();
    void hiddenItemsStartMinimised();
    void minimisedWindowStaysTheUsers();
    void shownItemsTellTheirFirstWindow();
    void aWindowFromBeforeTheWatchIsTold();
    void withoutWindowManagerItemsOpenNormally();

private:
    bool waitForWindowManager();
    bool probeWindowIsFramed();
    Window openHiddenWindowProgram();
    bool hasWindowManager() const;
    QString writeExecutable(const QString& name, const QByteArray& body);
    // The window the window program with `pid` mapped, once it has.
    Window windowOf(qint64 pid) const;
    Window waitForWindow(qint64 pid) const;
    long windowState(Window window) const;
    qint64 windowProgramIn(const QString& folder) const;

    Display* m_display = nullptr;
    qint64 m_windowManager = 0;
    QString m_root;
    QString m_records;
    QList<qint64> m_started;
    int m_recordFolders = 0;
};

void tst_TQHiddenLaunchWatcher::initTestCase() {
    // The window manager's check window goes away with it; reading it then fails, which is an answer.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    m_display = XOpenDisplay(nullptr);
    QVERIFY2(m_display, "the test runs under an X server");
    m_root = TQTestFiles::root() + QStringLiteral("/hidden");
    QVERIFY2(waitForWindowManager(), "the test runs with openbox (run-isolated --openbox)");
}

void tst_TQHiddenLaunchWatcher::init() {
    m_records = m_root + QStringLiteral("/records-%1").arg(++m_recordFolders);
    QVERIFY(QDir().mkpath(m_records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(m_records));
}

void tst_TQHiddenLaunchWatcher::cleanup() {
    for (const qint64 pid : std::as_const(m_started))
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
    m_started.clear();
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
}

void tst_TQHiddenLaunchWatcher::cleanupTestCase() {
    if (m_display)
        XCloseDisplay(m_display);
}

// The window manager that run-isolated started: it has announced itself, and it is ready once it frames
// a window.
bool tst_TQHiddenLaunchWatcher::waitForWindowManager() {
    m_windowManager = qEnvironmentVariableIntValue("DAWNLY_TEST_WINDOW_MANAGER_PID");
    if (m_windowManager <= 0)
        return false;
    for (int i = 0; i < 2000 && !hasWindowManager(); ++i)
        QTest::qWait(10);
    // Openbox drops windows mapped while it is still starting up, so it is ready once it frames a window
    // of the window program: one more try after each dropped one.
    for (int attempt = 0; attempt < 15; ++attempt) {
        if (probeWindowIsFramed())
            return true;
    }
    return false;
}

bool tst_TQHiddenLaunchWatcher::probeWindowIsFramed() {
    const QString folder = m_root + QStringLiteral("/probe");
    QDir().mkpath(folder);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DAWNLY_RECORD_DIR"), folder);
    probe.setProcessEnvironment(environment);
    probe.start(TQLaunchRecord::windowProgramPath(), {});
    if (!probe.waitForStarted())
        return false;
    const QString saved = m_records;
    m_records = folder;
    const Window window = waitForWindow(probe.processId());
    m_records = saved;
    for (int i = 0; i < 200 && window != 0 && windowState(window) != NormalState; ++i)
        QTest::qWait(10);
    const bool framed = window != 0 && windowState(window) == NormalState;
    probe.kill();
    probe.waitForFinished();
    return framed;
}

// The window manager's check window names itself while it runs.
bool tst_TQHiddenLaunchWatcher::hasWindowManager() const {
    const auto checkWindowOf = [this](Window window) {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window found = 0;
        if (XGetWindowProperty(m_display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1)
            found = reinterpret_cast<Window*>(data)[0];
        if (data)
            XFree(data);
        return found;
    };
    const Window check = checkWindowOf(DefaultRootWindow(m_display));
    return check != 0 && checkWindowOf(check) == check;
}

QString tst_TQHiddenLaunchWatcher::writeExecutable(const QString& name, const QByteArray& body) {
    const QString path = m_root + u'/' + name;
    if (!TQTestFiles::writeFile(path, body) ||
        !QFile::setPermissions(path,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    return path;
}

Window tst_TQHiddenLaunchWatcher::windowOf(qint64 pid) const {
    const QByteArray id = TQTestFiles::readFile(m_records + QStringLiteral("/%1.window").arg(pid)).trimmed();
    return static_cast<Window>(id.toULong());
}

// The pid of the window program that wrote into `folder` (one that a script started has a pid of its own).
qint64 tst_TQHiddenLaunchWatcher::windowProgramIn(const QString& folder) const {
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.window")}, QDir::Files);
    return names.size() == 1 ? names.first().section(u'.', 0, 0).toLongLong() : 0;
}

Window tst_TQHiddenLaunchWatcher::waitForWindow(qint64 pid) const {
    for (int i = 0; i < 2000 && windowOf(pid) == 0; ++i)
        QTest::qWait(10);
    return windowOf(pid);
}

long tst_TQHiddenLaunchWatcher::windowState(Window window) const {
    const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long state = WithdrawnState;
    if (XGetWindowProperty(m_display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                           &data) == Success &&
        data && count > 0)
        state = reinterpret_cast<long*>(data)[0];

    if (data)
        XFree(data);
    return state;
}

void tst_TQHiddenLaunchWatcher::hiddenItemsStartMinimised_data() {
    QTest::addColumn<QString>("item");
    const QByteArray program = QFile::encodeName(TQLaunchRecord::windowProgramPath());
    QTest::newRow("program") << TQLaunchRecord::windowProgramPath();
    QTest::newRow("wrapper script that execs the program")
        << writeExecutable(QStringLiteral("wrapper"), "#!/bin/sh\nexec '" + program + "'\n");
    QTest::newRow("script that runs the program as its child")
        << writeExecutable(QStringLiteral("starter"), "#!/bin/sh\n'" + program + "'\n");
    QTest::newRow("desktop entry") << writeExecutable(
        QStringLiteral("window.desktop"),
        "[Desktop Entry]\nType=Application\nName=Window\nExec=" + program + "\n");
}

// Started hidden, the window ends up minimised; started shown at the same time, the same program's window
// stays as it is.
void tst_TQHiddenLaunchWatcher::hiddenItemsStartMinimised() {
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

    QTRY_VERIFY_WITH_TIMEOUT(windowProgramIn(hiddenFolder) > 0 && windowProgramIn(shownFolder) > 0, 20000);
    m_records = hiddenFolder;
    const Window hiddenWindow = waitForWindow(windowProgramIn(hiddenFolder));
    m_records = shownFolder;
    const Window shownWindow = waitForWindow(windowProgramIn(shownFolder));
    QVERIFY(hiddenWindow != 0 && shownWindow != 0);

    QTRY_COMPARE_WITH_TIMEOUT(windowState(hiddenWindow), long(IconicState), 20000);

    QTRY_COMPARE_WITH_TIMEOUT(windowState(shownWindow), long(NormalState), 20000);
    // Once nothing is watched any more, the shown window has still not been touched.
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
    QCOMPARE(windowState(shownWindow), long(NormalState));
    QCOMPARE(windowState(hiddenWindow), long(IconicState));
}

// Opens the window program hidden; its window, or 0.
Window tst_TQHiddenLaunchWatcher::openHiddenWindowProgram() {
    qint64 pid = 0;
    const TQLaunchResult result = TQLauncher().openItem(
        TQLaunchRecord::windowProgramPath(), TQLauncher::LaunchDefaults | TQLauncher::LaunchAndHide, &pid);
    if (!result.ok || pid <= 0)
        return 0;
    m_started << pid;
    return waitForWindow(pid);
}

// The hint that made the window start iconic is taken back: mapped again later, it shows.
void tst_TQHiddenLaunchWatcher::minimisedWindowStaysTheUsers() {
    const Window window = openHiddenWindowProgram();
    QVERIFY(window != 0);
    QTRY_COMPARE_WITH_TIMEOUT(windowState(window), long(IconicState), 20000);
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));

    // The user brings it back: it is not minimised again.
    XMapRaised(m_display, window);
    XFlush(m_display);
    QTRY_COMPARE_WITH_TIMEOUT(windowState(window), long(NormalState), 20000);
    XWMHints* hints = XGetWMHints(m_display, window);
    QVERIFY(hints);
    QVERIFY(hints->flags & StateHint);
    QCOMPARE(hints->initial_state, int(NormalState));
    XFree(hints);
    QCOMPARE(windowState(window), long(NormalState));
}

// Someone follows the launches (the login report): a shown item's first window is told when it maps, and
// left as it is; a shown script that ends without one is told to have shown none.
void tst_TQHiddenLaunchWatcher::shownItemsTellTheirFirstWindow() {
    namespace Launch = TQLaunchNotifications;
    QObject observer;
    QHash<qint64, QVariantMap> windows;
    QList<qint64> windowless;
    tq::notificationCenter()->addObserver(
        &observer, Launch::ProcessWindowDidAppear, nullptr,
        [&windows](const TQNotification& n) { windows.insert(Launch::processID(n.userInfo), n.userInfo); });
    tq::notificationCenter()->addObserver(
        &observer, Launch::ProcessShowedNoWindow, nullptr,
        [&windowless](const TQNotification& n) { windowless.append(Launch::processID(n.userInfo)); });
    const qint64 launched = Launch::monotonicNow();
    qint64 shown = 0;
    QVERIFY(
        TQLauncher().openItem(TQLaunchRecord::windowProgramPath(), TQLauncher::LaunchDefaults, &shown).ok);
    qint64 script = 0;
    const QString ends = writeExecutable(QStringLiteral("ends"), "#!/bin/sh\nexit 0\n");
    QVERIFY(TQLauncher().openItem(ends, TQLauncher::LaunchDefaults, &script).ok);
    m_started << shown;
    const Window window = waitForWindow(shown);
    QVERIFY(window != 0);
    QTRY_VERIFY_WITH_TIMEOUT(windows.contains(shown), 20000);
    QVERIFY(!windows.value(shown).value(Launch::HiddenKey).toBool());
    QVERIFY(windows.value(shown).value(Launch::TimeKey).toLongLong() > launched);
    QTRY_VERIFY_WITH_TIMEOUT(windowless.contains(script), 20000);
    QVERIFY(!windows.contains(script));
    QCOMPARE(windowState(window), long(NormalState));
}

// A window mapped before the connection opened, of a launch whose watch comes after another's: the first
// watch's look at the windows already there did not know it yet.
void tst_TQHiddenLaunchWatcher::aWindowFromBeforeTheWatchIsTold() {
    namespace Launch = TQLaunchNotifications;
    QObject observer;
    QList<qint64> told;
    tq::notificationCenter()->addObserver(
        &observer, Launch::ProcessWindowDidAppear, nullptr,
        [&told](const TQNotification& n) { told.append(Launch::processID(n.userInfo)); });
    QProcess early;
    early.start(TQLaunchRecord::windowProgramPath(), {});
    QVERIFY(early.waitForStarted());
    QVERIFY(waitForWindow(early.processId()) != 0);
    // Another launch opens the connection and looks at the windows there.
    qint64 other = 0;
    const QString waits = writeExecutable(QStringLiteral("waits"), "#!/bin/sh\nsleep 5\n");
    QVERIFY(TQLauncher().openItem(waits, TQLauncher::LaunchDefaults, &other).ok);
    m_started << other;
    QTest::qWait(300);
    TQHiddenLaunchWatcher::instance().watchFirstWindow(early.processId(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(told.contains(early.processId()), 10000);
    early.kill();
    early.waitForFinished();
}

void tst_TQHiddenLaunchWatcher::withoutWindowManagerItemsOpenNormally() {
    QVERIFY(::kill(static_cast<pid_t>(m_windowManager), SIGTERM) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(!hasWindowManager(), 20000);
    const auto sink = TQCapturingLogSink::install();

    const Window window = openHiddenWindowProgram();
    QVERIFY(window != 0);
    // Without a window manager a window is viewable as soon as it is mapped.
    XWindowAttributes attributes{};
    QTRY_VERIFY_WITH_TIMEOUT(
        XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable, 20000);
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(30000));
    const QStringList lines = sink->lines().filter(QStringLiteral("no window manager runs on display"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("INFO")), qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(tst_TQHiddenLaunchWatcher)
#include "tst_TQHiddenLaunchWatcher.moc"
