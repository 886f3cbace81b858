// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/desktopentry/TQDesktopEntryCache.h"

// Runs the desktop workspace against real files, a real MIME database and real processes. The
// tables for names, icons and kinds write their files through the fixture helper and put them to
// one shared workspace. The last two tests launch a recorder program, wait for the record it
// leaves, and compare the workspace's view of running applications with processes they start and
// kill themselves. The environment set in initTestCase has to be in place before the first
// question, since it decides the language and the default application.
class tst_TQDesktopWorkspace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installMakesItTheWorkspace();
    void displayName_data();
    void displayName();
    void iconName_data();
    void iconName();
    void kindString();
    void itemKind_data();
    void itemKind();
    void opensItemsAndSeesThemRunning();
    void runPreparedAheadSeesWhatChangedSince();

private:
    // Shared by the tests that do not depend on a fresh state; the test of a run prepared ahead
    // makes its own.
    TQDesktopWorkspace m_workspace;
};

namespace {

QString fixture(const QString& name, const QByteArray& content, bool executable = false) {
    const QString path = TQTestFiles::root() + QStringLiteral("/files/") + name;
    // Qt Test's checks end a test by returning from a void function, which a helper with a result
    // cannot do, so a failed write stops the program.
    if (!TQTestFiles::writeFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    // The written file is not relied on to be executable, so the bit is added only for the cases
    // that need it.
    if (executable)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

void tst_TQDesktopWorkspace::initTestCase() {
    // GLib and Qt read these once: German names, the system's MIME database, and one text editor that is
    // the default for plain text in the test's own data folder.
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "C.UTF-8");
    const QString data = TQTestFiles::root() + QStringLiteral("/apps-data");
    // The editor must look like a usable application, so its Exec names a program that exists and
    // its MimeType claims plain text.
    QVERIFY(TQTestFiles::writeFile(data + QStringLiteral("/applications/dawnly-test-editor.desktop"),
                                   "[Desktop Entry]\nType=Application\nName=Editor\nExec=true %f\n"
                                   "MimeType=text/plain;\n"));
    // The list of defaults is looked up in the configuration folder, apart from the data folder
    // that holds the editor's entry.
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"),
                                   "[Default Applications]\ntext/plain=dawnly-test-editor.desktop\n"));
    // The test's folder comes first, and /usr/share stays in the list because the system's MIME
    // database is found there.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data) + ":/usr/share");
}

void tst_TQDesktopWorkspace::installMakesItTheWorkspace() {
    TQDesktopWorkspace::install();
    QVERIFY(dynamic_cast<TQDesktopWorkspace*>(tq::workspace().get()));
    // Restoring the defaults must bring back this workspace, so install has to change what counts
    // as the default and not just the current object.
    tq::serviceProvider()->restoreDefaultServices();
    QVERIFY(dynamic_cast<TQDesktopWorkspace*>(tq::workspace().get()));
}

void tst_TQDesktopWorkspace::displayName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // LANGUAGE was set to de, so the German name wins over the plain one.
    QTest::newRow("localised") << fixture(QStringLiteral("clock.desktop"),
                                          "[Desktop Entry]\nName=Clock\nName[de]=Uhr\nExec=x\n")
                               << QStringLiteral("Uhr");
    QTest::newRow("unlocalised") << fixture(QStringLiteral("mail.desktop"), "[Desktop Entry]\nName=Mail\n")
                                 << QStringLiteral("Mail");
    // Without a Name the file's own name is shown, suffix included; the same happens below when
    // the content cannot be parsed.
    QTest::newRow("entry without name")
        << fixture(QStringLiteral("nameless.desktop"), "[Desktop Entry]\nExec=x\n")
        << QStringLiteral("nameless.desktop");
    QTest::newRow("not a key file") << fixture(QStringLiteral("junk.desktop"), "\x01\x02junk")
                                    << QStringLiteral("junk.desktop");
    // The content is that of a desktop entry, but the file's name is not, so the Name inside must
    // be ignored.
    QTest::newRow("other file") << fixture(QStringLiteral("notes.txt"), "[Desktop Entry]\nName=Nope\n")
                                << QStringLiteral("notes.txt");
}

