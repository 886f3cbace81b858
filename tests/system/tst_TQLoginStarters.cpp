// SPDX-License-Identifier: GPL-3.0-or-later
// The programs the login's other starters run: Exec lines and unit commands reduced to one program, the
// user manager's enabled units asked over a private session bus (its stand-in, as no systemd user
// instance runs in the test's container), and the programs more than one starter starts.

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "support/TQTestFiles.h"
#include "support/TQUserManagerStandIn.h"
#include "system/TQLoginStarters.h"

namespace {

QString real(const QString& program) {
    return QFileInfo(QStandardPaths::findExecutable(program)).canonicalFilePath();
}

using Starter = TQLoginStarters::Starter;
using Kind = TQLoginStarters::Kind;

// Puts kind and name into one text, such as "unit tray.service", so that a single comparison
// checks the kinds, the names and the order.
QStringList namesOf(const QList<Starter>& starters) {
    QStringList names;
    for (const Starter& starter : starters)
        names.append(TQLoginStarters::kindCode(starter.kind) + QLatin1Char(' ') + starter.name);
    return names;
}

} // namespace

class tst_TQLoginStarters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void programOfArguments_data();
    void programOfArguments();
    void noUserManagerNoUnits();
    void enabledUnitsOverTheBus();
    void sharedPrograms();
};

void tst_TQLoginStarters::programOfArguments_data() {
    const QString link = TQTestFiles::root() + QStringLiteral("/bin/my-sleep");
    QVERIFY(QFileInfo(TQTestFiles::root() + QStringLiteral("/bin")).isDir() ||
            QDir().mkpath(TQTestFiles::root() + QStringLiteral("/bin")));
    QFile::link(real(QStringLiteral("sleep")), link);
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("program");
    QTest::newRow("a name on PATH") << QStringList{QStringLiteral("sleep"), QStringLiteral("5")}
                                    << real(QStringLiteral("sleep"));
    QTest::newRow("a link to it") << QStringList{link} << real(QStringLiteral("sleep"));
    // The -u takes A=1 as its value, which leaves sleep as the first word that can be the program.
    QTest::newRow("through env") << QStringList{QStringLiteral("env"), QStringLiteral("-u"),
                                                QStringLiteral("A=1"), QStringLiteral("sleep")}
                                 << real(QStringLiteral("sleep"));
    // Flatpak applications all start through the same executable, so its path would make them look
    // like one program. The application's id is the answer instead; the options before it and the
    // arguments after it play no part.
    QTest::newRow("a Flatpak application")
        << QStringList{QStringLiteral("/usr/bin/flatpak"), QStringLiteral("run"),
                       QStringLiteral("--branch=stable"),  QStringLiteral("--command=tray"),
                       QStringLiteral("org.example.Tray"), QStringLiteral("--min")}
        << "flatpak:org.example.Tray";
    // A name that PATH does not have is kept as it was written.
    QTest::newRow("a program nowhere")
        << QStringList{QStringLiteral("no-such-program-42")} << "no-such-program-42";
    QTest::newRow("nothing") << QStringList{} << "";
}

void tst_TQLoginStarters::programOfArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QCOMPARE(TQLoginStarters::programOfArguments(arguments), program);
}

void tst_TQLoginStarters::noUserManagerNoUnits() {
    QCOMPARE(TQLoginStarters::enabledUserUnits().size(), 0);
}

void tst_TQLoginStarters::enabledUnitsOverTheBus() {
    TQUserManagerStandIn manager;
    // Each text holds a unit's name, its state and its command; the command may hold further
    // equals signs, as TRAY=1 does.
    QVERIFY(manager.start({QStringLiteral("tray.service=enabled=/usr/bin/env TRAY=1 sleep 100"),
                           QStringLiteral("off.service=disabled=/usr/bin/true"),
                           QStringLiteral("sync@.service=enabled=/usr/bin/true"),
                           QStringLiteral("mail.service=enabled=") + real(QStringLiteral("true"))}));
    const QList<Starter> units = TQLoginStarters::enabledUserUnits();
    // The disabled unit is left out, and so is sync@.service, a template that names no instance to
    // run.
    QCOMPARE(namesOf(units),
             (QStringList{QStringLiteral("unit tray.service"), QStringLiteral("unit mail.service")}));
    QCOMPARE(units.at(0).program, real(QStringLiteral("sleep")));
    QCOMPARE(units.at(1).program, real(QStringLiteral("true")));
}

void tst_TQLoginStarters::sharedPrograms() {
    // Three kinds of starter share the tray. The mail program has one starter, the two entries
    // without a program must not be matched by their empty text, and two items on the same program
    // are no group by themselves.
    const QList<Starter> starters{
        {Kind::Item, QStringLiteral("Tray"), QString(), QStringLiteral("/usr/bin/tray")},
        {Kind::Entry, QStringLiteral("mail.desktop"), QString(), QStringLiteral("/usr/bin/mail")},
        {Kind::Entry, QStringLiteral("unknown.desktop"), QString(), QString()},
        {Kind::Entry, QStringLiteral("other.desktop"), QString(), QString()},
        {Kind::Unit, QStringLiteral("tray.service"), QString(), QStringLiteral("/usr/bin/tray")},
        {Kind::Entry, QStringLiteral("tray.desktop"), QString(), QStringLiteral("/usr/bin/tray")},
        {Kind::Item, QStringLiteral("Notes"), QString(), QStringLiteral("/usr/bin/notes")},
        {Kind::Item, QStringLiteral("More notes"), QString(), QStringLiteral("/usr/bin/notes")},
    };
    const QList<QList<Starter>> shared = TQLoginStarters::sharedPrograms(starters);
    QCOMPARE(shared.size(), 1);
    // The group keeps the order of the list: positions 0, 4 and 5.
    QCOMPARE(namesOf(shared.at(0)),
             (QStringList{QStringLiteral("item Tray"), QStringLiteral("unit tray.service"),
                          QStringLiteral("entry tray.desktop")}));
}

QTEST_GUILESS_MAIN(tst_TQLoginStarters)
#include "tst_TQLoginStarters.moc"
