// SPDX-License-Identifier: GPL-3.0-or-later
// A change the command line could not complete is told as a failure and leaves the store and the autostart
// folder as they were; one it reports as done is stored whole.

#include <memory>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "support/TQFullDisk.h"
#include "support/TQTestFiles.h"

using namespace TQCommandLineRunner;
using TQEngineTestFiles::autostartFolder;

namespace {

// Puts an obstacle in the way of a command that changes something, then checks that what it
// reports agrees with what is stored. The obstacles are a file where a folder is needed, a full
// tmpfs, and database triggers that abort later writes. init empties both folders, and each test
// runs enable before it sets up the failure. The import and full-disk tests then clear the way and
// run a command again, which shows that the obstacle alone caused the failure. A mounted folder
// stays in m_disk until cleanup, while the object that fills it is local to the test and so is
// gone earlier.
enum Obstacle { TemporaryFolderIsAFile, FullFolder };

// Never called: the command line's processes are the test's children, no separate writer is needed.
int noChildWork(const QString&, TQFullDisk::Kind) {
    return 0;
}

QString entryPath(const QString& file) {
    return autostartFolder() + QLatin1Char('/') + file;
}

// Runs `statement` on the store file as another program would.
bool alterStore(const QString& statement) {
    bool done = false;
    {
        // The connection and its query live in the inner block so that both are destroyed before
        // removeDatabase; Qt warns about a connection still in use otherwise. Removing it also
        // frees the name for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alter"));
        db.setDatabaseName(supportFolder() + QStringLiteral("/Dawnly.data"));
        // SQLite creates a missing file when opening it, but a trigger on a table that does not
        // exist is refused, so the result is still false if the store was never set up.
        done = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alter"));
    return done;
}

// Asks a fresh process, so it sees what was really stored. With no such item it returns an empty
// object, whose fields read as empty strings; of several items with one name it returns the first.
QJsonObject itemNamed(const QString& name) {
    for (const QJsonValue& item :
         dawnly({QStringLiteral("list"), QStringLiteral("--json")}).json().toArray()) {
        if (item[QLatin1String("name")].toString() == name)
            return item.toObject();
    }
    return {};
}

} // namespace

class tst_TQCommandLineFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test calls the _data function first and then runs the test once per row, with init and
    // cleanup around each row.
    void anImportThatCannotHideTheEntryChangesNothing_data();
    void anImportThatCannotHideTheEntryChangesNothing();
    void entriesOfAnyValidNameAreTakenOver_data();
    void entriesOfAnyValidNameAreTakenOver();
    void anAddReportedAsDoneIsStoredWhole();
    void anAddOnAFullDiskStoresNothing();

private:
    // Holds the mounted folder until cleanup; null in tests and rows that mount nothing.
    std::unique_ptr<TQFullDisk::Folder> m_disk;
};

void tst_TQCommandLineFaults::init() {
    QDir(autostartFolder()).removeRecursively();
    QDir(supportFolder()).removeRecursively();
    // Only the autostart folder is made again, because the tests write entries into it; the
    // support folder stays absent.
    QVERIFY(QDir().mkpath(autostartFolder()));
}

void tst_TQCommandLineFaults::cleanup() {
    // Runs after a failed check or a skip as well, so no mount is left for the next row; resetting
    // a null pointer does nothing.
    m_disk.reset();
}

void tst_TQCommandLineFaults::anImportThatCannotHideTheEntryChangesNothing_data() {
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QStringList>("arguments");
    const QStringList named{QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Chat")};
    const QStringList all{QStringLiteral("system"), QStringLiteral("--all")};
    // The obstacle is stored as an int because the column is declared as one and QFETCH asks for
    // the same type. Two obstacles with two ways of importing give four rows.
    QTest::newRow("temporary folder is a file, one entry") << int(TemporaryFolderIsAFile) << named;
    QTest::newRow("temporary folder is a file, all entries") << int(TemporaryFolderIsAFile) << all;
    QTest::newRow("full folder, one entry") << int(FullFolder) << named;
    QTest::newRow("full folder, all entries") << int(FullFolder) << all;
}

void tst_TQCommandLineFaults::anImportThatCannotHideTheEntryChangesNothing() {
    QFETCH(int, obstacle);
    QFETCH(QStringList, arguments);
    if (obstacle == FullFolder) {
        // Mounted before enable and before the entries are written, since a mount covers whatever
        // the folder held until then.
        m_disk = std::make_unique<TQFullDisk::Folder>(autostartFolder(), TQFullDisk::Kind::Tmpfs, 64 * 1024);
        if (!m_disk->isReady())
            QSKIP("mounting a tmpfs is not allowed here");
    }
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    desktopEntry(entryPath(QStringLiteral("chat.desktop")), QStringLiteral("Chat"));
    desktopEntry(entryPath(QStringLiteral("mail.desktop")), QStringLiteral("Mail"));
    // Stays null for the other obstacle, and the clearing step below uses that to tell which one
    // to remove.
    std::unique_ptr<TQFullDisk> full;
    if (obstacle == FullFolder) {
        full = std::make_unique<TQFullDisk>(autostartFolder(), TQFullDisk::Kind::Tmpfs);
        // Filled only after both entries are written, as they would find no room otherwise.
        QVERIFY(full->fill(0));
    } else {
        // A plain file takes the name of the temporary folder, so the folder cannot be made.
        QVERIFY(TQTestFiles::writeFile(entryPath(QStringLiteral(".dawnly-tmp")), "in the way"));
    }
    // Taken once the obstacle is in place, so the listing includes it and any difference later
    // comes from the command.
    const QByteArray entries = folderListing(autostartFolder());

    const Result imported = dawnly(arguments);
    QCOMPARE(imported.status, 1);
    QVERIFY2(!imported.out.contains(QLatin1String("imported")), qPrintable(imported.out));
    // Both forms of the command reach Chat, so the error has to name it in all four rows.
    QVERIFY2(imported.err.contains(QLatin1String("Chat")), qPrintable(imported.err));
    // Nothing stored, nothing hidden: the session goes on starting both.
    QVERIFY(storedNames().isEmpty());
    QVERIFY(storedNames(true).isEmpty());
    QCOMPARE(folderListing(autostartFolder()), entries);

    // With the way clear the same command does it all.
    if (full)
        QVERIFY(full->empty());
    else
        QVERIFY(QFile::remove(entryPath(QStringLiteral(".dawnly-tmp"))));
    QCOMPARE(dawnly(arguments).status, 0);
    QVERIFY(storedNames().contains(QStringLiteral("Chat")));
    // The newline in front makes sure a key named exactly Hidden starts the line, not one that
    // merely ends in it.
    QVERIFY(TQTestFiles::readFile(entryPath(QStringLiteral("chat.desktop"))).contains("\nHidden=true"));
}

void tst_TQCommandLineFaults::entriesOfAnyValidNameAreTakenOver_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("name starting with a dot") << QStringLiteral(".chat.desktop");
    // 255 bytes is the longest name the folder takes; the temporary file must not need more.
    QTest::newRow("name of 255 bytes") << QString(255 - 8, u'c') + QStringLiteral(".desktop");
}

