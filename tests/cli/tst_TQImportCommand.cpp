// SPDX-License-Identifier: GPL-3.0-or-later
// A whole setup carried by `dawnly export` and `dawnly import`, run as the real executable against the
// test's private home: the document matches its published schema, a fresh home importing it answers every
// question as the first did, a second import changes nothing, and a document that is not a whole setup of
// this version is refused with its reason, the store and autostart folder untouched.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"

using namespace TQCommandLineRunner;

namespace {

// Both the wiping of the home and the refusal test ask for the folder here, so they look at the
// same place.
QString autostart() {
    return TQEngineTestFiles::autostartFolder();
}

// An empty name gives the folder itself, which is how initTestCase creates it. The tests write a
// setup here, wipe the home and then import it, so this folder must lie outside what wipeHome
// removes.
QString documentPath(const QString& name) {
    return TQTestFiles::root() + QStringLiteral("/documents/") + name;
}

// The answers a setup gives: the items, the conditions, the ignored items and the run at several moments.
QStringList answers() {
    // Seven texts in a fixed order: three listings, then four checks. Tests rely on the item list
    // being at index 0. Only the standard output is kept, so a command that fails shows up as a
    // differing text.
    QStringList result;
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("list"), QStringLiteral("--json")},
          QStringList{QStringLiteral("conditions"), QStringLiteral("--json")},
          QStringList{QStringLiteral("list"), QStringLiteral("--ignored"), QStringLiteral("--json")}})
        result.append(dawnly(arguments).out);
    // The moments are chosen around the schedule made in buildSetup. 4 January 2027 is a Monday,
    // so 08:30 lies within mon 08:00-09:00 and 12:00 outside it; the 9th is a Saturday, with 19:00
    // within 18:00-23:59; the 10th is a Sunday, asked at the very end of its window.
    for (const char* moment :
         {"2027-01-04 08:30", "2027-01-04 12:00", "2027-01-09 19:00", "2027-01-10 23:59"})
        result.append(dawnly({QStringLiteral("check"), QStringLiteral("--at"), QLatin1String(moment)}).out);
    return result;
}

// Whether `document` passes the schema in docs/, as Debian's JSON schema checker reads it; its complaint
// otherwise.
QString schemaComplaint(const QByteArray& document) {
    // The checker gets its own file, so a check does not overwrite the document a test is about to
    // import.
    const QString file = documentPath(QStringLiteral("checked.json"));
    if (!TQTestFiles::writeFile(file, document))
        return QStringLiteral("cannot write");
    QProcess python;
    // With -c, sys.argv[1] is the schema and sys.argv[2] the document. The schema itself is
    // checked first, so a malformed schema is reported as a complaint too. Any Python exception,
    // including one from parsing broken JSON, ends the process with a nonzero status and its trace
    // on standard error.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys, jsonschema\n"
                                 "schema = json.load(open(sys.argv[1]))\n"
                                 "jsonschema.Draft7Validator.check_schema(schema)\n"
                                 "jsonschema.validate(json.load(open(sys.argv[2])), schema)\n"),
                  QStringLiteral(DAWNLY_SOURCE_DIR "/docs/setup-format.schema.json"), file});
    // This also returns false when the interpreter could not be started, so a machine without it
    // gives a complaint rather than a pass.
    if (!python.waitForFinished(60000))
        return QStringLiteral("python3 did not finish");
    // An empty text means the document passed; callers test for just that.
    return python.exitCode() == 0 ? QString() : QString::fromUtf8(python.readAllStandardError()).trimmed();
}

} // namespace

// The object keeps no state of its own: what passes from one command to the next lies on disk in
// the test home. Qt Test calls initTestCase once and init before every test function and every
// data row, so each starts from a wiped home. The round trips build a setup, export it, wipe the
// home and import the file; the refusal test compares snapshots taken before and after each
// import.
class tst_TQImportCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void freshHomeAnswersTheSame();
    void mergeAddsWhatIsMissing();
    void refusesAndChangesNothing_data();
    void refusesAndChangesNothing();

private:
    void buildSetup();
    void wipeHome();
    QByteArray exported();
};

