// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQScheduledConditionsController.h"

#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQSortIndexes.h"
#include "store/TQKeyValueObserver.h"

// Treats one condition's schedule rules as a list numbered by sort index and tells listeners when
// to read it again. While a condition is set, an observer on its `schedules` turns changes made
// elsewhere into schedulesChanged. Creating and deleting end the same way: with the observer off,
// the rules are renumbered where needed and saved, then the observer returns with one
// announcement. The rules are fetched anew on every read, so no cached list can go stale.
TQ_DEFINE_LOGGER(TQScheduledConditionsController)

TQScheduledConditionsController::TQScheduledConditionsController(std::shared_ptr<TQDatabaseProvider> provider,
                                                                 QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider)) {
    Q_ASSERT_X(m_provider, "TQScheduledConditionsController",
               "Invalid parameter not satisfying: provider != nil");
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

// Defined here because the header only forward-declares TQKeyValueObserver, and unique_ptr needs
// the complete type to delete it.
TQScheduledConditionsController::~TQScheduledConditionsController() = default;

void TQScheduledConditionsController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Listeners told of the change by this call already find no condition, so schedules() returns
    // none to them.
    setCondition(nullptr);
    m_provider.reset();
}

DBStartupCondition* TQScheduledConditionsController::condition() const {
    return m_condition.data();
}

void TQScheduledConditionsController::setCondition(DBStartupCondition* condition) {
    if (condition == m_condition)
        return;
    // Must run before m_condition changes: stopObservingSchedules returns early without a
    // condition, so once null was set the old observer would stay in place.
    stopObservingSchedules();
    m_condition = condition;
    if (m_condition)
        startObservingSchedules(true);
    else
        notifySchedulesChanged();
}

std::optional<QList<DBScheduledConditionData*>> TQScheduledConditionsController::schedules() {
    if (!m_condition || !m_provider)
        return std::nullopt;
    return TQSortIndexes::fetchSorted<DBScheduledConditionData>(
        m_provider.get(), TQPredicate(QStringLiteral("startupCondition"), m_condition));
}

DBScheduledConditionData* TQScheduledConditionsController::createSchedule() {
    return createScheduleInsertAfter(nullptr);
}

DBScheduledConditionData*
TQScheduledConditionsController::createScheduleInsertAfter(DBScheduledConditionData* rule) {
    if (!m_condition || !m_provider)
        return nullptr;
    if (rule && rule->startupCondition() != m_condition) {
        TQ_LOG_ERROR(QStringLiteral("Schedule data %1 doesn't belong to condition %2!")
                         .arg(rule->logDescription(), m_condition->logDescription()));
        return nullptr;
    }
    TQ_LOG_DEBUG(
        QStringLiteral("Creating new schedule data for condition %1...").arg(m_condition->logDescription()));
    auto* created = qobject_cast<DBScheduledConditionData*>(
        m_provider->createObjectForEntityName(DBScheduledConditionData::entityName()));
    if (!created)
        return nullptr;
    stopObservingSchedules();
    if (rule) {
        const qsizetype position = schedules().value_or(QList<DBScheduledConditionData*>()).indexOf(rule);
        // Done before the new rule joins the condition, so the fetch inside does not return it and
        // it is not renumbered with the others. With rules at 0, 1 and 2 and `rule` the first,
        // renumbering starts at 1 with offset 1, and the new rule takes 1.
        updateSortIndexesStartingAt(int(position) + 1, 1);
        created->setSortIndexValue(int(position) + 1);
    } else {
        // Counted before the new rule joins, so with three rules at 0 to 2 it gets index 3.
        created->setSortIndexValue(int(m_condition->schedules().size()));
    }
    created->setStartupCondition(m_condition);
    m_provider->save();
    startObservingSchedules(true);
    return created;
}

bool TQScheduledConditionsController::deleteSchedule(DBScheduledConditionData* rule) {
    if (!rule || !m_provider)
        return false;
    TQ_LOG_DEBUG(QStringLiteral("Deleting schedule condition data %1...").arg(rule->logDescription()));
    DBStartupCondition* owner = rule->startupCondition();
    if (owner && owner != m_condition) {
        TQ_LOG_ERROR(QStringLiteral("Schedule data %1 doesn't belong to this controller's condition!")
                         .arg(rule->logDescription()));
        return false;
    }
    // Read before the deletion, since the index is still needed once the rule is gone.
    const int index = rule->sortIndexValue();
    if (!m_provider->deleteObject(rule) || !owner)
        return false;
    // Reached only after an accepted deletion, so a refusal leaves the observation running.
    stopObservingSchedules();
    updateSortIndexesStartingAt(index, 0);
    m_provider->save();
    startObservingSchedules(true);
    return true;
}

// Changes the indexes without saving, which is left to the caller; when the fetch fails they stay
// as they are.
void TQScheduledConditionsController::updateSortIndexesStartingAt(int start, int offset) {
    if (const std::optional<QList<DBScheduledConditionData*>> current = schedules())
        TQSortIndexes::renumber(*current, start, offset);
}

void TQScheduledConditionsController::startObservingSchedules(bool raiseKVO) {
    if (!m_condition)
        return;
    TQ_LOG_DEBUG(
        QStringLiteral("Starting observing %1 condition's schedules...").arg(m_condition->logDescription()));
    // The assignment destroys an earlier observer, so starting twice does not leave two of them
    // announcing the same change.
    m_observer = std::make_unique<TQKeyValueObserver>(m_condition, QStringLiteral("schedules"), [this] {
        TQ_LOG_DEBUG(QStringLiteral("Condition's %1 schedules changed, notifying observers...")
                         .arg(m_condition->logDescription()));
        Q_EMIT schedulesChanged();
    });
    if (raiseKVO)
        notifySchedulesChanged();
}

void TQScheduledConditionsController::stopObservingSchedules() {
    if (!m_condition)
        return;
    TQ_LOG_DEBUG(
        QStringLiteral("Stopping observing %1 conditions's schedules...").arg(m_condition->logDescription()));
    m_observer.reset();
}

void TQScheduledConditionsController::notifySchedulesChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Notifying about schedules change..."));
    Q_EMIT schedulesChanged();
}
