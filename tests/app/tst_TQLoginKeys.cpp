// SPDX-License-Identifier: GPL-3.0-or-later
// The key condition at a login start in a Wayland session whose compositor gives a background program no
// modifier keys (sway, KWin): Dawnly's main window shows first and takes the focus, and the keys the
// compositor tells it then are the ones the run reads. The key is held through the compositor's own input
// (a virtual keyboard on sway, KWin's fake input), never through XWayland.

#include <csignal>

#include <QDir>
#include <QProcess>
#include <QtTest>

#include "TQEngineTestFiles.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"

class tst_TQLoginKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void heldKeyAtLogin_data();
    void heldKeyAtLogin();

private:
    static bool dawnly(const QStringList& arguments);
    QStringList started() const;
};

void tst_TQLoginKeys::initTestCase() {
    if (!qEnvironmentVariableIsEmpty("DAWNLY_TEST_COMPOSITOR_ERROR"))
        QSKIP(qPrintable(QStringLiteral("The compositor cannot start on this machine: %1")
                             .arg(qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR_ERROR"))));
    QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), "the test runs under run-compositor");
    if (qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR") == QLatin1String("sway") &&
        QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty())
        QSKIP("wtype, which holds keys through sway, is not installed");
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQEngineTestFiles::records()));
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nSkipWelcomeDialog=true\n"
                                   "StartupAutoCloseDelay=1\n"));
    // "Held" wants Shift held, "Free" wants Ctrl not held.
    QVERIFY(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("ShiftHeld"),
                    QStringLiteral("--key"), QStringLiteral("shift")}));
    QVERIFY(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("CtrlFree"),
                    QStringLiteral("--key"), QStringLiteral("ctrl"), QStringLiteral("--not-held")}));
    QVERIFY(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("ShiftHeld"),
                    TQEngineTestFiles::recorderEntry(QStringLiteral("Held"))}));
    QVERIFY(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("CtrlFree"),
                    TQEngineTestFiles::recorderEntry(QStringLiteral("Free"))}));
    QVERIFY(dawnly({QStringLiteral("enable")}));
}

bool tst_TQLoginKeys::dawnly(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QStringList tst_TQLoginKeys::started() const {
    QStringList names;
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(TQEngineTestFiles::records()))
        names.append(record.arguments.value(1));
    names.sort();
    return names;
}

void tst_TQLoginKeys::heldKeyAtLogin_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("Shift held") << true;
    QTest::newRow("no key held") << false;
}

void tst_TQLoginKeys::heldKeyAtLogin() {
    QFETCH(bool, held);
    QDir(TQEngineTestFiles::records()).removeRecursively();
    QVERIFY(QDir().mkpath(TQEngineTestFiles::records()));
    QProcess keys;
    keys.setProcessChannelMode(QProcess::ForwardedChannels);
    if (held) {
        // Holds Shift through the compositor for longer than the login takes.
        if (qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR") == QLatin1String("sway"))
            keys.start(QStringLiteral("wtype"),
                       {QStringLiteral("-M"), QStringLiteral("shift"), QStringLiteral("-s"),
                        QStringLiteral("20000"), QStringLiteral("-m"), QStringLiteral("shift")});
        else
            keys.start(QStringLiteral(DAWNLY_KWIN_FAKE_KEY), {QStringLiteral("42"), QStringLiteral("20")});
        QVERIFY(keys.waitForStarted());
        QTest::qWait(300);
        QCOMPARE(keys.state(), QProcess::Running);
    }
    QProcess login;
    login.setProcessChannelMode(QProcess::ForwardedChannels);
    login.start(QStringLiteral(DAWNLY_EXECUTABLE), {QStringLiteral("--login")});
    QVERIFY(login.waitForStarted());
    const QStringList expected = held ? QStringList{QStringLiteral("Free"), QStringLiteral("Held")}
                                      : QStringList{QStringLiteral("Free")};
    // The run has ended once the items it opens have recorded themselves and it quit on its own.
    QVERIFY(login.waitForFinished(40000));
    // Let go, not killed: a key KWin never hears released stays held.
    keys.terminate();
    keys.waitForFinished();
    QTRY_COMPARE_WITH_TIMEOUT(started(), expected, 10000);
}

QTEST_GUILESS_MAIN(tst_TQLoginKeys)
#include "tst_TQLoginKeys.moc"
