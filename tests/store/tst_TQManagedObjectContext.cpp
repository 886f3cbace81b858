// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <memory>
#include <thread>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "store/TQKeyValueObserver.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"
#include "store/TQStoreError.h"
#include "store/TQUndoManager.h"
#include "support/TQTestFiles.h"

namespace {

// Shelves hold books; books carry any number of labels; a shelf has at most one plaque.
std::shared_ptr<TQManagedObjectModel> makeModel(int version = 1) {
    // Each relationship names its destination and then its inverse, and the two ends must mirror
    // each other: Shelf.books names Book.shelf, and Book.shelf names Shelf.books.
    TQEntityDescription shelf(QStringLiteral("Shelf"));
    // The final true on plaque makes deletion cascade: deleteLeavesRelationshipsAtOnce expects the
    // plaque to go with its shelf.
    shelf.addAttribute(QStringLiteral("name"), TQAttributeType::String)
        .addToMany(QStringLiteral("books"), QStringLiteral("Book"), QStringLiteral("shelf"))
        .addToOne(QStringLiteral("plaque"), QStringLiteral("Plaque"), QStringLiteral("shelf"), true);
    TQEntityDescription book(QStringLiteral("Book"));
    // The false makes title required. A Book without one fails validation, which
    // validationFailuresAreCollected depends on and which is why newBook sets a title.
    book.addAttribute(QStringLiteral("title"), TQAttributeType::String, false)
        .addAttribute(QStringLiteral("sortIndex"), TQAttributeType::Integer32)
        .addAttribute(QStringLiteral("added"), TQAttributeType::DateTime)
        .addToOne(QStringLiteral("shelf"), QStringLiteral("Shelf"), QStringLiteral("books"))
        .addToMany(QStringLiteral("labels"), QStringLiteral("Label"), QStringLiteral("books"));
    // From version 2 on, books have a page count. The migration added further down gives an older
    // file the matching column, so the two must change together.
    if (version >= 2)
        book.addAttribute(QStringLiteral("pages"), TQAttributeType::Integer32);
    TQEntityDescription label(QStringLiteral("Label"));
    label.addAttribute(QStringLiteral("text"), TQAttributeType::String)
        .addToMany(QStringLiteral("books"), QStringLiteral("Book"), QStringLiteral("labels"));
    TQEntityDescription plaque(QStringLiteral("Plaque"));
    plaque.addAttribute(QStringLiteral("text"), TQAttributeType::String)
        .addToOne(QStringLiteral("shelf"), QStringLiteral("Shelf"), QStringLiteral("plaque"));
    auto model = std::make_shared<TQManagedObjectModel>(
        version, QList<TQEntityDescription>{shelf, book, label, plaque});
    // The only step leads away from version 1. It is enough to reach version 2 but not 3, and
    // refusesOlderFileWithoutMigration relies on that gap.
    if (version >= 2)
        model->addMigration(1, {QStringLiteral("ALTER TABLE \"Book\" ADD COLUMN \"pages\" INTEGER")});
    return model;
}

// Opens a store through a new coordinator. An empty path selects the in-memory type, and a failure
// gives a null pointer with the reason in `error`, so refusal tests need only check the pointer
// and the code.
std::shared_ptr<TQPersistentStoreCoordinator> openStore(const QString& path, TQError* error = nullptr,
                                                        int version = 1) {
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(makeModel(version));
    const QString type = path.isEmpty() ? TQPersistentStoreCoordinator::InMemoryStoreType
                                        : TQPersistentStoreCoordinator::SQLiteStoreType;
    if (!coordinator->addStore(type, path, error))
        return nullptr;
    return coordinator;
}

// Contexts made from the same coordinator share its store but have objects of their own, so tests
// use a second context to see what was really committed.
std::unique_ptr<TQManagedObjectContext>
newContext(std::shared_ptr<TQPersistentStoreCoordinator> coordinator) {
    auto context = std::make_unique<TQManagedObjectContext>();
    context->setPersistentStoreCoordinator(std::move(coordinator));
    return context;
}

// A failed fetch comes back as an empty list, the same as no matches. Tests that care about the
// failure call executeFetchRequest themselves and look at the error.
QList<TQManagedObject*> fetch(TQManagedObjectContext* context, const QString& entity,
                              std::optional<TQPredicate> predicate = std::nullopt, bool sorted = false) {
    TQFetchRequest request{entity, std::move(predicate), {}};
    // Sorting is by sortIndex, ascending, so it suits the Book entity alone.
    if (sorted)
        request.sortDescriptors.append({QStringLiteral("sortIndex"), true});
    const auto results = context->executeFetchRequest(request);
    return results.value_or(QList<TQManagedObject*>());
}

// Sets the link from the book's side and leaves it to the context to put the book into the shelf's
// set. Without a shelf the book stands alone, which is valid.
TQManagedObject* newBook(TQManagedObjectContext* context, const QString& title,
                         TQManagedObject* shelf = nullptr) {
    TQManagedObject* book = context->insertNewObject(QStringLiteral("Book"));
    book->setValue(QStringLiteral("title"), title);
    if (shelf)
        book->setObject(QStringLiteral("shelf"), shelf);
    return book;
}

QStringList titles(const QList<TQManagedObject*>& books) {
    QStringList result;
    for (TQManagedObject* book : books)
        result.append(book->value(QStringLiteral("title")).toString());
    return result;
}

// A set has no fixed order, so the titles are sorted before they can be compared with a literal
// list. The overload for lists keeps the fetch order instead.
QStringList titles(const QSet<TQManagedObject*>& books) {
    QStringList result = titles(QList<TQManagedObject*>(books.cbegin(), books.cend()));
    result.sort();
    return result;
}

const QString Title = QStringLiteral("title");
// Serves both Shelf and Label, whose relationships to Book have the same key.
const QString Books = QStringLiteral("books");
const QString ShelfKey = QStringLiteral("shelf");

} // namespace

class tst_TQManagedObjectContext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void savedObjectsAreFoundByAnotherContext();
    void inverseIsRightAtOnce();
    void fetchSeesUnsavedChanges();
    void deleteLeavesRelationshipsAtOnce();
    void prefetchReadsWhatEachObjectReads_data();
    void prefetchReadsWhatEachObjectReads();
    void prefetchedEqualLinksChangeApart();
    void undoRevertsOneGroup_data();
    void undoRevertsOneGroup();
    void undoAcrossSaveRestoresTheStore();
    void mergedStepsUndoAsOne();
    void objectsDidChangeCarriesThreeSets();
    void keyPathObservationFollowsThePath();
    void validationFailuresAreCollected();
    void failedSaveWritesNothing();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void migratesOlderFile();
    void refusesOlderFileWithoutMigration();
    void newFileIsPrivateAndInWalMode();
    void backgroundContextReadsWhatMainSaved();
    void killedWhileSavingKeepsLastCommit();
    void inMemoryStoreIsSharedByContexts();

private:
    // Set by init() for each run of a test. Only the folder exists at that point, and the test
    // decides what to put at the path.
    QString m_path;
};

