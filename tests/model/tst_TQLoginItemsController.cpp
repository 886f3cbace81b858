// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "TQModelTestStore.h"
#include "core/TQLogging.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQStoreError.h"
#include "store/TQUndoManager.h"
#include "support/TQCapturingLogSink.h"

using namespace TQModelTestStore;
using namespace Qt::StringLiterals;

// The tests work on two groups of one store: items are created with fill(), changed through a
// controller, then read back with order(). Besides the order they check the sort indexes, the
// number of itemsChanged signals and that nothing is left unsaved. init() gives each data row a
// fresh store.
class tst_TQLoginItemsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void createAppendsLast_data();
    void createAppendsLast();
    void batchCreateKeepsInputOrderWithOneSaveAndOneAnnouncement();
    void batchCreateSkipsRefusedEntries();
    void createWithoutGroupOrEntriesGivesNone();
    void moveToOtherGroupAppendsAndBothAnnounce();
    void moveToOtherGroupBadInput();
    void reorder_data();
    void reorder();
    void reorderIgnoresItemsOfOtherGroups();
    void reorderWithGapsUsesPositions();
    void reorderIsOneUndoStep();
    void deleteLeavesTheRestAsTheyAre();
    void deleteItemsCountsAndAnnouncesOnce();
    void deleteBadInputAndRefusal();
    void failedSaveFailsTheChange_data();
    void failedSaveFailsTheChange();
    void findsItemRepresentingSystemItem_data();
    void findsItemRepresentingSystemItem();
    void convertsItemsToSystemItems();
    void changeOfALongListWritesFewRows_data();
    void changeOfALongListWritesFewRows();

private:
    QList<DBLoginItem*> fill(TQLoginItemsController* controller, const QStringList& names);
    QStringList order(TQLoginItemsController* controller);
    // Two controllers over different groups of the same store, which lets a test move items
    // between them. init() fetches both again for each row, as they belong to the store in use.
    std::shared_ptr<TQLoginItemsController> m_apps;
    std::shared_ptr<TQLoginItemsController> m_ignored;
    std::shared_ptr<TQDatabaseProvider> m_provider;
    // Installed once for the whole run, unlike the store, so init() has to clear it.
    std::shared_ptr<TQCapturingLogSink> m_sink;
};

namespace {
// Strictly increasing: adjacent_find looks for a neighbour pair whose left value is greater than
// or equal to the right one. 0, 3, 4 has no such pair and passes; 0, 3, 3 fails on the equal pair.
// Empty and single-element lists pass.
bool increasing(const QList<int>& indexes) {
    return std::adjacent_find(indexes.cbegin(), indexes.cend(), std::greater_equal<>()) == indexes.cend();
}

// Without a path the entry gets one made from its name, "A" giving "/opt/A". Tests rely on this
// when they compare fullPath().
TQSystemItemValues entry(const QString& name, const QString& path = {}) {
    return {name, path.isEmpty() ? QStringLiteral("/opt/") + name : path, TQStartupModeShow};
}
} // namespace

// The levels are lowered to Debug because several tests count messages, which would otherwise be
// filtered out before reaching the sink.
void tst_TQLoginItemsController::initTestCase() {
    m_sink = TQCapturingLogSink::install();
    TQLoginItemsController::setLogLevel(TQLogLevel::Debug);
    TQDatabaseProvider::setLogLevel(TQLogLevel::Debug);
}

void tst_TQLoginItemsController::init() {
    // The fresh store has to be in place before the controllers are fetched, or they would belong
    // to the previous one.
    m_provider = useFreshStore();
    m_apps = tq::modelController()->applicationGroupController();
    m_ignored = tq::modelController()->ignoreGroupController();
    // Most tests need both groups. If this check fails in init(), Qt Test skips the test function
    // for that row.
    QVERIFY(m_apps->group() && m_ignored->group());
    // Drops the lines logged while the store was set up, so tests count their own only.
    m_sink->clear();
}

