// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQLogLevel.h"
#include "support/TQFakeKeyboard.h"
#include "support/TQTestFiles.h"

#include <X11/keysym.h>

using namespace TQCommandLineRunner;

// Where `check` and a login run read the modifier keys from, in an X11 session and in Wayland sessions
// without an XWayland window in focus.
class tst_TQCommandLineKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void x11CheckReadsHeldKey_data();
    void x11CheckReadsHeldKey();
    void waylandCheckSaysKeyUnread();
    void waylandRunSaysKeyUnreadOnce();
    void shellReadsHeldKey_data();
    void shellReadsHeldKey();

private:
    // The order of adding is part of the contract: callers read Held as items.at(0) and Free as
    // items.at(1).
    void addKeyItems();
    // An empty compositor name stands for the X11 session, so this holds no meaning before
    // initTestCase has read the environment.
    bool isWayland() const { return !m_compositor.isEmpty(); }
    bool isGnome() const { return m_compositor == QLatin1String("gnome"); }
    // Presses or releases a key through the shell's own input (a remote desktop session), never through
    // XWayland; `code` is the evdev key code.
    bool setShellKey(uint code, bool down);

    // Object path of the remote desktop session that setShellKey opens on its first call. It stays
    // set across data rows, so one session serves them all; empty means that the next call has to
    // create one.
    QString m_remoteDesktop;

    // Selects which cases run: empty for X11, "gnome" for the shell's case, any other value for
    // the two cases without a source of the keys.
    QString m_compositor;
};

// A skip or failure in here keeps Qt Test from running the test methods, so they can rely on a
// usable display.
void tst_TQCommandLineKeys::initTestCase() {
    m_compositor = qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR");
    if (isWayland() && !qEnvironmentVariableIsEmpty("DAWNLY_TEST_COMPOSITOR_ERROR"))
        QSKIP(qPrintable(QStringLiteral("The compositor cannot start on this machine: %1")
                             .arg(qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR_ERROR"))));
    // DISPLAY is demanded for X11 alone; with a compositor named, its absence is no failure.
    QVERIFY2(isWayland() || !qEnvironmentVariableIsEmpty("DISPLAY"),
             "the test runs under an X server or run-compositor");
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
}

// Qt Test calls this before each data row as well. With the support folder gone the store starts
// empty, so the two items of addKeyItems are the whole list and the size checks for 2 hold.
void tst_TQCommandLineKeys::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(TQEngineTestFiles::autostartFolder()).removeRecursively();
    QDir(TQEngineTestFiles::records()).removeRecursively();
    // Removed above together with its contents, the folder is made again so that it is there, and
    // empty, when a run starts a recorder.
    QDir().mkpath(TQEngineTestFiles::records());
}

// "Held" wants Shift held, "Free" wants Ctrl not held.
void tst_TQCommandLineKeys::addKeyItems() {
    // The conditions come before the items, because `add --condition` refers to them by name.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("ShiftHeld"),
                     QStringLiteral("--key"), QStringLiteral("shift")})
                 .status,
             0);
    // With --not-held the condition is met while Ctrl is up, which gives the opposite answer to
    // ShiftHeld when both keys are in the same state.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("CtrlFree"),
                     QStringLiteral("--key"), QStringLiteral("ctrl"), QStringLiteral("--not-held")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("ShiftHeld"),
                     TQEngineTestFiles::recorderEntry(QStringLiteral("Held"))})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("CtrlFree"),
                     TQEngineTestFiles::recorderEntry(QStringLiteral("Free"))})
                 .status,
             0);
}

// One flag drives both keys. Held, "Held" opens and "Free" does not; released, it is the other way
// round. A check that ignored the keyboard would fail in one of the two rows.
void tst_TQCommandLineKeys::x11CheckReadsHeldKey_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("Shift and Ctrl held") << true;
    QTest::newRow("no key held") << false;
}

