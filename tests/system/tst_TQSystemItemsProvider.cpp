// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <ftw.h>
#include <gio/gdesktopappinfo.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQPermissionsEnforced.h"
#include "support/TQTestFiles.h"
#include "system/TQSystemItemsProvider.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// What a read may make of one file: Absent gives no item and no error, Missing gives an item
// without a path and no error, Present gives an item with its resolved path, and LeftOut gives no
// item but error 5.
enum Outcome { Absent, Missing, Present, LeftOut };

// The final line break matters: test rows append further keys to this text, and they land in the
// same group.
const QByteArray Valid = "[Desktop Entry]\nType=Application\nName=Foo\nExec=true\n";

// Resolves links and dots to an absolute path. With a null buffer realpath allocates the result,
// so it is copied and then freed; a path that cannot be resolved gives an empty array, and free
// accepts the null pointer.
QByteArray realPathOf(const QByteArray& path) {
    char* resolved = ::realpath(path.constData(), nullptr);
    const QByteArray result = resolved ? QByteArray(resolved) : QByteArray();
    std::free(resolved);
    return result;
}

// QDir cannot name files whose names are not UTF-8.
bool removeTree(const QByteArray& path) {
    // FTW_DEPTH visits the contents before their folder, so each folder is empty when remove
    // reaches it. FTW_PHYS does not follow links, so a link goes and its target stays. A failed
    // remove returns non-zero, which ends the walk; 16 limits the descriptors the walk keeps open.
    const int status = ::nftw(
        path.constData(),
        [](const char* entry, const struct stat*, int, struct FTW*) { return ::remove(entry); }, 16,
        FTW_DEPTH | FTW_PHYS);
    // A path that does not exist counts as removed, so callers can clear the folder without
    // testing for it first.
    return status == 0 || errno == ENOENT;
}

