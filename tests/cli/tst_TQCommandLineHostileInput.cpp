// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the application given what a careless or hostile environment holds: unknown
// options, settings that are no file, numbers out of range, a support folder that cannot be written, and
// names that would break the terminal. Each run is the real program under a timeout.

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "support/TQLaunchRecord.h"
#include "support/TQPermissionsEnforced.h"
#include "support/TQTestFiles.h"
#include "system/TQWriterLock.h"

using namespace TQCommandLineRunner;

namespace {

// A run that has not ended by then hangs.
constexpr int HangMilliseconds = 20000;

QString settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Dawnly/Dawnly.conf");
}

QString apps() {
    return TQTestFiles::root() + QStringLiteral("/apps");
}

Result run(const QStringList& arguments, bool permissionsEnforced = false) {
    return dawnly(arguments, Options{QString(), HangMilliseconds, permissionsEnforced});
}

int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

mode_t fileType(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// An executable script named `name`, which ends at once when it is opened.
QString script(const QString& name) {
    const QString path = apps() + QLatin1Char('/') + name;
    TQTestFiles::writeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Names that would fake a second line, move the cursor and clear the screen.
const QString LineBreakName = QStringLiteral("real\n  2  sudo  shown");
const QString TabName = QStringLiteral("tab\there");
const QString EscapeName = QStringLiteral("esc\x1b[2Jclear");

QStringList outputLines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class tst_TQCommandLineHostileInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void goesOnWithoutUnreadableSettings_data();
    void goesOnWithoutUnreadableSettings();
    void applicationTakesQtOptionsAndMakesPrivateFolders();
    void readOnlySupportFolderReadsButNeverWrites_data();
    void readOnlySupportFolderReadsButNeverWrites();
    void namesAreShownEscapedAndKeptExactInJson();
    void systemShowsEntryFilesEscaped();
    void messagesShowNamesEscaped();
    void applicationHoldingTheLockOutOfReachNamesARemedy();

private:
    QString m_store;
};

void tst_TQCommandLineHostileInput::initTestCase() {
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
    m_store = supportFolder() + QStringLiteral("/Dawnly.data");
}

void tst_TQCommandLineHostileInput::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(TQEngineTestFiles::autostartFolder()).removeRecursively();
    QDir(apps()).removeRecursively();
    QDir().mkpath(apps());
    QDir().mkpath(TQEngineTestFiles::records());
}

void tst_TQCommandLineHostileInput::cleanup() {
    ::chmod(QFile::encodeName(supportFolder()).constData(), 0700);
    const QString settings = settingsFile();
    if (QFileInfo(settings).isDir())
        QDir(settings).removeRecursively();
    else
        QFile::remove(settings);
    QFile::remove(settings + QStringLiteral(".pipe"));
}

void tst_TQCommandLineHostileInput::goesOnWithoutUnreadableSettings_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo"
                                << "it is a named pipe, not a file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::newRow("link to an endless device") << "zero"
                                               << "it is a device, not a file";
    QTest::newRow("link to a named pipe") << "link to fifo"
                                          << "it is a named pipe, not a file";
}