void tst_TQCommandLineKeys::x11CheckReadsHeldKey() {
    if (isWayland())
        QSKIP("an X11 session's case");
    QFETCH(bool, held);
    addKeyItems();
    TQFakeKeyboard keyboard;
    QVERIFY2(keyboard.isValid(), "the X server has XTEST");
    // The row without held keys sends releases too, so it does not depend on the state an earlier
    // row left.
    QVERIFY(keyboard.setKey(XK_Shift_L, held));
    QVERIFY(keyboard.setKey(XK_Control_L, held));
    // Both outputs are taken while the keys are in the wanted state; the comparisons wait until
    // after the release.
    const Result json = dawnly({QStringLiteral("check"), QStringLiteral("--json")});
    const Result text = dawnly({QStringLiteral("check")});
    // Released before the first comparison on the results: a failing QCOMPARE returns at once and
    // would leave Shift and Ctrl down on the X server for whatever runs next.
    QVERIFY(keyboard.setKey(XK_Shift_L, false));
    QVERIFY(keyboard.setKey(XK_Control_L, false));
    QCOMPARE(json.status, 0);
    // Comparing the whole object also catches a field too many. The outer parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(
        json.json()[QLatin1String("keyboard")].toObject(),
        (QJsonObject{{QStringLiteral("source"), QStringLiteral("x11")}, {QStringLiteral("readable"), true}}));
    const QJsonArray items = json.json()[QLatin1String("items")].toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)[QLatin1String("opens")].toBool(), held);
    QCOMPARE(items.at(1)[QLatin1String("opens")].toBool(), !held);
    // A key that was read leaves the field out altogether; a keyUnread of false would fail here.
    for (const QJsonValue& item : items)
        QVERIFY(!item.toObject().contains(QLatin1String("keyUnread")));
    QVERIFY2(text.out.contains(QLatin1String("Modifier keys: read from X11 (XKB).")), qPrintable(text.out));
    QVERIFY2(!text.out.contains(QLatin1String("could not be read")), qPrintable(text.out));
}

void tst_TQCommandLineKeys::waylandCheckSaysKeyUnread() {
    if (!isWayland() || isGnome())
        QSKIP("a case of a Wayland session without a source of the keys");
    addKeyItems();
    const Result json = dawnly({QStringLiteral("check"), QStringLiteral("--json")});
    QCOMPARE(json.status, 0);
    // An unreadable keyboard is a result and no error: the command still ends with 0 and says so
    // in its output.
    QCOMPARE(json.json()[QLatin1String("keyboard")].toObject(),
             (QJsonObject{{QStringLiteral("source"), QStringLiteral("none")},
                          {QStringLiteral("readable"), false}}));
    const QJsonArray items = json.json()[QLatin1String("items")].toArray();
    QCOMPARE(items.size(), 2);
    // Unread, the key counts as not held.
    QCOMPARE(items.at(0)[QLatin1String("opens")].toBool(), false);
    // "Free" asks for Ctrl not held, so the same unread state that closes "Held" opens this one.
    QCOMPARE(items.at(1)[QLatin1String("opens")].toBool(), true);
    // The mark is on both items, whether the unread key closed or opened them.
    for (const QJsonValue& item : items)
        QCOMPARE(item[QLatin1String("keyUnread")].toBool(), true);

    const Result text = dawnly({QStringLiteral("check")});
    QCOMPARE(text.status, 0);
    QVERIFY2(
        text.out.contains(QLatin1String("Modifier keys: could not be read in this session (source: none)")),
        qPrintable(text.out));
    // The skipped item names its condition and adds the remark; the one that opens, checked next,
    // carries the remark as well, so its answer is not taken for a reading.
    QVERIFY2(text.out.contains(QLatin1String(
                 "Held  skip: condition \"ShiftHeld\" does not allow it (the key could not be read)")),
             qPrintable(text.out));
    QVERIFY2(text.out.contains(QLatin1String("Free  open (the key could not be read)")),
             qPrintable(text.out));
}

void tst_TQCommandLineKeys::waylandRunSaysKeyUnreadOnce() {
    if (!isWayland() || isGnome())
        QSKIP("a case of a Wayland session without a source of the keys");
    addKeyItems();
    // The level goes into the settings and is synchronized before the run, because the executable
    // is a process of its own and does not see this one's memory.
    tq::userDefaults().setCommonLoggingLevel(TQLogLevel::Warn);
    tq::userDefaults().synchronize();
    const Result run = dawnly({QStringLiteral("run")});
    // Taken back before the first comparison, so that a failing one cannot leave the level set for
    // later methods; init does not reset it.
    tq::userDefaults().removeValue(DawnlyDefaults::CommonLoggingLevelKey);
    tq::userDefaults().synchronize();
    QCOMPARE(run.status, 0);
    // Two items ask for the key; the log says it once, naming the first.
    QCOMPARE(
        run.err.count(QLatin1String("The modifier keys could not be read in this session (source: none)")),
        1);
    // "Held" is the first item in the list, so its turn is the first to ask for a key.
    QVERIFY2(run.err.contains(QLatin1String("first for Held")), qPrintable(run.err));
}

