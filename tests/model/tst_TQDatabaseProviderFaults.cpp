// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQStoreError.h"
#include "support/TQFullDisk.h"
#include "support/TQTestFiles.h"

namespace {

// The parent and the child process share only the folder, so both build the store's path from this
// name.
const QString StoreName = QStringLiteral("Dawnly.data");
const QString GroupName = QStringLiteral("Apps");

// Keeps the last save failure the provider reports.
class SaveFailures : public TQDatabaseProviderDelegate {
public:
    // The error is kept by value because the tests look at it after the delegate call has
    // returned.
    void databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) override {
        ++count;
        last = error;
    }
    int count = 0;
    TQError last;
};

// Called by initTestCase() and again by saveOnFullDisk(), which runs in a process of its own and
// doesn't pass through the test class.
void allowChanges() {
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap()));
}

// Lets queued reports arrive.
void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Gives null when the fetch fails and also when there isn't exactly one group, so a caller never
// works on an arbitrary one.
DBLoginGroup* groupOf(TQDatabaseProvider& provider) {
    const auto groups =
        provider.objectsForEntityName(QStringLiteral("LoginGroup"), std::nullopt, std::nullopt);
    return groups && groups->size() == 1 ? qobject_cast<DBLoginGroup*>(groups->first()) : nullptr;
}

// Sets fullPath because an item without one fails validation on save. The group is wrapped as its
// base class pointer, the type the relationship is passed as.
DBLoginItem* addItem(TQDatabaseProvider& provider, DBLoginGroup* group, const QString& name) {
    return qobject_cast<DBLoginItem*>(provider.createObjectForEntityName(
        QStringLiteral("LoginItem"),
        {{QStringLiteral("displayName"), name},
         {QStringLiteral("fullPath"), QStringLiteral("/bin/true")},
         {QStringLiteral("loginGroup"), QVariant::fromValue<TQManagedObject*>(group)}}));
}

// The item names in the store at `path` as a fresh process would find them, sorted; none when the store
// cannot be opened (which includes a failed quick_check).
std::optional<QStringList> storedNames(const QString& path) {
    // Uses a provider of its own, so unsaved objects of the caller can't appear in the answer.
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
    const auto items = provider.objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt, std::nullopt);
    if (!items)
        return std::nullopt;
    QStringList names;
    for (TQManagedObject* item : *items)
        names.append(qobject_cast<DBLoginItem*>(item)->displayName());
    // The fetch has no order of its own, so callers compare against sorted lists.
    names.sort();
    return names;
}

// A store with one group of `names` at `path`.
bool writeStore(const QString& path, const QStringList& names) {
    // The provider ends with the function, so this side no longer holds the store when a test
    // passes it to a child or moves the file.
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
    auto* group = qobject_cast<DBLoginGroup*>(provider.createObjectForEntityName(
        QStringLiteral("LoginGroup"),
        {{QStringLiteral("displayName"), GroupName}, {QStringLiteral("groupType"), 0}}));
    if (!group)
        return false;
    for (const QString& name : names) {
        if (!addItem(provider, group, name))
            return false;
    }
    return provider.save();
}

// Names long enough that saving them takes more room than the store file has.
QStringList newNames(int count) {
    QStringList names;
    // The number is padded to three digits, so item 7 becomes "New 007 " and 300 letters, 308
    // characters in all. The same count gives the same names each time, which lets the parent
    // rebuild what the child has added.
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("New %1 ").arg(i, 3, 10, QLatin1Char('0')) +
                     QString(300, QLatin1Char('x')));
    return names;
}

// Already in sorted order, so it can be compared as it stands with what storedNames() returns.
const QStringList SavedNames{QStringLiteral("Mail"), QStringLiteral("Notes"), QStringLiteral("Terminal")};
// With 308 characters to a name this makes 61,600 characters of names to save.
constexpr int NewItemCount = 200;

// A second connection to the store, as another program would hold, that moves a table out of the way and
// back: reads of that table fail meanwhile, as they would on an I/O error.
class TableMover {
public:
    explicit TableMover(const QString& path) {
        // A named connection leaves the default one and the provider's alone. The local handle is
        // gone when the constructor returns, so none is in use when the destructor removes the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        db.setDatabaseName(path);
        // A failed opening is remembered rather than reported, and move() then returns false.
        m_open = db.open();
    }
    ~TableMover() { QSqlDatabase::removeDatabase(ConnectionName); }
    bool move(const QString& from, const QString& to) {
        // The false keeps database() from opening the connection itself, so m_open stays the one
        // answer to whether it is open.
        QSqlQuery query(QSqlDatabase::database(ConnectionName, false));
        return m_open && query.exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(from, to));
    }