// Creates the items in one batch and returns them in the order of the names, so that a test can
// address the item of the first name as element 0. If the controller gives no result, the list is
// empty.
QList<DBLoginItem*> tst_TQLoginItemsController::fill(TQLoginItemsController* controller,
                                                     const QStringList& names) {
    QList<TQSystemItemValues> entries;
    for (const QString& name : names)
        entries.append(entry(name));
    return controller->createItemsWithSystemItemsFromArray(entries).value_or(QList<DBLoginItem*>());
}

// Reads the list through the controller each time instead of remembering it, so it shows the order
// after the last change. A controller without a group reads as an empty list.
QStringList tst_TQLoginItemsController::order(TQLoginItemsController* controller) {
    return names(controller->items().value_or(QList<DBLoginItem*>()));
}

void tst_TQLoginItemsController::createAppendsLast_data() {
    QTest::addColumn<QStringList>("departing");
    QTest::newRow("three in the group") << QStringList();
    // B and C leave a gap between A and D; the count (2) would put the new item before D.
    QTest::newRow("after departures left gaps") << QStringList{QStringLiteral("B"), QStringLiteral("C")};
}

void tst_TQLoginItemsController::createAppendsLast() {
    QFETCH(QStringList, departing);
    // This local list hides the helper function names() for the rest of the test, which is why
    // order is checked through last() and the sort indexes below.
    QStringList names{u"A"_s, u"B"_s, u"C"_s};
    if (!departing.isEmpty())
        names.append(QStringLiteral("D"));
    const QList<DBLoginItem*> items = fill(m_apps.get(), names);
    QList<DBLoginItem*> leaving;
    for (DBLoginItem* item : items)
        if (departing.contains(item->displayName()))
            leaving.append(item);
    // In the first row nobody leaves and the list is empty; moving no items to another group
    // counts as success, so the check holds there too.
    QVERIFY(TQLoginItemsController::moveItems(leaving, m_ignored.get()));
    // Created after the departures, whose own announcement must not be counted.
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    m_sink->clear();
    const TQSystemItemValues newEntry = entry(u"New"_s);
    DBLoginItem* item = m_apps->createItemWithSystemItem(&newEntry);
    QVERIFY(item);
    QCOMPARE(item->fullPath(), u"/opt/New"_s);
    // Compares with the items that stayed only: those that left now have indexes belonging to the
    // other group, which say nothing about this one.
    for (DBLoginItem* other : items) {
        if (!departing.contains(other->displayName()))
            QVERIFY(item->sortIndexValue() > other->sortIndexValue());
    }
    QCOMPARE(item->loginGroup(), m_apps->group());
    QCOMPARE(m_apps->items()->last(), item);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!item->objectID().isNull());
    // Creation saves by itself; a caller has nothing left to write.
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
    QCOMPARE(m_sink->lines()
                 .filter(QStringLiteral("Creating new login item for group Application Items..."))
                 .size(),
             1);
}