void tst_TQManagedObjectContext::init() {
    // The folder is named after the test function, so the rows of a data-driven test share it.
    // Removing it first keeps one row's file from reaching the next.
    const QString folder =
        TQTestFiles::root() + QStringLiteral("/store-") + QString::fromLatin1(QTest::currentTestFunction());
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    m_path = folder + QStringLiteral("/Test.data");
}

void tst_TQManagedObjectContext::savedObjectsAreFoundByAnotherContext() {
    // Declared outside the block so that they outlive the context and coordinator that produced
    // them.
    TQObjectID shelfID, bookID;
    const QDateTime added(QDate(2006, 10, 1), QTime(9, 0));
    {
        auto coordinator = openStore(m_path);
        QVERIFY(coordinator);
        auto context = newContext(coordinator);
        TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
        shelf->setValue(QStringLiteral("name"), QStringLiteral("Fiction"));
        TQManagedObject* plaque = context->insertNewObject(QStringLiteral("Plaque"));
        // The plaque is linked from its own side, while the check after reopening reads it from
        // the shelf's side.
        plaque->setObject(ShelfKey, shelf);
        TQManagedObject* label = context->insertNewObject(QStringLiteral("Label"));
        TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"), shelf);
        book->setValue(QStringLiteral("sortIndex"), -7);
        book->setValue(QStringLiteral("added"), added);
        book->addObject(QStringLiteral("labels"), label);
        newBook(context.get(), QStringLiteral("Emma"), shelf);
        TQError error;
        QVERIFY2(context->save(&error), qPrintable(error.logDescription()));
        // A successful save leaves nothing pending.
        QVERIFY(!context->hasChanges());
        // Taken after the save, so these carry the keys under which the rows were committed.
        shelfID = shelf->objectID();
        bookID = book->objectID();
    }
    // A new coordinator on the same file: what was committed is all there, under the same keys.
    auto coordinator = openStore(m_path);
    QVERIFY(coordinator);
    auto context = newContext(coordinator);
    const QList<TQManagedObject*> shelves = fetch(context.get(), QStringLiteral("Shelf"));
    QCOMPARE(shelves.size(), 1);
    TQManagedObject* shelf = shelves.first();
    QCOMPARE(shelf->objectID().key(), shelfID.key());
    QCOMPARE(titles(shelf->objects(Books)), (QStringList{QStringLiteral("Dune"), QStringLiteral("Emma")}));
    QVERIFY(shelf->object(QStringLiteral("plaque")));
    // Built from the new coordinator's store identifier with the saved entity name and key, so the
    // lookup addresses the store as it is open now and not through the earlier coordinator.
    const TQObjectID sameBook(coordinator->storeIdentifier(), bookID.entityName(), bookID.key());
    TQManagedObject* book = context->existingObjectWithID(sameBook);
    QVERIFY(book);
    QCOMPARE(book->value(QStringLiteral("sortIndex")), QVariant(qint32(-7)));
    // The date must come back as the same moment, time of day included.
    QCOMPARE(book->value(QStringLiteral("added")).toDateTime(), added);
    QCOMPARE(book->objects(QStringLiteral("labels")).size(), 1);
    // Goes from the book to its label and back, which reads the many-to-many links from both ends.
    QCOMPARE(book->objects(QStringLiteral("labels")).values().first()->objects(Books).size(), 1);
    TQManagedObject* emma = nullptr;
    // Finds Emma by elimination, as the shelf holds two books. Comparing pointers works because a
    // context gives the same object for the same row.
    for (TQManagedObject* candidate : shelf->objects(Books)) {
        if (candidate != book)
            emma = candidate;
    }
    // An attribute that was not set before the save reads back as null and not as 0.
    QVERIFY(emma->value(QStringLiteral("sortIndex")).isNull());
    // Three refusals: text is not converted to a number, 2^40 (1099511627776) does not fit in 32
    // bits, whose largest value is 2147483647, and the key "nothing" is not in the model.
    QVERIFY(!emma->setValueForKey(QStringLiteral("sortIndex"), QStringLiteral("3")));
    QVERIFY(!emma->setValueForKey(QStringLiteral("sortIndex"), qint64(1) << 40));
    QVERIFY(!emma->setValueForKey(QStringLiteral("nothing"), 1));
}

void tst_TQManagedObjectContext::inverseIsRightAtOnce() {
    // No save and no processing of pending changes comes between a change and its check in this
    // first half, so the other end must be updated within the setter itself.
    auto context = newContext(openStore(m_path));
    TQManagedObject* fiction = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* poetry = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"));
    book->setObject(ShelfKey, fiction);
    QCOMPARE(fiction->objects(Books), QSet<TQManagedObject*>{book});
    // Adding from the shelf's side has to move the book: Book.shelf holds one shelf, so the book
    // must also leave the set of the first.
    poetry->addObject(Books, book);
    QCOMPARE(book->object(ShelfKey), poetry);
    QVERIFY(fiction->objects(Books).isEmpty());
    // One-to-one: taking the plaque to another shelf empties the first.
    TQManagedObject* plaque = context->insertNewObject(QStringLiteral("Plaque"));
    fiction->setObject(QStringLiteral("plaque"), plaque);
    QCOMPARE(plaque->object(ShelfKey), fiction);
    poetry->setObject(QStringLiteral("plaque"), plaque);
    // The shelf that lost its plaque was not touched directly; its end is cleared because a plaque
    // has one shelf.
    QCOMPARE(fiction->object(QStringLiteral("plaque")), nullptr);
    QCOMPARE(plaque->object(ShelfKey), poetry);
    TQManagedObject* label = context->insertNewObject(QStringLiteral("Label"));
    label->addObject(Books, book);
    QCOMPARE(book->objects(QStringLiteral("labels")), QSet<TQManagedObject*>{label});
    QVERIFY(context->save());

    // The same holds for objects read from the store, whose sets are filled on first use.
    auto other = newContext(context->persistentStoreCoordinator());
    // These are other objects for the same rows. In the store the book stands on the poetry shelf.
    TQManagedObject* storedBook = other->existingObjectWithID(book->objectID());
    TQManagedObject* storedFiction = other->existingObjectWithID(fiction->objectID());
    // Done before either shelf's set has been read here. When the sets are filled later, the
    // stored rows must be combined with this change: fiction gains the book, and poetry, where the
    // row still says it is, must not show it.
    storedBook->setObject(ShelfKey, storedFiction);
    QCOMPARE(storedFiction->objects(Books), QSet<TQManagedObject*>{storedBook});
    QVERIFY(storedBook->object(ShelfKey)->objects(Books).contains(storedBook));
    QVERIFY(other->existingObjectWithID(poetry->objectID())->objects(Books).isEmpty());
}