// A command reads nothing from such a file and waits for nothing: it works with the factory settings, says
// so once, and leaves the file as it found it.
void tst_TQCommandLineHostileInput::goesOnWithoutUnreadableSettings() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString settings = settingsFile();
    QVERIFY(TQTestFiles::makeNoFile(settings, kind));
    const mode_t type = fileType(settings);
    QVERIFY(type != 0 && type != S_IFREG);
    const QString hello = TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"));

    const QString notice = QStringLiteral("Not reading the settings file %1: %2; using the factory settings.")
                               .arg(settings, reason);
    const Result added = run({QStringLiteral("add"), hello});
    QCOMPARE(added.status, 0);
    QCOMPARE(added.out, QStringLiteral("added: Hello\n"));
    QCOMPARE(added.err.count(notice), 1);
    const Result listed = run({QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(listed.status, 0);
    QCOMPARE(names(listed.json()), QStringList{QStringLiteral("Hello")});
    QVERIFY2(listed.err.contains(notice), qPrintable(listed.err));
    // The factory settings leave Dawnly disabled, and a check says so.
    const Result checked = run({QStringLiteral("check"), QStringLiteral("--json")});
    QCOMPARE(checked.status, 0);
    QCOMPARE(checked.json()[QLatin1String("dawnlyEnabled")].toBool(true), false);
    QCOMPARE(fileType(settings), type);
}

// Qt's own options reach Qt and start the application, which neither waits for a settings file that is a
// named pipe nor makes its folders readable for others.
void tst_TQCommandLineHostileInput::applicationTakesQtOptionsAndMakesPrivateFolders() {
    const QString settings = settingsFile();
    QVERIFY(TQTestFiles::makeNoFile(settings, QStringLiteral("fifo")));
    QVERIFY(!QFile::exists(supportFolder()));
    ::umask(022);

    QProcess application;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    application.setProcessEnvironment(environment);
    application.start(QStringLiteral(DAWNLY_EXECUTABLE),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                       QStringLiteral("-style=fusion"), QStringLiteral("--qwindowtitle"),
                       QStringLiteral("T")});
    QVERIFY(application.waitForStarted());
    // Started once it holds the writer lock; without a display it may also end by itself after its work.
    QTRY_VERIFY_WITH_TIMEOUT(application.state() == QProcess::NotRunning ||
                                 TQWriterLock::holderProcess(supportFolder()) == application.processId(),
                             HangMilliseconds);
    if (application.state() != QProcess::NotRunning) {
        ::kill(pid_t(application.processId()), SIGTERM);
        QVERIFY(application.waitForFinished(HangMilliseconds));
    }
    const QString err = QString::fromUtf8(application.readAllStandardError());
    QCOMPARE(application.exitStatus(), QProcess::NormalExit);
    QVERIFY2(application.exitCode() == 0, qPrintable(err));
    QVERIFY2(!err.contains(QLatin1String("option")), qPrintable(err));
    QCOMPARE(fileMode(supportFolder()), 0700);
    QCOMPARE(fileMode(supportFolder() + QStringLiteral("/CrashReports")), 0700);
    QCOMPARE(fileType(settings), mode_t(S_IFIFO));
}

void tst_TQCommandLineHostileInput::readOnlySupportFolderReadsButNeverWrites_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("out");
    // A reading leaves the store's log files behind; without them the folder holds the store file alone.
    QTest::addColumn<bool>("logFiles");
    QTest::newRow("list") << QStringList{QStringLiteral("list")} << false << "  1  Hello  shown\n" << false;
    QTest::newRow("list beside log files")
        << QStringList{QStringLiteral("list")} << false << "  1  Hello  shown\n"
        << true;
    QTest::newRow("add beside log files")
        << QStringList{QStringLiteral("add"), QStringLiteral("/bin/true")} << true << "" << true;
    QTest::newRow("check") << QStringList{QStringLiteral("check"), QStringLiteral("--at"),
                                          QStringLiteral("2026-12-14 10:00")}
                           << false << "  1  Hello  open\n"
                           << false;
    QTest::newRow("run") << QStringList{QStringLiteral("run")} << false << "  1  Hello  started\n" << false;
    QTest::newRow("conditions") << QStringList{QStringLiteral("conditions")} << false << "Work (schedule)\n"
                                << false;
    QTest::newRow("system") << QStringList{QStringLiteral("system")} << false << "new.desktop\n" << false;
    QTest::newRow("add") << QStringList{QStringLiteral("add"), QStringLiteral("/bin/true")} << true << ""
                         << false;
    QTest::newRow("remove") << QStringList{QStringLiteral("remove"), QStringLiteral("1")} << true << ""
                            << false;
    QTest::newRow("item") << QStringList{QStringLiteral("item"), QStringLiteral("1"),
                                         QStringLiteral("--mode"), QStringLiteral("hidden")}
                          << true << "" << false;
    QTest::newRow("conditions add") << QStringList{QStringLiteral("conditions"), QStringLiteral("add"),
                                                   QStringLiteral("Late"), QStringLiteral("--key"),
                                                   QStringLiteral("ctrl")}
                                    << true << "" << false;
    QTest::newRow("import") << QStringList{QStringLiteral("system"), QStringLiteral("--all")} << true << ""
                            << false;
    QTest::newRow("enable") << QStringList{QStringLiteral("enable")} << true << "" << false;
}

