// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, run as the real executable against the test's private home.

#include <csignal>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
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
#include "system/TQWriterLock.h"

using namespace TQCommandLineRunner;

// Checks dawnly from the outside: each test prepares files, starts the real executable, and
// compares exit status, output, JSON and the stored state. Desktop entries are mostly made to
// start a recorder program, whose launch records then show what was really opened, since a run can
// end before its programs have written anything. The test process and its children share the
// private home, the settings and the environment, so a test that changes settings puts them back
// before it compares. Tests that leave programs running end them through a scope guard, which also
// acts when a comparison fails midway.
class tst_TQCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void addsAndLists();
    void addGivesEveryNewItemItsSettings_data();
    void addGivesEveryNewItemItsSettings();
    void refusesBadInputAndChangesNothing_data();
    void refusesBadInputAndChangesNothing();
    void failsOnAnUnreadableStoreAndLeavesIt_data();
    void failsOnAnUnreadableStoreAndLeavesIt();
    void checksScheduleAtMoments_data();
    void checksScheduleAtMoments();
    void checkGivesEveryReasonAndOpensNothing();
    void checkAndAddSayWhenDawnlyIsDisabled();
    void itemShowsPathAndKind();
    void runOpensItemsAndReportsEach();
    void runFailsWhenAnItemFails();
    void runWithoutItemsSaysSo();
    void runSaysWhichItemsFileIsGone();
    void removesByPositionAndName();
    void listsConditions();
    void classifiesAndDecidesSystemEntries();
    void refusesChangesWhileAnotherProcessWrites();
    void logsToStandardErrorAtTheSettingsLevel();
    void answersHelpAndVersion_data();
    void answersHelpAndVersion();
    void runEndsWhileOpenedProgramsGoOn();
    void interruptingTheRunLeavesOpenedProgramsAlone();
    void secondRunSkipsRunningScripts();

private:
    QString apps() const { return TQTestFiles::root() + QStringLiteral("/apps"); }
    QString executable(const QString& name, const QByteArray& body = {});
    TQLaunchRecord waitForOneRecord();
    // Static, so that its plain address can be given to qScopeGuard() without an object.
    static void endStartedPrograms();
};

// Runs once, before the first test. The variable goes into this process's own environment, from
// which the dawnly processes started later inherit it.
void tst_TQCommandLine::initTestCase() {
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
}

// Runs before every test function and again before every data row, so each starts with no store,
// no autostart entries, no records and no files of its own. Only the records folder is made again
// here.
void tst_TQCommandLine::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(TQEngineTestFiles::autostartFolder()).removeRecursively();
    QDir(TQEngineTestFiles::records()).removeRecursively();
    QDir(apps()).removeRecursively();
    QDir().mkpath(TQEngineTestFiles::records());
}

// Adds one item by absolute and one by relative path, then compares the JSON list and the text
// list, the latter after one item's file has gone.
void tst_TQCommandLine::addsAndLists() {
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));
    const QString world = TQEngineTestFiles::recorderEntry(QStringLiteral("World"));
    Result added =
        dawnly({QStringLiteral("add"), hello, QStringLiteral("--condition"), QStringLiteral("Work")});
    QCOMPARE(added.status, 0);
    QCOMPARE(added.out, QStringLiteral("added: Hello\n"));
    // A relative path is taken from the working folder.
    QProcess relative;
    // World.desktop names a file only from within apps(); the stored path is compared with the
    // absolute one further down, so dawnly must have resolved it.
    relative.setWorkingDirectory(apps());
    relative.start(QStringLiteral(DAWNLY_EXECUTABLE),
                   {QStringLiteral("add"), QStringLiteral("--hidden"), QStringLiteral("World.desktop")});
    QVERIFY(relative.waitForFinished(60000));
    QCOMPARE(relative.exitCode(), 0);

    const QJsonArray items = dawnly({QStringLiteral("list"), QStringLiteral("--json")}).json().toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)[QLatin1String("path")].toString(), hello);
    QCOMPARE(items.at(0)[QLatin1String("mode")].toString(), QStringLiteral("shown"));
    QCOMPARE(items.at(0)[QLatin1String("conditions")].toArray(), QJsonArray{QStringLiteral("Work")});
    QCOMPARE(items.at(1)[QLatin1String("path")].toString(), world);
    QCOMPARE(items.at(1)[QLatin1String("mode")].toString(), QStringLiteral("hidden"));
    // Positions count from 1, array indexes from 0: the item at index 1 is at position 2.
    QCOMPARE(items.at(1)[QLatin1String("position")].toInt(), 2);
    QCOMPARE(items.at(1)[QLatin1String("missing")].toBool(), false);

    // The file goes only after it was added, because add refuses a path that does not exist. The
    // item stays in the list and is marked missing.
    QFile::remove(world);
    const QStringList lines =
        dawnly({QStringLiteral("list")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QLatin1String("Hello")) && lines.at(0).contains(QLatin1String("if: Work")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).contains(QLatin1String("hidden")) && lines.at(1).contains(QLatin1String("missing")),
             qPrintable(lines.at(1)));
}

void tst_TQCommandLine::addGivesEveryNewItemItsSettings_data() {
    QTest::addColumn<bool>("oneName");
    QTest::newRow("each its own name") << false;
    // Entries that share a name are still separate items, each with the settings asked for.
    QTest::newRow("one name for all") << true;
}

