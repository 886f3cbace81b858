// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQControllerFunctions.h"

#include <algorithm>
#include <climits>

#include <QMutex>
#include <QMutexLocker>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQEntryChange.h"
#include "engine/TQErrorPresenter.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQPasteboardData.h"
#include "engine/TQSystemItemConverter.h"
#include "engine/TQUndoStep.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"
#include "system/TQItemsProviding.h"

// Carries out the user's changes to application items, ignored items and the session's autostart
// entries. The user-level operations choose source, target, index and undo name, and hand the work
// to shared building blocks. These open a TQUndoStep, give their first failure to step.fail and
// finish in closeStep, which settles who reports it. Autostart entries are taken over after the
// step's save or handed back inside the step, each recorded as a TQEntryChange that undo and redo
// replay through replayStep. Work on autostart entries needs m_handler, which is checked before
// such a step opens.
TQ_DEFINE_LOGGER(TQControllerFunctions)

using namespace TQItemsNotifications;

namespace {

// Group positions are ints; any index beyond the last item means the end.
int groupIndex(qint64 index) {
    // The clamp runs in 64 bits before the cast, so a large index cannot wrap: -5 becomes 0, 3
    // stays 3, and 4294967296 becomes INT_MAX, where a bare cast would typically give 0, the front
    // of the group.
    return int(std::clamp<qint64>(index, 0, INT_MAX));
}

} // namespace

TQControllerFunctions* TQControllerFunctions::sharedTQControllerFunctions() {
    // The lock covers only the creation of the instance, so two first callers cannot each make
    // one. It does not protect the operations called on the instance afterwards. The instance is
    // not deleted here, so the pointer stays usable until the process ends.
    static QMutex mutex;
    static TQControllerFunctions* instance = nullptr;
    QMutexLocker locker(&mutex);
    if (!instance)
        instance = new TQControllerFunctions;
    return instance;
}

// Null while the provider has no context. Callers must allow for that: replayStep refuses to run,
// and moveIgnoredItemsFromPasteboardToIndex leaves out its registration calls.
TQUndoManager* TQControllerFunctions::undoManager() const {
    TQManagedObjectContext* context = tq::databaseProvider()->managedObjectContext();
    return context ? context->undoManager() : nullptr;
}

// A caller that passes `error` takes over the telling, and nothing is shown to the user. Unlike
// presentFailure, this posts no ControllerActionDidFail notification. It serves deleteSystemItems,
// which has no undo step and so cannot end in closeStep.
void TQControllerFunctions::fail(const TQError& failure, TQError* error) const {
    if (error)
        *error = failure;
    else
        TQErrorPresenter::presenter()->presentError(failure);
}

// Import leads to the application group and ignore to the ignored group. Any other action is
// logged and gives null, on which createLoginItemsFromSystemItems returns false before it opens a
// step.
TQLoginItemsController* TQControllerFunctions::loginItemsControllerForSystemItemAction(qint64 action) const {
    if (action == TQSystemItemActionImport)
        return tq::modelController()->applicationGroupController().get();
    if (action == TQSystemItemActionIgnore)
        return tq::modelController()->ignoreGroupController().get();
    TQ_LOG_ERROR(QStringLiteral("Can't convert action %1 to TQLoginItemsController!").arg(action));
    return nullptr;
}

// User-level operations

