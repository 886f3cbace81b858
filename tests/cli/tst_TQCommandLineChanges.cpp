// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's changes (conditions, items, the ignored and autostart lists, enabling), run as the
// real executable against the test's private home.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQLogLevel.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"

using namespace TQCommandLineRunner;

namespace {

QString autostart() {
    return TQEngineTestFiles::autostartFolder();
}

// The entry starts a recording program instead of a real one. A launch then leaves a record whose
// argument 1 is the name given here, followed by any arguments the item adds. The call also puts
// the file into the test's apps folder, and reportsAsJson() relies on that side effect alone.
QString entry(const QString& name) {
    return TQEngineTestFiles::recorderEntry(name);
}

// Runs the executable anew on each call, so a check based on it sees what an earlier command
// stored, not anything kept in memory between the two.
QJsonArray conditionsJson() {
    return dawnly({QStringLiteral("conditions"), QStringLiteral("--json")}).json().toArray();
}

// Compares names exactly, case included, although the command line itself finds "Night" when asked
// for "night". With no match the result is an empty object, so callers can test isEmpty(), and
// reading a field from it gives an empty value instead of failing.
QJsonObject conditionNamed(const QString& name) {
    for (const QJsonValue& condition : conditionsJson()) {
        if (condition[QLatin1String("name")].toString() == name)
            return condition.toObject();
    }
    return {};
}

// Gives the items in list order, so index 0 here is the item the command line calls position 1.
QJsonArray listJson() {
    return dawnly({QStringLiteral("list"), QStringLiteral("--json")}).json().toArray();
}

// The mask 07777 drops the file type bits and keeps the permission, setuid, setgid and sticky
// bits: a regular file's 0100644 becomes 0644. A failed stat gives -1, which no masked mode can
// equal, so a comparison with an expected mode fails then too.
int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

// Each test drives the real executable through dawnly(), then judges it by its exit status, its
// two output streams, its JSON reports and the files it leaves in the store and the autostart
// folder. State passes between commands only through those files, so the commands within one test
// build on each other and their order matters. Between tests init() wipes that state, which lets
// every test and every data row begin with the default conditions "Alt" and "Work" and an empty
// item list.
class tst_TQCommandLineChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once before the first test and init() before each test
    // function, once per data row. Neither is a test of its own.
    void initTestCase();
    void init();
    void addsRenamesSetsAndDeletesConditions();
    // A slot whose name ends in _data supplies the rows for the slot of the same name without that
    // ending. Renaming one of the two without the other breaks the pair, and the QFETCH calls then
    // find no data.
    void addedConditionDecidesTheNextCheck_data();
    void addedConditionDecidesTheNextCheck();
    void givesEachKeyOneConditionAndNoFifth();
    void refusesAndChangesNothing_data();
    void refusesAndChangesNothing();
    void deletesAConditionInUseWithForce();
    void addsPowerNetworkAndSessionConditions_data();
    void addsPowerNetworkAndSessionConditions();
    void changesAnItemsDelayAndWaits();
    void changesAnItemsLaunchSettings();
    void handBackAndImportKeepLaunchSettings_data();
    void handBackAndImportKeepLaunchSettings();
    void changesAnItem_data();
    void changesAnItem();
    void opensAnItemAtOnce();
    void releasesIgnoresAndUnignores();
    void enableThenDisableLeavesTheAutostartFolder();
    void disableReportsEntriesItCouldNotWrite();
    void systemAllSkipsInvalidEntries();
    void reportsAsJson_data();
    void reportsAsJson();
    void helpShowsTheUsageOnce();
};

// Sets variables in this process's own environment, which the programs it starts inherit. They
// have to be in place before the first dawnly() call, and since init() leaves them alone they hold
// for the whole run.
void tst_TQCommandLineChanges::initTestCase() {
    // The machine's own power and network services never answer the program: nothing does, as in a
    // container.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + TQTestFiles::root() +
                                                         QStringLiteral("/no-system-bus")));
    // The recording program is started by the executable, not by the test, so the folder for its
    // records has to reach it through the inherited environment.
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
}

// Deletes whole folders without asking, so each path used here has to lie inside the test's
// private home. A test that adds another place where state is kept has to clear it here as well,
// or its rows will see each other's leftovers.
void tst_TQCommandLineChanges::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(autostart()).removeRecursively();
    QDir(TQEngineTestFiles::records()).removeRecursively();
    QDir(TQTestFiles::root() + QStringLiteral("/apps")).removeRecursively();
    // The settings live in a file apart from the support folder, so removing that folder would not
    // reset them.
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Dawnly/Dawnly.conf"));
    // Tests wait until this folder holds exactly one record. It has to exist, and be empty, before
    // anything is launched.
    QDir().mkpath(TQEngineTestFiles::records());
}

// Follows one condition through its whole life: "Night" with two schedule rules, renamed to
// "Late", cut down to one rule, turned into a key condition, then deleted. Each step uses the name
// and state the step before left behind.
void tst_TQCommandLineChanges::addsRenamesSetsAndDeletesConditions() {
    // A rule may not end before it starts, so a night is given as two rules, one up to 23:59 and
    // one from 0:00. Each --schedule takes three values, the days, the start and the end, and the
    // option may be repeated within one command.
    const Result added =
        dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Night"),
                QStringLiteral("--schedule"), QStringLiteral("every-day"), QStringLiteral("22:00"),
                QStringLiteral("23:59"), QStringLiteral("--schedule"), QStringLiteral("mon-fri"),
                QStringLiteral("0:00"), QStringLiteral("06:30")});
    QCOMPARE(added.status, 0);
    QCOMPARE(added.out, QStringLiteral("added: Night\n"));
    // The rules come back in the order given, so index 0 is the every-day rule and index 1 the
    // mon-fri one.
    QJsonArray rules = conditionNamed(QStringLiteral("Night"))[QLatin1String("rules")].toArray();
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules.at(0)[QLatin1String("days")].toString(), QStringLiteral("every-day"));
    QCOMPARE(rules.at(0)[QLatin1String("from")].toString(), QStringLiteral("22:00"));
    QCOMPARE(rules.at(1)[QLatin1String("days")].toString(), QStringLiteral("mon-fri"));
    QCOMPARE(rules.at(1)[QLatin1String("to")].toString(), QStringLiteral("06:30"));
    // New conditions come last.
    QCOMPARE(names(conditionsJson()).constLast(), QStringLiteral("Night"));

    // The lower-case "night" finds the condition "Night", so the lookup ignores case. The reply
    // names the new name, not the old one.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("rename"), QStringLiteral("night"),
                     QStringLiteral("Late")})
                 .out,
             QStringLiteral("renamed: Late\n"));
    // The helper's exact comparison shows that the old name is gone from the list, so the rename
    // did not leave a second copy.
    QVERIFY(conditionNamed(QStringLiteral("Night")).isEmpty());

    // The command set replaces the rules instead of adding to them: two rules before, one
    // afterwards.
    const Result set = dawnly({QStringLiteral("conditions"), QStringLiteral("set"), QStringLiteral("Late"),
                               QStringLiteral("--schedule"), QStringLiteral("sat"), QStringLiteral("20:00"),
                               QStringLiteral("23:00")});
    QCOMPARE(set.status, 0);
    rules = conditionNamed(QStringLiteral("Late"))[QLatin1String("rules")].toArray();
    QCOMPARE(rules.size(), 1);
    // Comparing the whole object also catches a field too many, which comparing single fields
    // would let through.
    QCOMPARE(rules.at(0).toObject(), (QJsonObject{{QStringLiteral("days"), QStringLiteral("sat")},
                                                  {QStringLiteral("from"), QStringLiteral("20:00")},
                                                  {QStringLiteral("to"), QStringLiteral("23:00")}}));

    // A schedule condition can become a key condition and back.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("set"), QStringLiteral("Late"),
                     QStringLiteral("--key"), QStringLiteral("shift"), QStringLiteral("--not-held")})
                 .status,
             0);
    QCOMPARE(conditionNamed(QStringLiteral("Late"))[QLatin1String("type")].toString(), QStringLiteral("key"));
    // The key is typed as "shift" but stored as "Shift", and --not-held becomes held: false. The
    // schedule rule is gone, since the key rule now stands at index 0.
    QCOMPARE(
        conditionNamed(QStringLiteral("Late"))[QLatin1String("rules")].toArray().at(0).toObject(),
        (QJsonObject{{QStringLiteral("key"), QStringLiteral("Shift")}, {QStringLiteral("held"), false}}));

    const Result deleted =
        dawnly({QStringLiteral("conditions"), QStringLiteral("delete"), QStringLiteral("Late")});
    QCOMPARE(deleted.status, 0);
    QCOMPARE(deleted.out, QStringLiteral("deleted: Late\n"));
    // What remains are the two conditions an untouched store starts with, in their order. Many
    // other tests use these names without adding them first.
    QCOMPARE(names(conditionsJson()), (QStringList{QStringLiteral("Alt"), QStringLiteral("Work")}));
}