void tst_TQCommandLine::addGivesEveryNewItemItsSettings() {
    QFETCH(bool, oneName);
    // Six arguments come before the first path, at indexes 0 to 5; the comparison of paths below
    // counts on that number.
    QStringList arguments{QStringLiteral("add"), QStringLiteral("--hidden"),    QStringLiteral("--condition"),
                          QStringLiteral("Alt"), QStringLiteral("--condition"), QStringLiteral("Work")};
    // Twelve items in one command, so that settings given once have to reach every one of them and
    // not just the first or last.
    for (int i = 0; i < 12; ++i) {
        const QString path = apps() + QStringLiteral("/entry-%1.desktop").arg(i);
        const QByteArray name = oneName ? QByteArray("Same") : "Entry " + QByteArray::number(i);
        QVERIFY(TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nName=" + name +
                                                 "\nExec=/bin/true\n"));
        arguments.append(path);
    }
    QCOMPARE(dawnly(arguments).status, 0);
    const QJsonArray items = dawnly({QStringLiteral("list"), QStringLiteral("--json")}).json().toArray();
    QCOMPARE(items.size(), 12);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        // Skips the six leading arguments: item 0 belongs to argument 6, item 11 to argument 17.
        // This also holds the list to the order in which the paths were given.
        QCOMPARE(item[QLatin1String("path")].toString(), arguments.at(i + 6));
        QCOMPARE(item[QLatin1String("mode")].toString(), QStringLiteral("hidden"));
        QStringList conditions;
        for (const QJsonValue& condition : item[QLatin1String("conditions")].toArray())
            conditions.append(condition.toString());
        // The order of an item's conditions is left open, so they are sorted before they are
        // compared.
        conditions.sort();
        QCOMPARE(conditions, (QStringList{QStringLiteral("Alt"), QStringLiteral("Work")}));
    }
}

// Each row is a command line that must be refused and a part of the message expected for it. The
// positions and names used here rest on the list the test makes: Hello at 1, and two items named
// Twin at 2 and 3.
void tst_TQCommandLine::refusesBadInputAndChangesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Only the paths are put together here. Qt calls this function before init() empties the
    // folder for each row, so the files themselves have to be made in the test.
    const QString fresh = apps() + QStringLiteral("/Fresh.desktop");
    const QString hello = apps() + QStringLiteral("/Hello.desktop");
    // Without a command: the application's options alone are taken, anything else never starts it.
    QTest::newRow("unknown application option")
        << QStringList{QStringLiteral("--bogus")} << "dawnly: unknown option --bogus";
    QTest::newRow("unknown short option") << QStringList{QStringLiteral("-x")} << "dawnly: unknown option -x";
    QTest::newRow("misspelt option before a command")
        << QStringList{QStringLiteral("--jsn"), QStringLiteral("list")} << "dawnly: unknown option --jsn";
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")} << "dawnly: option -platform needs a value";
    // Once an application option comes first, a later word is no longer taken as a command. The
    // message therefore begins with plain "dawnly:" and not with "dawnly list:".
    QTest::newRow("command after application options")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("list")}
        << "dawnly: unexpected argument \"list\"";
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")}
                                     << "dawnly: unknown command \"frobnicate\"";
    QTest::newRow("help for an unknown command")
        << QStringList{QStringLiteral("help"), QStringLiteral("frobnicate")}
        << "dawnly: unknown command \"frobnicate\"";
    QTest::newRow("unknown option") << QStringList{QStringLiteral("list"), QStringLiteral("--bogus")}
                                    << "dawnly list: unknown option --bogus";
    QTest::newRow("misspelt option") << QStringList{QStringLiteral("list"), QStringLiteral("--jsn")}
                                     << "dawnly list: unknown option --jsn";
    QTest::newRow("single-dash word") << QStringList{QStringLiteral("list"), QStringLiteral("-bogus")}
                                      << "dawnly list: unknown option -bogus";
    QTest::newRow("value for a switch") << QStringList{QStringLiteral("list"), QStringLiteral("--json=yes")}
                                        << "dawnly list: option --json takes no value";
    // The option --at exists, but for check; each command takes just its own options.
    QTest::newRow("option of another command")
        << QStringList{QStringLiteral("run"), QStringLiteral("--at"), QStringLiteral("2026-12-15 08:00")}
        << "dawnly run: unknown option --at";
    QTest::newRow("unexpected argument") << QStringList{QStringLiteral("list"), QStringLiteral("extra")}
                                         << "dawnly list: unexpected argument \"extra\"";
    QTest::newRow("add nothing") << QStringList{QStringLiteral("add")} << "at least one path";
    QTest::newRow("add missing path")
        << QStringList{QStringLiteral("add"), QStringLiteral("/nonexistent/x")} << "does not exist";
    QTest::newRow("add hidden and disabled")
        << QStringList{QStringLiteral("add"), QStringLiteral("--hidden"), QStringLiteral("--disabled"), fresh}
        << "cannot be combined";
    QTest::newRow("add unknown condition")
        << QStringList{QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("Nope"), fresh}
        << "No condition is named \"Nope\"";
    QTest::newRow("add twice") << QStringList{QStringLiteral("add"), fresh, fresh} << "named twice";
    // Fresh could be added on its own, yet Hello is in the list already. The whole command must
    // fail, without Fresh having been added first.
    QTest::newRow("add one already listed")
        << QStringList{QStringLiteral("add"), fresh, hello} << "already in the list";
    QTest::newRow("remove nothing") << QStringList{QStringLiteral("remove")} << "at least one item";
    QTest::newRow("remove unknown name")
        << QStringList{QStringLiteral("remove"), QStringLiteral("Nobody")} << "No item is named \"Nobody\"";
    // A name shared by two items is refused, and the message gives the positions by which either
    // can be named instead.
    QTest::newRow("remove ambiguous name")
        << QStringList{QStringLiteral("remove"), QStringLiteral("Twin")} << "names several items (at 2, 3)";
    // Position 1 exists and 4 does not, as the list has three items. Nothing may be removed before
    // all arguments have been checked, or Hello would be gone.
    QTest::newRow("remove past the end")
        << QStringList{QStringLiteral("remove"), QStringLiteral("1"), QStringLiteral("4")}
        << "no item at position 4";
    QTest::newRow("remove position zero")
        << QStringList{QStringLiteral("remove"), QStringLiteral("0")} << "no item at position 0";
    // In turn: a word, a day that February does not have, a date without a time, an hour past 23,
    // and an empty value. The empty value counts as given, so it is refused as no moment and not
    // as a missing value.
    for (const char* moment : {"tomorrow", "2026-02-30 10:00", "2026-12-15", "2026-12-15 25:00", ""})
        QTest::newRow(qPrintable(QStringLiteral("check at \"%1\"").arg(QLatin1String(moment))))
            << QStringList{QStringLiteral("check"), QStringLiteral("--at"), QString::fromLatin1(moment)}
            << "is not a moment";
    QTest::newRow("check without moment") << QStringList{QStringLiteral("check"), QStringLiteral("--at")}
                                          << "dawnly check: option --at needs a value";
    QTest::newRow("import without names")
        << QStringList{QStringLiteral("system"), QStringLiteral("--import")} << "Name the entries";
    QTest::newRow("all with names") << QStringList{QStringLiteral("system"), QStringLiteral("--all"),
                                                   QStringLiteral("Fresh")}
                                    << "--all takes no names";
    QTest::newRow("names without decision") << QStringList{QStringLiteral("system"), QStringLiteral("Fresh")}
                                            << "Names need --import or --ignore";
    QTest::newRow("import and ignore") << QStringList{QStringLiteral("system"), QStringLiteral("--import"),
                                                      QStringLiteral("--ignore"), QStringLiteral("Fresh")}
                                       << "cannot be combined";
    QTest::newRow("import unknown entry")
        << QStringList{QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Nobody")}
        << "No entry is named \"Nobody\"";
    // The start of a name is not enough to choose an item; it only brings a suggestion. Case does
    // not matter for that: "hel" leads to "Hello".
    QTest::newRow("start of a name") << QStringList{QStringLiteral("remove"), QStringLiteral("hel")}
                                     << "dawnly remove: No item is named \"hel\". Did you mean \"Hello\"?";
    // Two items match "Tw", but both are named Twin, so the suggestion gives that name once.
    QTest::newRow("start of several names") << QStringList{QStringLiteral("item"), QStringLiteral("Tw"),
                                                           QStringLiteral("--mode"), QStringLiteral("hidden")}
                                            << "dawnly item: No item is named \"Tw\". Did you mean \"Twin\"?";
    QTest::newRow("start of an entry's name")
        << QStringList{QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Fre")}
        << "dawnly system: No entry is named \"Fre\". Did you mean \"Fresh\"?";
}

// Builds the same three-item list for each row, runs the refused command once, and then checks the
// message, the store's bytes and the autostart folder.
void tst_TQCommandLine::refusesBadInputAndChangesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TQEngineTestFiles::recorderEntry(QStringLiteral("Fresh"));
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));
    const QString twin1 = desktopEntry(apps() + QStringLiteral("/twin1.desktop"), QStringLiteral("Twin"));
    const QString twin2 = desktopEntry(apps() + QStringLiteral("/twin2.desktop"), QStringLiteral("Twin"));
    QCOMPARE(dawnly({QStringLiteral("add"), hello, twin1, twin2}).status, 0);
    // An entry named Fresh in the autostart folder gives the rows for system something to name,
    // and something that could be changed by mistake.
    desktopEntry(TQEngineTestFiles::autostartFolder() + QStringLiteral("/fresh.desktop"),
                 QStringLiteral("Fresh"));
    // Both states are read after the preparing add and right before the command under test, so a
    // difference later can come only from that command.
    const QByteArray storeBefore = TQTestFiles::readFile(supportFolder() + QStringLiteral("/Dawnly.data"));
    const QByteArray autostartBefore = folderListing(TQEngineTestFiles::autostartFolder());

    const Result result = dawnly(arguments);
    // Status 2 stands for a command line that is refused; a command that was understood but could
    // not be carried out ends with 1, as the tests of the unreadable store and the writer lock
    // show.
    QCOMPARE(result.status, 2);
    // One line that says what is wrong, then where the help is.
    const QStringList lines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList commands{QStringLiteral("run"),    QStringLiteral("check"),     QStringLiteral("list"),
                               QStringLiteral("add"),    QStringLiteral("remove"),    QStringLiteral("item"),
                               QStringLiteral("system"), QStringLiteral("conditions")};
    // Works out who must be speaking: "list --bogus" has to be answered by "dawnly list", while
    // "frobnicate" and "--jsn list" do not begin with a known command and are answered by
    // "dawnly". The word help is not among the commands here, so "help frobnicate" is answered by
    // "dawnly" too.
    const QString program = commands.contains(arguments.constFirst())
                                ? QStringLiteral("dawnly ") + arguments.constFirst()
                                : QStringLiteral("dawnly");
    QVERIFY2(lines.at(0).startsWith(program + QStringLiteral(": ")) && lines.at(0).contains(message),
             qPrintable(result.err));
    QCOMPARE(lines.at(1), QStringLiteral("See \"%1 --help\".").arg(program));
    // Errors belong on standard error alone, so that a program reading the output never takes a
    // message for a result.
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    // The bytes are compared before storedNames() starts dawnly once more, which keeps that
    // further process out of the comparison.
    QCOMPARE(TQTestFiles::readFile(supportFolder() + QStringLiteral("/Dawnly.data")), storeBefore);
    QCOMPARE(folderListing(TQEngineTestFiles::autostartFolder()), autostartBefore);
    QCOMPARE(storedNames(),
             (QStringList{QStringLiteral("Hello"), QStringLiteral("Twin"), QStringLiteral("Twin")}));
}