// lstat reports on a link itself and not on its target. The mask drops the file type and keeps the
// permission, set-id and sticky bits. Zero means either no permissions or a failed lstat.
mode_t permissionsOf(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// A link to a regular file does not count, which lets tests prove that a link was replaced by a
// real file.
bool isRegularFile(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Runs the provider against a real autostart folder. Qt Test calls initTestCase once, then init
// and cleanup around each test function and each of its data rows, so every row starts with an
// empty folder, an empty log and a counter at zero. A typical test writes files with raw system
// calls, lets the provider read or edit them, then compares the items, the error, the log lines
// and the bytes on disk.
class tst_TQSystemItemsProvider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void openingAnotherListGivesNone();
    void readingEntries_data();
    void readingEntries();
    void readingKeepsByteOrderAndModes();
    void startupDelayIsReadAndGivenBack_data();
    void startupDelayIsReadAndGivenBack();
    void readingAMissingOrBlockedFolderGivesNothing();
    void pathsThatCannotBeMadeAreCollected();

    void addingWritesOneSafeEntry_data();
    void addingWritesOneSafeEntry();
    void addingDesktopEntries();
    void takingBackAHiddenEntryRevivesIt_data();
    void takingBackAHiddenEntryRevivesIt();
    void addingCreatesTheFolder();
    void addingFailsAndChangesNothing_data();
    void addingFailsAndChangesNothing();

    void removingHidesTheEntryAndKeepsEverythingElse();
    void removingALinkReplacesItWithTheTargetsKeys();
    void removingFailsAndChangesNothing_data();
    void removingFailsAndChangesNothing();

    void aKilledWriterNeverLeavesHalfAFile();

    void changesByOthersAreAnnounced_data();
    void changesByOthersAreAnnounced();
    void ownEditsAreNotAnnounced();
    void enablingTwiceInstallsOneWatcher();
    void aFolderCreatedLaterIsWatched();

private:
    // Paths stay byte arrays, because some tests use names that are not valid UTF-8 and would not
    // survive a trip through QString.
    QByteArray entryPath(const QByteArray& name) const { return m_folder + '/' + name; }
    void writeEntry(const QByteArray& name, const QByteArray& content);
    QString outsideFile(const QString& relativePath, const QByteArray& content, bool executable = false);
    // Every file below the test's root except the autostart folder, with size and time.
    QStringList snapshotOutsideFolder() const;
    QStringList snapshotOfFolder() const;
    void countNotifications(TQSystemItemsProvider* provider);

    // Installed once for the whole run and cleared before each test, so an expected log line must
    // come from the test that looks for it.
    std::shared_ptr<TQCapturingLogSink> m_sink;
    QByteArray m_folder;
    // Rows of readingEntries overwrite XDG_CURRENT_DESKTOP; init puts this value back before the
    // next test.
    QByteArray m_defaultDesktop;
    // The registration of countNotifications is tied to this object, which is new for each test
    // and destroyed in cleanup before the next one begins.
    std::unique_ptr<QObject> m_observer;
    // Incremented by the observer's callback. Tests that expect a change wait for it with
    // QTRY_COMPARE, which keeps the event loop running.
    int m_notifications = 0;
};

void tst_TQSystemItemsProvider::initTestCase() {
    // Entries with a Name[de] key are expected under their German name: the clock entry shows as
    // Uhr and the mail entry as Post.
    qputenv("LANGUAGE", "de");
    m_sink = TQCapturingLogSink::install();
    // The tests look for VERBOSE and DEBUG lines as well as errors, so the level has to let them
    // through.
    TQSystemItemsProvider::setLogLevel(TQLogLevel::Debug);
    // XDG_CONFIG_HOME must already point at a disposable directory when the test program starts,
    // because init deletes this autostart folder before each test.
    m_folder = qgetenv("XDG_CONFIG_HOME") + "/autostart";
    m_defaultDesktop = qgetenv("XDG_CURRENT_DESKTOP");
}

// Deletes before creating, because an earlier test may have left entries, links, a FIFO or even a
// regular file where the folder belongs.
void tst_TQSystemItemsProvider::init() {
    removeTree(m_folder);
    QVERIFY(QDir().mkpath(QFile::decodeName(m_folder)));
    qputenv("XDG_CURRENT_DESKTOP", m_defaultDesktop);
    m_sink->clear();
    m_notifications = 0;
    m_observer = std::make_unique<QObject>();
}

// Qt Test runs this after a failed test too. The read-only rows leave the folder at mode 0500, and
// without write permission the next init could not delete its entries. The result of chmod is
// ignored, since a test may have removed the folder.
void tst_TQSystemItemsProvider::cleanup() {
    m_observer.reset();
    ::chmod(m_folder.constData(), 0700);
}

// Goes through open rather than Qt so that any byte sequence can be a name. An existing file is
// truncated and rewritten in place, keeping its inode, which differs from an edit by rename. A
// failed check here ends this helper but not the test that called it.
void tst_TQSystemItemsProvider::writeEntry(const QByteArray& name, const QByteArray& content) {
    QFile file(QString::fromLocal8Bit(entryPath(name)));
    const int fd = ::open(entryPath(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    // One write call has to take the whole content; a short write fails the comparison instead of
    // leaving a truncated fixture behind.
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
}

// Creates a file that an item can point at, away from the autostart folder, and returns its path.
// It returns a value, so the QVERIFY macros, which return nothing, cannot be used; a failed write
// ends the run through qFatal.
QString tst_TQSystemItemsProvider::outsideFile(const QString& relativePath, const QByteArray& content,
                                               bool executable) {
    const QString path = TQTestFiles::root() + QStringLiteral("/outside/") + relativePath;
    if (!TQTestFiles::writeFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    // Gives mode 0604, or 0704 for a program. The execute bit decides what adding the file
    // produces: a program is started directly, anything else is opened through xdg-open.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    (executable ? QFile::ExeOwner : QFile::Permissions()));
    return path;
}

QStringList tst_TQSystemItemsProvider::snapshotOutsideFolder() const {
    QStringList result;
    const QString folder = QFile::decodeName(m_folder);
    // Hidden and System bring in dot files, broken links and special files, so a stray temporary
    // file of any kind shows up in the comparison.
    QDirIterator it(TQTestFiles::root(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash is part of the prefix so that a sibling whose name merely begins with the
        // folder's name is still recorded.
        if (path == folder || path.startsWith(folder + QLatin1Char('/')))
            continue;
        const QFileInfo info = it.fileInfo();
        // Size and time in milliseconds reveal a rewrite without reading the file; a created or
        // deleted file shows as an added or absent line.
        result.append(path + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ') +
                      QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    // QDirIterator promises no order, and two snapshots are compared as plain lists.
    result.sort();
    return result;
}

// Holds names and complete contents, unlike the outside snapshot, because here a changed byte
// matters even if size and time agree. Hex keeps binary content intact in a string. If the folder
// is missing or is a regular file, the list is empty.
QStringList tst_TQSystemItemsProvider::snapshotOfFolder() const {
    QStringList result;
    const QDir folder(QFile::decodeName(m_folder));
    for (const QFileInfo& info : folder.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        result.append(info.fileName() + QLatin1Char(' ') +
                      QString::fromLatin1(TQTestFiles::readFile(info.filePath()).toHex()));
    return result;
}

void tst_TQSystemItemsProvider::countNotifications(TQSystemItemsProvider* provider) {
    // The notification is filtered by sender address. The cast matters because a class with
    // several bases can have a different address for each of them, and the observer has to name
    // the one the notification is posted with.
    tq::notificationCenter()->addObserver(
        m_observer.get(), TQSystemItemsProvider::LoginItemsDidChangeNotification,
        static_cast<const TQItemsProviding*>(provider), [this](const TQNotification&) { ++m_notifications; });
}

// An unknown list type yields a null pointer and two log lines instead of a provider that fails
// later. The default list opens with change notification already on.
void tst_TQSystemItemsProvider::openingAnotherListGivesNone() {
    QVERIFY(!TQSystemItemsProvider::createWithSystemListOfType(QStringLiteral("session-login-items")));
    const QStringList lines = m_sink->lines();
    QVERIFY(
        lines.contains(QStringLiteral("-TQSystemItemsProvider- ERROR Failed creating system items list!")));
    QVERIFY(
        lines.contains(QStringLiteral("-TQSystemItemsProvider- ERROR Make sure proper list type is used!")));

    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    QVERIFY(provider);
    QCOMPARE(provider->description(), QStringLiteral("xdg-autostart"));
    QVERIFY(provider->isChangeNotificationEnabled());
    // After invalidate the object still exists and can be asked, but it no longer watches and its
    // description is empty.
    provider->invalidate();
    QVERIFY(!provider->isChangeNotificationEnabled());
    QVERIFY(provider->description().isEmpty());
}

void tst_TQSystemItemsProvider::readingEntries_data() {
    // The setup column chooses how readingEntries builds the file; the content column counts for
    // the file setup alone, since the other setups bring their own content.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("displayName");

    const QByteArray test = "X-Dawnly-Test";
    // The default desktop is a made-up name, so desktop-specific keys have no effect unless a row
    // names that desktop or passes another one.
    auto file = [&](const char* row, const QByteArray& name, const QByteArray& content, int outcome,
                    const QString& displayName, const QByteArray& desktop = "X-Dawnly-Test") {
        QTest::newRow(row) << QStringLiteral("file") << name << content << desktop << outcome << displayName;
    };
    // None of these files yields a readable name, so the expected display name is the file name
    // itself.
    auto special = [&](const char* row, const char* setup, const QByteArray& name, int outcome) {
        QTest::newRow(row) << QString::fromLatin1(setup) << name << QByteArray() << test << outcome
                           << QString::fromUtf8(name);
    };
    const QString foo = QStringLiteral("Foo");
    file("valid", "a.desktop", Valid, Present, foo);
    // The literal is split because a hex escape swallows every hex digit after it: written
    // together, the E of ELF would become part of the escape.
    file("binary garbage", "g.desktop",
         "\x7f"
         "ELF\x02\x01\x01\0\0\xff\xfe",
         Missing, QStringLiteral("g.desktop"));
    file("empty file", "empty.desktop", "", Missing, QStringLiteral("empty.desktop"));
    file("no desktop entry group", "nogroup.desktop", "[Other]\nExec=true\n", Missing,
         QStringLiteral("nogroup.desktop"));
    // The entry parses but is not an application. Its Name is still used, so the user sees Web
    // marked as missing and not the bare file name.
    file("Type=Link", "link.desktop", "[Desktop Entry]\nType=Link\nName=Web\nURL=http://x\n", Missing,
         QStringLiteral("Web"));
    file("no Exec", "noexec.desktop", "[Desktop Entry]\nType=Application\nName=Foo\n", Missing, foo);
    // A name that cannot be decoded falls back to the file name, but the entry still counts as
    // present because its Exec is intact.
    file("Name not UTF-8", "badname.desktop", "[Desktop Entry]\nType=Application\nName=\xff\xfe\nExec=true\n",
         Present, QStringLiteral("badname.desktop"));
    // The doubled backslash puts the two characters of the format's line break escape into the
    // file. After decoding, the break and the control character each turn into one space, which
    // gives "Two Lines !".
    file("Name with line break and control character", "ctl.desktop",
         "[Desktop Entry]\nType=Application\nName=Two\\nLines\x07!\nExec=true\n", Present,
         QStringLiteral("Two Lines !"));
    // The two byte sequences are U+2028 and U+2029, which break lines although they are not
    // control characters; each becomes a space as well.
    file("Name with line and paragraph separators", "sep.desktop",
         "[Desktop Entry]\nType=Application\nName=One\xe2\x80\xa8Two\xe2\x80\xa9Three\nExec=true\n", Present,
         QStringLiteral("One Two Three"));
    // Once the control characters are replaced nothing visible is left, so the file name takes
    // over.
    file("Name of control characters only", "blank.desktop",
         "[Desktop Entry]\nType=Application\nName=\x01\t\x0e\nExec=true\n", Present,
         QStringLiteral("blank.desktop"));
    // A repeated key makes the entry unusable, so neither of the two commands is chosen. The name
    // is still read for display.
    file("Exec repeated", "twice.desktop", Valid + "Exec=rm -rf /tmp/x\n", Missing, foo);
    // Boolean values are case-sensitive. True with a capital is not read as true, which would make
    // the entry absent, but as an invalid value, which makes it missing.
    file("Hidden=True", "capital.desktop", Valid + "Hidden=True\n", Missing, foo);
    file("invalid escape in Exec", "escape.desktop",
         "[Desktop Entry]\nType=Application\nName=Foo\nExec=tr\\ue\n", Missing, foo);
    file("localised name", "loc.desktop", Valid + "Name[de]=Uhr\nName[fr]=Horloge\n", Present,
         QStringLiteral("Uhr"));
    file("file name with spaces", "my app.desktop", Valid, Present, foo);
    // 242 letters and the 8 bytes of the suffix make 250, just under the usual limit of 255 bytes
    // for one name.
    file("file name of 250 characters", QByteArray(242, 'n') + ".desktop", Valid, Present, foo);
    file("Hidden=true", "hidden.desktop", Valid + "Hidden=true\n", Absent, foo);
    // Hidden wins over the check for a valid application: with Type=Link alone this file would be
    // missing, with Hidden it is absent.
    file("hidden and not an application", "hidden-link.desktop", "[Desktop Entry]\nType=Link\nHidden=true\n",
         Absent, foo);
    // XDG_CURRENT_DESKTOP is a list separated by colons, and GNOME in second place is enough for
    // the GNOME key to count.
    file("GNOME key under GNOME", "gnome.desktop", Valid + "X-GNOME-Autostart-enabled=false\n", Absent, foo,
         "ubuntu:GNOME");
    file("plain entry under GNOME", "plain.desktop", Valid, Present, foo, "ubuntu:GNOME");
    file("GNOME key true under GNOME", "gnome.desktop", Valid + "X-GNOME-Autostart-enabled=true\n", Present,
         foo, "GNOME");
    // The same content as under GNOME, but on another desktop the key is ignored and the entry
    // stays present.
    file("GNOME key under another desktop", "gnome.desktop", Valid + "X-GNOME-Autostart-enabled=false\n",
         Present, foo, "KDE");
    file("OnlyShowIn another desktop", "only.desktop", Valid + "OnlyShowIn=KDE;XFCE;\n", Absent, foo);
    file("OnlyShowIn this desktop", "only.desktop", Valid + "OnlyShowIn=KDE;X-Dawnly-Test;\n", Present, foo);
    file("NotShowIn this desktop", "not.desktop", Valid + "NotShowIn=X-Dawnly-Test;\n", Absent, foo);
    // Desktops are tried in the order of the variable. KDE comes first and matches NotShowIn, so
    // the entry is absent although XFCE, the second desktop, is listed in OnlyShowIn.
    file("first current desktop decides", "order.desktop", Valid + "OnlyShowIn=XFCE;\nNotShowIn=KDE;\n",
         Absent, foo, "KDE:XFCE");
    file("TryExec names no program", "try.desktop", Valid + "TryExec=dawnly-no-such-program\n", Absent, foo);
    file("TryExec names a program", "try.desktop", Valid + "TryExec=sh\n", Present, foo);
    // The content is valid, so the file name suffix alone keeps this file out, silently and
    // without an error.
    file("not a desktop file name", "notes.txt", Valid, Absent, foo);
    special("10 MB file", "big", "big.desktop", Missing);
    special("FIFO", "fifo", "x.desktop", Missing);
    special("dangling link", "dangling", "dangling.desktop", Missing);
    special("link loop", "loop", "loop.desktop", Missing);
    special("link to /dev/zero", "zero", "zero.desktop", Missing);
    special("directory", "directory", "x.desktop", Missing);
    special("unreadable file", "unreadable", "locked.desktop", Missing);
    // The single byte e9 is an accented letter in Latin-1 but not valid UTF-8, so no path string
    // can be made for the item.
    special("file name not UTF-8", "file", "caf\xe9.desktop", LeftOut);
    // The link has a short name; it is the resolved target path that is too long.
    special("path longer than 1023 bytes", "long", "long.desktop", LeftOut);
}

void tst_TQSystemItemsProvider::readingEntries() {
    QFETCH(QString, setup);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, desktop);
    QFETCH(int, outcome);
    QFETCH(QString, displayName);
    const QByteArray path = entryPath(name);
    if (setup == QStringLiteral("file")) {
        // The row with the undecodable name passes no content and gets a valid entry, so that the
        // name is its sole defect. The empty-file row expects Missing and therefore really gets an
        // empty file.
        writeEntry(name, content.isEmpty() && outcome == LeftOut ? Valid : content);
    } else if (setup == QStringLiteral("big")) {
        // The padding forms one long comment line after a valid entry, so the text would parse and
        // size is what sets this file apart.
        writeEntry(name, Valid + QByteArray(10 * 1024 * 1024, '#'));
    } else if (setup == QStringLiteral("fifo")) {
        // Nothing ever opens the other end, so a reader that opened the FIFO in the ordinary
        // blocking way would hang the test.
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (setup == QStringLiteral("dangling")) {
        QCOMPARE(::symlink("/nonexistent/target.desktop", path.constData()), 0);
    } else if (setup == QStringLiteral("loop")) {
        // The link points at itself, so resolving it ends with an error instead of a file.
        QCOMPARE(::symlink(path.constData(), path.constData()), 0);
    } else if (setup == QStringLiteral("zero")) {
        // The device never reaches an end of file; a reader that read until the end would not
        // return.
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    } else if (setup == QStringLiteral("directory")) {
        QCOMPARE(::mkdir(path.constData(), 0755), 0);
    } else if (setup == QStringLiteral("unreadable")) {
        writeEntry(name, Valid);
        QCOMPARE(::chmod(path.constData(), 0), 0);
    } else if (setup == QStringLiteral("long")) {
        QString deep = TQTestFiles::root() + QStringLiteral("/deep");
        // Each round adds 201 bytes, so the loop ends between 1024 and 1224 bytes unless the root
        // is already longer. Parts of 200 characters stay below the limit for a single name, so
        // the directories can really be created. Bytes are counted, not characters.
        while (QFile::encodeName(deep).size() <= 1023)
            deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
        const QString target = deep + QStringLiteral("/target.desktop");
        QVERIFY(TQTestFiles::writeFile(target, Valid));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
    }
    // Set before the provider is created, so it holds for both creation and reading.
    qputenv("XDG_CURRENT_DESKTOP", desktop);

    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQError error;
    QList<TQSystemItem> items;
    {
        // The unreadable row relies on file modes being honoured, which a process running as root
        // bypasses. The inner block ends the guard before the assertions run.
        const TQPermissionsEnforced enforced;
        items = provider->systemItemsByReadingFromList(&error);
    }
    const QStringList lines = m_sink->lines();
    switch (outcome) {
    case Absent:
        QVERIFY(items.isEmpty());
        QVERIFY(error.isNull());
        break;
    case Missing:
        QCOMPARE(items.size(), 1);
        QVERIFY(error.isNull());
        QVERIFY(items[0].fullPath().isEmpty());
        QVERIFY(items[0].isMissing());
        QCOMPARE(items[0].displayName(), displayName);
        QCOMPARE(items[0].reference(), path);
        QVERIFY(!lines
                     .filter(QStringLiteral("ERROR Failed resolving login item %1 path! Error code ")
                                 .arg(displayName))
                     .isEmpty());
        // Nothing stands between "at" and the comma because a missing item has an empty path.
        QVERIFY(lines.contains(
            QStringLiteral("-TQSystemItemsProvider- DEBUG Found %1 at , show MISSING.").arg(displayName)));
        break;
    case Present:
        QCOMPARE(items.size(), 1);
        QVERIFY(error.isNull());
        // For a present entry the path is the resolved one, while the reference further down
        // remains the name inside the folder. Removing an item needs the latter.
        QCOMPARE(items[0].fullPath(), QString::fromUtf8(realPathOf(path)));
        QVERIFY(!items[0].isMissing());
        QCOMPARE(items[0].displayName(), displayName);
        QCOMPARE(items[0].startupMode(), 0);
        QCOMPARE(items[0].provider(), provider.get());
        QCOMPARE(items[0].reference(), path);
        break;
    case LeftOut:
        QVERIFY(items.isEmpty());
        // Only the fixed beginnings of the texts are compared, since the name and the system error
        // number differ between the two rows.
        QCOMPARE(error.code(), 5);
        QVERIFY(error.localizedDescription().startsWith(
            QStringLiteral("Failed retrieving path for login item ")));
        QVERIFY(error.localizedFailureReason().startsWith(QStringLiteral(
            "There was a problem extracting path name from autostart list xdg-autostart, error code "
            "returned was ")));
        QVERIFY(!lines.filter(QStringLiteral("ERROR Failed creating path for login item ")).isEmpty());
        break;
    }
}

// Names sort by byte value: B is 0x42, a is 0x61, b is 0x62, and the accented letter starts with
// 0xc3. Of the values false, yes, true and no key at all, only true gives mode 1, so the modes in
// that order are 0, 0, 1, 0.
void tst_TQSystemItemsProvider::readingKeepsByteOrderAndModes() {
    writeEntry("b.desktop", Valid + "X-Dawnly-LaunchHidden=true\n");
    writeEntry("a.desktop", Valid + "X-Dawnly-LaunchHidden=false\n");
    writeEntry("B.desktop", Valid + "X-Dawnly-LaunchHidden=yes\n");
    writeEntry("\xc3\xa9.desktop", Valid);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QStringList references;
    QList<qint64> modes;
    for (const TQSystemItem& item : items) {
        references.append(QFile::decodeName(item.reference()).section(QLatin1Char('/'), -1));
        modes.append(item.startupMode());
    }
    QCOMPARE(references, (QStringList{QStringLiteral("B.desktop"), QStringLiteral("a.desktop"),
                                      QStringLiteral("b.desktop"), QStringLiteral("\u00e9.desktop")}));
    QCOMPARE(modes, (QList<qint64>{0, 0, 1, 0}));
    const QStringList lines = m_sink->lines();
    QVERIFY(lines.contains(QStringLiteral("-TQSystemItemsProvider- VERBOSE Reading xdg-autostart items...")));
    // Mode 1 appears in the log as "hide", together with the resolved path and not the reference.
    QVERIFY(lines.contains(QStringLiteral("-TQSystemItemsProvider- DEBUG Found Foo at %1, hide.")
                               .arg(QFile::decodeName(realPathOf(entryPath("b.desktop"))))));
    QVERIFY(lines.contains(QStringLiteral("-TQSystemItemsProvider- DEBUG Total 4 items read.")));
}

void tst_TQSystemItemsProvider::startupDelayIsReadAndGivenBack_data() {
    // The columns follow one entry through the round trip: its original delay line, the delay read
    // from it, the delay of the item handed back, and the single delay line the file should then
    // hold. An empty last column means no such line.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("read");
    QTest::addColumn<qint64>("givenBack");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("seconds") << QByteArray("X-GNOME-Autostart-Delay=5\n") << qint64(5) << qint64(5)
                             << QByteArray("X-GNOME-Autostart-Delay=5");
    // The fraction is lost for good: 2.5 reads as 2, and giving the item back writes 2 into the
    // file.
    QTest::newRow("a fraction reads as whole seconds")
        << QByteArray("X-GNOME-Autostart-Delay=2.5\n") << qint64(2) << qint64(2)
        << QByteArray("X-GNOME-Autostart-Delay=2");
    // An unreadable value counts as no delay. Handing back a delay of zero leaves the text
    // untouched, so the user's own line is not lost.
    QTest::newRow("not a number") << QByteArray("X-GNOME-Autostart-Delay=soon\n") << qint64(0) << qint64(0)
                                  << QByteArray("X-GNOME-Autostart-Delay=soon");
    QTest::newRow("negative") << QByteArray("X-GNOME-Autostart-Delay=-3\n") << qint64(0) << qint64(0)
                              << QByteArray("X-GNOME-Autostart-Delay=-3");
    QTest::newRow("absent, given a delay")
        << QByteArray() << qint64(0) << qint64(9) << QByteArray("X-GNOME-Autostart-Delay=9");
    // A readable delay of 4 handed back as zero removes the line instead of writing a zero.
    QTest::newRow("delay taken away")
        << QByteArray("X-GNOME-Autostart-Delay=4\n") << qint64(4) << qint64(0) << QByteArray();
}

// The entry is read, taken over (hidden) and given back with the item's delay, in place.
void tst_TQSystemItemsProvider::startupDelayIsReadAndGivenBack() {
    QFETCH(QByteArray, line);
    QFETCH(qint64, read);
    QFETCH(qint64, givenBack);
    QFETCH(QByteArray, written);
    writeEntry("sync.desktop", "[Desktop Entry]\nType=Application\nName=Sync\nExec=sync-tool\n" + line);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().startupDelay(), read);
    // Taking over hides the entry but keeps its file, so the next read finds nothing while the
    // original keys are still there to be revived.
    QVERIFY(provider->takeOverSystemItem(items.first()));
    QVERIFY(provider->systemItemsByReadingFromList().isEmpty());

    // The item has no provider and no reference; its path, which lies inside the folder, is all
    // that tells the provider which entry to revive.
    TQSystemItem back(nullptr, items.first().fullPath(), QStringLiteral("Sync"));
    back.setStartupDelay(givenBack);
    QVERIFY(provider->addSystemItem(back));
    // A single file proves the entry was revived in place; a second copy would show up here as
    // another name.
    QCOMPARE(QDir(QFile::decodeName(m_folder)).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sync.desktop")});
    const QByteArray data = TQTestFiles::readFile(QFile::decodeName(entryPath("sync.desktop")));
    QList<QByteArray> delayLines;
    // Collects every delay line and not just the first, so a new line appended beside the old one
    // makes the comparison fail.
    for (const QByteArray& text : data.split('\n')) {
        if (text.startsWith("X-GNOME-Autostart-Delay"))
            delayLines.append(text);
    }
    QCOMPARE(delayLines, written.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{written});
    const QList<TQSystemItem> again = provider->systemItemsByReadingFromList();
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().startupDelay(), givenBack);
}

// A missing folder is an ordinary state and reads as an empty list without an error. Reading must
// not create it.
void tst_TQSystemItemsProvider::readingAMissingOrBlockedFolderGivesNothing() {
    QVERIFY(removeTree(m_folder));
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQError error;
    QVERIFY(provider->systemItemsByReadingFromList(&error).isEmpty());
    QVERIFY(error.isNull());
    QVERIFY(!QFileInfo::exists(QFile::decodeName(m_folder)));

    // A regular file in the folder's place is treated the same way, and its content has to survive
    // the read.
    QVERIFY(TQTestFiles::writeFile(QFile::decodeName(m_folder), Valid));
    QVERIFY(provider->systemItemsByReadingFromList(&error).isEmpty());
    QVERIFY(error.isNull());
    QCOMPARE(TQTestFiles::readFile(QFile::decodeName(m_folder)), Valid);
    QVERIFY(QFile::remove(QFile::decodeName(m_folder)));
}

// One unreadable name must not hide the others: the valid entry is still returned, and the two
// failures arrive as details of one summarising error. Their names are split in the source because
// the digit would otherwise join the hex escape.
void tst_TQSystemItemsProvider::pathsThatCannotBeMadeAreCollected() {
    writeEntry("a.desktop", Valid);
    writeEntry("bad\xff"
               "1.desktop",
               Valid);
    writeEntry("bad\xff"
               "2.desktop",
               Valid);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQError error;
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList(&error);
    QCOMPARE(items.size(), 1);
    QCOMPARE(error.code(), 5);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed reading item data for 2 login items!"));
    QCOMPARE(error.localizedFailureReason(),
             QStringLiteral("There was a problem reading items from autostart list xdg-autostart."));
    QCOMPARE(error.detailedErrors().size(), 2);
    for (const TQError& detail : error.detailedErrors()) {
        QCOMPARE(detail.code(), 5);
        QCOMPARE(detail.localizedDescription(), QStringLiteral("Failed retrieving path for login item Foo!"));
        // EILSEQ is the system's error for an invalid byte sequence, here the byte ff in the name.
        QCOMPARE(detail.localizedFailureReason(),
                 QStringLiteral(
                     "There was a problem extracting path name from autostart list xdg-autostart, error code "
                     "returned was %1.")
                     .arg(EILSEQ));
    }

    // One failed entry is reported as itself.
    QVERIFY(QFile::remove(QFile::decodeName(entryPath("bad\xff"
                                                      "2.desktop"))) ||
            ::unlink(entryPath("bad\xff"
                               "2.desktop")
                         .constData()) == 0);
    // Starts from a blank error, so details left from the first read cannot be mistaken for those
    // of the second.
    error = TQError();
    provider->systemItemsByReadingFromList(&error);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed retrieving path for login item Foo!"));
    QVERIFY(!error.hasDetailedErrors());
}

void tst_TQSystemItemsProvider::addingWritesOneSafeEntry_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("mode");
    // The file name is derived from the target's own name, and the arguments are what the written
    // Exec line must yield once it is parsed again. Comparing parsed arguments checks the quoting
    // without fixing its exact form.
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QStringList>("arguments");

    // The path contains quotes, a dollar sign, a backslash, backticks, wildcards and separators.
    // It has to come back as one single argument.
    const QString odd =
        outsideFile(QStringLiteral("My Apps/it's \"x\"/a$b\\c `d` ;&|<>~*?#()/run"), "#!/bin/sh\n", true);
    QTest::newRow("program with shell characters")
        << odd << qint64(0) << QByteArray("run.desktop") << QStringList{odd};
    // The path becomes an argument of env instead of the program word itself. Within Exec a
    // literal percent sign is doubled, and after parsing the plain path must be back.
    const QString percent = outsideFile(QStringLiteral("50% off/start"), "#!/bin/sh\n", true);
    QTest::newRow("program with a percent sign")
        << percent << qint64(0) << QByteArray("start.desktop") << QStringList{QStringLiteral("env"), percent};
    // Spaces and parentheses are dropped from the name while the dot stays, so "My Notes
    // (draft).txt" becomes MyNotesdraft.txt and then gets the suffix. The file is not executable,
    // hence xdg-open.
    const QString document = outsideFile(QStringLiteral("docs/My Notes (draft).txt"), "notes\n");
    QTest::newRow("document, hidden") << document << qint64(1) << QByteArray("MyNotesdraft.txt.desktop")
                                      << QStringList{QStringLiteral("xdg-open"), document};
    QTest::newRow("mode 2 is shown") << document << qint64(2) << QByteArray("MyNotesdraft.txt.desktop")
                                     << QStringList{QStringLiteral("xdg-open"), document};
    // A name made of dots would give a hidden or special file name, so the fixed name item is
    // used.
    const QString dots = outsideFile(QStringLiteral("odd/..."), "x\n");
    QTest::newRow("name of dots") << dots << qint64(0) << QByteArray("item.desktop")
                                  << QStringList{QStringLiteral("xdg-open"), dots};
    const QString symbols = outsideFile(QStringLiteral("odd/\u00e9\u00e9@@"), "x\n");
    QTest::newRow("name that reduces to nothing") << symbols << qint64(0) << QByteArray("item.desktop")
                                                  << QStringList{QStringLiteral("xdg-open"), symbols};
    const QString climbing = outsideFile(QStringLiteral("x"), "x\n");
    // The target passes through a and b and back up again; the written argument is the short path
    // without the detour.
    QTest::newRow("path climbing with ..")
        << TQTestFiles::root() + QStringLiteral("/outside/a/b/../../x") << qint64(0)
        << QByteArray("x.desktop") << QStringList{QStringLiteral("xdg-open"), climbing};
    // The 250 letters are cut to 200, and with the suffix the file name is 208 bytes long.
    const QString longName = outsideFile(QString(250, QLatin1Char('l')), "x\n");
    QTest::newRow("name of 250 characters") << longName << qint64(0) << QByteArray(200, 'l') + ".desktop"
                                            << QStringList{QStringLiteral("xdg-open"), longName};
    // Without its suffix this name is empty, so the copy is called item. The target is itself a
    // desktop entry, so its own command is copied and xdg-open is not involved.
    const QString unnamedEntry = outsideFile(QStringLiteral("unnamed/.desktop"), Valid);
    QTest::newRow("entry named .desktop")
        << unnamedEntry << qint64(0) << QByteArray("item.desktop") << QStringList{QStringLiteral("true")};
    QTest::newRow("/etc/passwd") << QStringLiteral("/etc/passwd") << qint64(0) << QByteArray("passwd.desktop")
                                 << QStringList{QStringLiteral("xdg-open"), QStringLiteral("/etc/passwd")};
}

void tst_TQSystemItemsProvider::addingWritesOneSafeEntry() {
    QFETCH(QString, target);
    QFETCH(qint64, mode);
    QFETCH(QByteArray, fileName);
    QFETCH(QStringList, arguments);
    // The climbing row needs both directories on disk, since the system resolves each ".." through
    // a real folder. They are made before the snapshot so that they do not count as a change.
    QDir().mkpath(TQTestFiles::root() + QStringLiteral("/outside/a/b"));
    const QStringList outside = snapshotOutsideFolder();
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    // Quotes and a line break in the name have to be escaped on writing and restored on parsing,
    // without starting a new line in the file.
    TQSystemItem item(nullptr, target, QStringLiteral("Shown \"name\"\nsecond line"));
    item.setStartupMode(mode);
    TQError error;
    QVERIFY(provider->addSystemItem(item, &error));
    QVERIFY(error.isNull());

    // Lists hidden files and folders too, so a leftover temporary folder would fail the test as
    // well as a second entry.
    QCOMPARE(QDir(QFile::decodeName(m_folder))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QFile::decodeName(fileName)});
    const QByteArray path = entryPath(fileName);
    QVERIFY(isRegularFile(path));
    QCOMPARE(permissionsOf(path), mode_t(0644));
    const std::optional<TQDesktopEntry> entry =
        TQDesktopEntry::fromData(TQTestFiles::readFile(QFile::decodeName(path)));
    QVERIFY(entry);
    QVERIFY(entry->isValidApplication());
    // A target that is a desktop entry keeps the Name it brought along; the item's name is used
    // for all other targets.
    if (!target.endsWith(QLatin1String(".desktop")))
        QCOMPARE(entry->string(QStringLiteral("Name")), QStringLiteral("Shown \"name\"\nsecond line"));
    QCOMPARE(entry->execArguments(), arguments);
    // The value is an optional, so for modes other than 1 the key has to be present and false; an
    // absent key would not compare equal.
    QCOMPARE(entry->boolean(QStringLiteral("X-Dawnly-LaunchHidden")), mode == 1);
    QCOMPARE(snapshotOutsideFolder(), outside);
    // GLib's launchers accept the entry: they find its program (xdg-open only where it is installed).
    if (gchar* program = g_find_program_in_path(arguments.first().toUtf8().constData())) {
        // GLib returns a newly allocated path. Its existence is all that matters here, so it is
        // freed at once.
        g_free(program);
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.constData());
        QVERIFY(info);
        g_object_unref(info);
    } else {
        // A program that is not found is acceptable for xdg-open alone; env, true and the test's
        // own script must be found on every machine.
        QCOMPARE(arguments.first(), QStringLiteral("xdg-open"));
    }

    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    // Mode 2 has no counterpart in the file, so it comes back as 0.
    QCOMPARE(items[0].startupMode(), mode == 1 ? 1 : 0);
    QCOMPARE(items[0].reference(), path);
    QVERIFY(m_sink->lines().contains(QStringLiteral("-TQSystemItemsProvider- VERBOSE Adding Shown "
                                                    "\"name\"\nsecond line at %1 to xdg-autostart list...")
                                         .arg(target)));
}

void tst_TQSystemItemsProvider::addingDesktopEntries() {
    const QByteArray original =
        "# keep me\n[Desktop Entry]\nType=Application\nName=Clock\nName[de]=Uhr\n"
        "Exec=clock --tray\nHidden=true\nX-Other=1\n\n[Desktop Action quit]\nExec=clock -q\n";
    const QString outside = outsideFile(QStringLiteral("apps/clock.desktop"), original);
    const QStringList before = snapshotOutsideFolder();
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQSystemItem clock(nullptr, outside, QStringLiteral("Clock"));
    clock.setStartupMode(1);
    // The second call must not overwrite the first copy. That copy is visible and so cannot be
    // revived, and the new one becomes clock-2.desktop.
    QVERIFY(provider->addSystemItem(clock));
    QVERIFY(provider->addSystemItem(clock));
    QCOMPARE(snapshotOutsideFolder(), before);

    QByteArray expected = original;
    // Adding drops Hidden and puts the new key after the last key of the main group. At the end of
    // the file it would belong to the action group. Comments, translations and unknown keys stay.
    expected.replace("Hidden=true\n", "").replace("X-Other=1\n", "X-Other=1\nX-Dawnly-LaunchHidden=true\n");
    // Blank lines are removed from both sides, so the test does not depend on where the empty line
    // between the groups ends up.
    auto lines = [](const QByteArray& data) {
        QList<QByteArray> result = data.split('\n');
        result.removeAll(QByteArray());
        return result;
    };
    for (const QByteArray& name : {QByteArray("clock.desktop"), QByteArray("clock-2.desktop")}) {
        QCOMPARE(lines(TQTestFiles::readFile(QFile::decodeName(entryPath(name)))), lines(expected));
        QCOMPARE(permissionsOf(entryPath(name)), mode_t(0644));
    }

    // An entry of the folder itself is taken back in place.
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 2);
    // The hyphen (0x2d) sorts before the dot (0x2e), so clock-2.desktop is the first item and
    // clock.desktop the second.
    QCOMPARE(items[1].reference(), entryPath("clock.desktop"));
    QVERIFY(provider->removeSystemItem(items[1]));
    QCOMPARE(provider->systemItemsByReadingFromList().size(), 1);
    // The new item has the default mode 0, so the revived entry gets the value false where the
    // first add had written true. Its name Uhr is not written: the entry keeps both of its own
    // names.
    TQSystemItem inside(nullptr, QFile::decodeName(entryPath("clock.desktop")), QStringLiteral("Uhr"));
    QVERIFY(provider->addSystemItem(inside));
    QCOMPARE(QDir(QFile::decodeName(m_folder)).entryList(QDir::Files | QDir::Hidden).size(), 2);
    expected.replace("X-Dawnly-LaunchHidden=true", "X-Dawnly-LaunchHidden=false");
    QCOMPARE(lines(TQTestFiles::readFile(QFile::decodeName(entryPath("clock.desktop")))), lines(expected));
    QCOMPARE(provider->systemItemsByReadingFromList().size(), 2);
}

// Reviving needs two things at once: the existing entry is hidden and it runs the same command. If
// either is not met, that entry stays as it is and the new one gets a numbered name.
void tst_TQSystemItemsProvider::takingBackAHiddenEntryRevivesIt_data() {
    QTest::addColumn<QByteArray>("hiddenEntry");
    QTest::addColumn<QStringList>("files");
    const QByteArray hidden =
        "[Desktop Entry]\nType=Application\nName=Chat\nExec=chat --tray\nX-Mine=1\nHidden=true\n";
    QTest::newRow("hidden copy of the same program") << hidden << QStringList{QStringLiteral("chat.desktop")};
    // replace changes the array it is called on, so each row works on a copy of the base text.
    QTest::newRow("hidden entry of another program")
        << QByteArray(hidden).replace("chat --tray", "other")
        << QStringList{QStringLiteral("chat-2.desktop"), QStringLiteral("chat.desktop")};
    QTest::newRow("visible entry of the same program")
        << QByteArray(hidden).replace("Hidden=true", "Hidden=false")
        << QStringList{QStringLiteral("chat-2.desktop"), QStringLiteral("chat.desktop")};
}

void tst_TQSystemItemsProvider::takingBackAHiddenEntryRevivesIt() {
    QFETCH(QByteArray, hiddenEntry);
    QFETCH(QStringList, files);
    writeEntry("chat.desktop", hiddenEntry);
    const QString target = outsideFile(QStringLiteral("apps/chat.desktop"),
                                       "[Desktop Entry]\nType=Application\nName=Chat\nExec=chat --tray\n");
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    QVERIFY(provider->addSystemItem(TQSystemItem(nullptr, target, QStringLiteral("Chat"))));
    QCOMPARE(QDir(QFile::decodeName(m_folder)).entryList(QDir::Files | QDir::Hidden), files);
    // The first name in the list is the file the add has written: chat-2.desktop sorts before
    // chat.desktop, and with one file it is the revived entry.
    const std::optional<TQDesktopEntry> entry =
        TQDesktopEntry::fromData(TQTestFiles::readFile(QFile::decodeName(entryPath(files.first().toUtf8()))));
    QVERIFY(entry);
    QVERIFY(!entry->boolean(QStringLiteral("Hidden")).value_or(false));
    QCOMPARE(entry->string(QStringLiteral("Exec")), QStringLiteral("chat --tray"));
    // A revived entry keeps what the user had added to it.
    QCOMPARE(entry->hasKey(QStringLiteral("X-Mine")), files.size() == 1);
}

// On a fresh account the autostart folder may not exist yet; adding makes it, whereas reading does
// not.
void tst_TQSystemItemsProvider::addingCreatesTheFolder() {
    QVERIFY(removeTree(m_folder));
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    QVERIFY(provider->addSystemItem(
        TQSystemItem(nullptr, QStringLiteral("/etc/hostname"), QStringLiteral("Host"))));
    QVERIFY(isRegularFile(entryPath("hostname.desktop")));
}

void tst_TQSystemItemsProvider::addingFailsAndChangesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("regular file in place of the folder") << QStringLiteral("file");
    QTest::newRow("temporary folder blocked by a file") << QStringLiteral("blocked");
    QTest::newRow("temporary folder is a link") << QStringLiteral("link");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("target entry with a repeated key") << QStringLiteral("repeated");
}

// Whatever the obstacle, the caller sees the same error 6 and nothing on disk has moved. Both
// snapshots are taken after the obstacle is in place, so only the provider's doing is compared.
void tst_TQSystemItemsProvider::addingFailsAndChangesNothing() {
    QFETCH(QString, fault);
    QString target = outsideFile(QStringLiteral("tool.sh"), "#!/bin/sh\n", true);
    // A second entry, unrelated to the add, makes the folder snapshot meaningful: it must come
    // through unchanged.
    writeEntry("keep.desktop", Valid);
    const QString elsewhere = TQTestFiles::root() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    if (fault == QStringLiteral("file")) {
        QVERIFY(removeTree(m_folder));
        QVERIFY(TQTestFiles::writeFile(QFile::decodeName(m_folder), "not a folder\n"));
    } else if (fault == QStringLiteral("blocked")) {
        // New entries are prepared in a folder of this name inside the autostart folder. A regular
        // file under that name keeps the folder from being created.
        writeEntry(".dawnly-tmp", "in the way\n");
    } else if (fault == QStringLiteral("link")) {
        // If the provider followed this link, its temporary files would land outside the autostart
        // folder; the check that the link's target is still empty would show it.
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), entryPath(".dawnly-tmp").constData()),
                 0);
    } else if (fault == QStringLiteral("read-only")) {
        // Mode 0500 still allows listing and reading, so the failure comes from creating files and
        // not from looking at the folder.
        QCOMPARE(::chmod(m_folder.constData(), 0500), 0);
    } else {
        // The fault lies in the source this time: an entry with two Exec lines is refused and not
        // copied.
        target = outsideFile(QStringLiteral("twice.desktop"), Valid + "Exec=other\n");
    }
    const QStringList folder = snapshotOfFolder();
    const QStringList outside = snapshotOutsideFolder();
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQError error;
    {
        const TQPermissionsEnforced enforced;
        QVERIFY(!provider->addSystemItem(TQSystemItem(nullptr, target, QStringLiteral("Tool")), &error));
    }
    QCOMPARE(error.code(), 6);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed adding Tool to startup items!"));
    QCOMPARE(error.localizedFailureReason(),
             QStringLiteral("There was a problem inserting item to autostart list xdg-autostart."));
    QVERIFY(m_sink->lines().contains(
        QStringLiteral("-TQSystemItemsProvider- ERROR Failed adding Tool to list xdg-autostart!")));
    QCOMPARE(snapshotOfFolder(), folder);
    QCOMPARE(snapshotOutsideFolder(), outside);
    QVERIFY(QDir(elsewhere).isEmpty());
    if (fault == QStringLiteral("file"))
        QVERIFY(QFile::remove(QFile::decodeName(m_folder)));
}