// Creates and starts the session on the first call, then sends the key through it. A refusal at
// any step is logged with the shell's own message and returned as false, which the caller's
// QVERIFY turns into a failure.
bool tst_TQCommandLineKeys::setShellKey(uint code, bool down) {
    const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    const QString session = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_remoteDesktop.isEmpty()) {
        // The session lives as long as the connection that made it: Qt's, which this process keeps.
        const QDBusMessage created = bus.call(
            QDBusMessage::createMethodCall(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                           service, QStringLiteral("CreateSession")));
        // An error reply and a call that got no answer both have another type than ReplyMessage,
        // so this one test covers them.
        if (created.type() != QDBusMessage::ReplyMessage) {
            qWarning("The shell refused a remote desktop session: %s", qPrintable(created.errorMessage()));
            return false;
        }
        // value(0) gives an invalid variant for a reply without arguments, where at(0) would go
        // out of range.
        m_remoteDesktop = created.arguments().value(0).value<QDBusObjectPath>().path();
        const QDBusMessage started = bus.call(
            QDBusMessage::createMethodCall(service, m_remoteDesktop, session, QStringLiteral("Start")));
        if (started.type() != QDBusMessage::ReplyMessage) {
            qWarning("The remote desktop session did not start: %s", qPrintable(started.errorMessage()));
            // A session that was created but not started takes no keys. Without the reset the next
            // call would skip this block and send its key there.
            m_remoteDesktop.clear();
            return false;
        }
    }
    QDBusMessage key = QDBusMessage::createMethodCall(service, m_remoteDesktop, session,
                                                      QStringLiteral("NotifyKeyboardKeycode"));
    // The argument types form the D-Bus signature: uint goes out as "u" and bool as "b", so a
    // signed `code` would make a different call.
    key << code << down;
    const QDBusMessage sent = bus.call(key);
    if (sent.type() != QDBusMessage::ReplyMessage)
        qWarning("The shell refused the key: %s", qPrintable(sent.errorMessage()));
    return sent.type() == QDBusMessage::ReplyMessage;
}

void tst_TQCommandLineKeys::shellReadsHeldKey_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("Shift and Ctrl held") << true;
    QTest::newRow("no key held") << false;
}

// GNOME Shell says the keys through Dawnly's extension, whichever window has the focus: `check` reads them,
// and so does a run at each item's turn.
void tst_TQCommandLineKeys::shellReadsHeldKey() {
    if (!isGnome())
        QSKIP("a GNOME Shell session's case");
    QFETCH(bool, held);
    addKeyItems();
    // Evdev numbers, as setShellKey takes them; the X11 keysyms of the other case would mean
    // different keys here.
    constexpr uint LeftShift = 42;
    constexpr uint LeftCtrl = 29;
    QVERIFY(setShellKey(LeftShift, held));
    QVERIFY(setShellKey(LeftCtrl, held));
    // All three commands run while the keys are in the wanted state, since the run reads them for
    // itself and does not use what `check` found.
    const Result json = dawnly({QStringLiteral("check"), QStringLiteral("--json")});
    const Result text = dawnly({QStringLiteral("check")});
    const Result run = dawnly({QStringLiteral("run")});
    // As in the X11 case, the keys go up before any result is compared, so a failure does not
    // leave them held in the shell.
    QVERIFY(setShellKey(LeftShift, false));
    QVERIFY(setShellKey(LeftCtrl, false));
    QCOMPARE(json.status, 0);
    QCOMPARE(json.json()[QLatin1String("keyboard")].toObject(),
             (QJsonObject{{QStringLiteral("source"), QStringLiteral("gnome-shell")},
                          {QStringLiteral("readable"), true}}));
    const QJsonArray items = json.json()[QLatin1String("items")].toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)[QLatin1String("opens")].toBool(), held);
    QCOMPARE(items.at(1)[QLatin1String("opens")].toBool(), !held);
    QVERIFY2(
        text.out.contains(QLatin1String("Modifier keys: read from GNOME Shell, through Dawnly's extension.")),
        qPrintable(text.out));
    QCOMPARE(run.status, 0);
    // With held true this expects "Held  started" and "Free  skipped", with held false the
    // reverse, matching what `check` announced for the same state.
    QVERIFY2(run.out.contains(held ? QLatin1String("Held  started") : QLatin1String("Held  skipped")),
             qPrintable(run.out));
    QVERIFY2(run.out.contains(held ? QLatin1String("Free  skipped") : QLatin1String("Free  started")),
             qPrintable(run.out));
}

QTEST_GUILESS_MAIN(tst_TQCommandLineKeys)
#include "tst_TQCommandLineKeys.moc"