private:
    // The name is shared by all instances, so only one may exist at a time: adding a connection
    // under a name in use replaces the earlier one.
    static inline const QString ConnectionName = QStringLiteral("another program");
    bool m_open = false;
};

// The table with the links between items and conditions. Moving it away leaves the rows of both
// entities readable.
const QString JoinTable = QStringLiteral("LoginItem_startupConditions");
const QString Aside = QStringLiteral("aside");

DBStartupCondition* addCondition(TQDatabaseProvider& provider, const QString& name) {
    return qobject_cast<DBStartupCondition*>(provider.createObjectForEntityName(
        QStringLiteral("StartupCondition"),
        {{QStringLiteral("displayName"), name}, {QStringLiteral("conditionType"), 0}}));
}

// The item's group and condition names as a fresh process reads them.
QString storedItem(const QString& path) {
    // Gives "group:conditions", for example "Apps:Morning,Shift", so one string comparison covers
    // both relationships. The item's own name isn't part of it.
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
    const auto items = provider.objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt, std::nullopt);
    if (!items || items->size() != 1)
        return QStringLiteral("no single item");
    auto* item = qobject_cast<DBLoginItem*>(items->first());
    QStringList conditions;
    // A set has no fixed order, hence the sort below before the names are joined.
    for (DBStartupCondition* condition : item->startupConditions())
        conditions.append(condition->displayName());
    conditions.sort();
    return (item->loginGroup() ? item->loginGroup()->displayName() : QStringLiteral("no group")) +
           QLatin1Char(':') + conditions.join(u',');
}

// The child: opens the store, fills the disk, saves and fails, checks what it holds and what the file
// holds, gives the space back and saves again.
int saveOnFullDisk(const QString& folder, TQFullDisk::Kind kind) {
    // Results go to the parent through TQFullDisk::report() under the keys it looks up. The return
    // values 2, 3 and 4 name the step that could not be carried out, and 0 means that all steps
    // ran, whatever the saves did.
    allowChanges();
    const QString path = folder + QLatin1Char('/') + StoreName;
    SaveFailures failures;
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
    provider.setDelegate(&failures);
    // The store is opened and the group read while there is still room, so that the save is the
    // step that meets the full disk.
    DBLoginGroup* group = groupOf(provider);
    if (!group)
        return 2;
    TQFullDisk disk(folder, kind);
    if (!disk.fill(QFileInfo(path).size()))
        return 3;
    // The new items exist only in memory at this point; nothing of them reaches the file before
    // save().
    for (const QString& name : newNames(NewItemCount))
        addItem(provider, group, name);
    TQFullDisk::report(QStringLiteral("first save"),
                       provider.save() ? QStringLiteral("saved") : QStringLiteral("failed"));
    // Save failures are queued for the delegate, so the count and the error would still be blank
    // without this.
    settle();
    TQFullDisk::report(QStringLiteral("reports"), QString::number(failures.count));
    TQFullDisk::report(QStringLiteral("error"),
                       QStringLiteral("%1 %2").arg(failures.last.domain()).arg(failures.last.code()));
    // May be null, in which case an empty string is reported and the parent's comparison fails.
    const TQError* underlying = failures.last.underlyingError();
    TQFullDisk::report(QStringLiteral("underlying"), underlying ? underlying->domain() : QString());
    // The failed save must not drop anything: 3 saved items and 200 new ones make 203.
    TQFullDisk::report(QStringLiteral("items held"), QString::number(group->loginItems().size()));
    // Read while the disk is still full and the first provider still open, so this is the file
    // just as the failed save left it.
    const std::optional<QStringList> onDisk = storedNames(path);
    TQFullDisk::report(QStringLiteral("on disk"), onDisk ? onDisk->join(u',') : QStringLiteral("unreadable"));
    if (!disk.empty())
        return 4;
    // No item is added again: the same provider has to write the changes it kept from the failed
    // attempt.
    TQFullDisk::report(QStringLiteral("second save"),
                       provider.save() ? QStringLiteral("saved") : QStringLiteral("failed"));
    return 0;
}

} // namespace