// The rows probe the edges of the two rules the test adds, sat-sun 18:00 to 23:59 and every-day
// 07:00 to 07:30. Saturday 18:00 opens the item, so the start minute belongs to the window.
void tst_TQCommandLineChanges::addedConditionDecidesTheNextCheck_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("opens");
    // 19 December 2026 is a Saturday.
    QTest::newRow("Saturday evening") << "2026-12-19 18:00" << true;
    // One minute before the weekend window, and long after the morning one, so neither rule
    // matches.
    QTest::newRow("Saturday afternoon") << "2026-12-19 17:59" << false;
    // The end minute counts as inside the window, so a rule up to 23:59 covers the day's last
    // minute.
    QTest::newRow("Sunday before midnight") << "2026-12-20 23:59" << true;
    // A Tuesday fails the sat-sun rule but lies within the every-day one. One matching rule is
    // enough; the rules do not have to agree.
    QTest::newRow("Tuesday early") << "2026-12-15 07:15" << true;
    // The morning window ends at 07:30, so 07:31 is the first minute outside it.
    QTest::newRow("Tuesday after the window") << "2026-12-15 07:31" << false;
    // The time 19:00 would fit the evening window, but that rule covers only the weekend. Days and
    // times have to match within the same rule.
    QTest::newRow("Tuesday evening") << "2026-12-15 19:00" << false;
}

// Builds the item, the condition and the link between them with separate commands, then asks check
// about a given moment. Each row repeats the setup, because init() has cleared the home before it.
void tst_TQCommandLineChanges::addedConditionDecidesTheNextCheck() {
    QFETCH(QString, moment);
    QFETCH(bool, opens);
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("Hello"))}).status, 0);
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Leisure"),
                     QStringLiteral("--schedule"), QStringLiteral("sat-sun"), QStringLiteral("18:00"),
                     QStringLiteral("23:59"), QStringLiteral("--schedule"), QStringLiteral("every-day"),
                     QStringLiteral("07:00"), QStringLiteral("07:30")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("Hello"), QStringLiteral("--condition"),
                     QStringLiteral("Leisure")})
                 .status,
             0);

    // The option --at replaces the current time, so the answer depends on the row alone and not on
    // when the test runs.
    const QJsonObject report =
        dawnly({QStringLiteral("check"), QStringLiteral("--at"), moment, QStringLiteral("--json")})
            .json()
            .toObject();
    const QJsonObject item = report[QLatin1String("items")].toArray().at(0).toObject();
    QCOMPARE(item[QLatin1String("opens")].toBool(), opens);
    // The report names the condition that keeps the item closed. The field is empty when the item
    // would open, so a reader can tell the two cases apart by it.
    QCOMPARE(item[QLatin1String("condition")].toString(), opens ? QString() : QStringLiteral("Leisure"));
}

// Reaches the limit of four key conditions from both sides, by adding a fifth and by converting a
// schedule condition, then shows that deleting one makes room again.
void tst_TQCommandLineChanges::givesEachKeyOneConditionAndNoFifth() {
    // The default "Alt" condition holds Alt.
    for (const char* key : {"ctrl", "shift", "super"}) {
        // Three additions join the default "Alt" condition and bring the number of key conditions
        // to exactly four. The names are upper case, such as "CTRL", so they differ from the
        // stored key name "Ctrl".
        const Result added =
            dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QString::fromLatin1(key).toUpper(),
                    QStringLiteral("--key"), QString::fromLatin1(key)});
        QCOMPARE(added.status, 0);
    }
    // Without --held or --not-held the rule means held: true.
    QCOMPARE(conditionNamed(QStringLiteral("CTRL"))[QLatin1String("rules")].toArray().at(0).toObject(),
             (QJsonObject{{QStringLiteral("key"), QStringLiteral("Ctrl")}, {QStringLiteral("held"), true}}));
    // Taken once the four conditions are in place; both refused commands below have to leave
    // exactly these bytes.
    const QByteArray before = storeBytes();

    // Alt already has its condition, yet the message speaks of the limit and not of the key. With
    // fewer than four key conditions the same key gives the other message, as the row "key taken"
    // shows.
    const Result fifth = dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Fifth"),
                                 QStringLiteral("--key"), QStringLiteral("alt")});
    QCOMPARE(fifth.status, 1);
    QVERIFY2(fifth.err.contains(QLatin1String("no more than four")), qPrintable(fifth.err));
    // Turning a schedule condition into a fifth key condition is refused the same way.
    const Result converted =
        dawnly({QStringLiteral("conditions"), QStringLiteral("set"), QStringLiteral("Work"),
                QStringLiteral("--key"), QStringLiteral("ctrl")});
    QCOMPARE(converted.status, 1);
    QVERIFY2(converted.err.contains(QLatin1String("no more than four")), qPrintable(converted.err));
    // One comparison covers both refusals, since nothing between the snapshot and this line is
    // meant to write.
    QCOMPARE(storeBytes(), before);

    // Freeing a key makes room for one condition on that key.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("delete"), QStringLiteral("SHIFT")}).status,
             0);
    // Three key conditions are left after the deletion and none of them uses Shift, so neither the
    // limit nor the key stands in the way.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Other"),
                     QStringLiteral("--key"), QStringLiteral("shift"), QStringLiteral("--not-held")})
                 .status,
             0);
}