void tst_TQLoginItemsController::batchCreateKeepsInputOrderWithOneSaveAndOneAnnouncement() {
    fill(m_apps.get(), {u"A"_s});
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    m_sink->clear();
    // Zed comes before Alpha, so an alphabetical order would show up as a failure: only the input
    // order gives this result.
    const std::optional<QList<DBLoginItem*>> created =
        m_apps->createItemsWithSystemItemsFromArray({entry(u"Zed.app"_s), entry(u"Alpha.app"_s)});
    QVERIFY(created);
    QCOMPARE(names(*created), (QStringList{u"Zed.app"_s, u"Alpha.app"_s}));
    QVERIFY(increasing(indexes(*m_apps->items())));
    QCOMPARE(order(m_apps.get()), (QStringList{u"A"_s, u"Zed.app"_s, u"Alpha.app"_s}));
    QCOMPARE(created->first()->fullPath(), QStringLiteral("/opt/Zed.app"));
    // One signal for the whole batch, and below one save for it, instead of one for each of the
    // two items.
    QCOMPARE(spy.count(), 1);
    const QStringList lines = m_sink->lines();
    QCOMPARE(lines.filter(QStringLiteral("Saving database...")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("Creating new login items from 2 array items...")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("Creating new login item representing Zed.app...")).size(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQLoginItemsController::batchCreateSkipsRefusedEntries() {
    fill(m_apps.get(), {u"A"_s});
    // Comes after fill(), which still has to be able to create A.
    forbidAdding(true);
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    m_sink->clear();
    const std::optional<QList<DBLoginItem*>> created =
        m_apps->createItemsWithSystemItemsFromArray({entry(u"B"_s), entry(u"C"_s)});
    // A batch in which all entries are refused still yields a list, an empty one. No list at all
    // is the answer to an empty input or a missing group, as the next test shows.
    QVERIFY(created);
    QVERIFY(created->isEmpty());
    QCOMPARE(order(m_apps.get()), QStringList{u"A"_s});
    QCOMPARE(m_sink->lines().filter(QStringLiteral("Failed creating login item for C!")).size(), 1);
    // The batch announces itself even though it created nothing.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_apps->createItem(), nullptr);
}

void tst_TQLoginItemsController::createWithoutGroupOrEntriesGivesNone() {
    QVERIFY(!m_apps->createItemsWithSystemItemsFromArray({}));
    // A controller that was given no group: it has no list, can create nothing and must not
    // announce anything.
    TQLoginItemsController bare(m_provider);
    QSignalSpy spy(&bare, &TQLoginItemsController::itemsChanged);
    QCOMPARE(bare.createItem(), nullptr);
    QVERIFY(!bare.createItemsWithSystemItemsFromArray({entry(u"A"_s)}));
    QVERIFY(!bare.items());
    QVERIFY(!bare.moveItems(QList<DBLoginItem*>{}, 0));
    QCOMPARE(spy.count(), 0);
    // Looks at the whole store, not at one group, so an item created without a group would be
    // found as well.
    QCOMPARE(m_provider->objectsForEntityName(DBLoginItem::entityName(), std::nullopt, std::nullopt)->size(),
             0);
}

void tst_TQLoginItemsController::moveToOtherGroupAppendsAndBothAnnounce() {
    const QList<DBLoginItem*> apps = fill(m_apps.get(), {u"A"_s, u"B"_s});
    const QList<DBLoginItem*> ignored = fill(m_ignored.get(), {u"X"_s, u"Y"_s});
    // The items that must keep their index, noted before the move and compared afterwards in the
    // same sequence.
    const QList<int> before = indexes(QList<DBLoginItem*>{apps[1], ignored[0], ignored[1]});
    QSignalSpy source(m_apps.get(), &TQLoginItemsController::itemsChanged);
    QSignalSpy target(m_ignored.get(), &TQLoginItemsController::itemsChanged);
    // X is already in the target group and stays as it is.
    QVERIFY(TQLoginItemsController::moveItems({apps[0], ignored[0]}, m_ignored.get()));
    // Each group numbers its own items, so A cannot keep its old index: it gets one behind Y, the
    // last item of the target.
    QVERIFY(apps[0]->sortIndexValue() > ignored[1]->sortIndexValue());
    QCOMPARE(order(m_ignored.get()), (QStringList{u"X"_s, u"Y"_s, u"A"_s}));
    QCOMPARE(order(m_apps.get()), QStringList{u"B"_s});
    // Nobody else's index changed.
    QCOMPARE(indexes(QList<DBLoginItem*>{apps[1], ignored[0], ignored[1]}), before);
    // The move is static and concerns two controllers: the one that gains items and the one that
    // loses them each announce once.
    QCOMPARE(target.count(), 1);
    QCOMPARE(source.count(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQLoginItemsController::moveToOtherGroupBadInput() {
    const QList<DBLoginItem*> apps = fill(m_apps.get(), {u"A"_s});
    // Nothing to move is a success here, whereas moving an empty list within a group gives false,
    // see reorderIgnoresItemsOfOtherGroups().
    QVERIFY(TQLoginItemsController::moveItems({}, m_ignored.get()));
    TQLoginItemsController bare(m_provider);
    // A target without a group and a missing target are both refused, and A stays where it was.
    QVERIFY(!TQLoginItemsController::moveItems(apps, &bare));
    QVERIFY(!TQLoginItemsController::moveItems(apps, nullptr));
    QCOMPARE(apps[0]->loginGroup(), m_apps->group());
}

void tst_TQLoginItemsController::reorder_data() {
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // The index counts positions in the list before the move, and the moved items go in front of
    // the item standing there. Position 3 is D, so A lands before D and ends up third, not fourth.
    QTest::newRow("A before D") << QStringList{u"A"_s} << 3 << QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s};
    QTest::newRow("D to 1") << QStringList{u"D"_s} << 1 << QStringList{u"A"_s, u"D"_s, u"B"_s, u"C"_s};
    QTest::newRow("B and C to 0") << QStringList{u"B"_s, u"C"_s} << 0
                                  << QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s};
    // The order of the argument counts, not the order in the list: C was given first and so comes
    // before A. Index 4 is the position after the last item.
    QTest::newRow("in the given order")
        << QStringList{u"C"_s, u"A"_s} << 4 << QStringList{u"B"_s, u"D"_s, u"C"_s, u"A"_s};
    // An index past the end means the end, and the negative one below means the front; neither is
    // an error.
    QTest::newRow("beyond the end") << QStringList{u"A"_s, u"B"_s} << 99
                                    << QStringList{u"C"_s, u"D"_s, u"A"_s, u"B"_s};
    QTest::newRow("negative") << QStringList{u"D"_s} << -3 << QStringList{u"D"_s, u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("to its own place")
        << QStringList{u"B"_s} << 1 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    // A repeated item is moved once and does not appear twice.
    QTest::newRow("given twice") << QStringList{u"D"_s, u"D"_s} << 0
                                 << QStringList{u"D"_s, u"A"_s, u"B"_s, u"C"_s};
}

void tst_TQLoginItemsController::reorder() {
    QFETCH(QStringList, moved);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    QList<DBLoginItem*> toMove;
    // Turns the names of the row into items by their place in the fixed list, which matches the
    // order in which fill() created them.
    for (const QString& name : moved)
        toMove.append(items.at(QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}.indexOf(name)));
    const QList<int> before = indexes(items);
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    QVERIFY(m_apps->moveItems(toMove, index));
    QCOMPARE(order(m_apps.get()), expected);
    QVERIFY(increasing(indexes(*m_apps->items())));
    // The items that stayed where they were keep their indexes: a move writes the moved items alone.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!toMove.contains(items[i]))
            QCOMPARE(items[i]->sortIndexValue(), before[i]);
    }
    // Holds for each row, including the one that leaves the order as it was.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQLoginItemsController::reorderIgnoresItemsOfOtherGroups() {
    const QList<DBLoginItem*> apps = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s});
    const QList<DBLoginItem*> ignored = fill(m_ignored.get(), {u"X"_s});
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    // Moving within a group needs at least one item of that group: an empty list and a list of
    // foreign items alone both give false and announce nothing.
    QVERIFY(!m_apps->moveItems(QList<DBLoginItem*>{}, 0));
    QVERIFY(!m_apps->moveItems(ignored, 0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(ignored[0]->sortIndexValue(), 0);
    // In a mixed list the foreign item is passed over and the rest is moved; X keeps both its
    // index and its group.
    QVERIFY(m_apps->moveItems({ignored[0], apps[2]}, 0));
    QCOMPARE(order(m_apps.get()), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
    QCOMPARE(ignored[0]->sortIndexValue(), 0);
    QCOMPARE(ignored[0]->loginGroup(), m_ignored->group());
}

void tst_TQLoginItemsController::reorderWithGapsUsesPositions() {
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
    // Takes out B and C, so that positions and sort indexes no longer agree.
    QVERIFY(TQLoginItemsController::moveItems({items[1], items[2]}, m_ignored.get()));
    // A 0, D 3, E 4: moving D to position 2 (before E) keeps A, D, E.
    QVERIFY(m_apps->moveItems({items[3]}, 2));
    QCOMPARE(order(m_apps.get()), (QStringList{u"A"_s, u"D"_s, u"E"_s}));
    // The list is A, D, E, and position 2 is E, so A goes between D and E. Taking 2 as a sort
    // index would place A before D, which has index 3, and change nothing.
    QVERIFY(m_apps->moveItems({items[0]}, 2));
    QCOMPARE(order(m_apps.get()), (QStringList{u"D"_s, u"A"_s, u"E"_s}));
    QVERIFY(increasing(indexes(*m_apps->items())));
}

void tst_TQLoginItemsController::reorderIsOneUndoStep() {
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s});
    TQUndoManager* undo = m_provider->managedObjectContext()->undoManager();
    // Lets the changes made by fill() settle before the undo history is emptied; otherwise they
    // could still be recorded later and end up in the step under test.
    m_provider->managedObjectContext()->processPendingChanges();
    undo->removeAllActions();
    // The explicit group encloses just the move, so a single undo() has to bring back the old
    // order.
    undo->beginUndoGrouping();
    QVERIFY(m_apps->moveItems({items[2]}, 0));
    undo->endUndoGrouping();
    QCOMPARE(order(m_apps.get()), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
    QVERIFY(undo->canUndo());
    undo->undo();
    QCOMPARE(order(m_apps.get()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // Nothing may be left after one undo: the move must not have spread over several steps.
    QVERIFY(!undo->canUndo());
}

void tst_TQLoginItemsController::deleteLeavesTheRestAsTheyAre() {
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s});
    const QList<int> before = indexes(QList<DBLoginItem*>{items[0], items[2]});
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    m_sink->clear();
    QVERIFY(m_apps->deleteItem(items[1]));
    QVERIFY(items[1]->isDeleted());
    QCOMPARE(order(m_apps.get()), (QStringList{u"A"_s, u"C"_s}));
    // The gap left by B stays open. A and C are not renumbered, so deleting does not touch their
    // rows.
    QCOMPARE(indexes(*m_apps->items()), before);
    // Once as the group's set loses the item (still observed), once after the save.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_sink->lines().filter(QStringLiteral("Deleting login item B...")).size(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQLoginItemsController::deleteItemsCountsAndAnnouncesOnce() {
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    const QList<int> before = indexes(QList<DBLoginItem*>{items[1], items[3]});
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    // The result is the number of items deleted, not a yes or no.
    QCOMPARE(m_apps->deleteItems({items[0], items[2]}), 2);
    QCOMPARE(order(m_apps.get()), (QStringList{u"B"_s, u"D"_s}));
    QCOMPARE(indexes(*m_apps->items()), before);
    // A single signal for two items, whereas deleteItem() in the test before gives two signals for
    // one.
    QCOMPARE(spy.count(), 1);
    // An empty list deletes nothing and adds no signal: the count stays at one.
    QCOMPARE(m_apps->deleteItems({}), 0);
    QCOMPARE(spy.count(), 1);
}

void tst_TQLoginItemsController::deleteBadInputAndRefusal() {
    const QList<DBLoginItem*> apps = fill(m_apps.get(), {u"A"_s, u"B"_s});
    const QList<DBLoginItem*> ignored = fill(m_ignored.get(), {u"X"_s});
    QVERIFY(!m_apps->deleteItem(nullptr));
    // A controller deletes items of its own group only.
    QVERIFY(!m_apps->deleteItem(ignored[0]));
    QVERIFY(!ignored[0]->isDeleted());
    // Of the two items only B belongs to this group, so the count is 1 and X survives.
    QCOMPARE(m_apps->deleteItems({ignored[0], apps[1]}), 1);
    QVERIFY(!ignored[0]->isDeleted());
    // Switched on after the successful deletion above; from here on even an item of the group is
    // refused, which gives false or a count of 0.
    forbidRemoving(true);
    QVERIFY(!m_apps->deleteItem(apps[0]));
    QVERIFY(!apps[0]->isDeleted());
    QCOMPARE(m_apps->deleteItems({apps[0]}), 0);
    QCOMPARE(order(m_apps.get()), QStringList{u"A"_s});
}

// The text in the column selects the branch in the test, so a new row needs a branch of its own:
// unknown text ends up in the last one, "delete several".
void tst_TQLoginItemsController::failedSaveFailsTheChange_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("create") << u"create"_s;
    QTest::newRow("create several") << u"create several"_s;
    QTest::newRow("move to other group") << u"move"_s;
    QTest::newRow("reorder") << u"reorder"_s;
    QTest::newRow("delete") << u"delete"_s;
    QTest::newRow("delete several") << u"delete several"_s;
}

// The store file is removed under the running program, so every save fails: each change says so, with the
// store's reason, and still announces the list it changed in memory.
void tst_TQLoginItemsController::failedSaveFailsTheChange() {
    QFETCH(QString, change);
    // Created and saved while the file still exists, so the only save that can fail is that of the
    // change under test.
    const QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s});
    QVERIFY(QFile::remove(m_provider->storePath()));
    QSignalSpy spy(m_apps.get(), &TQLoginItemsController::itemsChanged);
    const TQSystemItemValues newEntry = entry(u"New"_s);
    TQError error;
    bool ok = true;
    // The changes report failure in different ways: a null pointer, an empty optional, false or a
    // count of 0. Each branch turns its own into one bool, and each passes the error object on to
    // be filled.
    if (change == u"create")
        ok = m_apps->createItemWithSystemItem(&newEntry, true, &error) != nullptr;
    else if (change == u"create several")
        ok = m_apps->createItemsWithSystemItemsFromArray({newEntry}, &error).has_value();
    else if (change == u"move")
        ok = TQLoginItemsController::moveItems({items.at(0)}, m_ignored.get(), &error);
    else if (change == u"reorder")
        ok = m_apps->moveItems({items.at(2)}, 0, &error);
    else if (change == u"delete")
        ok = m_apps->deleteItem(items.at(1), true, &error);
    else
        ok = m_apps->deleteItems({items.at(0), items.at(1)}, &error) > 0;
    QVERIFY(!ok);
    QCOMPARE(error.domain(), TQStoreError::Domain);
    QCOMPARE(error.code(), int(TQStoreError::StoreFileChanged));
    // The failed change is kept in memory as unsaved, not rolled back.
    QVERIFY(m_provider->managedObjectContext()->hasChanges());
    // At least one and not exactly one, since a single deletion can announce twice, see
    // deleteLeavesTheRestAsTheyAre().
    QVERIFY(spy.count() >= 1);
}