void tst_TQManagedObjectContext::fetchSeesUnsavedChanges() {
    auto coordinator = openStore(m_path);
    auto context = newContext(coordinator);
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* other = context->insertNewObject(QStringLiteral("Shelf"));
    const QStringList names{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b"),
                            QStringLiteral("x")};
    // Chosen so that the sort order (a, b, c, x) differs from the order of insertion (c, a, b, x).
    const QList<int> indexes{2, 0, 1, 5};
    for (int i = 0; i < names.size(); ++i)
        newBook(context.get(), names.at(i), shelf)->setValue(QStringLiteral("sortIndex"), indexes.at(i));
    // Four books are committed here and nothing later in the test is saved, which is why the fresh
    // context at the end counts 4.
    QVERIFY(context->save());
    TQManagedObject* unsaved = newBook(context.get(), QStringLiteral("new"), shelf);
    unsaved->setValue(QStringLiteral("sortIndex"), 3);
    newBook(context.get(), QStringLiteral("elsewhere"), other)->setValue(QStringLiteral("sortIndex"), 9);
    // Has no sortIndex. The expected order puts it beside a (0) and ahead of b (1), so an unset
    // number sorts as 0.
    TQManagedObject* noIndex = newBook(context.get(), QStringLiteral("first"), shelf);
    // Sorted, the shelf now holds a, first, b, c, new (3) and x (5). The last one is x, a saved
    // book, so the next fetch must leave out a row that is still in the store.
    context->deleteObject(
        fetch(context.get(), QStringLiteral("Book"), TQPredicate(ShelfKey, shelf), true).last());
    QCOMPARE(titles(fetch(context.get(), QStringLiteral("Book"), TQPredicate(ShelfKey, shelf), true)),
             (QStringList{QStringLiteral("a"), QStringLiteral("first"), QStringLiteral("b"),
                          QStringLiteral("c"), QStringLiteral("new")}));
    // Moving a saved book to the other shelf moves it between the predicate's results too.
    fetch(context.get(), QStringLiteral("Book"), TQPredicate(ShelfKey, shelf), true)
        .first()
        ->setObject(ShelfKey, other);
    // The store still has a on the first shelf. The result joins this moved book, index 0, with
    // the unsaved one, index 9, in sorted order.
    QCOMPARE(titles(fetch(context.get(), QStringLiteral("Book"), TQPredicate(ShelfKey, other), true)),
             (QStringList{QStringLiteral("a"), QStringLiteral("elsewhere")}));
    // A null object in the predicate matches books without a shelf, and this is the one book that
    // has none.
    noIndex->setObject(ShelfKey, nullptr);
    QCOMPARE(titles(fetch(context.get(), QStringLiteral("Book"), TQPredicate(ShelfKey, nullptr))),
             QStringList{QStringLiteral("first")});
    TQError error;
    // An entity that is not in the model gives a failed fetch with an error, not an empty result.
    QVERIFY(!context->executeFetchRequest({QStringLiteral("Nothing"), std::nullopt, {}}, &error));
    QCOMPARE(error.code(), int(TQStoreError::FetchFailed));
    // A predicate on a to-many relationship is refused as well; the ones used above compare a
    // to-one.
    QVERIFY(
        !context->executeFetchRequest({QStringLiteral("Shelf"), TQPredicate(Books, nullptr), {}}, &error));
    // Another context sees only what was saved.
    QCOMPARE(fetch(newContext(coordinator).get(), QStringLiteral("Book")).size(), 4);
}

namespace {

// Looks through a fetch, so unsaved objects and values count too. Gives the first match, or null
// when there is none; the names used with it are unique within their entity.
TQManagedObject* named(TQManagedObjectContext* context, const QString& entity, const QString& nameKey,
                       const QString& name) {
    for (TQManagedObject* object : fetch(context, entity)) {
        if (object->value(nameKey).toString() == name)
            return object;
    }
    return nullptr;
}

// Unsaved changes that the relationships read afterwards must show: label x leaves book A, and A moves to
// shelf two.
void changeWithoutSaving(TQManagedObjectContext* context) {
    // Looked up by name because this runs in several contexts, each with its own objects for the
    // same rows.
    TQManagedObject* a = named(context, QStringLiteral("Book"), Title, QStringLiteral("A"));
    // This change is made from the label's side and the next from the book's side. The tests then
    // read Book.labels and Shelf.books, so in both cases the change has to arrive through the
    // inverse.
    named(context, QStringLiteral("Label"), QStringLiteral("text"), QStringLiteral("x"))
        ->removeObject(Books, a);
    a->setObject(ShelfKey,
                 named(context, QStringLiteral("Shelf"), QStringLiteral("name"), QStringLiteral("two")));
}

// "name: other other" for each object, by name.
QStringList describe(const QList<TQManagedObject*>& objects, const QString& nameKey, const QString& key,
                     const QString& otherNameKey) {
    // Both the names within a line and the lines themselves are sorted, since neither the sets nor
    // an unsorted fetch promise an order. An object with no others keeps its line, as in "C: ".
    QStringList lines;
    for (TQManagedObject* object : objects) {
        QStringList others;
        for (TQManagedObject* other : object->objects(key))
            others.append(other->value(otherNameKey).toString());
        others.sort();
        lines.append(object->value(nameKey).toString() + QStringLiteral(": ") + others.join(u' '));
    }
    lines.sort();
    return lines;
}

} // namespace

void tst_TQManagedObjectContext::prefetchReadsWhatEachObjectReads_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<QString>("key");
    // Names the table that the test empties after the prefetch.
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("otherNameKey");
    QTest::addColumn<QStringList>("expected");
    // Saved, A has x and y and B has y. Label x then leaves A, which gives "A: y". C and D have no
    // labels and must still appear, with an empty set.
    QTest::newRow("join table") << QStringLiteral("Book") << Title << QStringLiteral("labels")
                                << QStringLiteral("Label") << QStringLiteral("text")
                                << QStringList{QStringLiteral("A: y"), QStringLiteral("B: y"),
                                               QStringLiteral("C: "), QStringLiteral("D: ")};
    // Here the link is stored in the shelf column of Book. Saved, shelf one holds A and B and
    // shelf two holds C; after A moves, one has B and two has A and C.
    QTest::newRow("column") << QStringLiteral("Shelf") << QStringLiteral("name") << Books
                            << QStringLiteral("Book") << Title
                            << QStringList{QStringLiteral("one: B"), QStringLiteral("two: A C")};
}