// Commands that read the list and commands that would change it; both kinds must stop at a store
// they cannot read instead of starting with an empty one.
void tst_TQCommandLine::failsOnAnUnreadableStoreAndLeavesIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{QStringLiteral("list")};
    QTest::newRow("run") << QStringList{QStringLiteral("run")};
    QTest::newRow("add") << QStringList{QStringLiteral("add"), QStringLiteral("/bin/true")};
    QTest::newRow("system") << QStringList{QStringLiteral("system"), QStringLiteral("--all")};
}

void tst_TQCommandLine::failsOnAnUnreadableStoreAndLeavesIt() {
    QFETCH(QStringList, arguments);
    const QString store = supportFolder() + QStringLiteral("/Dawnly.data");
    QByteArray garbage(4096, 'x');
    // Fills the file with the same bytes on each run: index 0 gives 0, index 1 gives 7919 % 251 =
    // 138, index 2 gives 15838 % 251 = 25. The values stay between 0 and 250.
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) % 251);
    QVERIFY(TQTestFiles::writeFile(store, garbage));
    // Gives "system --all" a new entry to import, so that it would have a reason to write to the
    // store.
    desktopEntry(TQEngineTestFiles::autostartFolder() + QStringLiteral("/fresh.desktop"),
                 QStringLiteral("Fresh"));

    const Result result = dawnly(arguments);
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(QStringLiteral("dawnly %1: The file %2 is not a Dawnly store.")
                                     .arg(arguments.constFirst(), store)),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    // The file must be left byte for byte as it was, as its content may still be of worth to the
    // user even though dawnly cannot read it.
    QCOMPARE(TQTestFiles::readFile(store), garbage);
}