void tst_TQImportCommand::initTestCase() {
    // Set before the first command runs, since child processes inherit this environment by
    // default. The address leads into the test root instead of to the machine's own system bus, so
    // the answers do not depend on the computer running the test.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + TQTestFiles::root() +
                                                         QStringLiteral("/no-system-bus")));
    // The same folder is read back with TQLaunchRecord::readAll, so both sides must name it
    // through records().
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQEngineTestFiles::records()));
    QVERIFY(QDir().mkpath(documentPath(QString())));
}

void tst_TQImportCommand::init() {
    wipeHome();
    // The apps folder is cleared here and not in wipeHome, because wipeHome also runs between an
    // export and an import, where the folder has to outlast the change of home.
    QDir(TQTestFiles::root() + QStringLiteral("/apps")).removeRecursively();
    QDir().mkpath(TQEngineTestFiles::records());
}

// Makes the home a fresh one by removing the support folder, the autostart folder and the settings
// file. Results are ignored because any of them may not exist yet. XDG_CONFIG_HOME must be set, as
// the settings path is built directly on it.
void tst_TQImportCommand::wipeHome() {
    QDir(supportFolder()).removeRecursively();
    QDir(autostart()).removeRecursively();
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Dawnly/Dawnly.conf"));
}

// A failed export gives a warning and whatever was printed, so it is the caller's comparison that
// fails the test, with the reason already in the log.
QByteArray tst_TQImportCommand::exported() {
    const Result result = dawnly({QStringLiteral("export")});
    if (result.status != 0)
        qWarning("export failed: %s", qPrintable(result.err));
    return result.out.toUtf8();
}

// Items with every setting, one whose file is gone, conditions of every kind, an ignored item and a
// setting that is not the factory's.
void tst_TQImportCommand::buildSetup() {
    const QString mail = TQEngineTestFiles::recorderEntry(QStringLiteral("Mail"));
    const QString chat = TQEngineTestFiles::recorderEntry(QStringLiteral("Chat"));
    const QString gone = TQEngineTestFiles::recorderEntry(QStringLiteral("Gone"));
    const QString skipped = TQEngineTestFiles::recorderEntry(QStringLiteral("Skipped"));
    // Mail is given this folder as its working directory below, and a process cannot be started in
    // a folder that does not exist.
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/projects")));
    QCOMPARE(dawnly({QStringLiteral("add"), mail, chat, gone, skipped}).status, 0);
    // The file goes after the add, so the store holds an item whose file is missing; the round
    // trip later looks for "missing": true.
    QVERIFY(QFile::remove(gone));
    // Of the four entries added, this leaves three items and one ignored item, the counts the
    // import is held to.
    QCOMPARE(dawnly({QStringLiteral("ignore"), QStringLiteral("Skipped")}).status, 0);
    // Two windows in one condition, so both the number of rules and their days and times have to
    // survive the export.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Weekend"),
                     QStringLiteral("--schedule"), QStringLiteral("sat-sun"), QStringLiteral("18:00"),
                     QStringLiteral("23:59"), QStringLiteral("--schedule"), QStringLiteral("mon"),
                     QStringLiteral("08:00"), QStringLiteral("09:00")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Home Wi-Fi"),
                     QStringLiteral("--network"), QStringLiteral("Home"), QStringLiteral("--network"),
                     QStringLiteral("Cottage")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Battery"),
                     QStringLiteral("--power"), QStringLiteral("battery")})
                 .status,
             0);
    // The arguments are full of characters that quoting could spoil. In the C++ literal, \n is a
    // real line break and \\$ is a backslash before a dollar. Read back at launch, the text must
    // give --tray, "two words", a and b with a line break between them, 50% and a literal $HOME.
    // The value of A1 looks like shell substitution and must stay plain text.
    const Result shaped =
        dawnly({QStringLiteral("item"),         QStringLiteral("Mail"),
                QStringLiteral("--args"),       QStringLiteral("--tray 'two words' \"a\nb\" 50%% \\$HOME"),
                QStringLiteral("--env"),        QStringLiteral("GDK_BACKEND=x11"),
                QStringLiteral("--env"),        QStringLiteral("A1=$(no) `shell`"),
                QStringLiteral("--workdir"),    QStringLiteral("~/projects"),
                QStringLiteral("--mode"),       QStringLiteral("hidden"),
                QStringLiteral("--condition"),  QStringLiteral("Weekend"),
                QStringLiteral("--condition"),  QStringLiteral("Home Wi-Fi"),
                QStringLiteral("--delay"),      QStringLiteral("4"),
                QStringLiteral("--wait"),       QStringLiteral("tray"),
                QStringLiteral("--wait-limit"), QStringLiteral("12")});
    QVERIFY2(shaped.status == 0, qPrintable(shaped.err));
    // Chat was added second; moving it to 1 puts it ahead of Mail. The order Chat, Mail, Gone
    // therefore differs from the order of adding, and later checks depend on it.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("Chat"), QStringLiteral("--move-to"),
                     QStringLiteral("1"), QStringLiteral("--condition"), QStringLiteral("Battery"),
                     QStringLiteral("--mode"), QStringLiteral("disabled")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("delete"), QStringLiteral("Work")}).status,
             0);
}