// The tests break the store from outside while a provider is at work and check two things each
// time: what the application still holds, and what a fresh provider finds in the file.
class tst_TQDatabaseProviderFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fullDiskFailsTheSaveAndKeepsTheStore_data();
    void fullDiskFailsTheSaveAndKeepsTheStore();
    void storeChangedUnderneathIsLeftAlone_data();
    void storeChangedUnderneathIsLeftAlone();
    void failedRelationshipReadIsNotWrittenBack_data();
    void failedRelationshipReadIsNotWrittenBack();
};

void tst_TQDatabaseProviderFaults::initTestCase() {
    allowChanges();
}

void tst_TQDatabaseProviderFaults::fullDiskFailsTheSaveAndKeepsTheStore_data() {
    TQFullDisk::addKindRows();
}

void tst_TQDatabaseProviderFaults::fullDiskFailsTheSaveAndKeepsTheStore() {
    QFETCH(int, kind);
    // Each kind gets a folder of its own, so no row finds the store of an earlier one.
    const QString folder = TQTestFiles::root() + QStringLiteral("/full-") + QString::number(kind);
    const TQFullDisk::Folder disk(folder, TQFullDisk::Kind(kind));
    if (!disk.isReady())
        QSKIP("mounting a tmpfs is not allowed here");
    const QString path = folder + QLatin1Char('/') + StoreName;
    // The store must exist before the child starts, as the child looks for its single group and
    // returns 2 without it.
    QVERIFY(writeStore(path, SavedNames));

    const QMap<QString, QString> child = TQFullDisk::runChild(folder, TQFullDisk::Kind(kind));
    // Checked first: a child that stopped early hasn't reported the later keys, and their values
    // would be empty.
    QCOMPARE(child.value(QStringLiteral("exit")), QStringLiteral("0"));
    QCOMPARE(child.value(QStringLiteral("first save")), QStringLiteral("failed"));
    QCOMPARE(child.value(QStringLiteral("reports")), QStringLiteral("1"));
    // Put together from domain and code just as the child does it, so both can be compared as one
    // string.
    QCOMPARE(child.value(QStringLiteral("error")),
             QStringLiteral("%1 %2").arg(TQStoreError::Domain).arg(int(TQStoreError::SaveFailed)));
    // The save error is the store's own, and the SQLite error that caused it is kept beneath.
    QCOMPARE(child.value(QStringLiteral("underlying")), TQStoreError::SQLiteDomain);
    // The process kept running with everything it held, and the file kept what was saved before.
    QCOMPARE(child.value(QStringLiteral("items held")), QString::number(SavedNames.size() + NewItemCount));
    // None of the 200 new names may be there, so no part of the failed save was kept.
    QCOMPARE(child.value(QStringLiteral("on disk")), SavedNames.join(u','));
    QCOMPARE(child.value(QStringLiteral("second save")), QStringLiteral("saved"));

    // The second save must have written all 203 items. The list is sorted because storedNames()
    // sorts too.
    QStringList expected = SavedNames + newNames(NewItemCount);
    expected.sort();
    QCOMPARE(storedNames(path), std::optional<QStringList>(expected));
}

// The first two changes put another file at the path, the last two leave nothing there.
void tst_TQDatabaseProviderFaults::storeChangedUnderneathIsLeftAlone_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("replaced by another store") << QStringLiteral("store");
    QTest::newRow("replaced by garbage") << QStringLiteral("garbage");
    QTest::newRow("store file removed") << QStringLiteral("file");
    QTest::newRow("support folder removed") << QStringLiteral("folder");
}

