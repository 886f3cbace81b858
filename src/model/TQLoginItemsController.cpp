// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQLoginItemsController.h"

#include <algorithm>

#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQSortIndexes.h"
#include "store/TQKeyValueObserver.h"
#include "store/TQManagedObjectContext.h"

// Presents the login items of one group in order, and creates, moves and deletes them through the
// provider. An edit that saves first stops the observer on the group, then changes the objects and
// ends in saveAndObserve, so listeners get one itemsChanged for the whole batch instead of one for
// each object. Two notes, m_lastAppend and m_knownOrder, spare repeated reads of the group; each
// counts only while the group and the context's change count are still those it was recorded with.
TQ_DEFINE_LOGGER(TQLoginItemsController)

TQLoginItemsController::TQLoginItemsController(std::shared_ptr<TQDatabaseProvider> provider, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider)) {
    // Tests the member, because the parameter has already been moved from.
    Q_ASSERT_X(m_provider, "TQLoginItemsController", "Invalid parameter not satisfying: provider != nil");
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQLoginItemsController::~TQLoginItemsController() = default;

void TQLoginItemsController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Goes first so that listeners hear of the now empty controller. Once the provider is gone
    // too, calls such as items and createItem return without a result.
    setGroup(nullptr);
    m_provider.reset();
}

DBLoginGroup* TQLoginItemsController::group() const {
    return m_group.data();
}

QString TQLoginItemsController::groupName() const {
    return m_group ? m_group->displayName() : QString();
}

void TQLoginItemsController::setGroup(DBLoginGroup* group) {
    if (group == m_group)
        return;
    // Has to come before the assignment: stopObservingItems does nothing without a group, so after
    // setting null the observer of the old group would stay alive.
    stopObservingItems();
    m_group = group;
    if (m_group)
        startObservingItems(true);
    else
        notifyItemsChanged();
}

std::optional<QList<DBLoginItem*>> TQLoginItemsController::items() {
    // No value means that there is nothing to ask, which differs from a group with an empty list.
    if (!m_group || !m_provider)
        return std::nullopt;
    return TQSortIndexes::fetchSorted<DBLoginItem>(m_provider.get(),
                                                   TQPredicate(QStringLiteral("loginGroup"), m_group));
}

DBLoginItem* TQLoginItemsController::createItem(TQError* error) {
    return createItemWithSystemItem(nullptr, true, error);
}

DBLoginItem* TQLoginItemsController::createItemWithSystemItem(const TQSystemItemValues* systemItem, bool save,
                                                              TQError* error) {
    if (!m_group || !m_provider)
        return nullptr;
    TQ_LOG_DEBUG(QStringLiteral("Creating new login item for group %1...").arg(m_group->displayName()));
    // Taken before the item changes anything, so that the last append's index still holds.
    const int index = appendIndex(m_group);
    auto* item = qobject_cast<DBLoginItem*>(m_provider->createObjectForEntityName(DBLoginItem::entityName()));
    if (!item)
        return nullptr;
    // Placed after the creation so that the early return above leaves the observer running.
    // Without `save`, both observing and saving are left to the caller.
    if (save)
        stopObservingItems();
    if (systemItem)
        item->assignValuesFromSystemItem(*systemItem);
    item->setSortIndexValue(index);
    item->setLoginGroup(m_group);
    // Noted after the index and the group are set, so that the recorded change count includes
    // those changes and the next append can build on this index.
    noteAppendIndex(index);
    if (save && !saveAndObserve(error))
        return nullptr;
    return item;
}

std::optional<QList<DBLoginItem*>>
TQLoginItemsController::createItemsWithSystemItemsFromArray(const QList<TQSystemItemValues>& systemItems,
                                                            TQError* error) {
    if (!m_group || !m_provider || systemItems.isEmpty())
        return std::nullopt;
    TQ_LOG_DEBUG(QStringLiteral("Creating new login items from %1 array items...").arg(systemItems.size()));
    // Stopped once for the whole batch; the calls in the loop pass false for `save`, so they
    // neither save nor touch the observer.
    stopObservingItems();
    QList<DBLoginItem*> created;
    for (const TQSystemItemValues& systemItem : systemItems) {
        TQ_LOG_DEBUG(
            QStringLiteral("Creating new login item representing %1...").arg(systemItem.displayName));
        // A failed creation is skipped, so the result can be shorter than the input: three system
        // items with the second failing give two login items.
        if (DBLoginItem* item = createItemWithSystemItem(&systemItem, false))
            created.append(item);
        else
            TQ_LOG_WARN(QStringLiteral("Failed creating login item for %1!").arg(systemItem.displayName));
    }
    // Runs even if nothing was created, because it also puts the observer back.
    if (!saveAndObserve(error))
        return std::nullopt;
    return created;
}