// Removing does not delete the file. It adds Hidden=true after the existing keys, so hand-written
// comments and translations survive and the entry can be brought back later.
void tst_TQSystemItemsProvider::removingHidesTheEntryAndKeepsEverythingElse() {
    const QByteArray original =
        "# hand-written\n[Desktop Entry]\nType=Application\nName=Mail\nName[de]=Post\n"
        "# checks mail\nExec=mail --check\nX-Dawnly-LaunchHidden=true\n";
    writeEntry("mail.desktop", original);
    // The odd starting mode shows that removal puts a new file in place of the old one: afterwards
    // the mode is 0644 and no longer 0600.
    QCOMPARE(::chmod(entryPath("mail.desktop").constData(), 0600), 0);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    TQError error;
    QVERIFY(provider->removeSystemItem(items[0], &error));
    QVERIFY(error.isNull());
    QCOMPARE(QDir(QFile::decodeName(m_folder))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("mail.desktop")});
    QCOMPARE(permissionsOf(entryPath("mail.desktop")), mode_t(0644));
    QList<QByteArray> lines = TQTestFiles::readFile(QFile::decodeName(entryPath("mail.desktop"))).split('\n');
    lines.removeAll(QByteArray());
    QList<QByteArray> expected = QByteArray(original + "Hidden=true\n").split('\n');
    expected.removeAll(QByteArray());
    QCOMPARE(lines, expected);
    QVERIFY(provider->systemItemsByReadingFromList().isEmpty());
    QVERIFY(m_sink->lines().contains(
        QStringLiteral("-TQSystemItemsProvider- VERBOSE Removing Post at %1 from xdg-autostart list...")
            .arg(items[0].fullPath())));
}