// Moments around the edges of the Work condition, which listsConditions() shows as mon-fri
// 09:00-17:00. Both ends belong to it: 09:00 and 17:00 open the item, 08:59 and 17:01 do not.
void tst_TQCommandLine::checksScheduleAtMoments_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("opens");
    // 14 December 2026 is a Monday.
    QTest::newRow("Monday before nine") << "2026-12-14 08:59" << false;
    QTest::newRow("Monday at nine") << "2026-12-14 09:00" << true;
    QTest::newRow("Friday at five") << "2026-12-18 17:00" << true;
    QTest::newRow("Friday after five") << "2026-12-18 17:01" << false;
    QTest::newRow("Saturday morning") << "2026-12-19 10:00" << false;
    QTest::newRow("Sunday noon") << "2026-12-20 12:00" << false;
    // The day fits and the time does not, so a check of the weekday alone would get this row
    // wrong.
    QTest::newRow("Wednesday midnight") << "2026-12-16 00:00" << false;
}

// Asks about a given moment instead of the present one, so the outcome does not depend on when the
// tests run.
void tst_TQCommandLine::checksScheduleAtMoments() {
    QFETCH(QString, moment);
    QFETCH(bool, opens);
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));
    // An item without a condition, which has to open at every moment. It shows that a skipped
    // Hello is the work of its condition.
    const QString free = TQEngineTestFiles::recorderEntry(QStringLiteral("Free"));
    QCOMPARE(
        dawnly({QStringLiteral("add"), QStringLiteral("--condition"), QStringLiteral("Work"), hello}).status,
        0);
    QCOMPARE(dawnly({QStringLiteral("add"), free}).status, 0);

    const Result result =
        dawnly({QStringLiteral("check"), QStringLiteral("--at"), moment, QStringLiteral("--json")});
    QCOMPARE(result.status, 0);
    const QJsonObject report = result.json().toObject();
    // The moment comes back in ISO form with seconds: "2026-12-14 08:59" is reported as
    // "2026-12-14T08:59:00".
    QCOMPARE(report[QLatin1String("at")].toString(),
             QString(moment).replace(QLatin1Char(' '), QLatin1Char('T')) + QStringLiteral(":00"));
    const QJsonArray items = report[QLatin1String("items")].toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)[QLatin1String("opens")].toBool(), opens);
    // An item that opens has no reason and no condition to report; toString() then gives an empty
    // string, which equals QString().
    QCOMPARE(items.at(0)[QLatin1String("reason")].toString(),
             opens ? QString() : QStringLiteral("condition"));
    QCOMPARE(items.at(0)[QLatin1String("condition")].toString(), opens ? QString() : QStringLiteral("Work"));
    QCOMPARE(items.at(1)[QLatin1String("opens")].toBool(), true);

    // The text form is asked for separately and must come to the same decision as the JSON.
    const QString text = dawnly({QStringLiteral("check"), QStringLiteral("--at"), moment}).out;
    QVERIFY2(text.contains(opens ? QStringLiteral("Hello  open")
                                 : QStringLiteral("Hello  skip: condition \"Work\"")),
             qPrintable(text));
}

// Puts a disabled item, one whose file is gone and one that is ready side by side, and expects a
// reason for each, in list order, without anything being started.
void tst_TQCommandLine::checkGivesEveryReasonAndOpensNothing() {
    const QString disabled = TQEngineTestFiles::recorderEntry(QStringLiteral("Sleepy"));
    const QString gone = TQEngineTestFiles::recorderEntry(QStringLiteral("Gone"));
    const QString ready = TQEngineTestFiles::recorderEntry(QStringLiteral("Ready"));
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--disabled"), disabled}).status, 0);
    QCOMPARE(dawnly({QStringLiteral("add"), gone, ready}).status, 0);
    // Has to follow the add, which would refuse a path that is not there.
    QFile::remove(gone);

    const Result result = dawnly({QStringLiteral("check"), QStringLiteral("--json")});
    QCOMPARE(result.status, 0);
    QStringList reasons;
    for (const QJsonValue& item : result.json()[QLatin1String("items")].toArray())
        reasons.append(item[QLatin1String("reason")].toString());
    // The items come in the order they were added: Sleepy, Gone, Ready. The empty last reason
    // means that Ready would open.
    QCOMPARE(reasons, (QStringList{QStringLiteral("disabled"), QStringLiteral("missing"), QString()}));
    QVERIFY(result.json()[QLatin1String("runAllowed")].toBool());
    // A program opened by mistake would need a moment to write its record. Counting at once could
    // find none and miss it.
    QTest::qWait(300);
    QCOMPARE(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 0);
}