void tst_TQImportCommand::freshHomeAnswersTheSame() {
    buildSetup();
    // QVERIFY and QCOMPARE return only from the function they stand in, so a failure inside
    // buildSetup comes back here and has to be asked for, or the test would go on with half a
    // setup.
    if (QTest::currentTestFailed())
        return;
    const QByteArray document = exported();
    // The quotes are part of the search: the folder must be written with its tilde, not expanded
    // to this home's full path.
    QVERIFY(document.contains("\"~/projects\""));
    QVERIFY2(schemaComplaint(document).isEmpty(), qPrintable(schemaComplaint(document)));
    const QString file = documentPath(QStringLiteral("setup.json"));
    // Writing to a file and printing must give the same bytes.
    QCOMPARE(dawnly({QStringLiteral("export"), file}).status, 0);
    QCOMPARE(TQTestFiles::readFile(file), document);
    // Taken while the first home is still whole, since the wipe below destroys what it describes.
    const QStringList before = answers();
    QVERIFY2(before.at(0).contains(QLatin1String("\"missing\": true")), qPrintable(before.at(0)));

    wipeHome();
    // Shows that the wipe took effect; otherwise leftovers of the first home could make the
    // answers agree without any import.
    QVERIFY(!answers().at(0).contains(QLatin1String("Mail")));
    const Result imported = dawnly({QStringLiteral("import"), QStringLiteral("--replace"), file});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    // Mail, Chat and Gone. Skipped is ignored and is not counted among the items.
    QVERIFY2(imported.out.contains(QLatin1String("items: 3 added")), qPrintable(imported.out));
    const QStringList after = answers();
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    QCOMPARE(exported(), document);

    // The same file again changes nothing, not even the store's bytes.
    const QByteArray store = storeBytes();
    const Result again =
        dawnly({QStringLiteral("import"), QStringLiteral("--replace"), file, QStringLiteral("--json")});
    QCOMPARE(again.status, 0);
    // The default of -1 keeps an absent or non-numeric field from passing as zero.
    QCOMPARE(again.json()[QLatin1String("items")][QLatin1String("changed")].toInt(-1), 0);
    QCOMPARE(again.json()[QLatin1String("conditions")][QLatin1String("added")].toInt(-1), 0);
    QCOMPARE(storeBytes(), store);

    // The imported item starts exactly as the exported one did.
    QCOMPARE(dawnly({QStringLiteral("item"), QStringLiteral("Mail"), QStringLiteral("--open")}).status, 0);
    // The launched program writes its record from its own process, possibly after the command has
    // returned, so the test polls for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(TQEngineTestFiles::records()).size(), 1, 10000);
    const TQLaunchRecord record = TQLaunchRecord::readAll(TQEngineTestFiles::records()).at(0);
    // The first recorded entry is left out. "Mail" is not part of the --args text, and the
    // configured arguments must follow it, with %% reduced to % and \$ to $.
    QCOMPARE(record.arguments.mid(1),
             (QStringList{QStringLiteral("Mail"), QStringLiteral("--tray"), QStringLiteral("two words"),
                          QStringLiteral("a\nb"), QStringLiteral("50%"), QStringLiteral("$HOME")}));
    QCOMPARE(record.workingDirectory, QDir::homePath() + QStringLiteral("/projects"));
    // The optional tells a variable that is not set from one that is empty.
    QCOMPARE(record.variable(QStringLiteral("A1")), std::optional<QString>(QStringLiteral("$(no) `shell`")));

    // Replacing with less takes away what the file does not have.
    QJsonObject smaller = QJsonDocument::fromJson(document).object();
    // The first item is Chat, because buildSetup moved it there, so Chat is the one name expected
    // afterwards.
    smaller.insert(QStringLiteral("items"),
                   QJsonArray{smaller.value(QStringLiteral("items")).toArray().at(0)});
    smaller.insert(QStringLiteral("ignored"), QJsonArray());
    QVERIFY(TQTestFiles::writeFile(file, QJsonDocument(smaller).toJson()));
    QCOMPARE(dawnly({QStringLiteral("import"), QStringLiteral("--replace"), file}).status, 0);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Chat")});
    QCOMPARE(storedNames(true), QStringList());
}