// Writing through the link would change a file that belongs to someone else. Instead the link
// gives way to a regular file holding the target's keys plus Hidden, and the target keeps its
// bytes.
void tst_TQSystemItemsProvider::removingALinkReplacesItWithTheTargetsKeys() {
    const QByteArray target = "[Desktop Entry]\nType=Application\nName=Chat\nExec=chat\n";
    const QString targetPath = outsideFile(QStringLiteral("apps/chat.desktop"), target);
    QCOMPARE(::symlink(QFile::encodeName(targetPath).constData(), entryPath("chat.desktop").constData()), 0);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].fullPath(), QString::fromUtf8(realPathOf(QFile::encodeName(targetPath))));
    QVERIFY(provider->removeSystemItem(items[0]));
    QVERIFY(isRegularFile(entryPath("chat.desktop")));
    QCOMPARE(TQTestFiles::readFile(targetPath), target);
    const std::optional<TQDesktopEntry> entry =
        TQDesktopEntry::fromData(TQTestFiles::readFile(QFile::decodeName(entryPath("chat.desktop"))));
    QVERIFY(entry);
    QCOMPARE(entry->string(QStringLiteral("Exec")), QStringLiteral("chat"));
    QCOMPARE(entry->boolean(QStringLiteral("Hidden")), true);
}