// The long name is 255 - 8 = 247 letters plus the 8 characters of .desktop, so a temporary name
// made by adding anything to it would be refused. The final count includes hidden files, because
// the first row's entry starts with a dot and a leftover might too.
void tst_TQCommandLineFaults::entriesOfAnyValidNameAreTakenOver() {
    QFETCH(QString, file);
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    desktopEntry(entryPath(file), QStringLiteral("Chat"));
    const Result imported = dawnly({QStringLiteral("system"), QStringLiteral("--all")});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Chat")});
    QVERIFY(TQTestFiles::readFile(entryPath(file)).contains("\nHidden=true"));
    // Nothing of the write is left where the session would start it.
    QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Accepts either outcome, but nothing in between: success with mode and condition both stored, or
// failure with no item at all.
void tst_TQCommandLineFaults::anAddReportedAsDoneIsStoredWhole() {
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    // The triggers need the LoginItem table, so the command line has to have run before they are
    // created.
    QVERIFY(!dawnly({QStringLiteral("list")}).out.isNull());
    // The store refuses every later change of a stored item, as a full disk refuses every write after the
    // first: an add that writes the item first and its settings afterwards can only half succeed.
    QVERIFY(alterStore(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON LoginItem "
                                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    // Inserts still work, but an add can no longer repair a half-done job by deleting the item.
    // Item and settings have to be written together, or be rolled back, which fires no trigger.
    QVERIFY(alterStore(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON LoginItem "
                                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    // The entry lies outside the autostart folder, so the add command alone can bring it into the
    // store.
    const QString chat =
        desktopEntry(TQTestFiles::root() + QStringLiteral("/chat.desktop"), QStringLiteral("Chat"));
    const Result added = dawnly({QStringLiteral("add"), QStringLiteral("--disabled"),
                                 QStringLiteral("--condition"), QStringLiteral("Work"), chat});
    const QJsonObject stored = itemNamed(QStringLiteral("Chat"));
    if (added.status == 0) {
        QCOMPARE(stored[QLatin1String("mode")].toString(), QStringLiteral("disabled"));
        QCOMPARE(stored[QLatin1String("conditions")].toArray(), QJsonArray{QStringLiteral("Work")});
    } else {
        QVERIFY2(stored.isEmpty(), qPrintable(added.err));
    }
}

void tst_TQCommandLineFaults::anAddOnAFullDiskStoresNothing() {
    // The mount comes before enable so that the store is created on this small disk of 1024 * 1024
    // bytes, one mebibyte.
    m_disk = std::make_unique<TQFullDisk::Folder>(supportFolder(), TQFullDisk::Kind::Tmpfs, 1024 * 1024);
    if (!m_disk->isReady())
        QSKIP("mounting a tmpfs is not allowed here");
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    const QString chat =
        desktopEntry(TQTestFiles::root() + QStringLiteral("/chat.desktop"), QStringLiteral("Chat"));
    // Made after enable, so the store already exists and only the room left over is taken.
    TQFullDisk full(supportFolder(), TQFullDisk::Kind::Tmpfs);
    QVERIFY(full.fill(0));
    const Result added = dawnly({QStringLiteral("add"), QStringLiteral("--disabled"),
                                 QStringLiteral("--condition"), QStringLiteral("Work"), chat});
    QCOMPARE(added.status, 1);
    QVERIFY2(!added.out.contains(QLatin1String("added")), qPrintable(added.out));
    // Space is freed before the store is read, so that the listing does not itself run on a full
    // disk.
    QVERIFY(full.empty());
    QVERIFY(storedNames().isEmpty());
    // Adding the same entry again has to work, which shows that the failed attempt left nothing in
    // its way.
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("--disabled"), chat}).status, 0);
    QCOMPARE(itemNamed(QStringLiteral("Chat"))[QLatin1String("mode")].toString(), QStringLiteral("disabled"));
}

// Takes the place of the usual Qt Test main macro, because testMain also has to be given the
// function for child work.
int main(int argc, char** argv) {
    return TQFullDisk::testMain<tst_TQCommandLineFaults>(argc, argv, &noChildWork);
}

#include "tst_TQCommandLineFaults.moc"
