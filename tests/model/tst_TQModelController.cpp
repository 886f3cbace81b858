// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>

#include <QCoreApplication>
#include <QTest>

#include "TQModelTestStore.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQPersistentStoreCoordinator.h"
#include "store/TQUndoManager.h"

using namespace TQModelTestStore;
using namespace Qt::StringLiterals;

namespace {

// Answers the first opening of a new store the way the application does.
class DefaultsDelegate : public TQDatabaseProviderDelegate {
public:
    // The count goes up before the defaults are made, but both happen within one call. The
    // reporting provider is passed on, so the defaults are created through the provider that asked
    // for them.
    void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) override {
        ++reports;
        tq::modelController()->createDefaultStartupConditions(provider);
    }
    int reports = 0;
};

// Reads the groups through a second provider opened on the same file. It therefore sees what has
// been saved, not what is still pending in the test's own context. Each call opens a new reader,
// so a later call does not see the objects an earlier reader had already loaded.
QList<DBLoginGroup*> storedGroups(const QString& path) {
    // Static, so the readers outlive the call: the raw group pointers returned below are still
    // used by the callers, as in groups[0]->displayName().
    static std::vector<std::unique_ptr<TQDatabaseProvider>> readers;
    readers.push_back(std::make_unique<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType, path));
    const QList<TQManagedObject*> objects =
        readers.back()->objectsForEntityName(DBLoginGroup::entityName(), std::nullopt, std::nullopt).value();
    // The static_cast relies on the fetch by DBLoginGroup's entity name giving objects of that
    // class.
    QList<DBLoginGroup*> groups;
    for (TQManagedObject* object : objects)
        groups.append(static_cast<DBLoginGroup*>(object));
    return groups;
}

} // namespace

// Checks the one shared TQModelController against a new store for each test. Reading a group ID
// finds or creates that group, and the results are looked at either in the live context of
// m_provider or in a second provider opened on the same file, which proves that they were saved.
// Further tests let a delegate fill a new store with default conditions, refuse the adding of
// objects, and swap the provider while old controllers are still held.
class tst_TQModelController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void isOneInstanceEverywhere();
    void freshStoreGetsBothGroupsSavedAndNotUndoable();
    void existingGroupIsFoundByTypeAlone();
    void newStoreGetsTheDefaultConditions();
    void forbiddenAddingGivesNoGroupAndNoCrash();
    void replacingTheProviderDropsCachedValues();

private:
    // Kept on the first store even in replacingTheProviderDropsCachedValues(), which holds the
    // second provider in a local variable, so the old store stays open while its controllers are
    // used.
    std::shared_ptr<TQDatabaseProvider> m_provider;
};

// QtTest runs init() before each test function, so no groups or cached IDs carry over from the
// previous one.
void tst_TQModelController::init() {
    m_provider = useFreshStore();
}

void tst_TQModelController::isOneInstanceEverywhere() {
    TQModelController* here = tq::modelController();
    TQModelController* there = nullptr;
    // Asks from another thread to show that the instance is not kept per thread. The join must
    // come before the comparison, because the lambda writes to a local variable captured by
    // reference.
    std::thread([&] { there = tq::modelController(); }).join();
    QCOMPARE(there, here);
    QCOMPARE(tq::modelController(), here);
    QCOMPARE(tq::serviceProvider(), here->serviceProvider());
    QCOMPARE(tq::databaseProvider(), m_provider.get());
}