// What a login would do: nothing while Dawnly is disabled, which a user checking or adding items is told;
// an item that opens hidden says so.
void tst_TQCommandLine::checkAndAddSayWhenDawnlyIsDisabled() {
    const QString hidden = TQEngineTestFiles::recorderEntry(QStringLiteral("Quiet"));
    const QString shown = TQEngineTestFiles::recorderEntry(QStringLiteral("Loud"));
    // The same sentence is expected from two commands: add writes it to standard error with its
    // own name in front, check puts it at the top of its text.
    const QString note = QStringLiteral(
        "Dawnly is disabled: it opens no item at login until you enable it (\"dawnly enable\").");
    const Result added = dawnly({QStringLiteral("add"), QStringLiteral("--hidden"), hidden});
    QCOMPARE(added.status, 0);
    // The note stays out of standard output, which holds only the result of the add.
    QCOMPARE(added.out, QStringLiteral("added: Quiet\n"));
    QCOMPARE(added.err, QStringLiteral("dawnly add: %1\n").arg(note));
    QCOMPARE(dawnly({QStringLiteral("add"), shown}).status, 0);

    // The fixed moment makes the heading the same on each run, so that the whole text can be
    // compared.
    const Result disabled =
        dawnly({QStringLiteral("check"), QStringLiteral("--at"), QStringLiteral("2026-12-14 10:00")});
    QCOMPARE(disabled.status, 0);
    QCOMPARE(
        disabled.out,
        QStringLiteral("%1\nAt 2026-12-14 10:00:\n  1  Quiet  open hidden\n  2  Loud   open\n").arg(note));
    // A missing key would give the default true and so fail against false. The comparison after
    // enabling uses the default false for the same reason.
    QCOMPARE(dawnly({QStringLiteral("check"), QStringLiteral("--json")})
                 .json()[QLatin1String("dawnlyEnabled")]
                 .toBool(true),
             false);

    // Changes the settings that the child processes read. Without synchronize() the new value
    // might not be written out yet when the next dawnly starts.
    tq::userDefaults().setEnableDawnly(true);
    tq::userDefaults().synchronize();
    const Result enabled =
        dawnly({QStringLiteral("check"), QStringLiteral("--at"), QStringLiteral("2026-12-14 10:00")});
    const Result json = dawnly({QStringLiteral("check"), QStringLiteral("--json")});
    const Result addedEnabled =
        dawnly({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Third"))});
    // Put back before the first comparison, because a failing QCOMPARE leaves the function at once
    // and later tests would then run with Dawnly enabled.
    tq::userDefaults().removeValue(DawnlyDefaults::EnableDawnlyKey);
    tq::userDefaults().synchronize();
    QCOMPARE(enabled.out,
             QStringLiteral("At 2026-12-14 10:00:\n  1  Quiet  open hidden\n  2  Loud   open\n"));
    QCOMPARE(json.json()[QLatin1String("dawnlyEnabled")].toBool(false), true);
    QCOMPARE(addedEnabled.status, 0);
    // Once Dawnly is enabled, add has nothing to point out and standard error stays empty.
    QVERIFY2(addedEnabled.err.isEmpty(), qPrintable(addedEnabled.err));
}

// The text says what the JSON says of an item: where its file is and what it is.
void tst_TQCommandLine::itemShowsPathAndKind() {
    // The recorder entry is an application; the plain text file below is there for the kind that
    // is not fixed in this test.
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));
    const QString notes = apps() + QStringLiteral("/notes.txt");
    QVERIFY(TQTestFiles::writeFile(notes, "plain text\n"));
    QCOMPARE(dawnly({QStringLiteral("add"), hello, notes}).status, 0);

    const Result item = dawnly({QStringLiteral("item"), QStringLiteral("Hello")});
    QCOMPARE(item.status, 0);
    QCOMPARE(item.out,
             QStringLiteral("  1  Hello  shown\n     path: %1\n     kind: application\n").arg(hello));
    const QJsonObject json =
        dawnly({QStringLiteral("item"), QStringLiteral("Hello"), QStringLiteral("--json")}).json().toObject();
    QCOMPARE(json[QLatin1String("path")].toString(), hello);
    QCOMPARE(json[QLatin1String("kind")].toString(), QStringLiteral("application"));
    // A file that no program opens is of unknown kind, as the JSON names it too.
    const QStringList other =
        dawnly({QStringLiteral("item"), QStringLiteral("2")}).out.split(QLatin1Char('\n'));
    QCOMPARE(other.value(2),
             QStringLiteral("     kind: %1")
                 .arg(dawnly({QStringLiteral("item"), QStringLiteral("2"), QStringLiteral("--json")})
                          .json()[QLatin1String("kind")]
                          .toString()));
}

// Compares the report of a run with the records of the programs it opened: three items are
// reported, two of them are started.
void tst_TQCommandLine::runOpensItemsAndReportsEach() {
    const QString first = TQEngineTestFiles::recorderEntry(QStringLiteral("First"));
    const QString second = TQEngineTestFiles::recorderEntry(QStringLiteral("Second"));
    const QString off = TQEngineTestFiles::recorderEntry(QStringLiteral("Off"));
    QCOMPARE(dawnly({QStringLiteral("add"), first, second}).status, 0);
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--disabled"), off}).status, 0);

    const Result result = dawnly({QStringLiteral("run")});
    QCOMPARE(result.status, 0);
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Names are padded to the longest one: First has five letters and Second six, so First is
    // followed by one space more.
    QCOMPARE(lines.at(0), QStringLiteral("  1  First   started"));
    QCOMPARE(lines.at(1), QStringLiteral("  2  Second  started"));
    QCOMPARE(lines.at(2), QStringLiteral("  3  Off     skipped: disabled"));
    // The run reports a start without waiting for the program to write its record, so the records
    // are counted again and again for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 2, 10000);
    QStringList started;
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(TQEngineTestFiles::records()))
        started.append(record.arguments.value(1));
    // The programs run side by side and may write their records in any order, hence the sorting.
    started.sort();
    QCOMPARE(started, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
}

// One item that cannot be opened makes the whole run end with status 1, but the items after it are
// still opened.
void tst_TQCommandLine::runFailsWhenAnItemFails() {
    // The desktop entry itself exists, so add accepts it; it is the program it names that is
    // missing, which shows only when the item is opened.
    const QString broken = TQEngineTestFiles::recorderEntry(QStringLiteral("Broken"), "/nonexistent/program");
    const QString fine = TQEngineTestFiles::recorderEntry(QStringLiteral("Fine"));
    QCOMPARE(dawnly({QStringLiteral("add"), broken, fine}).status, 0);

    const Result result = dawnly({QStringLiteral("run")});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.out.contains(QLatin1String("Broken  failed: Failed opening Broken!")),
             qPrintable(result.out));
    QVERIFY2(result.out.contains(QLatin1String("Fine    started")), qPrintable(result.out));
    // One record, that of Fine, shows that the run went on after Broken had failed.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
}