bool TQControllerFunctions::createApplicationItemsWithDataFromArray(const QVariantList& array,
                                                                    TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating %1 application items...").arg(array.size()));
    // Data that cannot be converted becomes an empty list, so the call goes on as it would for an
    // empty array instead of stopping here.
    const QList<TQSystemItem> items =
        TQApplicationItemsHandler::createSystemItemsFromDataFromArray(array).value_or(QList<TQSystemItem>());
    // The undo name is passed as a function, not as finished text. The number of items reaches the
    // step separately, through setCount in the building block.
    const bool ok =
        createLoginItemsFromSystemItems(items, TQSystemItemActionImport, TQPasteboardData::EndIndex,
                                        &TQStrings::undoActionNameForAddingItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished creating application items."));
    return ok;
}

bool TQControllerFunctions::createApplicationItemsByImportingSystemItemsFromArray(
    const QList<TQSystemItem>& items, TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Creating application items by importing %1 system items...").arg(items.size()));
    const bool ok =
        createLoginItemsFromSystemItems(items, TQSystemItemActionImport, TQPasteboardData::EndIndex,
                                        &TQStrings::undoActionNameForImportingSystemItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished importing application items."));
    return ok;
}

bool TQControllerFunctions::createApplicationItemsFromFinderDataFromPasteboard(const QMimeData* pasteboard,
                                                                               qint64 index, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating application items from file manager data from pasteboard..."));
    const bool ok = createItemsFromFileNames(pasteboard, TQSystemItemActionImport, index,
                                             &TQStrings::undoActionNameForAddingItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished creating application items."));
    return ok;
}

bool TQControllerFunctions::moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(
    const QMimeData* pasteboard, qint64 index, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving application items from pasteboard to ignored items at index %1...")
                    .arg(index));
    // The pasteboard data type must belong to the source controller, because the pasteboard
    // carries row numbers that are looked up in that controller's list. `index` is a position in
    // the target group.
    const bool ok =
        moveLoginItemsFromPasteboard(pasteboard, TQPasteboardData::ApplicationItemsType,
                                     tq::modelController()->applicationGroupController().get(),
                                     tq::modelController()->ignoreGroupController().get(), index,
                                     &TQStrings::undoActionNameForMovingApplicationItemsToIgnoreGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving application items to ignored group."));
    return ok;
}

bool TQControllerFunctions::moveApplicationItemsFromPasteboardToIndex(const QMimeData* pasteboard,
                                                                      qint64 index, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving application items from pasteboard to index %1...").arg(index));
    TQLoginItemsController* applications = tq::modelController()->applicationGroupController().get();
    // With the same controller as source and target, moveLoginItems skips the change of group and
    // only reorders. It then also leaves the session's autostart entries alone.
    const bool ok = moveLoginItemsFromPasteboard(pasteboard, TQPasteboardData::ApplicationItemsType,
                                                 applications, applications, index,
                                                 &TQStrings::undoActionNameForReorderingItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving application items to index."));
    return ok;
}

bool TQControllerFunctions::moveApplicationItemsToIgnoredGroup(const QList<DBLoginItem*>& items,
                                                               TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving %1 application items to ignored group...").arg(items.size()));
    const bool ok =
        moveLoginItems(items, tq::modelController()->applicationGroupController().get(),
                       tq::modelController()->ignoreGroupController().get(), TQPasteboardData::EndIndex,
                       &TQStrings::undoActionNameForMovingApplicationItemsToIgnoreGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving application items to ignored group."));
    return ok;
}

bool TQControllerFunctions::moveApplicationItemsToSystemPreferences(const QList<DBLoginItem*>& items,
                                                                    TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving %1 application items to autostart...").arg(items.size()));
    // The items are not deleted when the session gets them back: they move to the ignored group,
    // and their entries are then added to the autostart list in the same undo step.
    const bool ok =
        moveLoginItemsToSystemItems(items, tq::modelController()->applicationGroupController().get(),
                                    tq::modelController()->ignoreGroupController().get(),
                                    &TQStrings::undoActionNameForMovingItemsToSystemPreferences, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving application items to autostart."));
    return ok;
}

bool TQControllerFunctions::deleteApplicationItems(const QList<DBLoginItem*>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Deleting %1 application items...").arg(items.size()));
    // The null controller is the `addTo` of deleteLoginItems. It means that the items are really
    // deleted and not moved to another group.
    const bool ok = deleteLoginItems(items, tq::modelController()->applicationGroupController().get(),
                                     nullptr, &TQStrings::undoActionNameForDeletingItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished deleting application items."));
    return ok;
}

bool TQControllerFunctions::createIgnoredItemsByImportingSystemItemsFromArray(
    const QList<TQSystemItem>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating ignored items by importing %1 system items...").arg(items.size()));
    const bool ok =
        createLoginItemsFromSystemItems(items, TQSystemItemActionIgnore, TQPasteboardData::EndIndex,
                                        &TQStrings::undoActionNameForAddingSystemItemsToIgnoredGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished importing ignored items."));
    return ok;
}

bool TQControllerFunctions::createIgnoredItemsFromFinderDataFromPasteboard(const QMimeData* pasteboard,
                                                                           qint64 index, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating ignored items from file manager data from pasteboard..."));
    const bool ok = createItemsFromFileNames(pasteboard, TQSystemItemActionIgnore, index,
                                             &TQStrings::undoActionNameForAddingIgnoredItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished creating ignored items."));
    return ok;
}

bool TQControllerFunctions::moveIgnoredItemsFromPasteboardToApplicationItemsAtIndex(
    const QMimeData* pasteboard, qint64 index, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving ignored items from pasteboard to application items at index %1...")
                    .arg(index));
    const bool ok = moveLoginItemsFromPasteboard(
        pasteboard, TQPasteboardData::IgnoredItemsType, tq::modelController()->ignoreGroupController().get(),
        tq::modelController()->applicationGroupController().get(), index,
        &TQStrings::undoActionNameForMovingIgnoredItemsToApplicationGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving ignored items to application group."));
    return ok;
}

bool TQControllerFunctions::moveIgnoredItemsFromPasteboardToIndex(const QMimeData* pasteboard, qint64 index,
                                                                  TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving ignored items from pasteboard to index %1...").arg(index));
    TQLoginItemsController* ignored = tq::modelController()->ignoreGroupController().get();
    // The order of ignored items is no user-visible state worth an undo step.
    TQUndoManager* undo = undoManager();
    // Disabling and enabling registration must stay paired. A return added between the two would
    // leave undo switched off for every later change in this context. The null undo name goes with
    // this, as no step is to be registered.
    if (undo)
        undo->disableUndoRegistration();
    const bool ok = moveLoginItemsFromPasteboard(pasteboard, TQPasteboardData::IgnoredItemsType, ignored,
                                                 ignored, index, nullptr, error);
    if (undo)
        undo->enableUndoRegistration();
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving ignored items to index."));
    return ok;
}

bool TQControllerFunctions::moveIgnoredItemsToApplicationGroup(const QList<DBLoginItem*>& items,
                                                               TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Moving %1 ignored items to application group...").arg(items.size()));
    const bool ok =
        moveLoginItems(items, tq::modelController()->ignoreGroupController().get(),
                       tq::modelController()->applicationGroupController().get(), TQPasteboardData::EndIndex,
                       &TQStrings::undoActionNameForMovingIgnoredItemsToApplicationGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished moving ignored items to application group."));
    return ok;
}

bool TQControllerFunctions::deleteIgnoredItems(const QList<DBLoginItem*>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Deleting %1 ignored items...").arg(items.size()));
    const bool ok = deleteLoginItems(items, tq::modelController()->ignoreGroupController().get(), nullptr,
                                     &TQStrings::undoActionNameForDeletingIgnoredItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished deleting ignored items."));
    return ok;
}

bool TQControllerFunctions::moveSystemItemsFromPasteboardToApplicationItemsAtIndex(
    const QMimeData* pasteboard, qint64 index, TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Moving system items from pasteboard to application items at index %1...").arg(index));
    const std::optional<QList<TQSystemItem>> items = TQPasteboardData::systemItems(pasteboard);
    // Without system items on the pasteboard the result is false, with no step opened and `error`
    // left as it was, so a caller cannot rely on an error being set whenever false comes back.
    const bool ok =
        items && createLoginItemsFromSystemItems(*items, TQSystemItemActionImport, index,
                                                 &TQStrings::undoActionNameForImportingSystemItems, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished importing system items to application group."));
    return ok;
}

bool TQControllerFunctions::moveSystemItemsFromPasteboardToIgnoredItemsAtIndex(const QMimeData* pasteboard,
                                                                               qint64 index, TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Moving system items from pasteboard to ignored items at index %1...").arg(index));
    const std::optional<QList<TQSystemItem>> items = TQPasteboardData::systemItems(pasteboard);
    const bool ok = items && createLoginItemsFromSystemItems(
                                 *items, TQSystemItemActionIgnore, index,
                                 &TQStrings::undoActionNameForAddingSystemItemsToIgnoredGroup, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished importing system items to ignore group."));
    return ok;
}

bool TQControllerFunctions::deleteSystemItems(const QList<TQSystemItem>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Deleting %1 system items...").arg(items.size()));
    bool ok = false;
    if (!m_handler) {
        TQ_LOG_ERROR(QStringLiteral("Can't delete system items because no items handler is set!"));
    } else {
        TQError failure;
        // The handler removes the entries directly, with no undo step and no TQEntryChange
        // recorded here. The result and the error are judged apart: false with a null failure is
        // returned as false but reported to nobody.
        ok = m_handler->removeItemsFromSystemItems(items, &failure);
        m_handler->checkForItemsRequiringUserAttention();
        if (!failure.isNull())
            fail(failure, error);
    }
    TQ_LOG_VERBOSE(QStringLiteral("Finished deleting system items."));
    return ok;
}

bool TQControllerFunctions::createItemsFromFileNames(const QMimeData* pasteboard, qint64 action, qint64 index,
                                                     UndoNameFunction undoName, TQError* error) {
    const std::optional<QStringList> paths = TQPasteboardData::fileNames(pasteboard);
    // No file names on the pasteboard gives false before any step is opened, and `error` is not
    // touched.
    if (!paths)
        return false;
    // The paths are wrapped in variants because the converter, which
    // createApplicationItemsWithDataFromArray also uses, takes a variant list.
    QVariantList array;
    for (const QString& path : *paths)
        array.append(path);
    const QList<TQSystemItem> items =
        TQApplicationItemsHandler::createSystemItemsFromDataFromArray(array).value_or(QList<TQSystemItem>());
    return createLoginItemsFromSystemItems(items, action, index, undoName, error);
}

// Building blocks

bool TQControllerFunctions::createLoginItemsFromSystemItems(QList<TQSystemItem> items, qint64 action,
                                                            qint64 index, UndoNameFunction undoName,
                                                            TQError* error) {
    TQ_LOG_DEBUG(QStringLiteral("Creating login items from %1 system items...").arg(items.size()));
    // Target and handler are both checked before the step is opened, so these early returns leave
    // no half-made step behind.
    TQLoginItemsController* target = loginItemsControllerForSystemItemAction(action);
    if (!target)
        return false;
    if (!m_handler) {
        TQ_LOG_ERROR(QStringLiteral("Can't create login items because no items handler is set!"));
        return false;
    }
    // This step must be open before the database is touched. The step that moveLoginItems opens
    // further down then lies inside it, and creating and placing the items become one undo.
    TQUndoStep step(undoName, undoManager());
    for (TQSystemItem& item : items) {
        TQ_LOG_DEBUG(QStringLiteral("Marking %1 with action %2...").arg(item.displayName()).arg(action));
        // The action is set on this method's own copy of the list, which is why `items` is taken
        // by value; the caller's items keep the action they had.
        item.setAction(action);
    }
    TQError failure;
    const QList<DBLoginItem*> stored = m_handler->updateDatabaseWithSystemItemsFromArray(items, &failure);
    // The stored items should already be in the target group, so source and target are the same
    // and only their position is set. moveLoginItems logs and leaves out any that are in another
    // group. After a failed database update the move is not tried.
    const bool ok = failure.isNull() && moveLoginItems(stored, target, target, index, nullptr, &failure);
    if (!ok)
        step.fail(failure);
    // An imported entry leaves the session's list in the same step, so the session never starts it too.
    if (ok && action == TQSystemItemActionImport)
        step.afterSave([this, items](TQError* saveError) { return takeOverEntries(items, saveError); });
    m_handler->checkForItemsRequiringUserAttention();
    step.setCount(items.size());
    const bool done = closeStep(step, error);
    TQ_LOG_DEBUG(QStringLiteral("Finished creating login items."));
    return done;
}

// Removes from the session's list the entries of items that Dawnly now starts. It is run through
// afterSave, so the items are stored before their entries go; the lambdas keep their own copy of
// the list for that reason. It writes through `error` unchecked, so the pointer must not be null,
// and m_handler must be set.
bool TQControllerFunctions::takeOverEntries(const QList<TQSystemItem>& items, TQError* error) {
    for (const TQSystemItem& item : items) {
        // The entry is looked up afresh because the item may come from the database or from a file
        // and not from the session's list. An item with no entry there needs no takeover and is
        // passed over.
        const std::optional<TQSystemItem> entry = m_handler->listedSystemItem(item);
        if (!entry)
            continue;
        TQError failure;
        // There are three outcomes. A success is recorded for undo, a refusal without an error is
        // skipped, and an error ends the loop. If the first of three items is taken over, the
        // second is refused without an error and the third fails, only the first has an undo
        // record and the result is false.
        if (m_handler->takeOverItem(*entry, entry->provider(), &failure)) {
            TQEntryChange(TQEntryChange::Hidden, *entry).record(undoManager(), m_handler);
        } else if (!failure.isNull()) {
            *error = TQError::detailedErrorWithCode(TQError::RemoveSystemItemsFailed,
                                                    tr("Failed removing items from Autostart."), QString(),
                                                    {failure});
            return false;
        }
    }
    return true;
}

// Adds the items to the session's autostart list, as the counterpart of takeOverEntries. An empty
// list succeeds even when there is no provider. `error` must not be null, and the caller must have
// checked m_handler.
bool TQControllerFunctions::handBackEntries(const QList<TQSystemItem>& items, TQError* error) {
    for (const TQSystemItem& item : items) {
        // Entries go to the first provider. value(0) gives null for an empty list instead of
        // failing, and the branch below turns that null into an error with a reason of its own,
        // since `failure` is still empty then.
        TQItemsProviding* provider = m_handler->itemsProviders().value(0);
        TQError failure;
        TQItemsProviding::Addition addition;
        if (provider && m_handler->addItem(item, provider, &failure, &addition)) {
            // The record needs the entry as it now stands in the list, with the provider and the
            // reference that addItem reported, and not the item as it was passed in. Undo works
            // from this copy.
            TQSystemItem entry = item;
            entry.setProvider(provider);
            entry.setReference(addition.reference);
            // An entry given back is hidden again by undo; one written anew is deleted.
            TQEntryChange(addition.existed ? TQEntryChange::Shown : TQEntryChange::Written, entry)
                .record(undoManager(), m_handler);
        } else if (!provider || !failure.isNull()) {
            *error = TQError::detailedErrorWithCode(
                TQError::AddSystemItemsFailed, tr("Failed adding items to Autostart."), QString(),
                {failure.isNull() ? TQError::errorWithCode(TQError::AddSystemItemsFailed,
                                                           tr("There is no autostart list to change."))
                                  : failure});
            return false;
        }
    }
    return true;
}

// The last call of each building block, made after step.fail and setCount, because closing is what
// turns a recorded failure into a false result. Callers therefore use the result of this method
// and not only their own `ok`.
bool TQControllerFunctions::closeStep(TQUndoStep& step, TQError* error) const {
    TQError failure;
    if (step.close(&failure))
        return true;
    // A step inside another leaves the telling to the outer one; the store's delegate reports a failed
    // save itself.
    if (error)
        *error = failure;
    else if (step.isOutermost() && !step.saveFailed())
        presentFailure(failure);
    return false;
}

void TQControllerFunctions::presentFailure(const TQError& failure) const {
    // The application keeps it among its errors; the alert tells the user now.
    tq::notificationCenter()->post(ControllerActionDidFail, this, errorInfo(failure));
    TQErrorPresenter::presenter()->presentError(failure);
}

bool TQControllerFunctions::undo(TQError* error) {
    return replayStep(true, error);
}

bool TQControllerFunctions::redo(TQError* error) {
    return replayStep(false, error);
}

// Replays one step in either direction and puts it back if any part fails. Saves are held
// meanwhile, so the store is not written until the autostart entries have been changed without an
// error.
bool TQControllerFunctions::replayStep(bool undo, TQError* error) {
    TQUndoManager* manager = undoManager();
    // With nothing to replay, this returns before saves are held, so no release is owed, and
    // `error` stays untouched.
    if (!manager || !(undo ? manager->canUndo() : manager->canRedo()))
        return false;
    TQ_LOG_INFO(undo ? QStringLiteral("Undoing %1...").arg(manager->undoActionName())
                     : QStringLiteral("Redoing %1...").arg(manager->redoActionName()));
    TQDatabaseProvider* provider = tq::databaseProvider();
    provider->holdSaves();
    // Drops a failure left over from an earlier replay, so that the one taken after the undo or
    // redo belongs to this replay alone.
    TQEntryChange::takeReplayFailure();
    undo ? manager->undo() : manager->redo();
    TQError failure = TQEntryChange::takeReplayFailure();
    bool saveFailed = false;
    // The held changes are saved only if the replay raised no failure. `saveFailed` remembers that
    // the error came from the save, which decides below whether it still has to be presented.
    if (failure.isNull() && !provider->saveHeldChanges(&failure))
        saveFailed = true;
    if (!failure.isNull()) {
        TQ_LOG_ERROR(QStringLiteral("Failed %1, putting it back, error was %2!")
                         .arg(undo ? QStringLiteral("undoing") : QStringLiteral("redoing"),
                              failure.localizedDescription()));
        // What could be changed is changed back, so the step stays where it was, whole.
        undo ? manager->redo() : manager->undo();
        // A failure met while putting the step back is dropped, so that the user hears the first
        // one, which caused the reversal. The save after it writes the restored state.
        TQEntryChange::takeReplayFailure();
        provider->saveHeldChanges();
    }
    // Matches holdSaves and must be reached on success and on failure alike, so no return may be
    // added between the two calls.
    provider->releaseSaves();
    if (m_handler)
        m_handler->checkForItemsRequiringUserAttention();
    if (failure.isNull())
        return true;
    // A failed save is not presented here because the store's delegate reports it, as in
    // closeStep; presenting it again would tell the user twice.
    if (error)
        *error = failure;
    else if (!saveFailed)
        presentFailure(failure);
    return false;
}

bool TQControllerFunctions::moveLoginItemsToSystemItems(const QList<DBLoginItem*>& items,
                                                        TQLoginItemsController* from,
                                                        TQLoginItemsController* addTo,
                                                        UndoNameFunction undoName, TQError* error) {
    if (!from) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: from != nil"));
        return false;
    }
    if (!m_handler) {
        TQ_LOG_ERROR(QStringLiteral("Can't move items to autostart because no items handler is set!"));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 items from %2 to autostart and marking them ignored...")
                     .arg(items.size())
                     .arg(from->groupName()));
    TQUndoStep step(undoName, undoManager());
    // The system items are built before the move, while the login items are still in `from`, and
    // handBackEntries later works from this list.
    const QList<TQSystemItem> systemItems = TQSystemItemConverter::systemItems(
        TQLoginItemsController::createSystemItemsFromItemsFromArray(items));
    TQError failure;
    bool ok = true;
    if (addTo) {
        TQ_LOG_DEBUG(QStringLiteral("Moving items to %1...").arg(addTo->groupName()));
        // The null name and the local `failure` leave both the naming and the telling to the outer
        // step. As `addTo` is the ignored group for the caller above, the takeover at the end of
        // moveLoginItems does not apply and cannot remove the entries about to be handed back.
        ok = moveLoginItems(items, from, addTo, TQPasteboardData::EndIndex, nullptr, &failure);
    }
    // An entry that is skipped (a missing file, a debugging option) is no failure; an error is, and
    // takes the whole step back.
    ok = ok && handBackEntries(systemItems, &failure);
    if (!ok)
        step.fail(failure);
    m_handler->checkForItemsRequiringUserAttention();
    step.setCount(items.size());
    ok = closeStep(step, error);
    TQ_LOG_DEBUG(QStringLiteral("Finished moving items to autostart."));
    return ok;
}

bool TQControllerFunctions::moveLoginItemsFromPasteboard(const QMimeData* pasteboard, const QString& dataType,
                                                         TQLoginItemsController* from,
                                                         TQLoginItemsController* to, qint64 index,
                                                         UndoNameFunction undoName, TQError* error) {
    if (!from || !to) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: %1")
                         .arg(from ? QStringLiteral("to != nil") : QStringLiteral("from != nil")));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving items from %1 to %2 via pasteboard data %3...")
                     .arg(from->groupName(), to->groupName(), dataType));
    // The rows are read before the step is opened, so a pasteboard without this data type returns
    // false and leaves nothing to undo.
    const std::optional<QList<qint64>> rows = TQPasteboardData::rows(pasteboard, dataType);
    if (!rows)
        return false;
    // Rows refer to the order of `from` before anything moves, so all of them are resolved to
    // items first. With items A, B and C, rows 0, 2 and 5 give A and C, and row 5 is logged and
    // ignored.
    const QList<DBLoginItem*> current = from->items().value_or(QList<DBLoginItem*>());
    QList<DBLoginItem*> taken;
    for (qint64 row : *rows) {
        if (row < current.size())
            taken.append(current.at(row));
        else
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard row %1 beyond the %2 items of %3!")
                             .arg(row)
                             .arg(current.size())
                             .arg(from->groupName()));
    }
    TQUndoStep step(undoName, undoManager());
    TQError failure;
    if (!moveLoginItems(taken, from, to, index, nullptr, &failure))
        step.fail(failure);
    step.setCount(taken.size());
    const bool ok = closeStep(step, error);
    TQ_LOG_DEBUG(QStringLiteral("Finished moving items from pasteboard."));
    return ok;
}

bool TQControllerFunctions::moveLoginItems(const QList<DBLoginItem*>& items, TQLoginItemsController* from,
                                           TQLoginItemsController* to, qint64 index,
                                           UndoNameFunction undoName, TQError* error) {
    if (!from || !to) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: %1")
                         .arg(from ? QStringLiteral("to != nil") : QStringLiteral("from != nil")));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 items from %2 to %3...")
                     .arg(items.size())
                     .arg(from->groupName(), to->groupName()));
    // Keeps each item of `from` once, in the order given. For A, A, null and X, with X in another
    // group, only A moves: the repeat and the null are dropped silently, and X is logged.
    QList<DBLoginItem*> moving;
    for (DBLoginItem* item : items) {
        if (item && item->loginGroup() == from->group() && !moving.contains(item))
            moving.append(item);
        else if (item && item->loginGroup() != from->group())
            TQ_LOG_ERROR(QStringLiteral("Not moving %1 that is not in %2!")
                             .arg(item->displayName(), from->groupName()));
    }
    TQUndoStep step(undoName, undoManager());
    TQError failure;
    bool ok = true;
    // Moving takes two stages: the items first join the target group and are then placed at the
    // index there. The second stage is skipped if the first fails, and an empty list passes both
    // without an error.
    if (from != to && !moving.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("Moving %1 items to %2...").arg(moving.size()).arg(to->groupName()));
        ok = TQLoginItemsController::moveItems(moving, to, &failure);
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 items to index %2...").arg(moving.size()).arg(index));
    // This stage also runs when source and target are the same, and it is then the whole of the
    // move.
    if (ok && !moving.isEmpty())
        ok = to->moveItems(moving, groupIndex(index), &failure);
    if (!ok)
        step.fail(failure);
    // Items Dawnly starts again leave the session's list, as imported ones do.
    if (ok && from != to && to == tq::modelController()->applicationGroupController().get() && m_handler) {
        // Built from `moving` and not from `items`, so an item that was left out above keeps its
        // autostart entry. The condition asks for m_handler because takeOverEntries uses it
        // unchecked; without a handler the move still goes through and only the takeover is left
        // out. Imports do not come here, as their source and target are equal, and they register
        // their own takeover.
        const QList<TQSystemItem> entries = TQSystemItemConverter::systemItems(
            TQLoginItemsController::createSystemItemsFromItemsFromArray(moving));
        step.afterSave([this, entries](TQError* saveError) { return takeOverEntries(entries, saveError); });
    }
    step.setCount(items.size());
    ok = closeStep(step, error);
    TQ_LOG_DEBUG(QStringLiteral("Finished moving items."));
    return ok;
}

bool TQControllerFunctions::deleteLoginItems(const QList<DBLoginItem*>& items, TQLoginItemsController* from,
                                             TQLoginItemsController* addTo, UndoNameFunction undoName,
                                             TQError* error) {
    if (!from) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: from != nil"));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Deleting %1 items from %2...").arg(items.size()).arg(from->groupName()));
    TQUndoStep step(undoName, undoManager());
    TQError failure;
    bool ok = true;
    if (addTo) {
        // With a controller to add to, the deletion is only a move to the end of that group, and
        // its failure joins this step.
        ok = moveLoginItems(items, from, addTo, TQPasteboardData::EndIndex, nullptr, &failure);
    } else {
        // A deletion the debugging options refuse is no error, but the items are not gone either.
        ok = from->deleteItems(items, &failure) == items.size();
    }
    // The step fails on an error, not on a low count. If 2 of 3 items are deleted and no error is
    // set, the step closes normally and keeps the 2 deletions, while this method still returns
    // false.
    if (!failure.isNull())
        step.fail(failure);
    if (m_handler)
        m_handler->checkForItemsRequiringUserAttention();
    step.setCount(items.size());
    // closeStep must stand first. With `ok` on the left, a false value would short-circuit the
    // expression and the step would not be closed here.
    ok = closeStep(step, error) && ok;
    TQ_LOG_DEBUG(QStringLiteral("Finished deleting items."));
    return ok;
}
