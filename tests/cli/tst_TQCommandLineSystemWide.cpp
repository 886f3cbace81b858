// SPDX-License-Identifier: GPL-3.0-or-later
// The system-wide autostart entries ($XDG_CONFIG_DIRS/autostart) as `dawnly system` lists them, taken
// over and handed back by the real executable, with dex and systemd's generator as the session's readers.

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "support/TQAutostartReaders.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "support/TQUserManagerStandIn.h"

using namespace TQCommandLineRunner;

namespace {

QString userFolder() {
    return TQEngineTestFiles::autostartFolder();
}

// Takes the first folder of the colon-separated list: "/a:/b" gives "/a/autostart". The test
// writes its system entries there.
QString systemFolder() {
    return qEnvironmentVariable("XDG_CONFIG_DIRS").section(QLatin1Char(':'), 0, 0) +
           QStringLiteral("/autostart");
}

// The lower-case name becomes the recorder's argument, so a record tells which entry was started:
// "Plain" runs the recorder with "plain". `extra` is appended as it stands and has to bring its
// own line ends.
QByteArray entry(const QByteArray& name, const QByteArray& extra = {}) {
    return "[Desktop Entry]\nType=Application\nName=" + name +
           "\nExec=" + QFile::encodeName(TQLaunchRecord::recorderPath()) + ' ' + name.toLower() + '\n' +
           extra;
}

// Runs the executable anew on each call, so the answer reflects the folders and the store at that
// moment.
QJsonObject systemJson() {
    return dawnly({QStringLiteral("system"), QStringLiteral("--json")}).json().toObject();
}

// Looks an entry up by its file name, not its Name. Without a match the empty object reads as
// empty strings and false, so callers should compare a field that cannot be empty, as
// listsEachEntryInItsGroup does with the path.
QJsonObject systemWideEntry(const QString& file) {
    for (const QJsonValue& value : systemJson().value(QLatin1String("systemWide")).toArray()) {
        if (value[QLatin1String("file")].toString() == file)
            return value.toObject();
    }
    return {};
}

// The user's folder without Dawnly's own entry, which any run may write.
QByteArray userListing() {
    // A listing that ends in a line break gains an empty last line through the split. That does no
    // harm as long as both sides of a comparison come from this function.
    QByteArray listing;
    for (const QByteArray& line : folderListing(userFolder()).split('\n')) {
        if (!line.startsWith("dawnly.desktop:"))
            listing += line + '\n';
    }
    return listing;
}

// Joins the records into one flat list without the first argument of each. A program started twice
// therefore shows up twice, and comparing with a one-element list also rules out a second start.
QStringList recordedArguments() {
    QStringList arguments;
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(TQEngineTestFiles::records()))
        arguments += record.arguments.mid(1);
    return arguments;
}

} // namespace

// The system folder is filled once and must stay as it is, while the user's folder, the store and
// the records are set up anew for each method and data row. Commands may thus change the user's
// side freely, and the tests prove the system side untouched by comparing listings.
class tst_TQCommandLineSystemWide : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listsEachEntryInItsGroup_data();
    void listsEachEntryInItsGroup();
    void refusesToTakeOver_data();
    void refusesToTakeOver();
    void takesOverAndHandsBack();
    void readersStartWhatTheReportSays();
    void flagsProgramsStartedTwice();

private:
    // The system folder as initTestCase left it, the reference for each later check that a command
    // did not write there.
    QByteArray m_systemListing;
};

void tst_TQCommandLineSystemWide::initTestCase() {
    // Points at a socket path in the test's own folder, so that processes with this environment do
    // not reach the machine's system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + TQTestFiles::root() +
                                                         QStringLiteral("/no-system-bus")));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQEngineTestFiles::records()));
    // The value goes whole into OnlyShowIn below, so the cases need it to be a single desktop name
    // other than KDE: with KDE, limited.desktop would belong to this desktop and own.desktop would
    // no longer differ from it.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const QList<std::pair<QString, QByteArray>> system{
        {QStringLiteral("plain.desktop"), entry("Plain")},
        {QStringLiteral("limited.desktop"), entry("Limited", "OnlyShowIn=KDE;\n")},
        {QStringLiteral("restarted.desktop"), entry("Restarted", "X-GNOME-AutoRestart=true\n")},
        {QStringLiteral("phase.desktop"), entry("Phase", "X-GNOME-Autostart-Phase=Initialization\n")},
        {QStringLiteral("kdephase.desktop"), entry("KDE phase", "X-KDE-autostart-phase=1\n")},
        {QStringLiteral("own.desktop"), entry("Own", "OnlyShowIn=" + desktop.toUtf8() + ";\n")},
        {QStringLiteral("shared.desktop"), entry("Shared", "OnlyShowIn=KDE;" + desktop.toUtf8() + ";\n")},
        {QStringLiteral("off.desktop"), entry("Off")},
        {QStringLiteral("replaced.desktop"), entry("Replaced")},
    };
    for (const auto& [name, content] : system)
        QVERIFY(TQTestFiles::writeFile(systemFolder() + QLatin1Char('/') + name, content));
    // Taken after the last write; a listing made earlier would lack entries and fail the later
    // comparisons.
    m_systemListing = folderListing(systemFolder());
}

