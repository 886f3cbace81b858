// SPDX-License-Identifier: GPL-3.0-or-later
#include <future>

#include <QProcess>
#include <QTest>

#include "support/TQCapturingLogSink.h"
#include "support/TQFakeKeyboard.h"
#include "system/x11/TQXkbKeyboardState.h"

#include <X11/keysym.h>

using Modifier = TQKeyboardState::Modifier;

namespace {

// A keyboard that says what it was told, as other tests install it.
class FixedKeyboardState : public TQKeyboardState {
public:
    // Only Shift reads as held. The X keyboard at rest would answer false, so a true answer shows
    // that this object was asked.
    bool isModifierPressed(Modifier modifier) const override { return modifier == Modifier::Shift; }
    Source source() const override { return Source::X11; }
    bool canRead() const override { return true; }
};

} // namespace

// Checks TQXkbKeyboardState against a live X server, with TQFakeKeyboard pressing and releasing
// the keys. One fake keyboard serves all tests, so a test that presses a key releases it again:
// the next row starts by expecting no modifier held. The two display tests check that failure
// reads as not held and is logged once, however many questions follow.
class tst_TQXkbKeyboardState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void heldKeyReadsPressed_data();
    void heldKeyReadsPressed();
    void withoutDisplayNothingIsPressed();
    void lostDisplayIsNothingPressed();
    void currentStateCanBeReplaced();

private:
    void setKey(unsigned long keysym, bool down);

    std::unique_ptr<TQFakeKeyboard> m_keyboard;
};

void tst_TQXkbKeyboardState::initTestCase() {
    m_keyboard = std::make_unique<TQFakeKeyboard>();
    // When initTestCase fails, QtTest runs none of the test functions, so they can rely on a valid
    // keyboard.
    QVERIFY2(m_keyboard->isValid(), "the test runs under Xvfb with XTEST");
}

void tst_TQXkbKeyboardState::setKey(unsigned long keysym, bool down) {
    // A failure here returns from setKey only: the calling test is marked as failed but runs on.
    QVERIFY(m_keyboard->setKey(keysym, down));
}

void tst_TQXkbKeyboardState::heldKeyReadsPressed_data() {
    QTest::addColumn<Modifier>("modifier");
    // QFETCH needs the very type of the column, so the keysyms are cast to quint64 in each row.
    QTest::addColumn<quint64>("keysym");
    QTest::newRow("Ctrl") << Modifier::Control << quint64(XK_Control_L);
    QTest::newRow("Alt") << Modifier::Alt << quint64(XK_Alt_L);
    QTest::newRow("Shift") << Modifier::Shift << quint64(XK_Shift_L);
    QTest::newRow("Super") << Modifier::Super << quint64(XK_Super_L);
}

void tst_TQXkbKeyboardState::heldKeyReadsPressed() {
    QFETCH(Modifier, modifier);
    QFETCH(quint64, keysym);
    const QList<Modifier> all = {Modifier::Control, Modifier::Alt, Modifier::Shift, Modifier::Super};
    // Made before the key goes down, so the answers below cannot come from a state read at
    // construction.
    const TQXkbKeyboardState keyboard;
    for (const Modifier each : all)
        QVERIFY(!keyboard.isModifierPressed(each));

    setKey(keysym, true);
    // Exactly one modifier may change: in the Alt row, Alt reads true and Control, Shift and Super
    // read false.
    for (const Modifier each : all)
        QCOMPARE(keyboard.isModifierPressed(each), each == modifier);
    // The state is read live from whichever thread asks.
    auto fromAnotherThread =
        std::async(std::launch::async, [&] { return keyboard.isModifierPressed(modifier); });
    // Waits for the other thread's answer, so the key is still down when it asks.
    QVERIFY(fromAnotherThread.get());

    setKey(keysym, false);
    QVERIFY(!keyboard.isModifierPressed(modifier));
}

void tst_TQXkbKeyboardState::withoutDisplayNothingIsPressed() {
    const auto sink = TQCapturingLogSink::install();
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // Shift is really down, so the false answers below come from the missing display and not from
    // an idle key.
    setKey(XK_Shift_L, true);
    {
        const TQXkbKeyboardState keyboard;
        QVERIFY(!keyboard.isModifierPressed(Modifier::Shift));
        QVERIFY(!keyboard.isModifierPressed(Modifier::Control));
        QVERIFY(!keyboard.isModifierPressed(Modifier::Shift));
    }
    // Put back before the later tests, which share this process and its environment.
    qputenv("DISPLAY", display);
    setKey(XK_Shift_L, false);
    const QStringList warnings = sink->lines().filter(QStringLiteral("modifier keys read as not held"));
    // Three questions were asked, but the warning may appear only once.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("WARN")), qPrintable(warnings.first()));
}

// The X server goes away between two questions, as at the end of a session: the process lives on and
// keys read as not held.
void tst_TQXkbKeyboardState::lostDisplayIsNothingPressed() {
    const auto sink = TQCapturingLogSink::install();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output
    // once it is ready. A line "99" becomes ":99" below.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY(server.canReadLine());
    const QByteArray display = ':' + server.readLine().trimmed();
    {
        const TQXkbKeyboardState keyboard(display);
        QVERIFY(!keyboard.isModifierPressed(Modifier::Shift));
        server.kill();
        // The server must be gone before the next question, or that question could still be
        // answered.
        QVERIFY(server.waitForFinished());
        QVERIFY(!keyboard.isModifierPressed(Modifier::Shift));
        QVERIFY(!keyboard.isModifierPressed(Modifier::Alt));
    }
    QCOMPARE(sink->lines().filter(QStringLiteral("Lost the X display")).size(), 1);
}

void tst_TQXkbKeyboardState::currentStateCanBeReplaced() {
    // Holds only while nothing in this process has called install, so no earlier test may do so.
    QVERIFY(!dynamic_cast<TQXkbKeyboardState*>(TQKeyboardState::current().get()));
    TQXkbKeyboardState::install();
    const auto original = TQKeyboardState::current();
    QVERIFY(dynamic_cast<TQXkbKeyboardState*>(original.get()));
    // Asking twice must give the same object, as the shared pointers are compared.
    QCOMPARE(TQKeyboardState::current(), original);

    TQKeyboardState::setCurrent(std::make_shared<FixedKeyboardState>());
    QVERIFY(TQKeyboardState::current()->isModifierPressed(Modifier::Shift));
    QVERIFY(!TQKeyboardState::current()->isModifierPressed(Modifier::Alt));

    // Null does not leave the application without a keyboard state: an X one is current again.
    TQKeyboardState::setCurrent(nullptr);
    QVERIFY(dynamic_cast<TQXkbKeyboardState*>(TQKeyboardState::current().get()));
}

QTEST_GUILESS_MAIN(tst_TQXkbKeyboardState)
#include "tst_TQXkbKeyboardState.moc"