void tst_TQDesktopWorkspace::displayName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(m_workspace.displayNameAtPath(path), name);
}

void tst_TQDesktopWorkspace::iconName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("icon");
    // The entry has neither Type nor Exec and could not be launched, yet its icon is still used.
    QTest::newRow("entry icon") << fixture(QStringLiteral("iconic.desktop"),
                                           "[Desktop Entry]\nIcon=accessories-clock\n")
                                << QStringLiteral("accessories-clock");
    // Other files take their icon from their type: text/plain becomes text-plain.
    QTest::newRow("text file") << fixture(QStringLiteral("readme.txt"), "hello\n")
                               << QStringLiteral("text-plain");
}

void tst_TQDesktopWorkspace::iconName() {
    QFETCH(QString, path);
    QFETCH(QString, icon);
    QCOMPARE(m_workspace.iconNameForFile(path), icon);
}

void tst_TQDesktopWorkspace::kindString() {
    const QString kind = m_workspace.kindStringForPath(fixture(QStringLiteral("kind.txt"), "hello\n"));
    QVERIFY(!kind.isEmpty());
    // The wording depends on the language and the MIME database, so it is only required to be
    // there and to differ between a text file and a PNG.
    QVERIFY2(kind != m_workspace.kindStringForPath(fixture(QStringLiteral("kind.png"), "\x89PNG\r\n\x1a\n")),
             qPrintable(kind));
}

void tst_TQDesktopWorkspace::itemKind_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    // Kinds travel through the table as plain integers, so the enum need not be known to Qt's type
    // system.
    const int application = int(TQWorkspace::ItemKind::Application);
    const int document = int(TQWorkspace::ItemKind::Document);
    const int unknown = int(TQWorkspace::ItemKind::Unknown);
    QTest::newRow("application entry")
        << fixture(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=x\n")
        << application;
    // A desktop entry is text, so the text editor opens one that is no application.
    QTest::newRow("link entry") << fixture(QStringLiteral("link.desktop"),
                                           "[Desktop Entry]\nType=Link\nURL=x\n")
                                << document;
    // It is the execute bit, set by the last argument, that is meant to make this script an
    // application and not a text document.
    QTest::newRow("executable") << fixture(QStringLiteral("run.sh"), "#!/bin/sh\n", true) << application;
    QTest::newRow("document with a default application")
        << fixture(QStringLiteral("doc.txt"), "text\n") << document;
    // Neither the suffix nor the bytes belong to a type with a default application, so there is
    // nothing to open the file with.
    QTest::newRow("file nothing opens")
        << fixture(QStringLiteral("blob.dawnlytestunknown"), "\x01\x02\x03\x04") << unknown;
    // This path is never created; a missing item is unknown and not an error.
    QTest::newRow("missing") << TQTestFiles::root() + QStringLiteral("/no-such-file") << unknown;
}

void tst_TQDesktopWorkspace::itemKind() {
    QFETCH(QString, path);
    QFETCH(int, kind);
    QCOMPARE(int(m_workspace.itemKindAtPath(path)), kind);
}