void tst_TQSystemItemsProvider::removingFailsAndChangesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("reference outside the folder") << QStringLiteral("outside");
    QTest::newRow("reference climbing out") << QStringLiteral("climbing");
    QTest::newRow("entry gone") << QStringLiteral("gone");
    QTest::newRow("entry with a repeated key") << QStringLiteral("repeated");
    QTest::newRow("temporary folder blocked") << QStringLiteral("blocked");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
}

void tst_TQSystemItemsProvider::removingFailsAndChangesNothing() {
    QFETCH(QString, fault);
    writeEntry("mail.desktop", fault == QStringLiteral("repeated") ? Valid + "Exec=again\n" : Valid);
    const QString victim = outsideFile(QStringLiteral("victim.desktop"), Valid);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    // Built by hand and not taken from a read, so that the reference can name something the
    // provider would not have returned. The path still names the mail entry, which shows that
    // removal goes by the reference.
    TQSystemItem item(provider.get(), QFile::decodeName(entryPath("mail.desktop")), QStringLiteral("Mail"));
    item.setReference(entryPath("mail.desktop"));
    // The climbing reference begins with the folder's own path, so comparing prefixes would accept
    // it although its dots lead to the file outside. The blocked row puts a regular file where the
    // temporary folder has to be.
    if (fault == QStringLiteral("outside"))
        item.setReference(QFile::encodeName(victim));
    else if (fault == QStringLiteral("climbing"))
        item.setReference(m_folder + "/../../outside/victim.desktop");
    else if (fault == QStringLiteral("gone"))
        item.setReference(entryPath("gone.desktop"));
    else if (fault == QStringLiteral("blocked"))
        writeEntry(".dawnly-tmp", "in the way\n");
    else if (fault == QStringLiteral("read-only")) {
        QCOMPARE(::chmod(m_folder.constData(), 0500), 0);
    }
    const QStringList folder = snapshotOfFolder();
    const QStringList outside = snapshotOutsideFolder();
    TQError error;
    {
        const TQPermissionsEnforced enforced;
        QVERIFY(!provider->removeSystemItem(item, &error));
    }
    QCOMPARE(error.code(), 7);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed removing Mail from startup items!"));
    // The system error number depends on the fault, so the test requires that there is one and
    // then expects the same number in the error text and in the log.
    QVERIFY(error.osStatus().has_value());
    QCOMPARE(error.localizedFailureReason(),
             QStringLiteral(
                 "There was a problem removing item from autostart list xdg-autostart. Error code was %1.")
                 .arg(*error.osStatus()));
    QVERIFY(m_sink->lines().contains(
        QStringLiteral(
            "-TQSystemItemsProvider- ERROR Failed removing Mail from xdg-autostart! Error code %1.")
            .arg(*error.osStatus())));
    QCOMPARE(snapshotOfFolder(), folder);
    QCOMPARE(snapshotOutsideFolder(), outside);
}

