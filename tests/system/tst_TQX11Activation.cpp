// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a window forward under a real window manager: from another desktop onto the one shown, made
// active, with the time of the start that asked for it as its last user time, and the launcher told that
// the start is over.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"
#include "system/x11/TQX11Activation.h"

#include <X11/Xlib.h>

// Covers two parts of TQX11Activation: reading the time out of a startup id, and bringing a real
// window forward. For the second, a separate program opens a window and leaves its id in a record
// file, the test switches to another desktop, calls bringForward while listening on the root
// window, and compares the messages and the window's state with the row. It needs a display and a
// window manager with at least two desktops. The window manager works in its own time, so desktop
// and active window are polled for.
class tst_TQX11Activation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeOfStartupId_data();
    void timeOfStartupId();
    void bringsWindowFromAnotherDesktop_data();
    void bringsWindowFromAnotherDesktop();
};

void tst_TQX11Activation::timeOfStartupId_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<qulonglong>("time");
    QTest::newRow("a launcher's id") << QByteArray("host-1234-notes-0_TIME98765") << qulonglong(98765);
    // The first marker, with its 1, must be passed over: what follows the last one gives 42.
    QTest::newRow("the last time counts") << QByteArray("x_TIME1-y_TIME42") << qulonglong(42);
    QTest::newRow("no time") << QByteArray("host-1234-notes-0") << qulonglong(0);
    // A marker followed by letters reads as 0, the same as an id with no marker.
    QTest::newRow("no number after it") << QByteArray("host_TIMEsoon") << qulonglong(0);
    QTest::newRow("empty") << QByteArray() << qulonglong(0);
}

void tst_TQX11Activation::timeOfStartupId() {
    QFETCH(QByteArray, id);
    QFETCH(qulonglong, time);
    QCOMPARE(qulonglong(TQX11Activation::timeOf(id)), time);
}

namespace {

// The startup notification messages sent to the root while `body` runs, each put together from its pieces.
QList<QByteArray> startupMessagesDuring(const std::function<void()>& body) {
    Display* display = XOpenDisplay(nullptr);
    // This entry matches no row, so a missing display fails even the row that expects an empty
    // list.
    if (!display)
        return {QByteArray("no display")};
    // Event masks belong to one connection, so this private one hears the root without changing
    // what others receive.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    // The server must know the mask before the body runs, or the first messages would be missed.
    XSync(display, False);
    body();
    // The body's own connection is closed, so the server has handled what it sent.
    XSync(display, False);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    QList<QByteArray> messages;
    QByteArray current;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        // The same mask also delivers property changes on the root, which are dropped here.
        if (event.type != ClientMessage ||
            (event.xclient.message_type != begin && event.xclient.message_type != more))
            continue;
        if (event.xclient.message_type == begin)
            current.clear();
        // A message event carries 20 bytes, and a zero byte ends the text. "remove:
        // ID=test-start_TIME31337" has 31 characters: 20 fill the first piece without a zero, 11
        // come in the second, and only then is it appended.
        const QByteArray piece(event.xclient.data.b, 20);
        const qsizetype end = piece.indexOf('\0');
        current += piece.left(end < 0 ? 20 : end);
        if (end >= 0)
            messages.append(current);
    }
    XCloseDisplay(display);
    return messages;
}

} // namespace

void tst_TQX11Activation::bringsWindowFromAnotherDesktop_data() {
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<long>("userTime");
    QTest::addColumn<QList<QByteArray>>("feedback");
    QTest::newRow("with a startup id") << QByteArray("test-start_TIME31337") << 31337L
                                       << QList<QByteArray>{"remove: ID=test-start_TIME31337"};
    // The space must arrive with one backslash before it, written as two in the C++ literal.
    QTest::newRow("with a space in it")
        << QByteArray("odd start_TIME5") << 5L << QList<QByteArray>{"remove: ID=odd\\ start_TIME5"};
    QTest::newRow("without") << QByteArray() << -1L << QList<QByteArray>();
}

void tst_TQX11Activation::bringsWindowFromAnotherDesktop() {
    QFETCH(QByteArray, startupId);
    QFETCH(long, userTime);
    QFETCH(QList<QByteArray>, feedback);
    // One folder for each row, so a record from an earlier row cannot be mistaken for this one.
    const QString records =
        TQTestFiles::root() + QStringLiteral("/records-") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(records));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DAWNLY_RECORD_DIR"), records);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DAWNLY_WINDOW_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const QString record = records + u'/' + QString::number(program.processId()) + QStringLiteral(".window");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    // Text that is no number converts to 0, which the next check refuses.
    const unsigned long window = TQTestFiles::readFile(record).trimmed().toULong();
    QVERIFY(window != 0);
    QTRY_VERIFY_WITH_TIMEOUT(TQWindowList::windowDesktop(window) >= 0, 10000);
    const long home = TQWindowList::windowDesktop(window);

    // Goes to a desktop other than the window's: from 0 to 1, from any other to 0.
    QVERIFY(TQWindowList::showDesktop(home == 0 ? 1 : 0));
    QTRY_VERIFY_WITH_TIMEOUT(TQWindowList::currentDesktop() != home, 10000);
    QCOMPARE(startupMessagesDuring([&] { TQX11Activation::bringForward(window, startupId); }), feedback);
    QTRY_COMPARE_WITH_TIMEOUT(TQWindowList::windowDesktop(window), TQWindowList::currentDesktop(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(TQWindowList::activeWindow(), window, 10000);
    QCOMPARE(TQWindowList::windowCardinal(window, "_NET_WM_USER_TIME"), userTime);
    // The wait lets the process end before its QProcess is destroyed.
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_TQX11Activation)
#include "tst_TQX11Activation.moc"