void tst_TQModelController::freshStoreGetsBothGroupsSavedAndNotUndoable() {
    TQModelController* controller = tq::modelController();
    // This first read creates the group. The second read below must return the same ID rather than
    // make another group, which the count of one in the file confirms.
    const TQObjectID applicationID = controller->applicationGroupID();
    QVERIFY(!applicationID.isNull());
    QCOMPARE(controller->applicationGroupID(), applicationID);
    // The test never calls save() itself, so a group found in the file was saved by the
    // controller. A count of one also shows that reading the application ID does not create the
    // ignore group as a side effect.
    QList<DBLoginGroup*> groups = storedGroups(m_provider->storePath());
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0]->groupTypeValue(), int(TQLoginGroupTypeApplication));
    QCOMPARE(groups[0]->displayName(), u"Application Items"_s);

    const TQObjectID ignoreID = controller->ignoreGroupID();
    QVERIFY(!ignoreID.isNull() && ignoreID != applicationID);
    groups = storedGroups(m_provider->storePath());
    QCOMPARE(groups.size(), 2);
    // Looked up in the provider's own context, not through a reader, so that the pointer can be
    // compared with the one the group controller returns.
    auto* ignore =
        qobject_cast<DBLoginGroup*>(m_provider->managedObjectContext()->existingObjectWithID(ignoreID));
    QCOMPARE(ignore->groupTypeValue(), int(TQLoginGroupTypeIgnore));
    QCOMPARE(ignore->displayName(), u"Ignored Items"_s);
    QCOMPARE(controller->ignoreGroupController()->group(), ignore);
    QCOMPARE(controller->applicationGroupController()->group()->objectID(), applicationID);

    // Lets pending events run first, so that undo steps registered or closed from the event loop
    // would also show up in canUndo().
    QCoreApplication::processEvents();
    QVERIFY(!m_provider->managedObjectContext()->undoManager()->canUndo());
}

// The stored group has the right type but a name other than the default "Application Items". A
// lookup by name would miss it and add a second group, and a lookup that reset the name would lose
// "Mine".
void tst_TQModelController::existingGroupIsFoundByTypeAlone() {
    auto* group =
        qobject_cast<DBLoginGroup*>(m_provider->createObjectForEntityName(DBLoginGroup::entityName()));
    group->setGroupTypeValue(TQLoginGroupTypeApplication);
    group->setDisplayName(u"Mine"_s);
    QVERIFY(m_provider->save());
    QCOMPARE(tq::modelController()->applicationGroupID(), group->objectID());
    QCOMPARE(group->displayName(), u"Mine"_s);
    QCOMPARE(storedGroups(m_provider->storePath()).size(), 1);
}

void tst_TQModelController::newStoreGetsTheDefaultConditions() {
    DefaultsDelegate delegate;
    m_provider->setDelegate(&delegate);
    // The delegate has to be in place before this call, since asking for the context opens the new
    // store and leads to the report.
    QVERIFY(m_provider->managedObjectContext());
    // The report may arrive through the event loop, so this keeps processing events until the
    // count reaches one or the wait times out.
    QTRY_COMPARE(delegate.reports, 1);
    QCoreApplication::processEvents();

    // Read back from the file, so the names and rules are known to be saved.
    TQDatabaseProvider reader(TQDatabaseProvider::SQLiteStoreType, m_provider->storePath());
    // Sorted by index, because the checks below go by position: "Alt" with index 0 first, "Work"
    // with index 1 second. The objects are used only while the local reader exists.
    const QList<TQManagedObject*> conditions =
        reader
            .objectsForEntityName(DBStartupCondition::entityName(), std::nullopt,
                                  reader.sortIndexSortDescriptor())
            .value();
    QCOMPARE(conditions.size(), 2);
    auto* option = static_cast<DBStartupCondition*>(conditions[0]);
    auto* work = static_cast<DBStartupCondition*>(conditions[1]);
    QCOMPARE(option->displayName(), u"Alt"_s);
    QCOMPARE(option->sortIndexValue(), 0);
    QCOMPARE(option->conditionTypeValue(), int(TQConditionTypeHotkey));
    QCOMPARE(option->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationAlt));
    QCOMPARE(option->hotkey()->hotkeyStatusValue(), int(TQHotkeyStatusNotPressed));
    QCOMPARE(work->displayName(), u"Work"_s);
    QCOMPARE(work->sortIndexValue(), 1);
    QCOMPARE(work->conditionTypeValue(), int(TQConditionTypeScheduled));
    QCOMPARE(work->schedules().size(), 1);
    // The size check above makes it valid to dereference cbegin(), as a failed QCOMPARE leaves the
    // function.
    DBScheduledConditionData* rule = *work->schedules().cbegin();
    QCOMPARE(rule->scheduleDayValue(), int(TQScheduleDayMondayToFriday));
    QCOMPARE(rule->scheduleFromTime().time(), QTime(9, 0));
    QCOMPARE(rule->scheduleToTime().time(), QTime(17, 0));

    // The two checks belong together: creating the defaults leaves nothing to undo, yet
    // registration must be on afterwards so that later edits can be undone.
    QVERIFY(!m_provider->managedObjectContext()->undoManager()->canUndo());
    QVERIFY(m_provider->managedObjectContext()->undoManager()->isUndoRegistrationEnabled());
    // The delegate is a local variable while m_provider lives on, so its pointer is cleared before
    // the function returns.
    m_provider->setDelegate(nullptr);
}