// Imports into a home that already has an item and a condition of its own. Without a mode the
// import must merge: the home's item stays first, and the missing ones follow in the document's
// order.
void tst_TQImportCommand::mergeAddsWhatIsMissing() {
    buildSetup();
    if (QTest::currentTestFailed())
        return;
    const QString file = documentPath(QStringLiteral("merge.json"));
    QCOMPARE(dawnly({QStringLiteral("export"), file}).status, 0);
    wipeHome();
    const QString own = TQEngineTestFiles::recorderEntry(QStringLiteral("Own"));
    QCOMPARE(dawnly({QStringLiteral("add"), own}).status, 0);
    // Shares its name with the exported condition but asks for mains instead of battery, so the
    // test can tell whose rule survived.
    QCOMPARE(dawnly({QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Battery"),
                     QStringLiteral("--power"), QStringLiteral("mains")})
                 .status,
             0);
    QCOMPARE(dawnly({QStringLiteral("import"), file}).status, 0);
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Own"), QStringLiteral("Chat"),
                                         QStringLiteral("Mail"), QStringLiteral("Gone")}));
    QCOMPARE(storedNames(true), QStringList{QStringLiteral("Skipped")});
    // The home's own condition of that name keeps its rule.
    const QJsonArray conditions =
        dawnly({QStringLiteral("conditions"), QStringLiteral("--json")}).json().toArray();
    for (const QJsonValue& condition : conditions) {
        if (condition[QLatin1String("name")].toString() == QLatin1String("Battery"))
            QCOMPARE(condition[QLatin1String("rules")].toArray().at(0)[QLatin1String("power")].toString(),
                     QStringLiteral("mains"));
    }
    const QByteArray store = storeBytes();
    // The first import gave no mode and this one names --merge; with nothing missing any more, the
    // store's bytes must stay as they are.
    QCOMPARE(dawnly({QStringLiteral("import"), QStringLiteral("--merge"), file}).status, 0);
    QCOMPARE(storeBytes(), store);
}