// Every row names one command line that has to be refused. Status 2 marks a command that is
// malformed or names something that does not exist; status 1 marks a well-formed one that the
// present state rules out, such as a name already taken. The message is a fragment looked for in
// the error output, not the whole text.
void tst_TQCommandLineChanges::refusesAndChangesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString conditions = QStringLiteral("conditions");
    const QString add = QStringLiteral("add");
    const QString schedule = QStringLiteral("--schedule");
    QTest::newRow("add without rules") << QStringList{conditions, add, QStringLiteral("X")} << 2
                                       << "Give either --schedule rules or one --key";
    QTest::newRow("add schedule and key") << QStringList{conditions,
                                                         add,
                                                         QStringLiteral("X"),
                                                         schedule,
                                                         QStringLiteral("mon"),
                                                         QStringLiteral("09:00"),
                                                         QStringLiteral("10:00"),
                                                         QStringLiteral("--key"),
                                                         QStringLiteral("ctrl")}
                                          << 2 << "Give either --schedule rules or one --key";
    // The window 18:00 to 08:00 is not read as running past midnight; it is an error.
    QTest::newRow("from after to") << QStringList{conditions,
                                                  add,
                                                  QStringLiteral("X"),
                                                  schedule,
                                                  QStringLiteral("mon"),
                                                  QStringLiteral("18:00"),
                                                  QStringLiteral("08:00")}
                                   << 2 << "ends before it starts";
    const QString item = QStringLiteral("item");
    const QString one = QStringLiteral("1");
    // One second above the limit: 600 is the largest value the message allows.
    QTest::newRow("delay too long") << QStringList{item, one, QStringLiteral("--delay"),
                                                   QStringLiteral("601")}
                                    << 2 << "--delay takes one number of seconds, 0 to 600";
    QTest::newRow("delay not a number")
        << QStringList{item, one, QStringLiteral("--delay"), QStringLiteral("soon")} << 2 << "--delay takes";
    QTest::newRow("unknown wait") << QStringList{item, one, QStringLiteral("--wait"), QStringLiteral("disk")}
                                  << 2 << "--wait takes tray, network";
    // The word none takes the waits away, so it cannot be joined with a wait in the same command,
    // although each of the two values is valid alone.
    QTest::newRow("none with a wait") << QStringList{item,
                                                     one,
                                                     QStringLiteral("--wait"),
                                                     QStringLiteral("none"),
                                                     QStringLiteral("--wait"),
                                                     QStringLiteral("tray")}
                                      << 2 << "--wait takes tray, network";
    // A delay may be 0 seconds but a wait limit may not: its range starts at 1.
    QTest::newRow("no wait limit") << QStringList{item, one, QStringLiteral("--wait-limit"),
                                                  QStringLiteral("0")}
                                   << 2 << "--wait-limit takes one number of seconds, 1 to 600";
    QTest::newRow("unknown power") << QStringList{conditions, add, QStringLiteral("X"),
                                                  QStringLiteral("--power"), QStringLiteral("solar")}
                                   << 2 << "Give one --power: mains or battery";
    // The word online is a keyword, not a network's name, so the command cannot mix it with names.
    QTest::newRow("online with a name") << QStringList{conditions,
                                                       add,
                                                       QStringLiteral("X"),
                                                       QStringLiteral("--network"),
                                                       QStringLiteral("online"),
                                                       QStringLiteral("--network"),
                                                       QStringLiteral("Home")}
                                        << 2 << "--network online stands alone";
    QTest::newRow("unknown session") << QStringList{conditions, add, QStringLiteral("X"),
                                                    QStringLiteral("--session"), QStringLiteral("mir")}
                                     << 2 << "Give one --session: x11 or wayland";
    // Each option is valid alone. The option --desktop belongs to the session kind of rule and
    // --power to another, and a condition holds only one kind.
    QTest::newRow("two kinds of rule") << QStringList{conditions,
                                                      add,
                                                      QStringLiteral("X"),
                                                      QStringLiteral("--power"),
                                                      QStringLiteral("mains"),
                                                      QStringLiteral("--desktop"),
                                                      QStringLiteral("KDE")}
                                       << 2 << "Give one kind of rule";
    QTest::newRow("unknown days") << QStringList{conditions,
                                                 add,
                                                 QStringLiteral("X"),
                                                 schedule,
                                                 QStringLiteral("weekdays"),
                                                 QStringLiteral("09:00"),
                                                 QStringLiteral("10:00")}
                                  << 2 << "\"weekdays\" is not a day; use mon, tue";
    // Midnight at the end of the day is not accepted as 24:00; the schedules in the other tests
    // use 23:59 for it.
    QTest::newRow("bad time") << QStringList{conditions,
                                             add,
                                             QStringLiteral("X"),
                                             schedule,
                                             QStringLiteral("mon"),
                                             QStringLiteral("09:00"),
                                             QStringLiteral("24:00")}
                              << 2 << "\"24:00\" is not a time";
    // The end time is left out. An incomplete group is refused instead of being filled with a
    // default.
    QTest::newRow("two values of three") << QStringList{conditions,
                                                        add,
                                                        QStringLiteral("X"),
                                                        schedule,
                                                        QStringLiteral("mon"),
                                                        QStringLiteral("09:00")}
                                         << 2 << "--schedule takes three values";
    QTest::newRow("unknown key") << QStringList{conditions, add, QStringLiteral("X"), QStringLiteral("--key"),
                                                QStringLiteral("meta")}
                                 << 2 << "\"meta\" is not a modifier key";
    // The schedule itself is complete and valid, so --held is the only thing wrong: a schedule has
    // no key that could be held.
    QTest::newRow("held without key") << QStringList{conditions,
                                                     add,
                                                     QStringLiteral("X"),
                                                     schedule,
                                                     QStringLiteral("mon"),
                                                     QStringLiteral("09:00"),
                                                     QStringLiteral("10:00"),
                                                     QStringLiteral("--held")}
                                      << 2 << "go with --key";
    // Ctrl is still free here, which leaves the name as the only conflict. The next row turns this
    // round, with a free name and a taken key.
    QTest::newRow("name taken") << QStringList{conditions, add, QStringLiteral("Work"),
                                               QStringLiteral("--key"), QStringLiteral("ctrl")}
                                << 1 << "A condition named \"Work\" already exists";
    QTest::newRow("key taken") << QStringList{conditions, add, QStringLiteral("X"), QStringLiteral("--key"),
                                              QStringLiteral("alt")}
                               << 1 << "The Alt key is already the key of condition \"Alt\"";
    QTest::newRow("unknown action") << QStringList{conditions, QStringLiteral("copy"), QStringLiteral("Work")}
                                    << 2 << "Unknown action \"copy\"";
    QTest::newRow("rename unknown") << QStringList{conditions, QStringLiteral("rename"),
                                                   QStringLiteral("Nope"), QStringLiteral("New")}
                                    << 2 << "No condition is named \"Nope\"";
    QTest::newRow("rename to a taken name")
        << QStringList{conditions, QStringLiteral("rename"), QStringLiteral("Work"), QStringLiteral("Alt")}
        << 1 << "already exists";
    // The setup gives both items the condition "Work", and the message lists its users in list
    // order. The test deletesAConditionInUseWithForce() covers the same command with --force.
    QTest::newRow("delete in use") << QStringList{conditions, QStringLiteral("delete"),
                                                  QStringLiteral("Work")}
                                   << 1 << "Condition \"Work\" is used by Hello, World; --force";
    QTest::newRow("delete unknown") << QStringList{conditions, QStringLiteral("delete"),
                                                   QStringLiteral("Nope")}
                                    << 2 << "No condition is named \"Nope\"";
    // Changing an existing condition meets the same key check as adding one: Alt belongs to the
    // condition "Alt", so "Work" cannot take it.
    QTest::newRow("set a taken key") << QStringList{conditions, QStringLiteral("set"), QStringLiteral("Work"),
                                                    QStringLiteral("--key"), QStringLiteral("alt")}
                                     << 1 << "already the key of condition";
    // The rename itself would be possible, since "W" is free. Only the stray --force makes the
    // command an error.
    QTest::newRow("force without delete")
        << QStringList{conditions, QStringLiteral("rename"), QStringLiteral("Work"), QStringLiteral("W"),
                       QStringLiteral("--force")}
        << 2 << "--force goes with delete";
    QTest::newRow("item unknown") << QStringList{QStringLiteral("item"), QStringLiteral("Nobody"),
                                                 QStringLiteral("--mode"), QStringLiteral("hidden")}
                                  << 2 << "No item is named \"Nobody\"";
    // The mode is valid and stands first, the condition is unknown. Since the store has to stay
    // unchanged, a command with one bad part may not apply its good parts.
    QTest::newRow("item unknown condition")
        << QStringList{QStringLiteral("item"),   QStringLiteral("1"),           QStringLiteral("--mode"),
                       QStringLiteral("hidden"), QStringLiteral("--condition"), QStringLiteral("Nope")}
        << 2 << "No condition is named \"Nope\"";
    // The setup makes two items, so 3 is the first position past the end. It is refused, not cut
    // back to the last place.
    QTest::newRow("item beyond the list") << QStringList{QStringLiteral("item"), QStringLiteral("1"),
                                                         QStringLiteral("--move-to"), QStringLiteral("3")}
                                          << 2 << "no position 3; the list has 2 items";
    QTest::newRow("item bad mode") << QStringList{QStringLiteral("item"), QStringLiteral("1"),
                                                  QStringLiteral("--mode"), QStringLiteral("sideways")}
                                   << 2 << "Give one --mode";
    QTest::newRow("item condition given and taken")
        << QStringList{QStringLiteral("item"),           QStringLiteral("1"),
                       QStringLiteral("--condition"),    QStringLiteral("Work"),
                       QStringLiteral("--no-condition"), QStringLiteral("Work")}
        << 2 << "with --condition and --no-condition";
    QTest::newRow("release unknown") << QStringList{QStringLiteral("release"), QStringLiteral("Nobody")} << 2
                                     << "No item is named \"Nobody\"";
    QTest::newRow("ignore nothing") << QStringList{QStringLiteral("ignore")} << 2 << "Name at least one item";
    // The line has an opening double quote and no closing one, so it cannot be split into
    // arguments.
    QTest::newRow("args badly quoted")
        << QStringList{item, one, QStringLiteral("--args"), QStringLiteral("\"open")} << 2
        << "The --args line cannot be read";
    QTest::newRow("env without a value")
        << QStringList{item, one, QStringLiteral("--env"), QStringLiteral("NAME")} << 2
        << "--env takes NAME=value";
    // A variable's name may not begin with a digit. The value is fine, but the message is the same
    // as for a pair without an equals sign.
    QTest::newRow("env with a bad name")
        << QStringList{item, one, QStringLiteral("--env"), QStringLiteral("1X=y")} << 2
        << "--env takes NAME=value";
    // The two options contradict each other for the same variable, so the command is refused
    // instead of letting one of them win.
    QTest::newRow("env set and unset") << QStringList{item,
                                                      one,
                                                      QStringLiteral("--env"),
                                                      QStringLiteral("A=b"),
                                                      QStringLiteral("--unset-env"),
                                                      QStringLiteral("A")}
                                       << 2 << "\"A\" is given with --env and --unset-env";
    QTest::newRow("unset a bad name")
        << QStringList{item, one, QStringLiteral("--unset-env"), QStringLiteral("A-B")} << 2
        << "--unset-env takes a variable's name";
    // An item named "Hello" does exist, but it stands in the item list. The command unignore looks
    // only among the ignored ones.
    QTest::newRow("unignore what is not ignored")
        << QStringList{QStringLiteral("unignore"), QStringLiteral("Hello")} << 2
        << "No item is named \"Hello\"";
    // Uses the entry that the test writes into the autostart folder after adding the two items.
    // Its Exec key appears twice, so the entry is not valid.
    QTest::newRow("import an invalid entry")
        << QStringList{QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("twice")} << 1
        << "\"twice\" cannot be imported: not a valid application entry: key Exec repeated";
}

// Runs one refused command against a prepared home and compares the store and the autostart folder
// before and after. The rows depend on this setup: item 1 is "Hello", item 2 is "World", and both
// carry "Work".
void tst_TQCommandLineChanges::refusesAndChangesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("Work"),
                     entry(QStringLiteral("Hello")), entry(QStringLiteral("World"))})
                 .status,
             0);
    TQTestFiles::writeFile(
        autostart() + QStringLiteral("/twice.desktop"),
        "[Desktop Entry]\nType=Application\nName=Twice\nExec=/bin/true\nExec=/bin/false\n");
    // Both snapshots have to follow the whole setup, since adding the items and writing the entry
    // change what they record.
    const QByteArray store = storeBytes();
    const QByteArray folder = folderListing(autostart());

    const Result result = dawnly(arguments);
    QCOMPARE(result.status, status);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // A refusal speaks only on the error stream, so a script that reads the normal output gets
    // nothing it could take for a result.
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    QCOMPARE(storeBytes(), store);
    // The listing holds the files' contents as well as their names, so an entry rewritten under
    // the same name would show up here too.
    QCOMPARE(folderListing(autostart()), folder);
}