void tst_TQModelController::forbiddenAddingGivesNoGroupAndNoCrash() {
    forbidAdding(true);
    TQModelController* controller = tq::modelController();
    QVERIFY(controller->applicationGroupID().isNull());
    // Asked twice on purpose: a refused creation has to give a null ID again on the next read, not
    // a half-made cached value.
    QVERIFY(controller->applicationGroupID().isNull());
    QVERIFY(controller->ignoreGroupID().isNull());
    // A controller is still handed out when its group could not be created. Its group() is null,
    // and the calls below must cope with that.
    std::shared_ptr<TQLoginItemsController> items = controller->applicationGroupController();
    QCOMPARE(items->group(), nullptr);
    QCOMPARE(controller->ignoreGroupController()->group(), nullptr);
    // Without a group there is no list at all, which differs from the empty list that conditions()
    // gives further down.
    QVERIFY(!items->items());
    QCOMPARE(items->createItem(), nullptr);
    QVERIFY(!TQLoginItemsController::moveItems({nullptr}, items.get()));
    QCOMPARE(items->deleteItems({}), 0);
    QCOMPARE(controller->startupConditionsController()->createCondition(), nullptr);
    // This call reports nothing back, so the outcome is read from the empty condition list and
    // from undo registration, which must be on even after a refusal.
    controller->createDefaultStartupConditions();
    QVERIFY(controller->startupConditionsController()->conditions()->isEmpty());
    QVERIFY(storedGroups(m_provider->storePath()).isEmpty());
    QVERIFY(m_provider->managedObjectContext()->undoManager()->isUndoRegistrationEnabled());

    // Allowed again, the next read creates the group.
    forbidAdding(false);
    QVERIFY(!controller->applicationGroupID().isNull());
}

void tst_TQModelController::replacingTheProviderDropsCachedValues() {
    TQModelController* controller = tq::modelController();
    const TQObjectID oldID = controller->applicationGroupID();
    // Holding the old controllers keeps them alive across the switch, so a new controller cannot
    // reuse their addresses and the comparisons below mean something.
    std::shared_ptr<TQLoginItemsController> oldItems = controller->applicationGroupController();
    std::shared_ptr<TQStartupConditionsController> oldConditions = controller->startupConditionsController();

    std::shared_ptr<TQDatabaseProvider> next = useFreshStore();
    QCOMPARE(controller->databaseProvider(), next.get());
    QVERIFY(controller->applicationGroupController() != oldItems);
    QVERIFY(controller->startupConditionsController() != oldConditions);
    const TQObjectID newID = controller->applicationGroupID();
    QVERIFY(newID != oldID);
    // The store identifier ties the new ID to the second store. Differing from the old ID alone
    // would not prove where the group was created.
    QCOMPARE(newID.storeIdentifier(), next->persistentStoreCoordinator()->storeIdentifier());
    QCOMPARE(controller->applicationGroupController()->group()->objectID(), newID);
    // The controllers handed out before still work on the old store.
    const TQSystemItemValues entry{u"A"_s, u"/opt/A"_s, TQStartupModeShow};
    QVERIFY(oldItems->createItemWithSystemItem(&entry));
    QCOMPARE(oldItems->items()->size(), 1);
    QVERIFY(controller->applicationGroupController()->items()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_TQModelController)
#include "tst_TQModelController.moc"