// Each row is a document, a part of the complaint expected, and whether the schema must refuse it
// as well. False means the schema is not asked, not that it accepts the document.
void tst_TQImportCommand::refusesAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("schemaRefuses");

    const QByteArray item = R"({"path": "~/apps/x.desktop", "name": "X"})";
    // Items are raw JSON placed between the brackets; `more` follows the closing bracket and so
    // must bring its own leading comma. The stated return type makes the concatenation a real
    // QByteArray even where Qt's string builder is switched on.
    const auto setup = [](const QByteArray& items, const QByteArray& more = {}) -> QByteArray {
        return R"({"format": "dawnly-setup", "version": 1, "items": [)" + items + "]" + more + "}";
    };
    QTest::newRow("damaged") << QByteArray("{\"format\": \"dawnly-setup\", \"version\": 1, \"items\": [}")
                             << "is no JSON document" << true;
    // Forty bytes end right after the comma behind "version": 1, so the object is never closed.
    QTest::newRow("truncated") << setup(item).left(40) << "is no JSON document" << true;
    QTest::newRow("another format") << QByteArray(R"({"format": "notes", "version": 1})")
                                    << "is no Dawnly setup" << true;
    // There is no items field either, yet the complaint must be about the version.
    QTest::newRow("future version") << QByteArray(R"({"format": "dawnly-setup", "version": 2})")
                                    << "written by a newer Dawnly (format version 2)" << true;
    QTest::newRow("huge") << setup(item, ", \"padding\": \"" + QByteArray(5 * 1024 * 1024, 'x') + "\"")
                          << "larger than 4 MiB" << false;
    // About 200 kB, well below the size limit, so it is the depth that has to be noticed.
    QTest::newRow("deeply nested") << setup(item,
                                            ", \"x\": " + QByteArray(100000, '[') + QByteArray(100000, ']'))
                                   << "nests deeper" << false;
    // The first .. leads back to the home, the second to its parent and the third one higher,
    // although the path starts with a tilde.
    QTest::newRow("climbing path") << setup(R"({"path": "~/apps/../../../etc/x.desktop"})")
                                   << "climbs out of its folder" << true;
    QTest::newRow("relative path") << setup(R"({"path": "apps/x.desktop"})") << "neither a full path" << true;
    QTest::newRow("control character in a name")
        << setup(R"({"path": "~/apps/x.desktop", "name": "X\u001b[2J"})") << "control characters" << true;
    QTest::newRow("control character in a folder")
        << setup(R"({"path": "~/apps/x.desktop", "workingFolder": "/tmp/a\nb"})") << "control characters"
        << true;
    QTest::newRow("bad variable name")
        << setup(R"({"path": "~/apps/x.desktop", "environment": {"A-B": "1"}})") << "the variable \"A-B\""
        << true;
    QTest::newRow("argument not text") << setup(R"({"path": "~/apps/x.desktop", "arguments": [1]})")
                                       << "\"arguments\" must hold texts" << true;
    // One past the upper end of the range.
    QTest::newRow("delay out of range") << setup(R"({"path": "~/apps/x.desktop", "delay": 601})")
                                        << "\"delay\" must be a whole number from 0 to 600" << true;
    // Too large even for a 64-bit integer, so the range has to be judged before the number is
    // converted to one.
    QTest::newRow("delay beyond any number") << setup(R"({"path": "~/apps/x.desktop", "delay": 1.1e45})")
                                             << "\"delay\" must be a whole number from 0 to 600" << true;
    // Within the range, so it is the fraction alone that must be refused.
    QTest::newRow("delay not whole") << setup(R"({"path": "~/apps/x.desktop", "delay": 2.5})")
                                     << "\"delay\" must be a whole number from 0 to 600" << true;
    // The name is well formed; it is wrong only because the document defines no such condition.
    QTest::newRow("unknown condition")
        << setup(R"({"path": "~/apps/x.desktop", "conditions": ["Nowhere"]})")
        << "names the condition \"Nowhere\", which the setup does not have" << false;
    QTest::newRow("item twice") << setup(item + ", " + item) << "given twice" << false;
    // Each time is valid by itself; only their order is wrong.
    QTest::newRow("schedule ending before it starts")
        << setup({}, R"(, "conditions": [{"name": "Odd", "type": "schedule",
                        "rules": [{"days": "mon", "from": "18:00", "to": "08:00"}]}])")
        << "ends before it starts" << false;
}

void tst_TQImportCommand::refusesAndChangesNothing() {
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    QFETCH(bool, schemaRefuses);
    // Gives the home something to lose, so an import that cleared or rewrote the store would be
    // noticed.
    QCOMPARE(dawnly({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Kept"))}).status,
             0);
    const QByteArray store = storeBytes();
    const QByteArray folder = folderListing(autostart());
    const QString file = documentPath(QStringLiteral("hostile.json"));
    QVERIFY(TQTestFiles::writeFile(file, document));
    if (schemaRefuses)
        QVERIFY(!schemaComplaint(document).isEmpty());

    // Nothing is restored between the two modes, so both are compared with the same snapshot.
    for (const QString& mode : {QStringLiteral("--replace"), QStringLiteral("--merge")}) {
        const Result result = dawnly({QStringLiteral("import"), mode, file});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(reason), qPrintable(result.err));
        // This matters most for the row with 5 MiB of padding, where quoting the input would flood
        // the terminal.
        QVERIFY2(result.err.size() < 2000, "the complaint does not repeat the document");
        QCOMPARE(storeBytes(), store);
        QCOMPARE(folderListing(autostart()), folder);
    }
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_TQImportCommand)
#include "tst_TQImportCommand.moc"