// One query reads a relationship of many objects as each object would read its own, unsaved changes
// included; afterwards the objects no longer read the store for it.
void tst_TQManagedObjectContext::prefetchReadsWhatEachObjectReads() {
    QFETCH(QString, entity);
    QFETCH(QString, nameKey);
    QFETCH(QString, key);
    QFETCH(QString, destination);
    QFETCH(QString, otherNameKey);
    QFETCH(QStringList, expected);
    auto coordinator = openStore(m_path);
    QVERIFY(coordinator);
    {
        auto context = newContext(coordinator);
        TQManagedObject* one = context->insertNewObject(QStringLiteral("Shelf"));
        one->setValue(QStringLiteral("name"), QStringLiteral("one"));
        TQManagedObject* two = context->insertNewObject(QStringLiteral("Shelf"));
        two->setValue(QStringLiteral("name"), QStringLiteral("two"));
        QHash<QString, TQManagedObject*> labels;
        // Label z is put on no book, so it must not turn up in any line.
        for (const QString& text : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}) {
            labels.insert(text, context->insertNewObject(QStringLiteral("Label")));
            labels.value(text)->setValue(QStringLiteral("text"), text);
        }
        TQManagedObject* a = newBook(context.get(), QStringLiteral("A"), one);
        a->addObject(QStringLiteral("labels"), labels.value(QStringLiteral("x")));
        a->addObject(QStringLiteral("labels"), labels.value(QStringLiteral("y")));
        newBook(context.get(), QStringLiteral("B"), one)
            ->addObject(QStringLiteral("labels"), labels.value(QStringLiteral("y")));
        newBook(context.get(), QStringLiteral("C"), two);
        // Book D has neither shelf nor labels: it must not appear on a shelf, and it must get an
        // empty label set.
        newBook(context.get(), QStringLiteral("D"));
        QVERIFY(context->save());
    }
    // The reference run: without a prefetch each object reads its own relationship, and the result
    // has to be the same `expected` as below.
    auto each = newContext(coordinator);
    changeWithoutSaving(each.get());
    QCOMPARE(describe(fetch(each.get(), entity), nameKey, key, otherNameKey), expected);

    // A fresh context, so that nothing read by the reference run is already in memory.
    auto context = newContext(coordinator);
    changeWithoutSaving(context.get());
    // Kept for the last comparison, which describes these same objects instead of fetching again
    // from a store that has been changed by then.
    const QList<TQManagedObject*> objects = fetch(context.get(), entity);
    TQError error;
    QVERIFY2(context->prefetchRelationship(objects, key, &error), qPrintable(error.logDescription()));
    {
        // A separate connection changes the file behind the context's back. The block makes sure
        // the QSqlDatabase and the query are gone before removeDatabase, which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("emptier"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        // Empties Label for the join table row and Book for the column row. From here on, an
        // object that went back to the store would come out with its links missing.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM \"%1\"").arg(destination)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("emptier"));
    // Links and names must both come from memory now, with the unsaved changes still applied.
    QCOMPARE(describe(objects, nameKey, key, otherNameKey), expected);

    // Title is an attribute and not a relationship, so the prefetch is refused.
    QVERIFY(!context->prefetchRelationship(objects, Title, &error));
    QCOMPARE(error.code(), int(TQStoreError::FetchFailed));
}