void tst_TQLoginItemsController::findsItemRepresentingSystemItem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");
    // One match is enough, either the name or the path; the last row shows that both are compared
    // with regard to case.
    QTest::newRow("same name, other path") << u"B.app"_s << u"/elsewhere/B.app"_s << u"B.app"_s;
    QTest::newRow("same path, other name") << u"Renamed"_s << u"/opt/A.app"_s << u"A.app"_s;
    QTest::newRow("neither") << u"C.app"_s << u"/opt/C.app"_s << QString();
    QTest::newRow("case differs") << u"b.app"_s << u"/opt/b.app"_s << QString();
}

void tst_TQLoginItemsController::findsItemRepresentingSystemItem() {
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, found);
    fill(m_apps.get(), {u"A.app"_s, u"B.app"_s});
    const TQSystemItemValues systemItem = entry(name, path);
    DBLoginItem* item = m_apps->itemRepresentingSystemItem(&systemItem);
    // An empty string in the column stands for "no item found", so hits and misses go through the
    // same comparison.
    QCOMPARE(item ? item->displayName() : QString(), found);
    QCOMPARE(m_apps->containsSystemItem(&systemItem), !found.isEmpty());
    // The other group has no items, so a hit here would mean that the search goes beyond its own
    // group.
    QVERIFY(!m_ignored->containsSystemItem(&systemItem));
    // A missing system item is accepted and finds nothing.
    QCOMPARE(m_apps->itemRepresentingSystemItem(nullptr), nullptr);
}