// A reader racing a writer that is killed at any moment sees the old entry or the new one, never a
// mixture, and no temporary file is ever left where the session would start it.
void tst_TQSystemItemsProvider::aKilledWriterNeverLeavesHalfAFile() {
    // Length and letter both differ, so a cut-off file or a mixture of the two versions matches
    // neither.
    const QByteArray first = Valid + "X-Pad=" + QByteArray(30000, 'a') + "\n";
    const QByteArray second = Valid + "X-Pad=" + QByteArray(40000, 'b') + "\n";
    writeEntry("race.desktop", first);
    const TQAutostartFolder folder(m_folder);
    const pid_t writer = ::fork();
    QVERIFY(writer >= 0);
    if (writer == 0) {
        // The child writes until it is killed and so never returns into the test framework. Round
        // 0 writes the second version, because the first is already on disk.
        for (int i = 0;; ++i)
            folder.writeEntry("race.desktop", i % 2 ? first : second, true);
    }
    // A bit set of the versions met so far: 1 for the first, 2 for the second, 3 for both.
    int seen = 0;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray content = TQTestFiles::readFile(QFile::decodeName(entryPath("race.desktop")));
        if (content != first && content != second) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
            // QFAIL returns from the test, so the writer is killed and collected before it;
            // otherwise it would go on writing into the folder of later tests.
            QFAIL(qPrintable(QStringLiteral("read a partial entry of %1 bytes").arg(content.size())));
        }
        seen |= content == second ? 2 : 1;
        // Only files are listed, so the writer's temporary folder may be there, but no file may
        // lie beside the entry itself.
        const QStringList names =
            QDir(QFile::decodeName(m_folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (names != QStringList{QStringLiteral("race.desktop")}) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
            QFAIL(qPrintable(names.join(QLatin1Char(' '))));
        }
        // Ends early once both versions have been read and more than 200 rounds are done;
        // otherwise 3000 rounds are the limit.
        if (seen == 3 && i > 200)
            break;
    }
    ::kill(writer, SIGKILL);
    // Waiting makes sure the writer is gone before the final state is examined.
    QCOMPARE(::waitpid(writer, nullptr, 0), writer);
    QCOMPARE(seen, 3);
    const QByteArray last = TQTestFiles::readFile(QFile::decodeName(entryPath("race.desktop")));
    QVERIFY(last == first || last == second);
    QCOMPARE(QDir(QFile::decodeName(m_folder)).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("race.desktop")});
    // The next write clears what the killed writer left in its own folder.
    QVERIFY(folder.writeEntry("race.desktop", first, true));
    QCOMPARE(TQTestFiles::readFile(QFile::decodeName(entryPath("race.desktop"))), first);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(entryPath(".dawnly-tmp"))));
}