// init() has removed the store, so the list is empty. That is no error: the status is 0, and the
// JSON still has its items array, with nothing in it.
void tst_TQCommandLine::runWithoutItemsSaysSo() {
    const Result result = dawnly({QStringLiteral("run")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QStringLiteral("No items.\n"));

    const Result json = dawnly({QStringLiteral("run"), QStringLiteral("--json")});
    QCOMPARE(json.status, 0);
    QCOMPARE(json.json()[QLatin1String("items")].toArray().size(), 0);
    QCOMPARE(json.json()[QLatin1String("failed")].toInt(), 0);
}

// A missing file is a skip and not a failure, and the item keeps its place in the report, so the
// position still tells which one it is.
void tst_TQCommandLine::runSaysWhichItemsFileIsGone() {
    const QString gone = TQEngineTestFiles::recorderEntry(QStringLiteral("Gone"));
    const QString ready = TQEngineTestFiles::recorderEntry(QStringLiteral("Ready"));
    QCOMPARE(dawnly({QStringLiteral("add"), gone, ready}).status, 0);
    QFile::remove(gone);

    const QStringList lines =
        dawnly({QStringLiteral("run")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{QStringLiteral("  1  Gone   skipped: file missing"),
                                 QStringLiteral("  2  Ready  started")}));
    // This is a second run. Ready was opened by the first and may or may not have ended by now, so
    // only its position and name are compared, not what became of it.
    const QJsonArray items =
        dawnly({QStringLiteral("run"), QStringLiteral("--json")}).json()[QLatin1String("items")].toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)[QLatin1String("position")].toInt(), 1);
    QCOMPARE(items.at(0)[QLatin1String("reason")].toString(), QStringLiteral("missing"));
    QCOMPARE(items.at(1)[QLatin1String("position")].toInt(), 2);
    QCOMPARE(items.at(1)[QLatin1String("name")].toString(), QStringLiteral("Ready"));
}

// Items can be named by position, by name in any case, and by path, also mixed within one command.
void tst_TQCommandLine::removesByPositionAndName() {
    QStringList paths;
    for (const QString& name :
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
        paths.append(TQEngineTestFiles::recorderEntry(name));
    QCOMPARE(dawnly(QStringList{QStringLiteral("add")} + paths).status, 0);

    // Positions are those of the list before the removal.
    const Result removed =
        dawnly({QStringLiteral("remove"), QStringLiteral("2"), QStringLiteral("d"), QStringLiteral("4")});
    QCOMPARE(removed.status, 0);
    // "2" is B, while "d" and "4" both mean D. D is removed and reported once, and the 4 is not
    // shifted to another item by the removal of B.
    QCOMPARE(removed.out, QStringLiteral("removed: B\nremoved: D\n"));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(dawnly({QStringLiteral("remove"), paths.at(0)}).status, 0);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("C")});
}

// With the store just removed by init(), these two conditions come from dawnly itself. That is why
// other tests can name Alt and Work without creating them.
void tst_TQCommandLine::listsConditions() {
    const Result text = dawnly({QStringLiteral("conditions")});
    QCOMPARE(text.status, 0);
    QCOMPARE(text.out,
             QStringLiteral("Alt (key)\n    Alt not held\nWork (schedule)\n    mon-fri 09:00-17:00\n"));
    const QJsonArray conditions =
        dawnly({QStringLiteral("conditions"), QStringLiteral("--json")}).json().toArray();
    QCOMPARE(conditions.size(), 2);
    QCOMPARE(conditions.at(1)[QLatin1String("type")].toString(), QStringLiteral("schedule"));
    // The text shows the rule as one phrase, the JSON takes it apart into days, from and to.
    const QJsonObject rule = conditions.at(1)[QLatin1String("rules")].toArray().at(0).toObject();
    QCOMPARE(rule[QLatin1String("days")].toString(), QStringLiteral("mon-fri"));
    QCOMPARE(rule[QLatin1String("from")].toString(), QStringLiteral("09:00"));
    QCOMPARE(rule[QLatin1String("to")].toString(), QStringLiteral("17:00"));
    const QJsonObject key = conditions.at(0)[QLatin1String("rules")].toArray().at(0).toObject();
    QCOMPARE(key[QLatin1String("key")].toString(), QStringLiteral("Alt"));
    QCOMPARE(key[QLatin1String("held")].toBool(), false);
}