// Objects whose prefetched links are equal may share them; a change to one object's links is its own,
// in memory and in the store.
void tst_TQManagedObjectContext::prefetchedEqualLinksChangeApart() {
    auto coordinator = openStore(m_path);
    QVERIFY(coordinator);
    const QStringList texts{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    {
        auto context = newContext(coordinator);
        QList<TQManagedObject*> labels;
        for (const QString& text : texts) {
            labels.append(context->insertNewObject(QStringLiteral("Label")));
            labels.last()->setValue(QStringLiteral("text"), text);
        }
        // All three books get the same labels, x and y, which makes their prefetched links equal.
        for (const QString& title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            TQManagedObject* book = newBook(context.get(), title);
            book->addObject(QStringLiteral("labels"), labels.at(0));
            book->addObject(QStringLiteral("labels"), labels.at(1));
        }
        QVERIFY(context->save());
    }
    auto context = newContext(coordinator);
    const QList<TQManagedObject*> books = fetch(context.get(), QStringLiteral("Book"));
    QVERIFY(context->prefetchRelationship(books, QStringLiteral("labels")));
    TQManagedObject* a = named(context.get(), QStringLiteral("Book"), Title, QStringLiteral("A"));
    TQManagedObject* b = named(context.get(), QStringLiteral("Book"), Title, QStringLiteral("B"));
    // A loses y while B gains z. C is left alone on purpose: if the change reached links that the
    // books share, C would no longer read "x y".
    a->removeObject(QStringLiteral("labels"), named(context.get(), QStringLiteral("Label"),
                                                    QStringLiteral("text"), QStringLiteral("y")));
    b->addObject(QStringLiteral("labels"),
                 named(context.get(), QStringLiteral("Label"), QStringLiteral("text"), QStringLiteral("z")));
    const QStringList expected{QStringLiteral("A: x"), QStringLiteral("B: x y z"), QStringLiteral("C: x y")};
    QCOMPARE(describe(books, Title, QStringLiteral("labels"), QStringLiteral("text")), expected);
    QVERIFY(context->save());
    // A second context reads the committed links, which shows that the save wrote the differences
    // of each book and not those of a shared set.
    auto reader = newContext(coordinator);
    QCOMPARE(describe(fetch(reader.get(), QStringLiteral("Book")), Title, QStringLiteral("labels"),
                      QStringLiteral("text")),
             expected);
}

void tst_TQManagedObjectContext::deleteLeavesRelationshipsAtOnce() {
    auto context = newContext(openStore(m_path));
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* plaque = context->insertNewObject(QStringLiteral("Plaque"));
    shelf->setObject(QStringLiteral("plaque"), plaque);
    TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"), shelf);
    TQManagedObject* label = context->insertNewObject(QStringLiteral("Label"));
    label->addObject(Books, book);
    QVERIFY(context->save());
    // The sets of the shelf and the label are checked right after this, with no save or processing
    // in between.
    context->deleteObject(book);
    QVERIFY(book->isDeleted());
    QVERIFY(shelf->objects(Books).isEmpty());
    QVERIFY(label->objects(Books).isEmpty());
    // Deleting the shelf takes its plaque along (cascade) and leaves nothing dangling in the file.
    context->deleteObject(shelf);
    QVERIFY(plaque->isDeleted());
    // The book, the shelf and the plaque. The label is only unlinked and stays.
    QCOMPARE(context->deletedObjects().size(), 3);
    QVERIFY(context->save());
    auto other = newContext(context->persistentStoreCoordinator());
    QVERIFY(fetch(other.get(), QStringLiteral("Book")).isEmpty());
    QVERIFY(fetch(other.get(), QStringLiteral("Plaque")).isEmpty());
    // The label outlives the book it was on, and its stored set must be empty, with no join row
    // left that points to the deleted book.
    QCOMPARE(fetch(other.get(), QStringLiteral("Label")).size(), 1);
    QVERIFY(fetch(other.get(), QStringLiteral("Label")).first()->objects(Books).isEmpty());
}

void tst_TQManagedObjectContext::mergedStepsUndoAsOne() {
    auto context = newContext(openStore(m_path));
    TQUndoManager* undo = context->undoManager();
    // Keeps the set-up off the undo stack, so the rename below is its first step.
    undo->disableUndoRegistration();
    TQManagedObject* fiction = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"), fiction);
    QVERIFY(context->save());
    undo->enableUndoRegistration();
    // An earlier step that the merge must leave alone.
    undo->beginUndoGrouping();
    book->setValue(Title, QStringLiteral("Dune Messiah"));
    undo->setActionName(QStringLiteral("Rename"));
    undo->endUndoGrouping();
    // Taken after the rename, so the steps counted beyond it are exactly those to merge.
    const int before = undo->undoStepCount();
    // This group gets no action name. The three merged steps are then unnamed, "Add Books" and
    // "Rename", and the merged step is expected to carry "Add Books", the first name among them.
    undo->beginUndoGrouping();
    newBook(context.get(), QStringLiteral("Emma"), fiction);
    undo->endUndoGrouping();
    undo->beginUndoGrouping();
    newBook(context.get(), QStringLiteral("Persuasion"), fiction);
    undo->setActionName(QStringLiteral("Add Books"));
    undo->endUndoGrouping();
    undo->beginUndoGrouping();
    book->setValue(Title, QStringLiteral("Children of Dune"));
    undo->setActionName(QStringLiteral("Rename"));
    undo->endUndoGrouping();
    QCOMPARE(undo->undoStepCount(), before + 3);

    // The argument is a number of steps counted from the newest: 3 here, which leaves the earlier
    // rename as a step of its own.
    undo->mergeLastSteps(undo->undoStepCount() - before);
    QCOMPARE(undo->undoStepCount(), before + 1);
    QCOMPARE(undo->undoActionName(), QStringLiteral("Add Books"));
    // One undo removes both new books and takes the title back to "Dune Messiah". Going as far as
    // "Dune" would mean that the merge had swallowed the earlier rename.
    undo->undo();
    QCOMPARE(titles(fetch(context.get(), QStringLiteral("Book"))),
             QStringList{QStringLiteral("Dune Messiah")});
    QCOMPARE(undo->undoActionName(), QStringLiteral("Rename"));
    // Redo has to bring back all three changes. The fetch is unsorted, so the titles are sorted
    // before the comparison.
    undo->redo();
    QStringList redone = titles(fetch(context.get(), QStringLiteral("Book")));
    redone.sort();
    QCOMPARE(redone, (QStringList{QStringLiteral("Children of Dune"), QStringLiteral("Emma"),
                                  QStringLiteral("Persuasion")}));
}

void tst_TQManagedObjectContext::undoRevertsOneGroup_data() {
    // The text picks the branch in the test and also serves as the action name, so a new row needs
    // a branch of its own; an unknown text ends in the relationship branch.
    QTest::addColumn<QString>("change");
    QTest::newRow("insert") << QStringLiteral("insert");
    QTest::newRow("delete") << QStringLiteral("delete");
    QTest::newRow("attribute") << QStringLiteral("attribute");
    QTest::newRow("relationship") << QStringLiteral("relationship");
}

void tst_TQManagedObjectContext::undoRevertsOneGroup() {
    QFETCH(QString, change);
    auto context = newContext(openStore(m_path));
    TQUndoManager* undo = context->undoManager();
    // Objects made for the set-up must not be undoable, or the check that one undo empties the
    // stack would fail.
    undo->disableUndoRegistration();
    TQManagedObject* fiction = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* poetry = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"), fiction);
    QVERIFY(context->save());
    undo->enableUndoRegistration();
    QVERIFY(!undo->canUndo());

    // The state every check compares: shelf of each book, titles and fetch results.
    auto state = [&] {
        // Before the change this gives "Dune@fiction" and "1/0". Moving the book gives
        // "Dune@poetry" and "0/1"; deleting it leaves just "0/0". The last line counts the
        // shelves' sets, so both ends of the relationship are compared.
        QStringList lines;
        for (TQManagedObject* each : fetch(context.get(), QStringLiteral("Book"))) {
            TQManagedObject* shelf = each->object(ShelfKey);
            lines.append(each->value(Title).toString() + QLatin1Char('@') +
                         (shelf == fiction  ? QStringLiteral("fiction")
                          : shelf == poetry ? QStringLiteral("poetry")
                                            : QStringLiteral("none")));
        }
        lines.append(QString::number(fiction->objects(Books).size()) + QLatin1Char('/') +
                     QString::number(poetry->objects(Books).size()));
        return lines;
    };
    const QStringList before = state();
    undo->beginUndoGrouping();
    if (change == QLatin1String("insert")) {
        newBook(context.get(), QStringLiteral("Emma"), poetry);
    } else if (change == QLatin1String("delete")) {
        context->deleteObject(book);
    } else if (change == QLatin1String("attribute")) {
        book->setValue(Title, QStringLiteral("Dune Messiah"));
    } else {
        book->setObject(ShelfKey, poetry);
    }
    // Set before the group is closed, so that the name belongs to this group.
    undo->setActionName(change);
    undo->endUndoGrouping();
    const QStringList after = state();
    // Makes sure the change is visible in state() at all; without that, the comparison after the
    // undo would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(undo->undoActionName(), change);

    undo->undo();
    QCOMPARE(state(), before);
    // The whole group was one step, so a single undo leaves nothing more to undo.
    QVERIFY(!undo->canUndo());
    // The name moves along with the step to the redo side.
    QCOMPARE(undo->redoActionName(), change);
    undo->redo();
    QCOMPARE(state(), after);
    QVERIFY(undo->canUndo());
    QVERIFY(!undo->canRedo());
    // The redone state saves like any other.
    QVERIFY(context->save());
    // Compares the number of stored books with what the context shows: 2 after the redone
    // insertion, 0 after the redone deletion, 1 otherwise.
    auto other = newContext(context->persistentStoreCoordinator());
    QCOMPARE(fetch(other.get(), QStringLiteral("Book")).size(),
             fetch(context.get(), QStringLiteral("Book")).size());
}

void tst_TQManagedObjectContext::undoAcrossSaveRestoresTheStore() {
    auto context = newContext(openStore(m_path));
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* book = newBook(context.get(), QStringLiteral("Dune"), shelf);
    // The insertions are processed before the deletion is made; the single undo() below must take
    // back the deletion and leave them in place.
    context->processPendingChanges();
    QVERIFY(context->save());
    context->deleteObject(book);
    // After this save the row is gone from the store, so undoing the deletion means that the next
    // save has to write the book again.
    QVERIFY(context->save());
    context->undoManager()->undo();
    QVERIFY(!book->isDeleted());
    // The link to the shelf returns together with the object, not just its attributes.
    QCOMPARE(shelf->objects(Books), QSet<TQManagedObject*>{book});
    QVERIFY(context->save());
    auto other = newContext(context->persistentStoreCoordinator());
    const QList<TQManagedObject*> books = fetch(other.get(), QStringLiteral("Book"));
    QCOMPARE(books.size(), 1);
    // The restored row has its former key, so identifiers taken before the deletion still name the
    // same book.
    QCOMPARE(books.first()->objectID().key(), book->objectID().key());
    QVERIFY(books.first()->object(ShelfKey));
}

void tst_TQManagedObjectContext::objectsDidChangeCarriesThreeSets() {
    auto context = newContext(openStore(m_path));
    // Saved before the spy is attached: one book to change and one to delete, both known to the
    // store.
    TQManagedObject* saved = newBook(context.get(), QStringLiteral("saved"));
    TQManagedObject* doomed = newBook(context.get(), QStringLiteral("doomed"));
    QVERIFY(context->save());
    QSignalSpy spy(context.get(), &TQManagedObjectContext::objectsDidChange);
    QList<TQNotification> posted;
    QObject observer;
    // The same announcement goes out in two ways, as a signal with three sets and as a
    // notification whose userInfo holds lists. Both are recorded.
    tq::notificationCenter()->addObserver(&observer, TQManagedObjectContext::ObjectsDidChangeNotification,
                                          context.get(),
                                          [&](const TQNotification& note) { posted.append(note); });
    TQManagedObject* fresh = newBook(context.get(), QStringLiteral("fresh"));
    saved->setValue(Title, QStringLiteral("changed"));
    context->deleteObject(doomed);
    // The three changes above are collected and not announced one by one.
    QCOMPARE(spy.count(), 0);
    // Announced on the next turn of the event loop, once.
    QTRY_COMPARE(spy.count(), 1);
    // The signal's arguments are the inserted, the updated and the deleted objects, in that order.
    QCOMPARE(spy.first().at(0).value<QSet<TQManagedObject*>>(), QSet<TQManagedObject*>{fresh});
    QCOMPARE(spy.first().at(1).value<QSet<TQManagedObject*>>(), QSet<TQManagedObject*>{saved});
    QCOMPARE(spy.first().at(2).value<QSet<TQManagedObject*>>(), QSet<TQManagedObject*>{doomed});
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first()
                 .userInfo.value(TQManagedObjectContext::InsertedObjectsKey)
                 .value<QList<TQManagedObject*>>(),
             QList<TQManagedObject*>{fresh});
    QCOMPARE(posted.first()
                 .userInfo.value(TQManagedObjectContext::DeletedObjectsKey)
                 .value<QList<TQManagedObject*>>(),
             QList<TQManagedObject*>{doomed});
    // An object inserted and deleted before processing is announced as neither.
    context->deleteObject(newBook(context.get(), QStringLiteral("brief")));
    // Processes at once, without the event loop. The count stays at 1, so a batch in which nothing
    // is left to report sends no signal.
    context->processPendingChanges();
    QCOMPARE(spy.count(), 1);
}