// With --force a condition may go while an item still carries it. The item stays in the list and
// loses only that one condition; "Alt" remains on it.
void tst_TQCommandLineChanges::deletesAConditionInUseWithForce() {
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("Work"),
                     QStringLiteral("--condition"), QStringLiteral("Alt"), entry(QStringLiteral("Hello"))})
                 .status,
             0);
    const Result deleted = dawnly({QStringLiteral("conditions"), QStringLiteral("delete"),
                                   QStringLiteral("Work"), QStringLiteral("--force")});
    QCOMPARE(deleted.status, 0);
    QCOMPARE(listJson().at(0)[QLatin1String("conditions")].toArray(), QJsonArray{QStringLiteral("Alt")});
    QCOMPARE(names(conditionsJson()), QStringList{QStringLiteral("Alt")});
}

// Each row gives the options for one rule, the form in which it is stored, and the answer check
// gives in a home where no system service replies. An empty reason means that the item would open.
void tst_TQCommandLineChanges::addsPowerNetworkAndSessionConditions_data() {
    QTest::addColumn<QStringList>("rule");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QByteArray>("sessionType");
    // Why check says it would not open the item; empty when it would.
    QTest::addColumn<QString>("reason");
    // No power or network service answers in the test's home: mains power, the network unknown.
    QTest::newRow("battery") << QStringList{QStringLiteral("--power"), QStringLiteral("battery")} << "power"
                             << QJsonObject{{QStringLiteral("power"), QStringLiteral("battery")}}
                             << QByteArray("x11") << "the computer runs on mains power";
    QTest::newRow("mains") << QStringList{QStringLiteral("--power"), QStringLiteral("mains")} << "power"
                           << QJsonObject{{QStringLiteral("power"), QStringLiteral("mains")}}
                           << QByteArray("x11") << "";
    QTest::newRow("online") << QStringList{QStringLiteral("--network"), QStringLiteral("online")} << "network"
                            << QJsonObject{{QStringLiteral("online"), true}} << QByteArray("x11")
                            << "no network service tells whether the computer is online";
    // Repeated --network options are gathered into one rule with a list of names, not into one
    // rule per name. A name may hold a space.
    QTest::newRow("named networks") << QStringList{QStringLiteral("--network"), QStringLiteral("Home"),
                                                   QStringLiteral("--network"), QStringLiteral("Office 2")}
                                    << "network"
                                    << QJsonObject{{QStringLiteral("networks"),
                                                    QJsonArray{QStringLiteral("Home"),
                                                               QStringLiteral("Office 2")}}}
                                    << QByteArray("x11") << "not connected to a Wi-Fi network";
    // Leaving out --desktop stores an empty desktop, which here puts no further demand on the
    // session. The rule fails on the session type alone.
    QTest::newRow("wayland in x11") << QStringList{QStringLiteral("--session"), QStringLiteral("wayland")}
                                    << "session"
                                    << QJsonObject{{QStringLiteral("session"), QStringLiteral("wayland")},
                                                   {QStringLiteral("desktop"), QString()}}
                                    << QByteArray("x11") << "this session is x11";
    // The name is stored as typed, "SWAY", and still matches the desktop "sway" that the test
    // sets, so the comparison ignores case.
    QTest::newRow("wayland on sway") << QStringList{QStringLiteral("--session"), QStringLiteral("wayland"),
                                                    QStringLiteral("--desktop"), QStringLiteral("SWAY")}
                                     << "session"
                                     << QJsonObject{{QStringLiteral("session"), QStringLiteral("wayland")},
                                                    {QStringLiteral("desktop"), QStringLiteral("SWAY")}}
                                     << QByteArray("wayland") << "";
    // The reverse case: without --session the type is stored as "any", so only the desktop can
    // fail the rule.
    QTest::newRow("desktop only, elsewhere")
        << QStringList{QStringLiteral("--desktop"), QStringLiteral("KDE")} << "session"
        << QJsonObject{{QStringLiteral("session"), QStringLiteral("any")},
                       {QStringLiteral("desktop"), QStringLiteral("KDE")}}
        << QByteArray("wayland") << "the desktop is sway";
}

void tst_TQCommandLineChanges::addsPowerNetworkAndSessionConditions() {
    QFETCH(QStringList, rule);
    QFETCH(QString, type);
    QFETCH(QJsonObject, stored);
    QFETCH(QByteArray, sessionType);
    QFETCH(QString, reason);
    // Kept so that the session the test pretends to run in does not reach the tests after it.
    const QByteArray oldType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_SESSION_TYPE", sessionType);
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    // A failed QCOMPARE returns from the function at once. Restoring in a scope guard makes it
    // happen on that way out too, which statements at the end of the function would not do.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_SESSION_TYPE", oldType);
        qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
    });
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("Hello"))}).status, 0);
    const Result added = dawnly(
        QStringList{QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Rule")} + rule);
    QCOMPARE(added.status, 0);
    QCOMPARE(added.out, QStringLiteral("added: Rule\n"));
    const QJsonObject condition = conditionNamed(QStringLiteral("Rule"));
    QCOMPARE(condition[QLatin1String("type")].toString(), type);
    // The array has to equal one element exactly, so a second rule or an additional field fails
    // the test.
    QCOMPARE(condition[QLatin1String("rules")].toArray(), QJsonArray{stored});
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("Hello"), QStringLiteral("--condition"),
                     QStringLiteral("Rule")})
                 .status,
             0);
    // No moment is given with --at: these rules depend on the environment and the services, not on
    // the time.
    const QJsonObject item = dawnly({QStringLiteral("check"), QStringLiteral("--json")})
                                 .json()[QLatin1String("items")]
                                 .toArray()
                                 .at(0)
                                 .toObject();
    QCOMPARE(item[QLatin1String("opens")].toBool(), reason.isEmpty());
    // The JSON field and the text output below are held to the same reason, so the two forms of
    // the report cannot drift apart.
    QCOMPARE(item[QLatin1String("conditionReason")].toString(), reason);
    const Result check = dawnly({QStringLiteral("check")});
    QVERIFY2(check.out.contains(reason.isEmpty()
                                    ? QStringLiteral("Hello  open")
                                    : QStringLiteral("condition \"Rule\" does not allow it: ") + reason),
             qPrintable(check.out));
}

// Shows that the delay, the waits and the wait limit are separate settings: changing one leaves
// those not named in the command as they are.
void tst_TQCommandLineChanges::changesAnItemsDelayAndWaits() {
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("Chat"))}).status, 0);
    // One command sets all three. The repeated --wait options form a list that keeps their order,
    // tray before network.
    const Result changed = dawnly({QStringLiteral("item"), QStringLiteral("Chat"), QStringLiteral("--delay"),
                                   QStringLiteral("5"), QStringLiteral("--wait"), QStringLiteral("tray"),
                                   QStringLiteral("--wait"), QStringLiteral("network"),
                                   QStringLiteral("--wait-limit"), QStringLiteral("2")});
    QCOMPARE(changed.status, 0);
    QVERIFY2(
        changed.out.contains(QStringLiteral("waits 5 s, waits for the tray and the network (at most 2 s)")),
        qPrintable(changed.out));
    QJsonObject item = listJson().at(0).toObject();
    QCOMPARE(item[QLatin1String("delay")].toInt(), 5);
    QCOMPARE(item[QLatin1String("waits")].toArray(),
             (QJsonArray{QStringLiteral("tray"), QStringLiteral("network")}));
    QCOMPARE(item[QLatin1String("waitLimit")].toInt(), 2);
    // check names what the run would wait for; nothing tells about the network in the test's home.
    const QJsonArray waits = dawnly({QStringLiteral("check"), QStringLiteral("--json")})
                                 .json()[QLatin1String("items")]
                                 .toArray()
                                 .at(0)[QLatin1String("waitsNow")]
                                 .toArray();
    // The delay is the first element and the two waits follow it, which makes three. Index 2 is
    // therefore the network.
    QCOMPARE(waits.size(), 3);
    QCOMPARE(waits.at(0).toObject(),
             (QJsonObject{{QStringLiteral("for"), QStringLiteral("delay")}, {QStringLiteral("seconds"), 5}}));
    QCOMPARE(waits.at(2)[QLatin1String("now")].toString(), QStringLiteral("no-service"));
    // A limit alone keeps the waits; none takes them away and keeps the delay.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--wait-limit"),
                     QStringLiteral("9")})
                 .status,
             0);
    // After --wait-limit alone, both waits are still there and the limit has gone from 2 to 9.
    item = listJson().at(0).toObject();
    QCOMPARE(item[QLatin1String("waits")].toArray().size(), 2);
    QCOMPARE(item[QLatin1String("waitLimit")].toInt(), 9);
    // A delay of 0 and the word none are the values that take these settings away again.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--wait"),
                     QStringLiteral("none"), QStringLiteral("--delay"), QStringLiteral("0")})
                 .status,
             0);
    item = listJson().at(0).toObject();
    QCOMPARE(item[QLatin1String("waits")].toArray(), QJsonArray());
    QCOMPARE(item[QLatin1String("delay")].toInt(), 0);
}