// Places one entry of each class in the autostart folder, then checks how ignoring and importing
// move entries between the classes.
void tst_TQCommandLine::classifiesAndDecidesSystemEntries() {
    const QString autostart = TQEngineTestFiles::autostartFolder();
    // With Hello in the list, the autostart entry of the same name counts as started by Dawnly and
    // is not offered as new.
    QCOMPARE(
        dawnly({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"))}).status, 0);
    desktopEntry(autostart + QStringLiteral("/dawnly.desktop"), QStringLiteral("Dawnly"));
    desktopEntry(autostart + QStringLiteral("/hello.desktop"), QStringLiteral("Hello"));
    desktopEntry(autostart + QStringLiteral("/newcomer.desktop"), QStringLiteral("Newcomer"));
    desktopEntry(autostart + QStringLiteral("/skipped.desktop"), QStringLiteral("Skipped"));

    // The name is given in lower case and reported as the entry writes it.
    const Result ignored =
        dawnly({QStringLiteral("system"), QStringLiteral("--ignore"), QStringLiteral("skipped")});
    QCOMPARE(ignored.status, 0);
    QCOMPARE(ignored.out, QStringLiteral("ignored: Skipped\n"));
    QCOMPARE(storedNames(true), QStringList{QStringLiteral("Skipped")});

    const QJsonObject report = dawnly({QStringLiteral("system"), QStringLiteral("--json")}).json().toObject();
    QVERIFY(report[QLatin1String("dawnlyRegistered")].toBool());
    // Keyed by file name, so that the order of the entries in the report does not matter.
    QMap<QString, QString> classes;
    for (const QJsonValue& entry : report[QLatin1String("entries")].toArray())
        classes.insert(entry[QLatin1String("file")].toString(), entry[QLatin1String("class")].toString());
    QCOMPARE(classes,
             (QMap<QString, QString>{{QStringLiteral("dawnly.desktop"), QStringLiteral("dawnly")},
                                     {QStringLiteral("hello.desktop"), QStringLiteral("started-by-dawnly")},
                                     {QStringLiteral("newcomer.desktop"), QStringLiteral("new")},
                                     {QStringLiteral("skipped.desktop"), QStringLiteral("ignored")}}));
    // The class column is as wide as its longest word here, started-by-dawnly, which explains the
    // gap after "new".
    QVERIFY(dawnly({QStringLiteral("system")})
                .out.contains(QLatin1String("new                Newcomer  newcomer.desktop")));

    // An entry already ignored cannot be imported by name; the message gives its present class.
    // This is refused as bad input, with status 2.
    const Result notNew =
        dawnly({QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Skipped")});
    QCOMPARE(notNew.status, 2);
    QVERIFY2(notNew.err.contains(QLatin1String("\"Skipped\" is not a new entry: ignored.")),
             qPrintable(notNew.err));

    // Of the four entries just one is still new. The own entry of Dawnly, the one already in the
    // list and the ignored one must all be left out.
    const Result imported = dawnly({QStringLiteral("system"), QStringLiteral("--all")});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, QStringLiteral("imported: Newcomer\n"));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Hello"), QStringLiteral("Newcomer")}));
    // The import has made Newcomer an item, so a second pass finds nothing new and says so,
    // instead of adding it again.
    QCOMPARE(dawnly({QStringLiteral("system"), QStringLiteral("--all")}).out,
             QStringLiteral("No new entries.\n"));
}

// This process holds the writer lock itself and so plays the other Dawnly process; the executable
// has to notice the lock from outside.
void tst_TQCommandLine::refusesChangesWhileAnotherProcessWrites() {
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));
    QCOMPARE(dawnly({QStringLiteral("add"), hello}).status, 0);
    TQWriterLock lock(supportFolder());
    QVERIFY(lock.tryLock());

    const QString other = TQEngineTestFiles::recorderEntry(QStringLiteral("Other"));
    const Result refused = dawnly({QStringLiteral("add"), other});
    // Status 1, not 2: the command line is correct, but it cannot be carried out at present. The
    // message names the holder of the lock by process id, here that of the test.
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("Another Dawnly process (%1) is changing your items.")
                                      .arg(QCoreApplication::applicationPid())),
             qPrintable(refused.err));
    QCOMPARE(dawnly({QStringLiteral("remove"), QStringLiteral("1")}).status, 1);
    // Reading does not need the lock, so the list can still be shown while another process writes.
    QCOMPARE(dawnly({QStringLiteral("list")}).status, 0);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Hello")});

    // The same add that was refused must succeed now, which shows that the lock was the only
    // obstacle.
    lock.unlock();
    QCOMPARE(dawnly({QStringLiteral("add"), other}).status, 0);
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Hello"), QStringLiteral("Other")}));
}

// Runs the same command at two logging levels and expects a difference on standard error alone.
void tst_TQCommandLine::logsToStandardErrorAtTheSettingsLevel() {
    const Result quiet = dawnly({QStringLiteral("list")});
    QCOMPARE(quiet.status, 0);
    QVERIFY2(quiet.err.isEmpty(), qPrintable(quiet.err));

    tq::userDefaults().setCommonLoggingLevel(TQLogLevel::Debug);
    // Writes the level out before the next dawnly starts, as that process reads the settings for
    // itself.
    tq::userDefaults().synchronize();
    const Result verbose = dawnly({QStringLiteral("list")});
    // Set back before anything is compared, so that a failure below does not leave later tests
    // with debug output on standard error.
    tq::userDefaults().setCommonLoggingLevel(TQLogLevel::Normal);
    tq::userDefaults().synchronize();
    QCOMPARE(verbose.status, 0);
    QVERIFY2(verbose.err.contains(QLatin1String("Initializing managed object context...\n")),
             qPrintable(verbose.err));
    // Log lines must not mix with the result: the output is the same at both levels.
    QCOMPARE(verbose.out, quiet.out);
}

void tst_TQCommandLine::answersHelpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    // The version is a string literal set by the build, joined here with the text around it.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << "dawnly " DAWNLY_VERSION "\n";
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << "Commands:";
    // The leading line break ties the text to the start of a line, so that a mention of help
    // elsewhere does not count.
    QTest::newRow("help is a listed command")
        << QStringList{QStringLiteral("help")} << "\n  help        Describes a command\n";
    QTest::newRow("help --help") << QStringList{QStringLiteral("help"), QStringLiteral("--help")}
                                 << "Usage: dawnly help [COMMAND]\n";
    QTest::newRow("help names the login start")
        << QStringList{QStringLiteral("--help")} << "\n  --login     ";
    QTest::newRow("help for a command")
        << QStringList{QStringLiteral("help"), QStringLiteral("add")} << "--condition <name>";
    QTest::newRow("add --help") << QStringList{QStringLiteral("add"), QStringLiteral("--help")} << "--hidden";
    QTest::newRow("check -h") << QStringList{QStringLiteral("check"), QStringLiteral("-h")}
                              << "--at <moment>";
    QTest::newRow("system --help") << QStringList{QStringLiteral("system"), QStringLiteral("--help")}
                                   << "--import";
    QTest::newRow("list --help") << QStringList{QStringLiteral("list"), QStringLiteral("--help")} << "--json";
}

// Looks for a part of the text only, so that help can be reworded around it without breaking the
// rows.
void tst_TQCommandLine::answersHelpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    const Result result = dawnly(arguments);
    QCOMPARE(result.status, 0);
    QVERIFY2(result.out.contains(text), qPrintable(result.out));
    // Help opens nothing: no store is made.
    QVERIFY(!QFile::exists(supportFolder() + QStringLiteral("/Dawnly.data")));
}

// An executable in apps(): a script with `body`, or else a copy of the recorder.
QString tst_TQCommandLine::executable(const QString& name, const QByteArray& body) {
    const QString path = apps() + u'/' + name;
    // The name may hold a folder, as "copy/script-copy" does; that folder has to exist before the
    // file can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool written = body.isEmpty() ? QFile::copy(TQLaunchRecord::recorderPath(), path)
                                        : TQTestFiles::writeFile(path, body);
    // The owner's right to execute has to be set here, as a file just written with a script does
    // not have it by itself.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An empty path tells the caller that the file could not be made.
    return written ? path : QString();
}

