// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTest>

#include "support/TQTestFiles.h"
#include "system/TQGio.h"
#include "system/TQLauncher.h"

// GIO is loaded when a launch needs it, and only then: a login run of plain application entries starts
// them without it.
class tst_TQGio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadedOnlyWhenALaunchNeedsIt();

private:
    static bool isMapped(const QByteArray& library);
};

bool tst_TQGio::isMapped(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

void tst_TQGio::loadedOnlyWhenALaunchNeedsIt() {
    const QString folder = TQTestFiles::root() + QStringLiteral("/gio");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!isMapped("libgio-2.0"));

    const QString plain = folder + QStringLiteral("/plain.desktop");
    QVERIFY(
        TQTestFiles::writeFile(plain, "[Desktop Entry]\nType=Application\nName=Plain\nExec=true %i %c\n"));
    const TQLaunchResult started = TQLauncher().openItem(plain, TQLauncher::LaunchDefaults);
    QVERIFY2(started.ok, qPrintable(started.message));
    QVERIFY(!isMapped("libgio-2.0"));

    // GIO finds the terminal: whether one is installed or not, GIO is asked.
    const QString terminal = folder + QStringLiteral("/terminal.desktop");
    QVERIFY(TQTestFiles::writeFile(
        terminal, "[Desktop Entry]\nType=Application\nName=Terminal\nExec=true\nTerminal=true\n"));
    TQLauncher().openItem(terminal, TQLauncher::LaunchDefaults);
    QVERIFY(isMapped("libgio-2.0"));
    QVERIFY(TQGio::library());
}

QTEST_GUILESS_MAIN(tst_TQGio)
#include "tst_TQGio.moc"