// Takes arguments, variables and a working folder from the command line through the store to the
// started program, then through a missing folder, their removal, and an item that takes no
// arguments. The folder is deleted halfway, and the steps after that count on its absence.
void tst_TQCommandLineChanges::changesAnItemsLaunchSettings() {
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("Chat"))}).status, 0);
    const QString folder = TQTestFiles::root() + QStringLiteral("/apps/work folder");
    QVERIFY(QDir().mkpath(folder));
    // The quoting resembles a shell's: single and double quotes keep spaces together, a backslash
    // inside double quotes gives a plain quote, and a newline may stand in a quoted part. Written
    // this way, 100%% means 100% and \$HOME means the text $HOME. The line splits into the six
    // arguments listed below.
    const QString line = QStringLiteral("--drop-down 'two words' \"say \\\"hi\\\"\" 100%% \\$HOME \"a\nb\"");
    const QStringList arguments{QStringLiteral("--drop-down"), QStringLiteral("two words"),
                                QStringLiteral("say \"hi\""),  QStringLiteral("100%"),
                                QStringLiteral("$HOME"),       QStringLiteral("a\nb")};
    // The command runs in the apps folder and gives the relative path "work folder". The item has
    // to store the full path, since a later run may start from another folder. The value of ODD
    // looks like shell commands and has to remain plain text.
    const Result changed = dawnly({QStringLiteral("item"), QStringLiteral("Chat"), QStringLiteral("--args"),
                                   line, QStringLiteral("--env"), QStringLiteral("GDK_BACKEND=x11"),
                                   QStringLiteral("--env"), QStringLiteral("ODD=$(rm -rf x) `y`"),
                                   QStringLiteral("--workdir"), QStringLiteral("work folder")},
                                  TQTestFiles::root() + QStringLiteral("/apps"));
    QCOMPARE(changed.status, 0);
    // The output quotes the arguments in its own way: what was typed in single quotes comes back
    // in double quotes.
    QVERIFY2(changed.out.contains(QStringLiteral("with: --drop-down \"two words\"")),
             qPrintable(changed.out));
    QVERIFY2(changed.out.contains(QStringLiteral("env: GDK_BACKEND=x11")), qPrintable(changed.out));
    QVERIFY2(changed.out.contains(QStringLiteral("in: ") + folder), qPrintable(changed.out));
    QJsonObject item = listJson().at(0).toObject();
    QCOMPARE(item[QLatin1String("arguments")].toArray(), QJsonArray::fromStringList(arguments));
    QCOMPARE(item[QLatin1String("environment")].toObject(),
             (QJsonObject{{QStringLiteral("GDK_BACKEND"), QStringLiteral("x11")},
                          {QStringLiteral("ODD"), QStringLiteral("$(rm -rf x) `y`")}}));
    QCOMPARE(item[QLatin1String("workingFolder")].toString(), folder);

    // The program gets them exactly, after the entry's own argument.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("Chat"), QStringLiteral("--open")}).status, 0);
    // The program starts on its own and may write its record after the command has returned, so
    // the test looks again for up to 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
    const TQLaunchRecord record = TQLaunchRecord::readAll(TQEngineTestFiles::records()).at(0);
    // The first argument is the program's own path and is left out. The entry's own argument, its
    // name "Chat", comes next, then the six added ones.
    QCOMPARE(record.arguments.mid(1), QStringList{QStringLiteral("Chat")} + arguments);
    QCOMPARE(record.workingDirectory, folder);
    QCOMPARE(record.variable(QStringLiteral("GDK_BACKEND")), std::optional<QString>(QStringLiteral("x11")));
    QCOMPARE(record.variable(QStringLiteral("ODD")),
             std::optional<QString>(QStringLiteral("$(rm -rf x) `y`")));

    // check tells the folder is gone before the login run fails on it.
    QVERIFY(QDir(folder).removeRecursively());
    // The folder's absence is a finding of check, reported as text and as a JSON field, without
    // starting the program.
    const Result check = dawnly({QStringLiteral("check")});
    QVERIFY2(check.out.contains(QStringLiteral("would fail: the working folder is missing")),
             qPrintable(check.out));
    QCOMPARE(dawnly({QStringLiteral("check"), QStringLiteral("--json")})
                 .json()[QLatin1String("items")]
                 .toArray()
                 .at(0)[QLatin1String("workingFolderMissing")]
                 .toBool(),
             true);
    // The run fails the item with that reason, and its report keeps it like any other failure.
    const Result run = dawnly({QStringLiteral("run")});
    // One failed item is enough to make the whole run end with status 1.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.contains(QStringLiteral("The working folder %1 does not exist.").arg(folder)),
             qPrintable(run.out));
    // The log is an array of reports, and the run just made is read from its end.
    const QJsonObject reported = dawnly({QStringLiteral("log"), QStringLiteral("--json")})
                                     .json()
                                     .toArray()
                                     .last()[QLatin1String("items")]
                                     .toArray()
                                     .at(0)
                                     .toObject();
    QCOMPARE(reported[QLatin1String("decision")].toString(), QStringLiteral("failed"));
    QCOMPARE(reported[QLatin1String("errorDetail")].toString(),
             QStringLiteral("The working folder %1 does not exist.").arg(folder));

    // A folder that is not there yet is taken, with a warning.
    const Result later =
        dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--workdir"), folder});
    // A folder that does not exist is accepted with status 0, and the note goes to the error
    // stream. That differs from a run, where the same absence makes the item fail.
    QCOMPARE(later.status, 0);
    QVERIFY2(later.err.contains(QStringLiteral("There is no folder %1 now").arg(folder)),
             qPrintable(later.err));

    // Taken away one by one.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--unset-env"),
                     QStringLiteral("ODD"), QStringLiteral("--args"), QString(), QStringLiteral("--workdir"),
                     QString()})
                 .status,
             0);
    // An empty string for --args or --workdir clears the setting. The option --unset-env takes
    // away only the variable it names, so GDK_BACKEND stays.
    item = listJson().at(0).toObject();
    QCOMPARE(item[QLatin1String("arguments")].toArray(), QJsonArray());
    QCOMPARE(item[QLatin1String("environment")].toObject(),
             (QJsonObject{{QStringLiteral("GDK_BACKEND"), QStringLiteral("x11")}}));
    QCOMPARE(item[QLatin1String("workingFolder")].toString(), QString());

    // A document takes no arguments, and nothing changes.
    const QString notes = TQTestFiles::root() + QStringLiteral("/apps/notes.txt");
    QVERIFY(TQTestFiles::writeFile(notes, "notes\n"));
    QCOMPARE(dawnly({QStringLiteral("add"), notes}).status, 0);
    // Taken after the document has been added, so that only the refused command could change it.
    const QByteArray store = storeBytes();
    const Result refused = dawnly({QStringLiteral("item"), QStringLiteral("notes.txt"),
                                   QStringLiteral("--args"), QStringLiteral("-x")});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("notes.txt takes no arguments")), qPrintable(refused.err));
    QCOMPARE(storeBytes(), store);
}

// The two kinds differ in what they bring along: an entry has its own arguments, field codes and
// Path, while a bare program has only its file.
void tst_TQCommandLineChanges::handBackAndImportKeepLaunchSettings_data() {
    QTest::addColumn<bool>("isEntry");
    QTest::newRow("an entry with field codes") << true;
    QTest::newRow("a program") << false;
}