void tst_TQSystemItemsProvider::changesByOthersAreAnnounced_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("added") << QStringLiteral("added");
    QTest::newRow("edited in place") << QStringLiteral("edited");
    QTest::newRow("edited by rename") << QStringLiteral("renamed");
    QTest::newRow("removed") << QStringLiteral("removed");
}

// Each kind of change must lead to one announcement, even if a single edit causes several file
// system events.
void tst_TQSystemItemsProvider::changesByOthersAreAnnounced() {
    QFETCH(QString, change);
    writeEntry("a.desktop", Valid);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    countNotifications(provider.get());
    if (change == QStringLiteral("added")) {
        writeEntry("b.desktop", Valid);
    } else if (change == QStringLiteral("edited")) {
        // The file object lives in this branch, so it is flushed and closed before the wait
        // begins.
        QFile file(QFile::decodeName(entryPath("a.desktop")));
        QVERIFY(file.open(QIODevice::Append));
        file.write("Comment=edited\n");
    } else if (change == QStringLiteral("renamed")) {
        // This is how many editors save: a hidden sibling is written and then renamed over the
        // entry, which leaves a new inode under the old name.
        writeEntry(".a.desktop.swp", Valid + "Comment=edited\n");
        QCOMPARE(::rename(entryPath(".a.desktop.swp").constData(), entryPath("a.desktop").constData()), 0);
    } else {
        QCOMPARE(::unlink(entryPath("a.desktop").constData()), 0);
    }
    // Watcher events and the delayed comparison need a running event loop, which QTRY_COMPARE
    // provides while it waits.
    QTRY_COMPARE(m_notifications, 1);
    QVERIFY(m_sink->lines().contains(QStringLiteral(
        "-TQSystemItemsProvider- DEBUG System items changed in xdg-autostart list, posting notification.")));

    // The watch goes on after the change, on the new file of a rename too: a second change is announced.
    if (change == QStringLiteral("removed")) {
        // No entry is left to edit after the removal, so the second change is a new file.
        writeEntry("c.desktop", Valid);
    } else {
        QFile file(
            QFile::decodeName(entryPath(change == QStringLiteral("added") ? "b.desktop" : "a.desktop")));
        QVERIFY(file.open(QIODevice::Append));
        file.write("Comment=edited again\n");
    }
    QTRY_COMPARE(m_notifications, 2);
}