// The user may make the folder read-only: what reads works as before, what writes says where it cannot
// write, and nothing in the folder or the autostart list changes.
void tst_TQCommandLineHostileInput::readOnlySupportFolderReadsButNeverWrites() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, writes);
    QFETCH(QString, out);
    QFETCH(bool, logFiles);
    QCOMPARE(run({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"))}).status,
             0);
    desktopEntry(TQEngineTestFiles::autostartFolder() + QStringLiteral("/new.desktop"),
                 QStringLiteral("New"));
    if (logFiles)
        QCOMPARE(run({QStringLiteral("list")}).status, 0);
    QCOMPARE(QFile::exists(m_store + QStringLiteral("-wal")), logFiles);
    const QByteArray folderBefore = folderListing(supportFolder());
    const QByteArray autostartBefore = folderListing(TQEngineTestFiles::autostartFolder());
    QCOMPARE(::chmod(QFile::encodeName(supportFolder()).constData(), 0500), 0);

    const Result result = run(arguments, true);
    if (writes) {
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(QStringLiteral("dawnly %1: Cannot write to %2. (Permission denied)")
                                           .arg(arguments.constFirst(), supportFolder())),
                 qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    } else {
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
        QVERIFY2(!result.err.contains(QLatin1String("store")), qPrintable(result.err));
    }
    QCOMPARE(folderListing(supportFolder()), folderBefore);
    QCOMPARE(folderListing(TQEngineTestFiles::autostartFolder()), autostartBefore);
}

// One line per item however its name reads, each control character shown as an escape; the JSON has the
// names exactly.
void tst_TQCommandLineHostileInput::namesAreShownEscapedAndKeptExactInJson() {
    const QStringList paths{script(LineBreakName), script(TabName), script(EscapeName)};
    QCOMPARE(run(QStringList{QStringLiteral("add")} + paths).status, 0);
    const QStringList shown{QStringLiteral("real\\n  2  sudo  shown"), QStringLiteral("tab\\there"),
                            QStringLiteral("esc\\e[2Jclear")};
    const QStringList exact{LineBreakName, TabName, EscapeName};

    const QStringList listed = outputLines(run({QStringLiteral("list")}).out);
    QCOMPARE(listed.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(listed.at(i).startsWith(QStringLiteral("  %1  %2").arg(i + 1).arg(shown.at(i))),
                 qPrintable(listed.at(i)));
    QCOMPARE(names(run({QStringLiteral("list"), QStringLiteral("--json")}).json()), exact);

    const Result ran = run({QStringLiteral("run")});
    QCOMPARE(ran.status, 0);
    const QStringList reported = outputLines(ran.out);
    QCOMPARE(reported.size(), 3);
    // The names' column is as wide as the widest name shown.
    const int width = int(shown.at(0).size());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reported.at(i), QStringLiteral("  %1  %2  started").arg(i + 1).arg(shown.at(i), -width));
    QCOMPARE(names(run({QStringLiteral("run"), QStringLiteral("--json")}).json()[QLatin1String("items")]),
             exact);

    const QStringList item = outputLines(run({QStringLiteral("item"), QStringLiteral("3")}).out);
    QCOMPARE(item.size(), 3);
    QCOMPARE(item.at(1), QStringLiteral("     path: %1/esc\\e[2Jclear").arg(apps()));
    QCOMPARE(run({QStringLiteral("item"), QStringLiteral("3"), QStringLiteral("--json")})
                 .json()[QLatin1String("path")]
                 .toString(),
             paths.at(2));
}

// The autostart folder's file names are outside text too, and so is an invalid entry's reason.
void tst_TQCommandLineHostileInput::systemShowsEntryFilesEscaped() {
    const QString folder = TQEngineTestFiles::autostartFolder();
    const QString lineBreakFile = QStringLiteral("two\nlines.desktop");
    const QString escapeFile = QStringLiteral("esc\x1b[2J.desktop");
    desktopEntry(folder + QLatin1Char('/') + lineBreakFile, QStringLiteral("Two"));
    TQTestFiles::writeFile(folder + QLatin1Char('/') + escapeFile, "[Desktop Entry]\nType=Application\n");

    const Result shown = run({QStringLiteral("system")});
    QCOMPARE(shown.status, 0);
    const QStringList lines = outputLines(shown.out);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Dawnly itself is not in the autostart list."));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("new ")) &&
                 lines.at(1).endsWith(QLatin1String("two\\nlines.desktop")),
             qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(QLatin1String("invalid ")) &&
                 lines.at(2).contains(QLatin1String("esc\\e[2J.desktop  not a valid application entry")),
             qPrintable(lines.at(2)));

    QStringList files;
    for (const QJsonValue& entry :
         run({QStringLiteral("system"), QStringLiteral("--json")}).json()[QLatin1String("entries")].toArray())
        files.append(entry[QLatin1String("file")].toString());
    QCOMPARE(files, (QStringList{lineBreakFile, escapeFile}));
}

