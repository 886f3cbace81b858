// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a window forward under a real window manager: from another desktop onto the one shown, made
// active, with the time of the start that asked for it as its last user time.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "support/TQTestFiles.h"
#include "support/TQWindowList.h"
#include "system/x11/TQX11Activation.h"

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
    QTest::newRow("the last time counts") << QByteArray("x_TIME1-y_TIME42") << qulonglong(42);
    QTest::newRow("no time") << QByteArray("host-1234-notes-0") << qulonglong(0);
    QTest::newRow("no number after it") << QByteArray("host_TIMEsoon") << qulonglong(0);
    QTest::newRow("empty") << QByteArray() << qulonglong(0);
}

void tst_TQX11Activation::timeOfStartupId() {
    QFETCH(QByteArray, id);
    QFETCH(qulonglong, time);
    QCOMPARE(qulonglong(TQX11Activation::timeOf(id)), time);
}

void tst_TQX11Activation::bringsWindowFromAnotherDesktop_data() {
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<long>("userTime");
    QTest::newRow("with a startup id") << QByteArray("test-start_TIME31337") << 31337L;
    QTest::newRow("without") << QByteArray() << -1L;
}

void tst_TQX11Activation::bringsWindowFromAnotherDesktop() {
    QFETCH(QByteArray, startupId);
    QFETCH(long, userTime);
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
    const unsigned long window = TQTestFiles::readFile(record).trimmed().toULong();
    QVERIFY(window != 0);
    QTRY_VERIFY_WITH_TIMEOUT(TQWindowList::windowDesktop(window) >= 0, 10000);
    const long home = TQWindowList::windowDesktop(window);

    QVERIFY(TQWindowList::showDesktop(home == 0 ? 1 : 0));
    QTRY_VERIFY_WITH_TIMEOUT(TQWindowList::currentDesktop() != home, 10000);
    TQX11Activation::bringForward(window, startupId);
    QTRY_COMPARE_WITH_TIMEOUT(TQWindowList::windowDesktop(window), TQWindowList::currentDesktop(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(TQWindowList::activeWindow(), window, 10000);
    QCOMPARE(TQWindowList::windowCardinal(window, "_NET_WM_USER_TIME"), userTime);
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_TQX11Activation)
#include "tst_TQX11Activation.moc"