// A caller brackets its own edits by switching notification off and on again. Switching on takes
// the current folder as the new starting point, so the edits made in between are not reported.
void tst_TQSystemItemsProvider::ownEditsAreNotAnnounced() {
    writeEntry("a.desktop", Valid);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    countNotifications(provider.get());
    provider->setIsChangeNotificationEnabled(false);
    QVERIFY(provider->addSystemItem(
        TQSystemItem(nullptr, QStringLiteral("/etc/hostname"), QStringLiteral("Host"))));
    // Items come in byte order, so the first one is a.desktop: one entry is added and another one
    // hidden, both unannounced.
    QVERIFY(provider->removeSystemItem(provider->systemItemsByReadingFromList().first()));
    provider->setIsChangeNotificationEnabled(true);
    const QStringList lines = m_sink->lines();
    QVERIFY(lines.contains(QStringLiteral(
        "-TQSystemItemsProvider- VERBOSE Disabling change notifications for xdg-autostart list...")));
    QVERIFY(lines.contains(QStringLiteral(
        "-TQSystemItemsProvider- VERBOSE Enabling change notifications for xdg-autostart list...")));
    // The folder is compared at once, not after the debounce: Dawnly's own edits are part of the new
    // starting point, so there is nothing to announce.
    provider->checkForChangesNow();
    QCOMPARE(m_notifications, 0);

    // The watch has to work again after the pause, so a later change by someone else is announced,
    // and just once.
    writeEntry("b.desktop", Valid);
    QTRY_COMPARE(m_notifications, 1);
}

void tst_TQSystemItemsProvider::enablingTwiceInstallsOneWatcher() {
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    countNotifications(provider.get());
    // create has already switched notification on and logged it; clearing the log here leaves only
    // what the repeated call would write.
    m_sink->clear();
    provider->setIsChangeNotificationEnabled(true);
    QVERIFY(m_sink->lines().filter(QStringLiteral("change notifications")).isEmpty());
    QCOMPARE(provider->findChildren<QFileSystemWatcher*>().size(), 1);
    provider->setIsChangeNotificationEnabled(false);
    // The count drops without the event loop running in between, so the watcher is destroyed at
    // once and not at some later time.
    QCOMPARE(provider->findChildren<QFileSystemWatcher*>().size(), 0);
    provider->setIsChangeNotificationEnabled(true);
    provider->setIsChangeNotificationEnabled(true);
    QCOMPARE(provider->findChildren<QFileSystemWatcher*>().size(), 1);
    writeEntry("a.desktop", Valid);
    QTRY_COMPARE(m_notifications, 1);
    // What is announced once is not announced again on the next comparison.
    provider->checkForChangesNow();
    QCOMPARE(m_notifications, 1);
}

// With no folder to watch at first, the provider still has to notice when it appears. Folder and
// first entry are created before events are handled and are announced together; the second entry
// shows that the new folder is then watched itself.
void tst_TQSystemItemsProvider::aFolderCreatedLaterIsWatched() {
    QVERIFY(removeTree(m_folder));
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    countNotifications(provider.get());
    QVERIFY(QDir().mkpath(QFile::decodeName(m_folder)));
    writeEntry("a.desktop", Valid);
    QTRY_COMPARE(m_notifications, 1);
    writeEntry("b.desktop", Valid);
    QTRY_COMPARE(m_notifications, 2);
}

// Provides a main function with a core application, whose event loop the watcher and the waiting
// macros need, and does not require a display.
QTEST_GUILESS_MAIN(tst_TQSystemItemsProvider)
#include "tst_TQSystemItemsProvider.moc"