QList<TQSystemItemValues>
TQLoginItemsController::createSystemItemsFromItemsFromArray(const QList<DBLoginItem*>& items) {
    TQ_LOG_VERBOSE(QStringLiteral("Converting %1 items to system items...").arg(items.size()));
    QList<TQSystemItemValues> result;
    result.reserve(items.size());
    for (DBLoginItem* item : items) {
        TQ_LOG_DEBUG(QStringLiteral("Converting %1 to system item...").arg(item->displayName()));
        result.append(item->newSystemItemFromAssignedValues());
    }
    return result;
}

bool TQLoginItemsController::moveItems(const QList<DBLoginItem*>& items, TQLoginItemsController* target,
                                       TQError* error) {
    // An empty list counts as success here, unlike in the overload that takes an index.
    if (items.isEmpty())
        return true;
    if (!target) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: controller != nil"));
        return false;
    }
    DBLoginGroup* group = target->group();
    if (!group || !target->m_provider)
        return false;
    TQ_LOG_VERBOSE(
        QStringLiteral("Moving %1 items to group %2...").arg(items.size()).arg(group->displayName()));
    target->stopObservingItems();
    for (DBLoginItem* item : items) {
        // An item already in the target group keeps its place instead of going to the end.
        if (item->loginGroup() == group)
            continue;
        TQ_LOG_DEBUG(QStringLiteral("Moving %1...").arg(item->displayName()));
        // Taken before the item joins, so that its old index from the other group cannot count
        // towards the end of this one. For two items, the first goes after the group's present
        // members and the second continues from the first through the noted index.
        const int index = target->appendIndex(group);
        item->setLoginGroup(group);
        item->setSortIndexValue(index);
        target->noteAppendIndex(index);
    }
    // The target's provider is the one whose context holds its group, so its save is the one that
    // writes the move; for the application's controllers it is the main provider.
    return target->saveAndObserve(error);
}