void tst_TQManagedObjectContext::keyPathObservationFollowsThePath() {
    auto context = newContext(openStore(m_path));
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    TQManagedObject* first = context->insertNewObject(QStringLiteral("Plaque"));
    TQManagedObject* second = context->insertNewObject(QStringLiteral("Plaque"));
    int plaqueText = 0;
    int books = 0;
    // The path goes through the shelf's plaque to its text, so the observer has to follow
    // whichever plaque is there at the moment.
    TQKeyValueObserver textObserver(shelf, QStringLiteral("plaque.text"), [&] { ++plaqueText; });
    TQKeyValueObserver booksObserver(shelf, Books, [&] { ++books; });
    shelf->setObject(QStringLiteral("plaque"), first);
    // The path now ends at another object, which counts as a change even though neither plaque nor
    // text held a value before.
    QCOMPARE(plaqueText, 1);
    first->setValue(QStringLiteral("text"), QStringLiteral("one"));
    QCOMPARE(plaqueText, 2);
    // Replaces the plaque from the other end, so the observer must notice a change that came in
    // through the inverse. How many calls this takes is left open, and the count is read afresh
    // afterwards.
    second->setObject(ShelfKey, shelf);
    QVERIFY(plaqueText > 2);
    const int afterRetarget = plaqueText;
    // The first plaque has left the path, so its text must no longer be reported.
    first->setValue(QStringLiteral("text"), QStringLiteral("ignored now"));
    QCOMPARE(plaqueText, afterRetarget);
    second->setValue(QStringLiteral("text"), QStringLiteral("two"));
    QCOMPARE(plaqueText, afterRetarget + 1);
    // The book is created without a shelf and linked afterwards, which makes one change to the
    // shelf's books and one call.
    newBook(context.get(), QStringLiteral("Dune"))->setObject(ShelfKey, shelf);
    QCOMPARE(books, 1);
    // From here on the observer must stay silent, although the shelf is still there and gains
    // another book.
    booksObserver.invalidate();
    newBook(context.get(), QStringLiteral("Emma"), shelf);
    QCOMPARE(books, 1);
}

void tst_TQManagedObjectContext::validationFailuresAreCollected() {
    auto context = newContext(openStore(m_path));
    // A book without its required title, the one validation failure used here.
    context->insertNewObject(QStringLiteral("Book"));
    TQError error;
    QVERIFY(!context->save(&error));
    QCOMPARE(error.code(), int(TQStoreError::ValidationFailed));
    // A single failure is returned as the error itself, with no list of details.
    QVERIFY(!error.hasDetailedErrors());
    // The first book is still pending after the failed save, so there are now two failures. They
    // come wrapped in one error, with an ordinary validation error for each book among its
    // details.
    context->insertNewObject(QStringLiteral("Book"));
    QVERIFY(!context->save(&error));
    QCOMPARE(error.code(), int(TQStoreError::MultipleValidationErrors));
    QCOMPARE(error.detailedErrors().size(), 2);
    QCOMPARE(error.detailedErrors().first().code(), int(TQStoreError::ValidationFailed));
    // A refused save keeps the insertions in the context, where they can be corrected and saved
    // again.
    QCOMPARE(context->insertedObjects().size(), 2);
    QVERIFY(fetch(newContext(context->persistentStoreCoordinator()).get(), QStringLiteral("Book")).isEmpty());
}

void tst_TQManagedObjectContext::failedSaveWritesNothing() {
    auto coordinator = openStore(m_path);
    auto context = newContext(coordinator);
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    QVERIFY(context->save());
    // Another context removes the shelf that this one still puts a new book on.
    auto other = newContext(coordinator);
    other->deleteObject(other->existingObjectWithID(shelf->objectID()));
    QVERIFY(other->save());
    // Valid in memory, because this context still has its shelf. The refusal has to come from the
    // database, when the row refers to a shelf that is no longer there.
    newBook(context.get(), QStringLiteral("Dune"), shelf);
    // Could be saved by itself. It must be absent as well in the end, which shows that the save is
    // written as a whole or not at all.
    newBook(context.get(), QStringLiteral("Emma"));
    TQError error;
    QVERIFY(!context->save(&error));
    QCOMPARE(error.domain(), TQStoreError::Domain);
    QCOMPARE(error.code(), int(TQStoreError::SaveFailed));
    // The store's own error wraps the one from SQLite, so the cause stays available to the caller.
    QVERIFY(error.underlyingError());
    QCOMPARE(error.underlyingError()->domain(), TQStoreError::SQLiteDomain);
    // The unsaved books are kept in the context after the failure.
    QVERIFY(context->hasChanges());
    QVERIFY(fetch(newContext(coordinator).get(), QStringLiteral("Book")).isEmpty());
}

void tst_TQManagedObjectContext::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("code");
    // The codes tell two cases apart: NotAStore is expected for things that are no store of this
    // program, and Corrupt for a store that has been damaged.
    QTest::newRow("random bytes") << QByteArray("random") << int(TQStoreError::NotAStore);
    QTest::newRow("empty file") << QByteArray("empty") << int(TQStoreError::NotAStore);
    QTest::newRow("truncated store") << QByteArray("truncated") << int(TQStoreError::Corrupt);
    QTest::newRow("other database") << QByteArray("foreign") << int(TQStoreError::NotAStore);
    QTest::newRow("newer version") << QByteArray("newer") << int(TQStoreError::NewerVersion);
    QTest::newRow("key shared by two tables") << QByteArray("key shared") << int(TQStoreError::Corrupt);
    QTest::newRow("key 0") << QByteArray("key 0") << int(TQStoreError::Corrupt);
    QTest::newRow("key missing") << QByteArray("key missing") << int(TQStoreError::Corrupt);
    QTest::newRow("index disagreeing with its table")
        << QByteArray("key index") << int(TQStoreError::Corrupt);
    QTest::newRow("folder") << QByteArray("folder") << int(TQStoreError::NotAStore);
}