// Leaves the same start for each row: an empty store, no records and exactly two user entries.
// Tests that add files or take an entry over need no cleaning up of their own.
void tst_TQCommandLineSystemWide::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(userFolder()).removeRecursively();
    QDir(TQEngineTestFiles::records()).removeRecursively();
    QDir().mkpath(TQEngineTestFiles::records());
    // The user's own overrides: one turns the system entry off, one puts another program in its place.
    QVERIFY(
        TQTestFiles::writeFile(userFolder() + QStringLiteral("/off.desktop"), entry("Off", "Hidden=true\n")));
    // The file name ties it to the system entry, not the Name: "Mine" in replaced.desktop stands
    // in for the system's "Replaced".
    QVERIFY(TQTestFiles::writeFile(userFolder() + QStringLiteral("/replaced.desktop"), entry("Mine")));
}

// An empty reason also means that no explaining text is expected. Of these rows only the two in
// the group "session" can be taken over.
void tst_TQCommandLineSystemWide::listsEachEntryInItsGroup_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("canTakeOver");
    QTest::newRow("plain") << "plain.desktop"
                           << "session"
                           << "" << true;
    QTest::newRow("another desktop's") << "limited.desktop"
                                       << "not-started"
                                       << "only-show-in" << false;
    QTest::newRow("restarted by the desktop") << "restarted.desktop"
                                              << "desktop"
                                              << "X-GNOME-AutoRestart" << false;
    QTest::newRow("a start phase") << "phase.desktop"
                                   << "desktop"
                                   << "X-GNOME-Autostart-Phase" << false;
    QTest::newRow("a KDE start phase") << "kdephase.desktop"
                                       << "desktop"
                                       << "X-KDE-autostart-phase" << false;
    // Compare with the shared.desktop row: naming this desktop alone makes an entry part of the
    // desktop, while naming KDE beside it leaves an ordinary session entry that can be taken over.
    QTest::newRow("only this desktop") << "own.desktop"
                                       << "desktop"
                                       << "OnlyShowIn" << false;
    QTest::newRow("this desktop among others") << "shared.desktop"
                                               << "session"
                                               << "" << true;
    QTest::newRow("turned off by the user") << "off.desktop"
                                            << "overridden"
                                            << "hidden-by-user" << false;
    QTest::newRow("replaced by the user") << "replaced.desktop"
                                          << "overridden"
                                          << "replaced-by-user" << false;
}

void tst_TQCommandLineSystemWide::listsEachEntryInItsGroup() {
    QFETCH(QString, file);
    QFETCH(QString, group);
    QFETCH(QString, reason);
    QFETCH(bool, canTakeOver);
    const QJsonObject found = systemWideEntry(file);
    // Checked first because it also proves the entry was found; with an empty object the later
    // checks for an empty reason or a false canTakeOver could pass by accident.
    QCOMPARE(found.value(QLatin1String("path")).toString(), systemFolder() + QLatin1Char('/') + file);
    QCOMPARE(found.value(QLatin1String("class")).toString(), group);
    QCOMPARE(found.value(QLatin1String("reason")).toString(), reason);
    QCOMPARE(found.value(QLatin1String("canTakeOver")).toBool(), canTakeOver);
    // The readable text is present exactly when there is a reason, so a plain session entry must
    // lack the field and not carry an empty one.
    QCOMPARE(found.contains(QLatin1String("reasonText")), !reason.isEmpty());
    // The user's list holds only the user's own entries.
    const QJsonArray user = systemJson().value(QLatin1String("entries")).toArray();
    // Compares paths, since off.desktop and replaced.desktop exist in both folders under the same
    // file name.
    QVERIFY(std::none_of(user.begin(), user.end(), [](const QJsonValue& value) {
        return value[QLatin1String("path")].toString().startsWith(systemFolder());
    }));
}

// The rows name an entry by its Name ("Restarted", "Limited") or by its file ("own.desktop"), so
// both ways of addressing one are covered.
void tst_TQCommandLineSystemWide::refusesToTakeOver_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a desktop part") << "Restarted"
                                    << "part of the desktop (X-GNOME-AutoRestart)";
    QTest::newRow("only this desktop") << "own.desktop"
                                       << "part of the desktop: only this desktop starts it";
    QTest::newRow("another desktop's") << "Limited"
                                       << "the session does not start it";
}

