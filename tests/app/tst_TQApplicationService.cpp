// SPDX-License-Identifier: GPL-3.0-or-later
// Activating the running Dawnly, by a second start or over the bus, brings its main window forward from
// wherever the user left it: minimised, covered by another program's window, or on another desktop. What
// counts is what the window manager says, not what Qt believes.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "cli/TQRunningApplication.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"

// Runs one Dawnly process for the whole class, puts its main window out of reach in a chosen way,
// activates it by a chosen route and waits until the window manager reports it forward. Each data
// row pairs a Place with a Route. The process and its window id are shared by the rows, so a row
// starts from what the previous one left: a window that came forward. isForward() is asked twice
// per row, first to prove that the setup worked, then to prove that the activation did.
class tst_TQApplicationService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void activationBringsMainWindowForward_data();
    void activationBringsMainWindowForward();

private:
    bool isForward() const;
    QString describe() const;

    QProcess m_first;
    QProcess m_cover;
    unsigned long m_window = 0;
};

namespace {

enum class Place { Minimised, Covered, OtherDesktop };
enum class Route { SecondStart, BusActivation };

// Milliseconds. The first window gets three times this, 60 seconds, because a whole program has to
// start first.
constexpr int Patience = 20000;

} // namespace

// The columns carry their values by meta type. The macro specialises a template, so it has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Route)

bool tst_TQApplicationService::isForward() const {
    // A window can be active on a desktop that is not shown, so all three conditions are needed.
    // 0xFFFFFFFF is the window manager standard's value for a window on all desktops, which counts
    // as being on the current one.
    const long desktop = TQWindowList::windowDesktop(m_window);
    return !TQWindowList::windowStates(m_window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")) &&
           TQWindowList::activeWindow() == m_window &&
           (desktop == TQWindowList::currentDesktop() || desktop == long(0xFFFFFFFF));
}

QString tst_TQApplicationService::describe() const {
    return QStringLiteral("window %1: states [%2], desktop %3 of current %4; active window %5")
        .arg(m_window)
        .arg(TQWindowList::windowStates(m_window).join(QStringLiteral(", ")))
        .arg(TQWindowList::windowDesktop(m_window))
        .arg(TQWindowList::currentDesktop())
        .arg(TQWindowList::activeWindow());
}

void tst_TQApplicationService::initTestCase() {
    // The settings must be on disk before the process starts, since its launch is what they are
    // meant to shape.
    QVERIFY(TQTestFiles::writeFile(
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Dawnly/Dawnly.conf"),
        "[General]\nEnableDawnly=true\nIsFirstLaunch=false\nSkipWelcomeDialog=true\n"
        "PerformItemsExecuteAtStartup=false\nStartupCloseAfterExecution=false\n"));
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(m_first.waitForStarted());
    // The assignment inside the condition is intended: the lookup repeats until it gives a
    // non-zero id, and that id stays in m_window for the other methods.
    QTRY_VERIFY_WITH_TIMEOUT((m_window = TQWindowList::windowTitled(QStringLiteral("Dawnly"))) != 0,
                             3 * Patience);
    // A negative desktop means the window manager has no answer for the window yet; isForward()
    // needs a real one to compare.
    QTRY_VERIFY2_WITH_TIMEOUT(TQWindowList::windowDesktop(m_window) >= 0, qPrintable(describe()), Patience);
}

void tst_TQApplicationService::cleanupTestCase() {
    m_cover.kill();
    m_cover.waitForFinished();
    m_first.terminate();
    if (!m_first.waitForFinished(10000))
        m_first.kill();
}

void tst_TQApplicationService::activationBringsMainWindowForward_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<Route>("route");
    QTest::newRow("minimised, second start") << Place::Minimised << Route::SecondStart;
    QTest::newRow("minimised, over the bus") << Place::Minimised << Route::BusActivation;
    QTest::newRow("covered, second start") << Place::Covered << Route::SecondStart;
    QTest::newRow("covered, over the bus") << Place::Covered << Route::BusActivation;
    QTest::newRow("other desktop, second start") << Place::OtherDesktop << Route::SecondStart;
    QTest::newRow("other desktop, over the bus") << Place::OtherDesktop << Route::BusActivation;
}

void tst_TQApplicationService::activationBringsMainWindowForward() {
    QFETCH(Place, place);
    QFETCH(Route, route);

    switch (place) {
    case Place::Minimised:
        // The window manager handles the request in its own time, so the hidden state is awaited
        // before the row goes on.
        QVERIFY(TQWindowList::minimise(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(
            TQWindowList::windowStates(m_window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")), Patience);
        break;
    case Place::Covered: {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The cover of an earlier row may still be running, and a QProcess cannot be started again
        // until it has ended. On the first covered row this does nothing.
        m_cover.kill();
        m_cover.waitForFinished();
        // It keeps its window only where it can say which one it is.
        environment.insert(QStringLiteral("DAWNLY_RECORD_DIR"), TQTestFiles::root());
        m_cover.setProcessEnvironment(environment);
        m_cover.start(QStringLiteral(DAWNLY_WINDOW_PROGRAM), {});
        QVERIFY(m_cover.waitForStarted());
        // Zero means that no window is active, which can happen briefly while the focus moves, so
        // it does not count as covered.
        QTRY_VERIFY_WITH_TIMEOUT(
            TQWindowList::activeWindow() != 0 && TQWindowList::activeWindow() != m_window, Patience);
        break;
    }
    case Place::OtherDesktop: {
        const long here = TQWindowList::currentDesktop();
        QVERIFY(here >= 0);
        // From desktop 0 this goes to 1, from any other to 0, so the session needs at least two
        // desktops.
        QVERIFY(TQWindowList::showDesktop(here == 0 ? 1 : 0));
        QTRY_VERIFY_WITH_TIMEOUT(TQWindowList::currentDesktop() != here, Patience);
        break;
    }
    }
    // Without this check a setup that had no effect would let the row pass with no activation at
    // all.
    QVERIFY2(!isForward(), qPrintable(describe()));

    if (route == Route::SecondStart) {
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
        // The second process has to end by itself with status 0, while the one in m_first keeps
        // running and owns the window checked below.
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
    } else {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(TQRunningApplication::ServiceName),
            QString::fromLatin1(TQRunningApplication::ObjectPath),
            QString::fromLatin1(TQRunningApplication::ApplicationInterface), QStringLiteral("Activate"));
        call.setArguments({QVariantMap()});
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }
    // A finished process or a reply on the bus does not mean that the window manager has already
    // acted, hence the retries.
    QTRY_VERIFY2_WITH_TIMEOUT(isForward(), qPrintable(describe()), Patience);
}

QTEST_GUILESS_MAIN(tst_TQApplicationService)
#include "tst_TQApplicationService.moc"