void tst_TQLoginItemsController::convertsItemsToSystemItems() {
    QList<DBLoginItem*> items = fill(m_apps.get(), {u"A"_s, u"B"_s, u"C"_s});
    // A system item has no disabled state in this conversion: Disabled comes out as Show, while
    // Hide is kept. C was created as Show and stays so.
    items[0]->setStartupModeValue(TQStartupModeDisabled);
    items[1]->setStartupModeValue(TQStartupModeHide);
    const QList<TQSystemItemValues> converted =
        TQLoginItemsController::createSystemItemsFromItemsFromArray({items[1], items[0], items[2]});
    QCOMPARE(converted, (QList<TQSystemItemValues>{{u"B"_s, u"/opt/B"_s, TQStartupModeHide},
                                                   {u"A"_s, u"/opt/A"_s, TQStartupModeShow},
                                                   {u"C"_s, u"/opt/C"_s, TQStartupModeShow}}));
    QVERIFY(TQLoginItemsController::createSystemItemsFromItemsFromArray({}).isEmpty());
}

void tst_TQLoginItemsController::changeOfALongListWritesFewRows_data() {
    QTest::addColumn<int>("count");
    // Both lengths are held to the same limit of rows; a change that renumbered the list would
    // pass it with neither.
    QTest::newRow("100 items") << 100;
    QTest::newRow("10,000 items") << 10000;
}