// Another program changes the store between two saves. The second save must not write into the file
// that now has the path (it would overwrite that file's pages through the old journal) nor report success
// for writes to a file that is gone: it fails, and the application keeps its changes.
void tst_TQDatabaseProviderFaults::storeChangedUnderneathIsLeftAlone() {
    QFETCH(QString, change);
    const QString folder = TQTestFiles::root() + QStringLiteral("/changed-") + change;
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + StoreName;
    // Lies under the same root as the store's folder, since rename() can't move a file to another
    // file system.
    const QString other = TQTestFiles::root() + QStringLiteral("/other-") + change;
    const QStringList otherNames{QStringLiteral("Someone else's")};
    if (change == QLatin1String("store"))
        QVERIFY(writeStore(other, otherNames));
    else if (change == QLatin1String("garbage"))
        QVERIFY(TQTestFiles::writeFile(other, QByteArray(8192, '\x5a')));

    // Declared outside the block below, so it is still there when the provider is destroyed.
    SaveFailures failures;
    // Stays empty for the two removals, which also serves below to tell whether there is a file to
    // compare.
    QByteArray replacement;
    {
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        provider.setDelegate(&failures);
        auto* group = qobject_cast<DBLoginGroup*>(provider.createObjectForEntityName(
            QStringLiteral("LoginGroup"),
            {{QStringLiteral("displayName"), GroupName}, {QStringLiteral("groupType"), 0}}));
        QVERIFY(addItem(provider, group, QStringLiteral("First")));
        // The first save creates the file and succeeds, so the provider has the store open when it
        // is changed.
        QVERIFY(provider.save());

        if (change == QLatin1String("folder")) {
            QVERIFY(QDir(folder).removeRecursively());
        } else if (change == QLatin1String("file")) {
            QVERIFY(QFile::remove(path));
        } else {
            // Read before the rename, as nothing is left under the old name afterwards.
            replacement = TQTestFiles::readFile(other);
            QVERIFY(!replacement.isEmpty());
            // std::rename() replaces an existing target, which QFile::rename() refuses to do. The
            // path then leads to another file, while the provider still has the old one open.
            QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                     0);
        }

        // Works without touching the file: the item is only held in memory until the next save.
        QVERIFY(addItem(provider, group, QStringLiteral("Second")));
        // The caller learns the reason from the call itself; the delegate is told later, as well.
        TQError error;
        QVERIFY(!provider.save(&error));
        QCOMPARE(error.domain(), TQStoreError::Domain);
        QCOMPARE(error.code(), int(TQStoreError::StoreFileChanged));
        // Still 0, since the delegate's report is queued and no event loop has run since the save.
        QCOMPARE(failures.count, 0);
        QTRY_COMPARE(failures.count, 1);
        QCOMPARE(failures.last, error);
        QCOMPARE(failures.last.domain(), TQStoreError::Domain);
        QCOMPARE(failures.last.code(), int(TQStoreError::StoreFileChanged));
        // The unsaved item has to be kept, so the group counts both First and Second.
        QVERIFY(provider.managedObjectContext()->hasChanges());
        QCOMPARE(group->loginItems().size(), 2);
        // Trying again changes nothing: the failure is the same, not a write somewhere else.
        QVERIFY(!provider.save());
        QTRY_COMPARE(failures.count, 2);
        QCOMPARE(failures.last.code(), int(TQStoreError::StoreFileChanged));
        // The replacement is compared while the provider is still open, after two failed saves,
        // and once more after it has been closed.
        if (!replacement.isEmpty())
            QCOMPARE(TQTestFiles::readFile(path), replacement);
    }
    // Checked after the provider is gone, because closing the old store must not bring the file or
    // folder back either.
    if (change == QLatin1String("folder")) {
        QVERIFY(!QFileInfo::exists(folder));
    } else if (change == QLatin1String("file")) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        // Closing the old store touches the replacement neither.
        QCOMPARE(TQTestFiles::readFile(path), replacement);
        // Beyond having the same bytes, the other store must open and give its own item.
        if (change == QLatin1String("store"))
            QCOMPARE(storedNames(path), std::optional<QStringList>(otherNames));
    }
}

void tst_TQDatabaseProviderFaults::failedRelationshipReadIsNotWrittenBack_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("change");
    // Two tables with three rows each make six cases. An empty change means that the relationship
    // is only read, not altered.
    for (const QString& table : {JoinTable, QStringLiteral("LoginGroup")}) {
        const QString what = table == JoinTable ? QStringLiteral("conditions") : QStringLiteral("group");
        QTest::addRow("%s unread", qPrintable(what)) << table << QString();
        QTest::addRow("%s unread, then changed", qPrintable(what)) << table << QStringLiteral("relate");
        QTest::addRow("%s unread, then item deleted", qPrintable(what)) << table << QStringLiteral("delete");
    }
}