// Sends an item's launch settings out into an autostart entry and back again. The entry is started
// by another launcher, then imported into an empty store and started by Dawnly; both launches have
// to give the program the same arguments and working folder.
void tst_TQCommandLineChanges::handBackAndImportKeepLaunchSettings() {
    QFETCH(bool, isEntry);
    const QString apps = TQTestFiles::root() + QStringLiteral("/apps");
    QVERIFY(QDir().mkpath(apps + QStringLiteral("/in here")));
    QString path = apps + QStringLiteral("/Chat");
    QStringList own;
    if (isEntry) {
        path = apps + QStringLiteral("/chat.desktop");
        // The entry has an argument of its own, a field code for addresses, and a Path that
        // differs from the folder set on the item, so the result shows which of the two folders
        // counts.
        QVERIFY(TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nName=Chat\nExec=" +
                                                 QFile::encodeName(TQLaunchRecord::recorderPath()) +
                                                 " --own %U\nPath=/tmp\n"));
        // Only --own is expected from the entry: with no addresses to open, %U contributes no
        // argument.
        own = QStringList{QStringLiteral("--own")};
    } else {
        // A copy of the recording program under another name serves as the bare program. It has no
        // arguments of its own, so the list stays empty.
        QVERIFY(QFile::copy(TQLaunchRecord::recorderPath(), path));
    }
    QCOMPARE(dawnly({QStringLiteral("add"), path}).status, 0);
    const QStringList arguments{QStringLiteral("two words"), QStringLiteral("say \"hi\" $HOME"),
                                QStringLiteral("100%"), QStringLiteral("line\nbreak")};
    // Inside single quotes the double quotes and $HOME stand for themselves, %% gives one percent
    // sign, and the newline is part of the last argument. The result is the four arguments listed
    // above.
    const QString line = QStringLiteral("'two words' 'say \"hi\" $HOME' 100%% \"line\nbreak\"");
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--args"), line,
                     QStringLiteral("--env"), QStringLiteral("GDK_BACKEND=x11"), QStringLiteral("--env"),
                     QStringLiteral("ODD=a b;$(c)"), QStringLiteral("--workdir"),
                     apps + QStringLiteral("/in here")})
                 .status,
             0);
    // Kept for the comparison after the import, by which time the store it came from has been
    // deleted.
    const QJsonObject before = listJson().at(0).toObject();
    QCOMPARE(before[QLatin1String("arguments")].toArray(), QJsonArray::fromStringList(arguments));

    // Handed back, the entry says it all, and GIO's own launcher starts exactly that.
    QCOMPARE(dawnly({QStringLiteral("release"), QStringLiteral("1")}).status, 0);
    const QStringList written = QDir(autostart()).entryList({QStringLiteral("*.desktop")});
    // Releasing one item has to write exactly one entry. The next line takes the first name, so it
    // depends on this check.
    QCOMPARE(written.size(), 1);
    const QString entryFile = autostart() + QLatin1Char('/') + written.first();
    const QByteArray entryBytes = TQTestFiles::readFile(entryFile);
    // A desktop entry has no key for environment variables, so the command starts with env, which
    // sets them. The Path is compared only up to the apps folder; the launch below checks the
    // folder in full.
    QVERIFY2(entryBytes.contains("Exec=env GDK_BACKEND=x11") &&
                 entryBytes.contains(QByteArray("\nPath=" + QFile::encodeName(apps))),
             entryBytes.constData());
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), entryFile});
    // The result is also false when the program gio cannot be started, so the test needs it
    // installed.
    QVERIFY(gio.waitForFinished(30000));
    QCOMPARE(gio.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
    const TQLaunchRecord byGio = TQLaunchRecord::readAll(TQEngineTestFiles::records()).at(0);
    // A launcher outside the program reads the entry here. If the quoting in the Exec line were
    // wrong in a way that only Dawnly understood, the arguments would differ at this point.
    QCOMPARE(byGio.arguments.mid(1), own + arguments);
    QCOMPARE(byGio.workingDirectory, apps + QStringLiteral("/in here"));
    QCOMPARE(byGio.variable(QStringLiteral("ODD")), std::optional<QString>(QStringLiteral("a b;$(c)")));

    // A Dawnly installed afresh imports the entry with the item's settings, and starts the same.
    QDir(supportFolder()).removeRecursively();
    // The first launch's record has to go, because the wait further down expects a count of
    // exactly one again.
    QDir(TQEngineTestFiles::records()).removeRecursively();
    QDir().mkpath(TQEngineTestFiles::records());
    // The autostart folder has been kept, so the handed back entry is the only one to import and
    // becomes item 1.
    const Result imported = dawnly({QStringLiteral("system"), QStringLiteral("--all")});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    const QJsonObject after = listJson().at(0).toObject();
    // The three settings have to return to their separate fields. An import that kept the env
    // prefix as part of the command would start the same program and still fail here.
    for (const char* key : {"arguments", "environment", "workingFolder"})
        QCOMPARE(after[QLatin1String(key)], before[QLatin1String(key)]);
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("1"), QStringLiteral("--open")}).status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
    const TQLaunchRecord byDawnly = TQLaunchRecord::readAll(TQEngineTestFiles::records()).at(0);
    QCOMPARE(byDawnly.arguments.mid(1), byGio.arguments.mid(1));
    QCOMPARE(byDawnly.workingDirectory, byGio.workingDirectory);
    QCOMPARE(byDawnly.variable(QStringLiteral("GDK_BACKEND")), std::optional<QString>(QStringLiteral("x11")));
}

// The rows change item "B", which starts at position 2 with the mode "shown" and the condition
// "Work". Each row states the whole expected result, including the parts its options do not touch.
void tst_TQCommandLineChanges::changesAnItem_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("conditions");
    const QStringList abcd{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D")};
    QTest::newRow("mode") << QStringList{QStringLiteral("--mode"), QStringLiteral("disabled")} << abcd
                          << "disabled" << QStringList{QStringLiteral("Work")};
    // One command may add a condition and take another away. The lower-case "work" finds "Work".
    QTest::newRow("conditions") << QStringList{QStringLiteral("--condition"), QStringLiteral("Alt"),
                                               QStringLiteral("--no-condition"), QStringLiteral("work")}
                                << abcd << "shown" << QStringList{QStringLiteral("Alt")};
    // The number is the place the item has in the finished list: B leaves A, B, C, D and ends up
    // fourth, giving A, C, D, B.
    QTest::newRow("move down") << QStringList{QStringLiteral("--move-to"), QStringLiteral("4")}
                               << QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"),
                                              QStringLiteral("B")}
                               << "shown" << QStringList{QStringLiteral("Work")};
    QTest::newRow("move up") << QStringList{QStringLiteral("--move-to"), QStringLiteral("1")}
                             << QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"),
                                            QStringLiteral("D")}
                             << "shown" << QStringList{QStringLiteral("Work")};
    // Tells two readings apart. As the final place, 3 gives A, C, B, D; if it meant "before the
    // item now at 3", B would not move at all.
    QTest::newRow("move to the next place")
        << QStringList{QStringLiteral("--move-to"), QStringLiteral("3")}
        << QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("D")}
        << "shown" << QStringList{QStringLiteral("Work")};
    // "Work" was on the item first and "Alt" came later, yet "Alt" is expected first, as it stands
    // in the conditions list.
    QTest::newRow("everything at once")
        << QStringList{QStringLiteral("--mode"), QStringLiteral("hidden"),      QStringLiteral("--move-to"),
                       QStringLiteral("1"),      QStringLiteral("--condition"), QStringLiteral("Alt")}
        << QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}
        << "hidden" << QStringList{QStringLiteral("Alt"), QStringLiteral("Work")};
}

// Adds four items, changes the second one and compares the whole list, so that a change reaching a
// neighbour's place shows up.
void tst_TQCommandLineChanges::changesAnItem() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, order);
    QFETCH(QString, mode);
    QFETCH(QStringList, conditions);
    QStringList paths;
    for (const char* name : {"A", "B", "C", "D"})
        paths.append(entry(QString::fromLatin1(name)));
    QCOMPARE(
        dawnly(QStringList{QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("Work")} +
               paths)
            .status,
        0);

    // B is named by position here; its changes come out as the list shows them.
    const Result changed = dawnly(QStringList{QStringLiteral("item"), QStringLiteral("2")} + options);
    QCOMPARE(changed.status, 0);
    // The reply shows the item at its new place. For "move down" B has index 3 in the expected
    // order, so the text to find is "4  B".
    QVERIFY2(changed.out.contains(QStringLiteral("%1  B").arg(order.indexOf(QStringLiteral("B")) + 1)),
             qPrintable(changed.out));
    const QJsonArray items = listJson();
    QCOMPARE(names(items), order);
    const QJsonObject b = items.at(order.indexOf(QStringLiteral("B"))).toObject();
    QCOMPARE(b[QLatin1String("mode")].toString(), mode);
    QStringList carried;
    for (const QJsonValue& name : b[QLatin1String("conditions")].toArray())
        carried.append(name.toString());
    QCOMPARE(carried, conditions);
}

// Covers a launch that succeeds and one that fails. Both items are disabled and carry the
// condition "Alt", which nobody holds during the test, so a normal run would leave them closed.
void tst_TQCommandLineChanges::opensAnItemAtOnce() {
    const QString off = entry(QStringLiteral("Off"));
    // The entry is well formed and can be added; only its program does not exist. The failure
    // therefore shows at the launch and not before.
    const QString broken = TQEngineTestFiles::recorderEntry(QStringLiteral("Broken"), "/nonexistent/program");
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--disabled"), QStringLiteral("--condition"),
                     QStringLiteral("Alt"), off, broken})
                 .status,
             0);

    // Neither the mode nor a condition keeps an item from opening at once.
    const Result opened = dawnly({QStringLiteral("item"), QStringLiteral("Off"), QStringLiteral("--open")});
    QCOMPARE(opened.status, 0);
    QVERIFY2(opened.out.startsWith(QLatin1String("opened: Off\n")), qPrintable(opened.out));
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
    // The function value() gives an empty string when the record has too few arguments, so a bad
    // record fails the comparison instead of stopping the test program.
    QCOMPARE(TQLaunchRecord::readAll(TQEngineTestFiles::records()).at(0).arguments.value(1),
             QStringLiteral("Off"));

    const Result failed = dawnly({QStringLiteral("item"), QStringLiteral("Broken"), QStringLiteral("--open"),
                                  QStringLiteral("--json")});
    QCOMPARE(failed.status, 1);
    QVERIFY2(failed.err.contains(QLatin1String("Failed opening Broken!")), qPrintable(failed.err));
    // The default of true matters: if the field were absent, toBool() would give true and the
    // comparison would fail, so its absence cannot pass for "not opened".
    QCOMPARE(failed.json()[QLatin1String("opened")].toBool(true), false);
}