void tst_TQCommandLineSystemWide::refusesToTakeOver() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QByteArray before = userListing();
    const Result refused = dawnly({QStringLiteral("system"), QStringLiteral("--import"), name});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("cannot be taken over")) && refused.err.contains(message),
             qPrintable(refused.err));
    // A refusal must come before any writing: the user's folder, the system folder and the store
    // are each compared with their state before the command.
    QCOMPARE(userListing(), before);
    QCOMPARE(folderListing(systemFolder()), m_systemListing);
    QCOMPARE(storedNames(), QStringList());
}

void tst_TQCommandLineSystemWide::takesOverAndHandsBack() {
    const QByteArray before = userListing();
    const Result taken =
        dawnly({QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Plain")});
    QCOMPARE(taken.status, 0);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Plain")});
    // Exactly one file more, in the user's folder only: the system entry with Hidden and Dawnly's mark.
    const QString override = userFolder() + QStringLiteral("/plain.desktop");
    const QByteArray written = TQTestFiles::readFile(override);
    // The listing is sorted by name, so plain.desktop belongs between off.desktop and
    // replaced.desktop, which is where the insertion puts it. insert changes its object, hence the
    // copy of `before`, which is needed unchanged after the release.
    QCOMPARE(userListing(), QByteArray(before).insert(before.indexOf("replaced.desktop:"),
                                                      "plain.desktop:" + written + '\n'));
    QVERIFY2(written.contains("\nHidden=true") && written.contains("\nX-Dawnly-TakenOver=true") &&
                 written.contains("Name=Plain"),
             written.constData());
    QCOMPARE(folderListing(systemFolder()), m_systemListing);
    // The override hides the system entry just as the user's off.desktop does, yet that one is
    // reported as overridden and this one as started-by-dawnly, with the path of the user file
    // that does it.
    const QJsonObject listed = systemWideEntry(QStringLiteral("plain.desktop"));
    QCOMPARE(listed.value(QLatin1String("class")).toString(), QStringLiteral("started-by-dawnly"));
    QCOMPARE(listed.value(QLatin1String("userEntry")).toString(), override);
    // Dawnly starts the system file itself.
    QCOMPARE(dawnly({QStringLiteral("run")}).status, 0);
    // The started program writes its record in its own time, possibly after the run has ended, so
    // the list is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(), QStringList{QStringLiteral("plain")}, 10000);

    const Result released = dawnly({QStringLiteral("release"), QStringLiteral("Plain")});
    QCOMPARE(released.status, 0);
    // Handing back removes the override completely: the listing equals the one from before the
    // take-over, with the two entries of init still in it.
    QCOMPARE(userListing(), before);
    QCOMPARE(folderListing(systemFolder()), m_systemListing);
    QCOMPARE(systemWideEntry(QStringLiteral("plain.desktop")).value(QLatin1String("class")).toString(),
             QStringLiteral("session"));
}

// Whatever Dawnly's report says the session starts, the session's readers start, before and after a
// take-over; what it says Dawnly starts, they leave alone.
void tst_TQCommandLineSystemWide::readersStartWhatTheReportSays() {
    // Takes over shared.desktop and leaves plain.desktop alone, so the report holds an entry the
    // session starts beside one that Dawnly starts.
    QCOMPARE(dawnly({QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Shared")}).status,
             0);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString dexLog;
    const std::optional<QStringList> dex = TQAutostartReaders::dexStarts(environment, &dexLog);
    QStringList files;
    // The generator is asked about these file names, so the list comes from the same report that
    // the loop below checks.
    for (const QJsonValue& value : systemJson().value(QLatin1String("systemWide")).toArray())
        files.append(value[QLatin1String("file")].toString());
    QString generatorLog;
    const std::optional<QStringList> generator = TQAutostartReaders::generatorStarts(
        environment, TQTestFiles::root() + QStringLiteral("/units"), files, &generatorLog);
    // Both readers are needed for the comparison; with either result missing the whole case is
    // skipped, not passed.
    if (!dex || !generator)
        QSKIP("dex or systemd's autostart generator is not installed (scripts/setup --tests installs them)");
    for (const QJsonValue& value : systemJson().value(QLatin1String("systemWide")).toArray()) {
        const QString group = value[QLatin1String("class")].toString();
        const QString file = value[QLatin1String("file")].toString();
        // The desktop's parts are the desktop's own to start, in its phases: a generic reader may or may
        // not, and Dawnly never does.
        if (group == QLatin1String("desktop"))
            continue;
        const bool sessionStarts = group == QLatin1String("session");
        // dex reports full paths, which tells a system file from a user file of the same name.
        // plain.desktop must be there; limited.desktop, off.desktop and the system's
        // replaced.desktop must not.
        QVERIFY2(dex->contains(value[QLatin1String("path")].toString()) == sessionStarts,
                 qPrintable(file + QLatin1Char(' ') + group + QLatin1Char('\n') + dexLog));
        // A user entry replacing the system one is started in its place, by both.
        const bool userStarts =
            value[QLatin1String("reason")].toString() == QLatin1String("replaced-by-user");
        // The generator's answer has file names alone and cannot say which folder a file came
        // from. replaced.desktop is therefore expected here although the system file is not
        // started, because the user's file has the same name.
        QVERIFY2(generator->contains(file) == (sessionStarts || userStarts),
                 qPrintable(file + QLatin1Char(' ') + group + QLatin1Char('\n') + generatorLog));
        // The user's path is expected for replaced.desktop and for no other: off.desktop is
        // hidden, and shared.desktop has an override that Dawnly wrote with Hidden.
        QCOMPARE(dex->contains(userFolder() + QLatin1Char('/') + file), userStarts);
    }
    // The loop proves only that report and readers agree. If the take-over had no effect and both
    // still called shared.desktop a session entry, it would pass; this line would not.
    QVERIFY(!dex->contains(systemFolder() + QStringLiteral("/shared.desktop")));
}

// One program, four starters: Dawnly's item, the system's entry, a user entry and an enabled user unit;
// what the session or the user manager does not start is no second start.
void tst_TQCommandLineSystemWide::flagsProgramsStartedTwice() {
    // The report names the program by its resolved path, so links are resolved here before the two
    // are compared.
    const QString recorder = QFileInfo(TQLaunchRecord::recorderPath()).canonicalFilePath();
    QVERIFY(TQTestFiles::writeFile(userFolder() + QStringLiteral("/again.desktop"), entry("Again")));
    QVERIFY(TQTestFiles::writeFile(userFolder() + QStringLiteral("/later.desktop"),
                                   entry("Later", "Hidden=true\n")));
    QCOMPARE(dawnly({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Tray"))}).status,
             0);
    // Has to live to the end of the method, because both the JSON and the text report further down
    // ask for the units.
    TQUserManagerStandIn manager;
    // Each text holds a unit's name, its state and its command. Both units run the same program,
    // so the state alone decides whether one counts as a starter.
    QVERIFY(manager.start({QStringLiteral("tray.service=enabled=") + recorder + QStringLiteral(" --tray"),
                           QStringLiteral("old.service=disabled=") + recorder}));

    const QJsonArray programs = systemJson().value(QLatin1String("startedTwice")).toArray();
    // All starters run the recorder with different arguments, such as "again", "plain" and
    // "--tray". One group shows that the program's path decides and the arguments do not.
    QCOMPARE(programs.size(), 1);
    QCOMPARE(programs.at(0)[QLatin1String("program")].toString(), recorder);
    QStringList starters;
    // Joins kind and name into one text, such as "entry again.desktop", because an item, an entry
    // and a unit could share a name.
    for (const QJsonValue& starter : programs.at(0)[QLatin1String("starters")].toArray())
        starters.append(starter[QLatin1String("kind")].toString() + QLatin1Char(' ') +
                        starter[QLatin1String("name")].toString());
    // Looks for each expected starter and does not compare the whole list: shared.desktop, for
    // one, is named neither here nor among the unexpected ones.
    for (const QString& expected :
         {QStringLiteral("item Tray"), QStringLiteral("entry again.desktop"),
          QStringLiteral("entry plain.desktop"), QStringLiteral("entry replaced.desktop"),
          QStringLiteral("unit tray.service")})
        QVERIFY2(starters.contains(expected),
                 qPrintable(expected + QLatin1Char('\n') + starters.join(QLatin1Char('\n'))));
    // Each is out for its own reason: later.desktop is hidden in the user's folder, off.desktop is
    // turned off by the user's file, limited.desktop belongs to another desktop and old.service is
    // disabled.
    for (const QString& unexpected :
         {QStringLiteral("entry later.desktop"), QStringLiteral("entry off.desktop"),
          QStringLiteral("entry limited.desktop"), QStringLiteral("unit old.service")})
        QVERIFY2(!starters.contains(unexpected), qPrintable(unexpected));

    const Result text = dawnly({QStringLiteral("system")});
    // The text has Dawnly's own item directly after the program's path; for the unit only its
    // presence is checked, not its place.
    QVERIFY2(text.out.contains(QStringLiteral("Started more than once at login:\n") + recorder +
                               QStringLiteral(": Dawnly's item Tray, ")) &&
                 text.out.contains(QStringLiteral("systemd user unit tray.service")),
             qPrintable(text.out));
}

QTEST_GUILESS_MAIN(tst_TQCommandLineSystemWide)
#include "tst_TQCommandLineSystemWide.moc"