// What a change writes depends on the change, not on how long the list is: no row of an item the change
// does not move is written. The changes follow one another on the same list.
void tst_TQLoginItemsController::changeOfALongListWritesFewRows() {
    QFETCH(int, count);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("item-%1").arg(i));
    QList<DBLoginItem*> items = fill(m_apps.get(), names);
    QCOMPARE(items.size(), count);
    const TQSystemItemValues newEntry = entry(u"New"_s);
    // Captures names by reference, so a caller has to bring names up to date before calling. A
    // failing check returns from the lambda only, and the test goes on with the next change.
    const auto check = [&](const char* change, bool ok) {
        QVERIFY2(ok, change);
        QCOMPARE(order(m_apps.get()), names);
        // The item, its links to its conditions and the group's own row at most.
        const qint64 written = m_provider->managedObjectContext()->rowsWrittenByLastSave();
        // The lower limit catches a change that saved nothing, the upper one a change that rewrote
        // other items.
        QVERIFY2(written >= 1 && written <= 8,
                 qPrintable(QStringLiteral("%1: %2 rows").arg(QLatin1String(change)).arg(written)));
    };
    items.append(m_apps->createItemWithSystemItem(&newEntry));
    names.append(u"New"_s);
    check("append", items.last() != nullptr);
    // Taken after the append: 100 items have become 101, so last is 100 and middle is 50.
    const qsizetype last = items.size() - 1;
    const qsizetype middle = items.size() / 2;
    names.move(0, last);
    // The list length as index means behind the last item, while in names the item ends up at
    // position last, because its old place has closed up.
    check("move first to end", m_apps->moveItems({items.first()}, int(items.size())));
    // The pointers follow after the call, which still needs the item at its old place. names goes
    // first because the check compares against it.
    items.move(0, last);
    names.move(last, 0);
    check("move last to front", m_apps->moveItems({items.last()}, 0));
    items.move(last, 0);
    for (int i = 0; i < 12; ++i) {
        // Again and again into the same place, which takes room from the neighbours.
        names.move(last, middle);
        // The moved item comes from behind the target, so it lands exactly at position middle and
        // pushes the former holder one place back.
        check("move last to middle", m_apps->moveItems({items.last()}, int(middle)));
        items.move(last, middle);
    }
    names.removeFirst();
    // takeFirst() hands over the pointer and drops it from items in one step, which keeps items in
    // line with names.
    check("delete first", m_apps->deleteItem(items.takeFirst()));
    // One item is gone, but middle still lies within both lists; using the same position in names
    // and items is what matters, not the exact centre.
    names.removeAt(middle);
    check("delete middle", m_apps->deleteItem(items.takeAt(middle)));
    names.removeFirst();
    // For the list that is read, moving an item away looks like a deletion, so names loses its
    // first entry here too.
    check("move first to other group",
          TQLoginItemsController::moveItems({items.takeFirst()}, m_ignored.get()));
}

// Needs no display, as it runs with a QCoreApplication.
QTEST_GUILESS_MAIN(tst_TQLoginItemsController)
#include "tst_TQLoginItemsController.moc"