bool TQLoginItemsController::moveItems(const QList<DBLoginItem*>& items, int index, TQError* error) {
    if (items.isEmpty())
        return false;
    const std::optional<QList<DBLoginItem*>> current = orderedItems();
    if (!current)
        return false;
    // Items that are not in the group's current list are left out; the move goes ahead with the
    // rest and fails only when none remain.
    const QList<DBLoginItem*> moved = TQSortIndexes::movable(*current, items);
    if (moved.isEmpty()) {
        TQ_LOG_WARN(QStringLiteral("None of the %1 items to move belongs to the group!").arg(items.size()));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 items to index %2...").arg(items.size()).arg(index));
    stopObservingItems();
    QList<DBLoginItem*> ordered = TQSortIndexes::place(*current, moved, index);
    // The change count is read after `place` has assigned the new indexes. Read earlier, it would
    // be outdated at once and the next move would have to fetch the list again.
    m_knownOrder = KnownOrder{m_provider->managedObjectContext()->changeCount(), std::move(ordered), m_group};
    return saveAndObserve(error);
}

bool TQLoginItemsController::deleteItem(DBLoginItem* item, bool saveAndRaiseKVO, TQError* error) {
    if (!item || !m_provider)
        return false;
    TQ_LOG_DEBUG(QStringLiteral("Deleting login item %1...").arg(item->displayName()));
    // Read before the deletion, because the result below still depends on it and the item should
    // not be used after it is deleted.
    DBLoginGroup* itemGroup = item->loginGroup();
    if (itemGroup && itemGroup != m_group) {
        TQ_LOG_ERROR(QStringLiteral("Login item %1 doesn't belong to this controller's group!")
                         .arg(item->displayName()));
        return false;
    }
    if (!m_provider->deleteObject(item) || !itemGroup)
        return false;
    // The deletion is then only pending in the context, and the caller has to save it, as
    // deleteItems does after its loop.
    if (!saveAndRaiseKVO)
        return true;
    stopObservingItems();
    return saveAndObserve(error);
}

int TQLoginItemsController::deleteItems(const QList<DBLoginItem*>& items, TQError* error) {
    if (items.isEmpty() || !m_provider)
        return 0;
    stopObservingItems();
    int count = 0;
    for (DBLoginItem* item : items) {
        // An item of another group is refused and not counted: three items with one such stranger
        // give 2. If the save then fails, the result is 0.
        if (deleteItem(item, false))
            ++count;
    }
    // The gaps the deleted items leave stay: the order is the indexes' alone, and numbering the rest anew
    // would write every item after the first deleted one.
    return saveAndObserve(error) ? count : 0;
}

std::optional<QList<DBLoginItem*>> TQLoginItemsController::orderedItems() {
    // Any change in the context makes the remembered order unusable, even one that has nothing to
    // do with this group, because only the count is compared.
    if (m_knownOrder && m_knownOrder->group == m_group &&
        m_knownOrder->changeCount == m_provider->managedObjectContext()->changeCount())
        return m_knownOrder->items;
    m_knownOrder.reset();
    return items();
}

int TQLoginItemsController::appendIndex(DBLoginGroup* group) {
    const quint64 changes = m_provider->managedObjectContext()->changeCount();
    // During a run of appends this avoids going through all members of the group for each new
    // item.
    if (m_lastAppend && m_lastAppend->group == group && m_lastAppend->changeCount == changes)
        return TQSortIndexes::indexAfter(m_lastAppend->index);
    return TQSortIndexes::spacedAppendIndex(group->loginItems());
}

void TQLoginItemsController::noteAppendIndex(int index) {
    // Records this controller's own group, so a move between controllers has to call it on the
    // target.
    m_lastAppend = LastAppend{m_provider->managedObjectContext()->changeCount(), index, m_group};
}

bool TQLoginItemsController::containsSystemItem(const TQSystemItemValues* systemItem) {
    return itemRepresentingSystemItem(systemItem) != nullptr;
}

DBLoginItem* TQLoginItemsController::itemRepresentingSystemItem(const TQSystemItemValues* systemItem) {
    if (!systemItem || !m_group)
        return nullptr;
    const QSet<DBLoginItem*> members = m_group->loginItems();
    // The members come from an unordered set, so if several items represent the same system item,
    // which of them is returned is not fixed.
    const auto found = std::find_if(members.cbegin(), members.cend(), [systemItem](DBLoginItem* item) {
        return item->isRepresentingSystemItem(*systemItem);
    });
    return found == members.cend() ? nullptr : *found;
}

void TQLoginItemsController::startObservingItems(bool raiseKVO) {
    if (!m_group)
        return;
    TQ_LOG_DEBUG(QStringLiteral("Starting observing group %1 items...").arg(m_group->displayName()));
    // Assigning replaces an earlier observer, so a repeated start leaves one and not two. The
    // callback captures `this`, which holds because the controller owns the observer.
    m_observer = std::make_unique<TQKeyValueObserver>(m_group, QStringLiteral("loginItems"), [this] {
        TQ_LOG_DEBUG(
            QStringLiteral("Group's %1 items changed, notifying observers...").arg(m_group->displayName()));
        Q_EMIT itemsChanged();
    });
    if (raiseKVO)
        notifyItemsChanged();
}

void TQLoginItemsController::stopObservingItems() {
    if (!m_group)
        return;
    TQ_LOG_DEBUG(QStringLiteral("Stopping observing group %1 items...").arg(m_group->displayName()));
    m_observer.reset();
}

bool TQLoginItemsController::saveAndObserve(TQError* error) {
    // The result is kept while the observer is restored and listeners are told. Both happen after
    // a failed save as well, since the objects in memory have changed either way.
    const bool saved = m_provider->save(error);
    startObservingItems(true);
    return saved;
}

void TQLoginItemsController::notifyItemsChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Notifying about items change..."));
    Q_EMIT itemsChanged();
}