// Looks every 10 milliseconds, at most 2000 times, so for about 20 seconds. If no record appears,
// value(0) gives a default one, which is why callers check the pid before they use it.
TQLaunchRecord tst_TQCommandLine::waitForOneRecord() {
    for (int i = 0; i < 2000 && TQLaunchRecord::readAll(TQEngineTestFiles::records()).isEmpty(); ++i)
        QTest::qWait(10);
    return TQLaunchRecord::readAll(TQEngineTestFiles::records()).value(0);
}

// Every program started runs in a session of its own: ending the sessions ends them and their children.
void tst_TQCommandLine::endStartedPrograms() {
    // Without this, programs opened by later tests would inherit the variable as well.
    qunsetenv("DAWNLY_RECORD_SLEEP");
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(TQEngineTestFiles::records())) {
        // A negative number makes kill() reach a whole process group: session 4321 becomes -4321.
        // The values 0 and 1 must be kept out, since 0 would mean the test's own group and -1
        // every process it may signal.
        if (record.sessionId > 1)
            ::kill(static_cast<pid_t>(-record.sessionId), SIGKILL);
    }
}

// The opened program outlives the run and must not keep the run's output open.
void tst_TQCommandLine::runEndsWhileOpenedProgramsGoOn() {
    // Acts on every way out of the function, also when a comparison fails, so that no sleeping
    // program is left behind.
    const auto end = qScopeGuard(&endStartedPrograms);
    QCOMPARE(dawnly({QStringLiteral("add"), executable(QStringLiteral("sleeper"))}).status, 0);
    qputenv("DAWNLY_RECORD_SLEEP", "300");
    // The reader of the output sees its end once the run has ended, not once the program has.
    QProcess pipeline;
    // The first word after the script becomes $0, here the path of dawnly. cat ends only when
    // every holder of the pipe's writing end has closed it; a program that had inherited the
    // output would keep cat waiting.
    pipeline.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" run | cat"),
                                               QStringLiteral(DAWNLY_EXECUTABLE)});
    QVERIFY(pipeline.waitForFinished(120000));
    QCOMPARE(pipeline.exitCode(), 0);
    // The exit code above is that of cat, the last command of the pipe, so what the run itself did
    // is read from its output.
    QVERIFY2(pipeline.readAllStandardOutput().contains("sleeper  started"), "the run reported the item");
    const TQLaunchRecord record = waitForOneRecord();
    QVERIFY(record.pid > 0);
    // Signal 0 is not delivered; the call only tells whether the process is still there.
    QCOMPARE(::kill(static_cast<pid_t>(record.pid), 0), 0);
}

// Interrupts a job after its run has opened a program, and expects the job to end while the
// program stays.
void tst_TQCommandLine::interruptingTheRunLeavesOpenedProgramsAlone() {
    const auto end = qScopeGuard(&endStartedPrograms);
    QCOMPARE(dawnly({QStringLiteral("add"), executable(QStringLiteral("sleeper"))}).status, 0);
    qputenv("DAWNLY_RECORD_SLEEP", "300");
    // The run and what follows it in a process group of their own, as a shell's job is.
    QProcess job;
    // setsid starts a new session and with it a new process group, whose number is the process id
    // that job knows. The sleep after the run keeps the job alive, so there is still something to
    // interrupt once the run has ended.
    job.start(QStringLiteral("setsid"),
              {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
               QStringLiteral("\"$0\" run && exec sleep 300"), QStringLiteral(DAWNLY_EXECUTABLE)});
    QVERIFY(job.waitForStarted());
    // The interrupt may come only after the program has really started, or there would be nothing
    // whose survival could be checked.
    const TQLaunchRecord record = waitForOneRecord();
    QVERIFY(record.pid > 0);
    // Ctrl-C in the job's terminal.
    QCOMPARE(::kill(static_cast<pid_t>(-job.processId()), SIGINT), 0);
    QVERIFY(job.waitForFinished(60000));
    // The job was ended by a signal. Had the interrupt not reached it, the sleep of 300 seconds
    // would have outlasted the 60 seconds waited above.
    QCOMPARE(job.exitStatus(), QProcess::CrashExit);
    QCOMPARE(::kill(static_cast<pid_t>(record.pid), 0), 0);
}

// Two kinds of script have to be recognised as running: one that has replaced itself with another
// program, and one whose shell waits for a child.
void tst_TQCommandLine::secondRunSkipsRunningScripts() {
    const auto end = qScopeGuard(&endStartedPrograms);
    const QByteArray recorder = QFile::encodeName(TQLaunchRecord::recorderPath());
    const QByteArray script = "#!/bin/sh\n'" + recorder + "' child\n";
    // With exec the shell becomes the recorder, so the process left running is no longer one that
    // runs the script. The other script keeps its shell, with the recorder below it.
    const QString wrapper =
        executable(QStringLiteral("wrapper"), "#!/bin/sh\nexec '" + recorder + "' wrapped\n");
    const QString plain = executable(QStringLiteral("script"), script);
    QCOMPARE(dawnly({QStringLiteral("add"), wrapper, plain}).status, 0);
    qputenv("DAWNLY_RECORD_SLEEP", "300");
    QCOMPARE(dawnly({QStringLiteral("run")}).status, 0);
    // Both programs must be up before the second run asks what is running; otherwise it could open
    // one of them again.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 2, 20000);

    // The same script at another path is another item.
    QCOMPARE(dawnly({QStringLiteral("add"), executable(QStringLiteral("copy/script-copy"), script)}).status,
             0);
    const Result second = dawnly({QStringLiteral("run")});
    QCOMPARE(second.status, 0);
    // simplified() turns line breaks and padding into single spaces, so the words and their order
    // are compared and the column widths are not.
    QCOMPARE(second.out.simplified(), QStringLiteral("1 wrapper skipped: already running 2 script skipped: "
                                                     "already running 3 script-copy started"));
    // Two records come from the first run and one from the copy opened by the second.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 3, 20000);
}

// Makes a main() with a QCoreApplication, so that waiting and processes work without a display.
QTEST_GUILESS_MAIN(tst_TQCommandLine)
#include "tst_TQCommandLine.moc"