// Releasing hands an item back to the session: its entry is put into the autostart folder and its
// name moves to the ignored list. The two items show both ways, one entry already lying there and
// one kept elsewhere.
void tst_TQCommandLineChanges::releasesIgnoresAndUnignores() {
    // An entry that already lies in the autostart folder, hidden while Dawnly starts it.
    const QString resident = autostart() + QStringLiteral("/resident.desktop");
    TQTestFiles::writeFile(resident,
                           "[Desktop Entry]\n# kept\nType=Application\nName=Resident\nExec=/bin/true "
                           "resident\nHidden=true\n");
    const QString hello = entry(QStringLiteral("Hello"));
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--hidden"), hello, resident}).status, 0);

    // An item may be named or given by its position in one command, and the replies follow the
    // order of the arguments, not of the list, where "Hello" comes first.
    const Result released =
        dawnly({QStringLiteral("release"), QStringLiteral("Resident"), QStringLiteral("1")});
    QCOMPARE(released.status, 0);
    QCOMPARE(released.out, QStringLiteral("released: Resident\nreleased: Hello\n"));
    // Without an argument the helper gives the items, with true the ignored ones. Released items
    // leave the first list and enter the second in the order they were released.
    QCOMPARE(storedNames(), QStringList());
    QCOMPARE(storedNames(true), (QStringList{QStringLiteral("Resident"), QStringLiteral("Hello")}));

    // The entry rewritten in place without Hidden, keeping its comment; the other one written beside it.
    const QByteArray rewritten = TQTestFiles::readFile(resident);
    // The newline before Hidden= matters: without it the search would also find the end of
    // X-Dawnly-LaunchHidden=.
    QVERIFY2(!rewritten.contains("\nHidden=") && rewritten.contains("# kept") &&
                 rewritten.contains("Exec=/bin/true resident"),
             rewritten.constData());
    const QString written = autostart() + QStringLiteral("/Hello.desktop");
    // The item was added with --hidden. The entry keeps that wish under a key of Dawnly's own,
    // since Hidden=true would tell the session not to start it at all.
    QVERIFY2(TQTestFiles::readFile(written).contains("X-Dawnly-LaunchHidden=true"),
             TQTestFiles::readFile(written).constData());
    // Both ways of writing, over an existing file and as a new one, have to leave an entry that
    // other programs can read.
    QCOMPARE(fileMode(resident), 0644);
    QCOMPARE(fileMode(written), 0644);
    // Hidden files are listed too, so a temporary file left behind by the writing would fail the
    // test.
    QCOMPARE(QDir(autostart()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("Hello.desktop"), QStringLiteral("resident.desktop")}));

    // Unignoring puts the entry back among the items, and ignoring it by its position moves it out
    // again, to the end of the ignored list.
    const Result unignored = dawnly({QStringLiteral("unignore"), QStringLiteral("hello")});
    QCOMPARE(unignored.status, 0);
    QCOMPARE(unignored.out, QStringLiteral("unignored: Hello\n"));
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Hello")});
    const Result ignored = dawnly({QStringLiteral("ignore"), QStringLiteral("1")});
    QCOMPARE(ignored.status, 0);
    QCOMPARE(storedNames(true), (QStringList{QStringLiteral("Resident"), QStringLiteral("Hello")}));
}

// Goes from disabled to enabled and back. At the end the folder has to hold the same bytes as at
// the start, apart from the entry of an item added in between.
void tst_TQCommandLineChanges::enableThenDisableLeavesTheAutostartFolder() {
    TQTestFiles::writeFile(autostart() + QStringLiteral("/foreign.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Foreign\nExec=/bin/true foreign\n");
    // Never importable, so nothing that waits for a decision.
    TQTestFiles::writeFile(autostart() + QStringLiteral("/broken.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Broken\n");
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("First")), entry(QStringLiteral("Second"))})
                 .status,
             0);
    // Handed back once, the items' entries lie in the autostart folder as a disabled Dawnly leaves them.
    const Result first = dawnly({QStringLiteral("disable")});
    QCOMPARE(first.status, 0);
    // Taken after the first disable, so it already contains the two items' entries besides the
    // foreign and the broken one. This is the state the second disable has to restore.
    const QByteArray before = folderListing(autostart());
    QVERIFY2(before.contains("First.desktop:") && before.contains("Second.desktop:"), before.constData());

    // Enabling adds Dawnly's own entry and hides the items' entries, so that the session and
    // Dawnly do not both start them.
    const Result enabled = dawnly({QStringLiteral("enable")});
    QCOMPARE(enabled.status, 0);
    QVERIFY2(enabled.out.contains(QLatin1String("Dawnly is enabled")), qPrintable(enabled.out));
    // The foreign entry is new to Dawnly and waits for a decision.
    QVERIFY2(enabled.out.contains(QLatin1String("Autostart entries waiting for your decision: 1 ")),
             qPrintable(enabled.out));
    // Every group the help names, the entries Dawnly took over among them, in the help's order.
    const QStringList groups =
        dawnly({QStringLiteral("system")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The lines are compared as a whole, column widths included. An entry's class decides its
    // place: Dawnly itself, started by Dawnly, new, then invalid.
    QCOMPARE(groups, (QStringList{
                         QStringLiteral("Dawnly itself      Dawnly   dawnly.desktop"),
                         QStringLiteral("started by Dawnly  First    First.desktop"),
                         QStringLiteral("started by Dawnly  Second   Second.desktop"),
                         QStringLiteral("new                Foreign  foreign.desktop"),
                         QStringLiteral("invalid            Broken   broken.desktop  not a valid application "
                                        "entry: no Exec line"),
                     }));
    const QByteArray own = TQTestFiles::readFile(autostart() + QStringLiteral("/dawnly.desktop"));
    // It runs the login guard, which starts Dawnly while it is installed.
    const QString guard = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly/login");
    // The newlines on both sides make this a comparison of the full line, so the guard has to be
    // the whole command, without arguments.
    QVERIFY2(own.contains(QByteArray("\nExec=" + QFile::encodeName(guard) + "\n")), own.constData());
    QVERIFY(QFileInfo(guard).isExecutable());
    QVERIFY2(TQTestFiles::readFile(guard).contains(QFile::encodeName(QStringLiteral(DAWNLY_EXECUTABLE))),
             TQTestFiles::readFile(guard).constData());
    // Hidden=true tells the session to leave the entry alone while Dawnly starts the item. The
    // foreign entry has not been taken over, so it has to stay as it was.
    QVERIFY(TQTestFiles::readFile(autostart() + QStringLiteral("/First.desktop")).contains("Hidden=true"));
    QVERIFY(!TQTestFiles::readFile(autostart() + QStringLiteral("/foreign.desktop")).contains("Hidden"));
    const QJsonObject system = dawnly({QStringLiteral("system"), QStringLiteral("--json")}).json().toObject();
    QVERIFY(system[QLatin1String("dawnlyRegistered")].toBool());

    const QString third = entry(QStringLiteral("Third"));
    const Result added = dawnly({QStringLiteral("add"), third});
    QCOMPARE(added.status, 0);
    // Enabled, Dawnly opens it at the next login: nothing to point out.
    QVERIFY2(added.err.isEmpty(), qPrintable(added.err));
    const Result disabled = dawnly({QStringLiteral("disable")});
    QCOMPARE(disabled.status, 0);
    QVERIFY2(disabled.out.contains(QLatin1String("Dawnly is disabled")), qPrintable(disabled.out));
    // Rebuilds the part of the folder listing that belongs to the third item, in the listing's
    // form: file name, colon, contents, newline.
    const QByteArray thirdEntry =
        "Third.desktop:" + TQTestFiles::readFile(autostart() + QStringLiteral("/Third.desktop")) + '\n';
    // Shows that the entry was really written; the next comparison takes this part out and says
    // nothing about its contents.
    QVERIFY(thirdEntry.contains("Exec="));
    // With the third item's part taken out, the rest has to match the first snapshot byte for
    // byte. That covers the removal of dawnly.desktop, the items' entries being visible again, and
    // the foreign and broken files being untouched.
    QCOMPARE(QByteArray(folderListing(autostart())).replace(thirdEntry, QByteArray()), before);
    // The items stay in Dawnly's list for a later enable.
    QCOMPARE(storedNames(),
             (QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}));
}

// One entry that cannot be handed back must not stop the rest. The command reports it, ends with
// status 1 and still completes the other steps.
void tst_TQCommandLineChanges::disableReportsEntriesItCouldNotWrite() {
    const QString broken = entry(QStringLiteral("Broken"));
    // Both steps have to come before the file is spoiled, since the item must be in the list, with
    // Dawnly enabled, when its entry turns bad.
    QCOMPARE(dawnly({QStringLiteral("add"), broken, entry(QStringLiteral("Fine"))}).status, 0);
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    // Readers would disagree about an entry with a repeated key, so it is never copied.
    TQTestFiles::writeFile(
        broken, "[Desktop Entry]\nType=Application\nName=Broken\nExec=/bin/true\nExec=/bin/false\n");

    const Result disabled = dawnly({QStringLiteral("disable")});
    QCOMPARE(disabled.status, 1);
    QVERIFY2(disabled.err.contains(QLatin1String("Failed adding Broken to startup items!")),
             qPrintable(disabled.err));
    // Everything else is done all the same.
    QVERIFY(QFile::exists(autostart() + QStringLiteral("/Fine.desktop")));
    // Dawnly's own entry has to go although an item failed; otherwise it would still start at the
    // next login. The spoiled entry is not written in any form.
    QVERIFY(!QFile::exists(autostart() + QStringLiteral("/dawnly.desktop")));
    QVERIFY(!QFile::exists(autostart() + QStringLiteral("/Broken.desktop")));
}