// A name the user gives or a file's name in a refusal cannot break the message's one line either.
void tst_TQCommandLineHostileInput::messagesShowNamesEscaped() {
    QCOMPARE(run({QStringLiteral("add"), script(EscapeName)}).status, 0);
    const Result unknown = run({QStringLiteral("remove"), QStringLiteral("no\nbody")});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err, QStringLiteral("dawnly remove: No item is named \"no\\nbody\".\n"
                                         "See \"dawnly remove --help\".\n"));
    const Result twice = run({QStringLiteral("add"), apps() + QLatin1Char('/') + EscapeName});
    QCOMPARE(twice.status, 2);
    QVERIFY2(twice.err.startsWith(
                 QStringLiteral("dawnly add: %1/esc\\e[2Jclear is already in the list.\n").arg(apps())),
             qPrintable(twice.err));
    QVERIFY(!twice.err.contains(QChar(0x1b)));
}

// Without the session bus a command cannot hand its change to the running application, which holds the
// lock as long as it runs: waiting would not help, so the message says what would.
void tst_TQCommandLineHostileInput::applicationHoldingTheLockOutOfReachNamesARemedy() {
    QCOMPARE(run({QStringLiteral("add"), TQEngineTestFiles::recorderEntry(QStringLiteral("Hello"))}).status,
             0);
    const QByteArray before = storeBytes();
    {
        TQWriterLock application(supportFolder(), TQWriterLock::Holder::Application);
        QVERIFY(application.tryLock());
        const Result refused = run({QStringLiteral("remove"), QStringLiteral("1")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(QLatin1String("run the command in Dawnly's desktop session, or quit "
                                                    "Dawnly first")),
                 qPrintable(refused.err));
        QVERIFY2(!refused.err.contains(QLatin1String("try again")), qPrintable(refused.err));
    }
    {
        TQWriterLock command(supportFolder());
        QVERIFY(command.tryLock());
        const Result refused = run({QStringLiteral("remove"), QStringLiteral("1")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(QLatin1String("Nothing was changed; try again in a moment.")),
                 qPrintable(refused.err));
    }
    QCOMPARE(storeBytes(), before);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Hello")});
}

QTEST_GUILESS_MAIN(tst_TQCommandLineHostileInput)
#include "tst_TQCommandLineHostileInput.moc"