void tst_TQDesktopWorkspace::opensItemsAndSeesThemRunning() {
    const QString records = TQTestFiles::root() + QStringLiteral("/records");
    QVERIFY(QDir().mkpath(records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records));
    // The recorder has to be alive still when the running check comes, long after its record was
    // written; the test kills it afterwards.
    qputenv("DAWNLY_RECORD_SLEEP", "30");
    const QString entry = fixture(QStringLiteral("recorder.desktop"),
                                  "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" +
                                      QFile::encodeName(TQLaunchRecord::recorderPath()) + " --flag\n");
    // Asked before the launch, so that finding the entry later can only be due to openItem.
    QVERIFY(!m_workspace.runningApplicationPaths().contains(entry));

    // A run asks for the item's kind, then opens it: the entry is parsed once for both.
    const qint64 parsesBefore = TQDesktopEntryCache::shared().parseCount();
    QCOMPARE(int(m_workspace.itemKindAtPath(entry)), int(TQWorkspace::ItemKind::Application));
    const TQLaunchResult result = m_workspace.openItem(entry, 0x00000001);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(TQDesktopEntryCache::shared().parseCount() - parsesBefore, qint64(1));
    // openItem does not wait for the program to write its record, hence the polling.
    QTRY_COMPARE(TQLaunchRecord::readAll(records).size(), 1);
    const TQLaunchRecord record = TQLaunchRecord::readAll(records).first();
    // The first recorded argument is the program itself and is left out of the comparison.
    QCOMPARE(record.arguments.mid(1), QStringList{QStringLiteral("--flag")});
    // The running application is reported under the path of its desktop entry, not under that of
    // the program it runs.
    QVERIFY(m_workspace.runningApplicationPaths().contains(entry));
    ::kill(pid_t(record.pid), SIGKILL);

    // Opening an item that does not exist has to fail with both a status and a message, so a
    // caller has something to show.
    const TQLaunchResult missing = m_workspace.openItem(entry + QStringLiteral(".gone"), 0x00000001);
    QVERIFY(!missing.ok);
    QVERIFY(missing.status != 0);
    QVERIFY(!missing.message.isEmpty());
}

// The processes a run's first question sees are those of the moment it asks, however early the run was
// prepared: a program opened since is running, one that ended since is not.
void tst_TQDesktopWorkspace::runPreparedAheadSeesWhatChangedSince() {
    // A folder of its own keeps the records of the test before out of the counts below.
    const QString records = TQTestFiles::root() + QStringLiteral("/records-prepared");
    QVERIFY(QDir().mkpath(records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records));
    qputenv("DAWNLY_RECORD_SLEEP", "30");
    const auto entry = [](const char* name) {
        return fixture(QString::fromLatin1(name) + QStringLiteral(".desktop"),
                       "[Desktop Entry]\nType=Application\nName=" + QByteArray(name) +
                           "\nExec=" + QFile::encodeName(TQLaunchRecord::recorderPath()) + "\n");
    };
    const QString before = entry("before");
    const QString after = entry("after");
    // A fresh workspace, so nothing learned in an earlier test can answer the questions below.
    TQDesktopWorkspace workspace;
    QVERIFY(workspace.openItem(before, 0x00000001).ok);
    QTRY_COMPARE(TQLaunchRecord::readAll(records).size(), 1);
    // The process number is taken while there is only one record; with two, the first need not be
    // this one.
    const qint64 beforePid = TQLaunchRecord::readAll(records).first().pid;

    // Called between the two launches on purpose: at this moment the first program runs and the
    // second does not, the reverse of what must be reported later.
    workspace.prepareForRun();
    QVERIFY(workspace.openItem(after, 0x00000001).ok);
    QTRY_COMPARE(TQLaunchRecord::readAll(records).size(), 2);
    ::kill(pid_t(beforePid), SIGKILL);
    // A killed process keeps its /proc folder until its parent has collected it, so the test waits
    // for the folder to go before asking.
    QTRY_VERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(beforePid)));

    // The questions are asked between begin and end, and it is from this call on that the view of
    // the processes has to be current.
    workspace.beginRunningChecks();
    QVERIFY(workspace.isApplicationRunning(after));
    QVERIFY(!workspace.isApplicationRunning(before));
    workspace.endRunningChecks();
    // The second recorder is still running at this point and would outlive the test if it were not
    // ended here.
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(records))
        ::kill(pid_t(record.pid), SIGKILL);
}

QTEST_GUILESS_MAIN(tst_TQDesktopWorkspace)
#include "tst_TQDesktopWorkspace.moc"