void tst_TQManagedObjectContext::refusesBadFiles() {
    QFETCH(QByteArray, kind);
    QFETCH(int, code);
    // Builds or damages the file through a connection of its own. The inner block ends the
    // QSqlDatabase and the query before removeDatabase, so the name "maker" is free again for the
    // next row.
    auto makeDatabase = [&](const QStringList& statements) {
        const QString name = QStringLiteral("maker");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements)
                QVERIFY(query.exec(statement));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    if (kind == "random") {
        QByteArray bytes;
        // A fixed formula instead of real randomness, so each run tests the same bytes. It starts
        // with 13 and 151, which is not how an SQLite file begins.
        for (int i = 0; i < 8192; ++i)
            bytes.append(char((i * 7919 + 13) % 251));
        QVERIFY(TQTestFiles::writeFile(m_path, bytes));
    } else if (kind == "empty") {
        QVERIFY(TQTestFiles::writeFile(m_path, QByteArray()));
    } else if (kind == "truncated") {
        {
            // The block ends the context and its coordinator before the file is cut.
            auto context = newContext(openStore(m_path));
            // 400 titles of 200 characters come to 80000 characters, so the file has many pages.
            // Cutting it in half keeps the header and loses pages that the header still counts.
            for (int i = 0; i < 400; ++i)
                newBook(context.get(), QString(200, QLatin1Char('x')));
            QVERIFY(context->save());
        }
        QFile file(m_path);
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind.startsWith("key ")) {
        {
            // The damage starts from a sound store with one book, so the altered keys are the only
            // thing wrong with it.
            auto context = newContext(openStore(m_path));
            newBook(context.get(), QStringLiteral("Dune"));
            QVERIFY(context->save());
        }
        // Keys that Dawnly never writes: one shared by two tables, 0, none at all in a table whose id column
        // lost its primary key, and keys of an index that are not those of its table.
        const QHash<QByteArray, QStringList> damage{
            {"key shared",
             {QStringLiteral("INSERT INTO \"Shelf\"(id, name) SELECT id, 'Top' FROM \"Book\"")}},
            {"key 0", {QStringLiteral("UPDATE \"Book\" SET id = 0")}},
            {"key missing",
             {QStringLiteral("ALTER TABLE \"Book\" RENAME TO \"OldBook\""),
              QStringLiteral("CREATE TABLE \"Book\" AS SELECT * FROM \"OldBook\""),
              QStringLiteral("UPDATE \"Book\" SET id = NULL"), QStringLiteral("DROP TABLE \"OldBook\"")}},
            {"key index",
             {QStringLiteral("PRAGMA writable_schema=ON"),
              QStringLiteral(
                  "UPDATE sqlite_master SET sql = 'CREATE INDEX \"Book_shelf\" ON \"Book\"(\"title\")' "
                  "WHERE name = 'Book_shelf'")}}};
        // Picks the statements for this row. For "key index" the schema text is rewritten to say
        // that the index covers title, while the entries already in it were made from the shelf
        // column.
        makeDatabase(damage.value(kind));
    } else if (kind == "foreign") {
        makeDatabase({QStringLiteral("CREATE TABLE notes (body TEXT)")});
    } else if (kind == "newer") {
        // Has a table with a name from the model but a version of 9, above the model's 1. The
        // version must decide the result, before the missing columns do.
        makeDatabase({QStringLiteral("CREATE TABLE Book (id INTEGER PRIMARY KEY)"),
                      QStringLiteral("PRAGMA user_version=9")});
    } else {
        // Puts a folder where the file is expected.
        QVERIFY(QDir().mkpath(m_path));
    }
    // The contents and the folder listing are recorded so that the test can show that a refusal
    // changes nothing. A folder has no contents to read, so a fixed word stands in for them.
    const QByteArray before =
        QFileInfo(m_path).isFile() ? TQTestFiles::readFile(m_path) : QByteArray("folder");
    const QStringList listing =
        QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    TQError error;
    QVERIFY(!openStore(m_path, &error));
    QCOMPARE(error.domain(), TQStoreError::Domain);
    QCOMPARE(error.code(), code);
    QCOMPARE(QFileInfo(m_path).isFile() ? TQTestFiles::readFile(m_path) : QByteArray("folder"), before);
    // A journal or temporary file left behind by the attempt would show up here.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             listing);
}

void tst_TQManagedObjectContext::migratesOlderFile() {
    {
        auto context = newContext(openStore(m_path));
        newBook(context.get(), QStringLiteral("Dune"));
        QVERIFY(context->save());
    }
    TQError error;
    // The same file with the version 2 model, whose migration adds the pages column while the
    // store is being opened.
    auto coordinator = openStore(m_path, &error, 2);
    QVERIFY2(coordinator, qPrintable(error.logDescription()));
    auto context = newContext(coordinator);
    const QList<TQManagedObject*> books = fetch(context.get(), QStringLiteral("Book"));
    QCOMPARE(titles(books), QStringList{QStringLiteral("Dune")});
    // Writing and saving a page count works only if the column really exists in the file.
    books.first()->setValue(QStringLiteral("pages"), 412);
    QVERIFY(context->save());
    // The file now says version 2, so the older model refuses it.
    QVERIFY(!openStore(m_path, &error, 1));
    QCOMPARE(error.code(), int(TQStoreError::NewerVersion));
}

void tst_TQManagedObjectContext::refusesOlderFileWithoutMigration() {
    {
        auto context = newContext(openStore(m_path));
        newBook(context.get(), QStringLiteral("Dune"));
        QVERIFY(context->save());
    }
    // Taken after the block has ended the store, so the comparison is with the file at rest.
    const QByteArray before = TQTestFiles::readFile(m_path);
    // Version 3 would need a way on from the step that starts at version 1, and makeModel adds
    // none.
    auto model = makeModel(3);
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(model);
    TQError error;
    QVERIFY(!coordinator->addStore(TQPersistentStoreCoordinator::SQLiteStoreType, m_path, &error));
    QCOMPARE(error.code(), int(TQStoreError::MigrationFailed));
    QCOMPARE(TQTestFiles::readFile(m_path), before);
    // The refused file still opens with the version 1 model, so the failed attempt has not marked
    // it as newer.
    QVERIFY(openStore(m_path));
}

