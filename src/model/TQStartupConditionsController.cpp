// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQStartupConditionsController.h"

#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQSortIndexes.h"

// Keeps the stored startup conditions as one list whose sort indexes follow their positions from
// 0. A change reads the current order from the provider, alters the objects and saves, with
// conditionsWillChange and conditionsDidChange around the indexing and the save. Creation gives
// the new condition the last index, while deletion and moving renumber through TQSortIndexes.
// After invalidate() drops the provider, fetches return none and changes are turned down with
// null, false or 0.
TQ_DEFINE_LOGGER(TQStartupConditionsController)

TQStartupConditionsController::TQStartupConditionsController(std::shared_ptr<TQDatabaseProvider> provider,
                                                             QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider)) {
    Q_ASSERT_X(m_provider, "TQStartupConditionsController",
               "Invalid parameter not satisfying: provider != nil");
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQStartupConditionsController::~TQStartupConditionsController() = default;

void TQStartupConditionsController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_provider.reset();
}

std::optional<QList<DBStartupCondition*>> TQStartupConditionsController::conditions() {
    if (!m_provider)
        return std::nullopt;
    return TQSortIndexes::fetchSorted<DBStartupCondition>(m_provider.get(), std::nullopt);
}

DBStartupCondition* TQStartupConditionsController::createCondition() {
    return createConditionWithType(TQConditionTypeScheduled);
}

DBStartupCondition* TQStartupConditionsController::createConditionWithType(qint32 type) {
    if (!m_provider)
        return nullptr;
    TQ_LOG_DEBUG(QStringLiteral("Creating new startup condition..."));
    auto* condition = qobject_cast<DBStartupCondition*>(
        m_provider->createObjectForEntityName(DBStartupCondition::entityName()));
    if (!condition)
        return nullptr;
    Q_EMIT conditionsWillChange();
    // The count is taken to include the condition just created, so its index is one less: with
    // three conditions before it, 4 - 1 = 3. A failed fetch falls back to a list of this one
    // alone, which gives 0.
    condition->setSortIndexValue(int(conditions().value_or(QList<DBStartupCondition*>{condition}).size()) -
                                 1);
    condition->setConditionTypeValue(type);
    m_provider->save();
    Q_EMIT conditionsDidChange();
    return condition;
}

bool TQStartupConditionsController::deleteCondition(DBStartupCondition* condition, bool raiseKVO) {
    if (!condition || !m_provider)
        return false;
    TQ_LOG_DEBUG(QStringLiteral("Deleting startup condition %1...").arg(condition->logDescription()));
    // Looked up before the deletion, while the condition is still listed. Deleting position 2 of 5
    // moves the old 3 and 4 down to 2 and 3. A failed fetch or an unlisted condition gives -1,
    // which renumber() ignores.
    const qsizetype position = conditions().value_or(QList<DBStartupCondition*>()).indexOf(condition);
    if (!m_provider->deleteObject(condition))
        return false;
    if (!raiseKVO)
        return true;
    Q_EMIT conditionsWillChange();
    updateSortIndexesStartingAt(int(position));
    m_provider->save();
    Q_EMIT conditionsDidChange();
    return true;
}

int TQStartupConditionsController::deleteConditions(const QList<DBStartupCondition*>& conditions) {
    if (conditions.isEmpty() || !m_provider)
        return 0;
    Q_EMIT conditionsWillChange();
    int count = 0;
    // With `raiseKVO` off, the whole batch shares one signal pair, one renumbering and one save.
    // Null entries and refused deletions are not counted. Renumbering then starts at 0 because the
    // gaps may lie anywhere.
    for (DBStartupCondition* condition : conditions) {
        if (deleteCondition(condition, false))
            ++count;
    }
    updateSortIndexesStartingAt(0);
    m_provider->save();
    Q_EMIT conditionsDidChange();
    return count;
}

bool TQStartupConditionsController::moveConditions(const QList<DBStartupCondition*>& conditions, int index) {
    if (conditions.isEmpty())
        return false;
    // The parameter hides the method, hence `this->`. A missing provider also ends here, so
    // m_provider can be used below.
    const std::optional<QList<DBStartupCondition*>> current = this->conditions();
    if (!current)
        return false;
    const QList<DBStartupCondition*> moved = TQSortIndexes::movable(*current, conditions);
    if (moved.isEmpty()) {
        TQ_LOG_WARN(QStringLiteral("None of the %1 conditions to move is stored!").arg(conditions.size()));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 conditions to index %2...").arg(conditions.size()).arg(index));
    Q_EMIT conditionsWillChange();
    // `index` counts positions before the move: in A, B, C, D, moving A to 2 lowers the target to
    // 1 and gives B, A, C, D.
    TQSortIndexes::reorder(*current, moved, index);
    m_provider->save();
    Q_EMIT conditionsDidChange();
    return true;
}

void TQStartupConditionsController::updateSortIndexesStartingAt(int start) {
    // Saves and announces nothing, so callers do both; a failed fetch leaves the indexes as they
    // were.
    if (const std::optional<QList<DBStartupCondition*>> current = conditions())
        TQSortIndexes::renumber(*current, start);
}