// Fills the autostart folder with three kinds of unusable entries and one good one, then follows
// them through the listing, the import, the log and the ignored list.
void tst_TQCommandLineChanges::systemAllSkipsInvalidEntries() {
    const QByteArray folder = QFile::encodeName(autostart());
    QDir().mkpath(autostart());
    // Opening a fifo for reading waits until something writes to it. The program has to look at
    // the file's type first, or the command would hang here.
    QCOMPARE(::mkfifo(QByteArray(folder + "/fifo.desktop").constData(), 0644), 0);
    // The link's target does not exist, so the name is listed in the folder while the file behind
    // it cannot be read.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target.desktop"),
                        autostart() + QStringLiteral("/dangling.desktop")));
    TQTestFiles::writeFile(
        autostart() + QStringLiteral("/twice.desktop"),
        "[Desktop Entry]\nType=Application\nName=Twice\nExec=/bin/true\nExec=/bin/false\n");
    desktopEntry(autostart() + QStringLiteral("/good.desktop"), QStringLiteral("Good"));

    const QString listing = dawnly({QStringLiteral("system")}).out;
    QVERIFY2(
        listing.contains(QLatin1String("twice.desktop  not a valid application entry: key Exec repeated")),
        qPrintable(listing));
    QVERIFY2(
        listing.contains(QLatin1String("fifo.desktop  not a valid application entry: not a regular file")),
        qPrintable(listing));

    const Result all = dawnly({QStringLiteral("system"), QStringLiteral("--all")});
    // Skipped entries do not count as a failure: the status stays 0 and each one is named with its
    // reason. The skipped ones come before the import, although good.desktop would sort between
    // them.
    QCOMPARE(all.status, 0);
    QCOMPARE(all.out,
             QStringLiteral("skipped: dangling.desktop (not a valid application entry: a dangling link)\n"
                            "skipped: fifo.desktop (not a valid application entry: not a regular file)\n"
                            "skipped: twice.desktop (not a valid application entry: key Exec repeated)\n"
                            "imported: Good\n"));
    // The skipped lines say what is wrong; the log's lines about the same entries stay in the log.
    QVERIFY2(all.err.isEmpty(), qPrintable(all.err));
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Good")});
    // Asked for, they come to the terminal too, each problem once however often the list is read.
    tq::userDefaults().setCommonLoggingLevel(TQLogLevel::Error);
    // The executable is another process and reads the settings from disk, so the new level has to
    // be written out before it starts.
    tq::userDefaults().synchronize();
    const Result logged = dawnly({QStringLiteral("system")});
    // Put back before the checks that follow, since a failed check leaves the function and would
    // keep the level raised.
    tq::userDefaults().removeValue(DawnlyDefaults::CommonLoggingLevelKey);
    tq::userDefaults().synchronize();
    // The command may read the folder more than once; the message still has to appear exactly
    // once.
    QCOMPARE(logged.err.count(QLatin1String("Failed resolving login item fifo.desktop path!")), 1);
    QVERIFY2(!logged.err.contains(QLatin1String("dawnly-store:")), qPrintable(logged.err));

    QCOMPARE(
        dawnly({QStringLiteral("system"), QStringLiteral("--ignore"), QStringLiteral("fifo.desktop")}).status,
        0);
    // An entry that cannot be imported can still be ignored. With no name to read from it, its
    // file name stands in the ignored list.
    QCOMPARE(storedNames(true), QStringList{QStringLiteral("fifo.desktop")});
    // Joins each entry's class and reason with a space, so one comparison covers both. An entry
    // without a reason therefore ends in a space, as in "ignored ".
    QMap<QString, QString> classes;
    const QJsonObject report = dawnly({QStringLiteral("system"), QStringLiteral("--json")}).json().toObject();
    for (const QJsonValue& each : report[QLatin1String("entries")].toArray())
        classes.insert(each[QLatin1String("file")].toString(), each[QLatin1String("class")].toString() +
                                                                   QLatin1Char(' ') +
                                                                   each[QLatin1String("reason")].toString());
    // For fifo.desktop the ignored class takes the place of the invalid one, and its reason
    // disappears with it. The other two unusable entries stay invalid, and the imported one now
    // belongs to Dawnly.
    QCOMPARE(classes, (QMap<QString, QString>{
                          {QStringLiteral("dangling.desktop"), QStringLiteral("invalid a dangling link")},
                          {QStringLiteral("fifo.desktop"), QStringLiteral("ignored ")},
                          {QStringLiteral("good.desktop"), QStringLiteral("started-by-dawnly ")},
                          {QStringLiteral("twice.desktop"), QStringLiteral("invalid key Exec repeated")}}));
    // The import took the entry out of the session's list at once.
    QVERIFY(TQTestFiles::readFile(autostart() + QStringLiteral("/good.desktop")).contains("Hidden=true"));
}

// Each row gives a command, the key its JSON answer has to contain, and the expected value: the
// first element if the answer is a list, otherwise the value itself.
void tst_TQCommandLineChanges::reportsAsJson_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("first");
    // APPS stands for the apps folder, and the test puts the real path in. The rows are built
    // before init() clears that folder, so the entry itself has to be created later, in the test.
    QTest::newRow("add") << QStringList{QStringLiteral("add"), QStringLiteral("APPS/Third.desktop")}
                         << "added" << QJsonValue(QStringLiteral("Third"));
    QTest::newRow("remove") << QStringList{QStringLiteral("remove"), QStringLiteral("2")} << "removed"
                            << QJsonValue(QStringLiteral("Second"));
    QTest::newRow("release") << QStringList{QStringLiteral("release"), QStringLiteral("First")} << "released"
                             << QJsonValue(QStringLiteral("First"));
    QTest::newRow("ignore") << QStringList{QStringLiteral("ignore"), QStringLiteral("First")} << "ignored"
                            << QJsonValue(QStringLiteral("First"));
    QTest::newRow("delete condition")
        << QStringList{QStringLiteral("conditions"), QStringLiteral("delete"), QStringLiteral("Work")}
        << "deleted" << QJsonValue(QStringLiteral("Work"));
    QTest::newRow("add condition")
        << QStringList{QStringLiteral("conditions"), QStringLiteral("add"),   QStringLiteral("K"),
                       QStringLiteral("--key"),      QStringLiteral("super"), QStringLiteral("--not-held")}
        << "added"
        << QJsonValue(QJsonObject{{QStringLiteral("name"), QStringLiteral("K")},
                                  {QStringLiteral("type"), QStringLiteral("key")},
                                  {QStringLiteral("rules"),
                                   QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("Super")},
                                                          {QStringLiteral("held"), false}}}}});
    // The object is compared as a whole, so position, name and result have to be the only fields.
    // The position counts from 1.
    QTest::newRow("run") << QStringList{QStringLiteral("run")} << "items"
                         << QJsonValue(QJsonObject{{QStringLiteral("position"), 1},
                                                   {QStringLiteral("name"), QStringLiteral("First")},
                                                   {QStringLiteral("result"), QStringLiteral("started")}});
    // The one row whose answer is a plain value and not a list.
    QTest::newRow("enable") << QStringList{QStringLiteral("enable")} << "enabled" << QJsonValue(true);
}

void tst_TQCommandLineChanges::reportsAsJson() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    QFETCH(QJsonValue, first);
    // Called only to create the file that the row "add" refers to; the returned path is not
    // needed. The other rows leave the file unused.
    entry(QStringLiteral("Third"));
    QCOMPARE(dawnly({QStringLiteral("add"), entry(QStringLiteral("First")), entry(QStringLiteral("Second"))})
                 .status,
             0);
    arguments.replaceInStrings(QStringLiteral("APPS"), TQTestFiles::root() + QStringLiteral("/apps"));

    // The option --json comes last in each row, after names and other options, so it has to be
    // accepted there.
    const Result result = dawnly(arguments + QStringList{QStringLiteral("--json")});
    QCOMPARE(result.status, 0);
    const QJsonValue value = result.json()[key];
    // An absent key gives an undefined value, which equals none of the expected ones, so a wrong
    // key name fails too.
    QCOMPARE(value.isArray() ? value.toArray().at(0) : value, first);
}

// Checks the shape of the help, not its full text: the usage line comes first, an option shows its
// value's name, and the description appears a single time.
void tst_TQCommandLineChanges::helpShowsTheUsageOnce() {
    const Result help = dawnly({QStringLiteral("item"), QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(QLatin1String("Usage: dawnly item [OPTIONS] ITEM\n")), qPrintable(help.out));
    QVERIFY2(help.out.contains(QLatin1String("--move-to <position>")), qPrintable(help.out));
    QVERIFY2(!help.out.contains(QLatin1String("Arguments:")), qPrintable(help.out));
    QCOMPARE(help.out.count(QLatin1String("Shows one item")), 1);
    const Result overview = dawnly({QStringLiteral("--help")});
    // The newline, the two spaces before the command and the space after it tie the match to a
    // line of the command list, so the word inside a sentence does not count. On failure the
    // command's name is the message.
    for (const char* command : {"item", "conditions", "release", "ignore", "unignore", "enable", "disable"})
        QVERIFY2(overview.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command))), command);
}

// Supplies a main function with a QCoreApplication, so no display is needed. The class is declared
// in a .cpp file, so its moc output has to be included below it for the slots to be found.
QTEST_GUILESS_MAIN(tst_TQCommandLineChanges)
#include "tst_TQCommandLineChanges.moc"