// A relationship whose read fails mid-session stays unread: the getter answers from what the context
// holds, a change of it is refused and fails the next save, and a save of the object's other fields writes
// the stored relationship back as it was, never the empty one.
void tst_TQDatabaseProviderFaults::failedRelationshipReadIsNotWrittenBack() {
    QFETCH(QString, table);
    QFETCH(QString, change);
    const bool changeIt = change == QLatin1String("relate");
    // Table and change are both in the name, so each of the six rows works on its own file.
    const QString path = TQTestFiles::root() + QStringLiteral("/unread-%1-%2.data").arg(table, change);
    {
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        auto* group = qobject_cast<DBLoginGroup*>(provider.createObjectForEntityName(
            QStringLiteral("LoginGroup"),
            {{QStringLiteral("displayName"), GroupName}, {QStringLiteral("groupType"), 0}}));
        DBLoginItem* item = addItem(provider, group, QStringLiteral("Mail"));
        QVERIFY(item);
        for (const QString& name : {QStringLiteral("Morning"), QStringLiteral("Shift")})
            item->startupConditionsSet().add(addCondition(provider, name));
        // Belongs to no item, so it must not show up among the stored names at the end.
        QVERIFY(addCondition(provider, QStringLiteral("Weekend")));
        QVERIFY(provider.save());
    }
    // The baseline: the same text has to come back at the end, whatever was tried in between.
    const QString stored = storedItem(path);
    QCOMPARE(stored, GroupName + QStringLiteral(":Morning,Shift"));

    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
    // Fetched while all tables are in place, as a condition is needed later for the attempted
    // change.
    const auto conditions = provider.objectsForEntityName(QStringLiteral("StartupCondition"), std::nullopt,
                                                          provider.sortIndexSortDescriptor());
    QVERIFY(conditions && conditions->size() == 3);
    TableMover other(path);
    QVERIFY(other.move(table, Aside));
    // Succeeds although the table is away, as it reads the item's own row. The relationship is
    // read only when it is asked for below.
    const auto items = provider.objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt, std::nullopt);
    QVERIFY(items && items->size() == 1);
    auto* item = qobject_cast<DBLoginItem*>(items->first());
    if (table == JoinTable) {
        // This read fails and the getter answers with an empty set. The later saves must not take
        // that for the real content.
        QVERIFY(item->startupConditions().isEmpty());
        if (changeIt)
            item->startupConditionsSet().add(qobject_cast<DBStartupCondition*>(conditions->last()));
    } else {
        QCOMPARE(item->loginGroup(), nullptr);
        if (changeIt)
            item->setLoginGroup(qobject_cast<DBLoginGroup*>(provider.createObjectForEntityName(
                QStringLiteral("LoginGroup"), {{QStringLiteral("displayName"), QStringLiteral("Other")},
                                               {QStringLiteral("groupType"), 1}})));
    }
    // A deletion that cannot reach every relationship of the item is refused whole.
    if (change == QLatin1String("delete"))
        QVERIFY(!provider.deleteObject(item));
    // The table is back before any save, so a failure below comes from the refused change or
    // deletion and not from a missing table.
    QVERIFY(other.move(Aside, table));
    // Gives the item a change of its own, so that its row is written and a wrongly emptied
    // relationship would be written along with it.
    item->setDisplayName(QStringLiteral("Mail renamed"));
    // After a refused change or deletion the next save fails once with FetchFailed, and the one
    // after it goes through. With a mere failed read, the save below is the first and must
    // succeed.
    if (!change.isEmpty()) {
        TQError error;
        QVERIFY(!provider.save(&error));
        QCOMPARE(error.domain(), TQStoreError::Domain);
        QCOMPARE(error.code(), int(TQStoreError::FetchFailed));
    }
    QVERIFY(provider.save());
    // The refused change has left no trace: neither the other condition nor the other group is
    // linked to the item.
    QCOMPARE(storedItem(path), GroupName + QStringLiteral(":Morning,Shift"));
}

// One program serves as the test and as its child: testMain() is given the test class and the
// function to run when it is started as the child, so the usual QTEST macro isn't used.
int main(int argc, char** argv) {
    return TQFullDisk::testMain<tst_TQDatabaseProviderFaults>(argc, argv, &saveOnFullDisk);
}

#include "tst_TQDatabaseProviderFaults.moc"