void tst_TQManagedObjectContext::newFileIsPrivateAndInWalMode() {
    auto coordinator = openStore(m_path);
    QVERIFY(coordinator);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &info), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write and gives nobody else access.
    QCOMPARE(int(info.st_mode & 0777), 0600);
    // No file of the creation is left; the connection that checked the file stays open for the first
    // context, with the journal files of an open store in WAL mode, as private as the store.
    const QStringList files = QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files);
    QVERIFY2(files.contains(QStringLiteral("Test.data")), qPrintable(files.join(u' ')));
    for (const QString& file : files) {
        // A list of permitted names and not of required ones: whether the two journal files are
        // present at this point is left open, but nothing else may be there.
        QVERIFY2(QStringList({QStringLiteral("Test.data"), QStringLiteral("Test.data-wal"),
                              QStringLiteral("Test.data-shm")})
                     .contains(file),
                 qPrintable(file));
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(m_path).absolutePath() + u'/' + file).constData(), &info),
                 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }
    auto context = newContext(coordinator);
    newBook(context.get(), QStringLiteral("Dune"));
    QVERIFY(context->save());
    // Checked while the context is still open, since SQLite normally removes this file when the
    // last connection closes.
    QVERIFY(QFileInfo::exists(m_path + QStringLiteral("-wal")));
}

void tst_TQManagedObjectContext::backgroundContextReadsWhatMainSaved() {
    auto coordinator = openStore(m_path);
    auto context = newContext(coordinator);
    // Saved before the thread starts, so its first pass already finds a book and the object behind
    // firstID.
    newBook(context.get(), QStringLiteral("0"))->setValue(QStringLiteral("sortIndex"), 0);
    QVERIFY(context->save());
    const int saves = 30;
    // Written by the reader thread alone and read here after join(), so no lock is needed. The
    // same goes for firstTitle.
    QList<int> seen;
    // The thread gets an identifier and not the object, because a managed object belongs to its
    // context, and this context is used on the main thread.
    TQObjectID firstID = fetch(context.get(), QStringLiteral("Book")).first()->objectID();
    QString firstTitle;
    // A std::thread, whose join ThreadSanitizer sees, unlike a QThread's wait inside uninstrumented Qt.
    std::thread reader([&] {
        // Each pass uses a fresh context, as background operations do.
        while (seen.isEmpty() || seen.last() < saves + 1) {
            // The coordinator is what the two threads share; the context is made, used and
            // destroyed within one pass on the reader thread.
            auto background = newContext(coordinator);
            seen.append(fetch(background.get(), QStringLiteral("Book"), std::nullopt, true).size());
            if (firstTitle.isEmpty())
                firstTitle = background->existingObjectWithID(firstID)->value(Title).toString();
        }
    });
    // These 30 saves and the one before the thread make 31 books, the count at which the reader
    // stops.
    for (int i = 1; i <= saves; ++i) {
        newBook(context.get(), QString::number(i))->setValue(QStringLiteral("sortIndex"), i);
        QVERIFY(context->save());
    }
    reader.join();
    QCOMPARE(firstTitle, QStringLiteral("0"));
    QCOMPARE(seen.last(), saves + 1);
    // Each pass must see at least what the one before it saw. A count that fell would mean that a
    // committed save had gone out of sight.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
}

void tst_TQManagedObjectContext::killedWhileSavingKeepsLastCommit() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its presence makes main() run the save loop instead of the tests, so the same executable
    // serves as the child.
    environment.insert(QStringLiteral("TQ_SAVE_LOOP_STORE"), m_path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    int reported = 0;
    // Each line is a count of completed saves, and the last one read is kept. Waiting for 40 lets
    // the loop get well under way; 30 seconds without output ends the wait and fails the next
    // check.
    while (reported < 40 && child.waitForReadyRead(30000)) {
        while (child.canReadLine())
            reported = child.readLine().trimmed().toInt();
    }
    QVERIFY(reported >= 40);
    ::kill(pid_t(child.processId()), SIGKILL);
    // The child has to be gone before its store is opened here.
    QVERIFY(child.waitForFinished());

    auto coordinator = openStore(m_path);
    QVERIFY(coordinator);
    auto context = newContext(coordinator);
    const QList<TQManagedObject*> shelves = fetch(context.get(), QStringLiteral("Shelf"));
    QCOMPARE(shelves.size(), 1);
    // Every save added one book and wrote the count on the shelf in the same transaction.
    const int committed = shelves.first()->value(QStringLiteral("name")).toInt();
    // The child prints after saving and runs on until the signal arrives, so the file may be ahead
    // of the output, say 43 saves with 40 reported. It must not be behind.
    QVERIFY(committed >= reported);
    const QList<TQManagedObject*> books = fetch(context.get(), QStringLiteral("Book"), std::nullopt, true);
    // The books and the count on the shelf come from the same saves. A difference would mean that
    // part of a save had survived.
    QCOMPARE(books.size(), committed);
    // Indexes run from 0 without a gap, so no earlier save is missing either.
    for (int i = 0; i < books.size(); ++i)
        QCOMPARE(books.at(i)->value(QStringLiteral("sortIndex")).toInt(), i);
}

void tst_TQManagedObjectContext::inMemoryStoreIsSharedByContexts() {
    // Listed first, so that the last line can show that an in-memory store leaves no file under
    // the test root.
    const QStringList before = QDir(TQTestFiles::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto coordinator = openStore(QString());
    QVERIFY(coordinator);
    auto context = newContext(coordinator);
    newBook(context.get(), QStringLiteral("Dune"));
    QVERIFY(context->save());
    // A second context finds the book through the shared coordinator, although nothing was written
    // to disk.
    QCOMPARE(titles(fetch(newContext(coordinator).get(), QStringLiteral("Book"))),
             QStringList{QStringLiteral("Dune")});
    // Another coordinator has an in-memory store of its own, which starts out empty.
    QVERIFY(fetch(newContext(openStore(QString())).get(), QStringLiteral("Book")).isEmpty());
    QCOMPARE(QDir(TQTestFiles::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// The child of killedWhileSavingKeepsLastCommit: saves in a loop until it is killed.
static int runSaveLoop(const QString& path) {
    auto context = newContext(openStore(path));
    TQManagedObject* shelf = context->insertNewObject(QStringLiteral("Shelf"));
    // Has no end condition. Pass i adds book i and sets the shelf's name to i + 1, the number of
    // books so far, and one save commits both.
    for (int i = 0;; ++i) {
        newBook(context.get(), QString::number(i), shelf)->setValue(QStringLiteral("sortIndex"), i);
        shelf->setValue(QStringLiteral("name"), QString::number(i + 1));
        // Leaves the loop when a save fails. The child then exits and its output stops, which the
        // parent notices while waiting for more lines.
        if (!context->save())
            return 1;
        // Drops the undo steps of the pass, which would otherwise pile up for as long as the loop
        // runs.
        context->undoManager()->removeAllActions();
        // Printed after the save has returned, so a number that the parent reads stands for a
        // finished commit.
        std::printf("%d\n", i + 1);
        // Output to a pipe is buffered in blocks, so without the flush the parent would get the
        // counts late and in bulk.
        std::fflush(stdout);
    }
}

// Written out instead of using a QTest macro, because the program has to decide between the tests
// and the save loop.
int main(int argc, char** argv) {
    // Needed in both roles, and created before either starts.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TQ_SAVE_LOOP_STORE"))
        return runSaveLoop(qEnvironmentVariable("TQ_SAVE_LOOP_STORE"));
    tst_TQManagedObjectContext test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TQManagedObjectContext.moc"
