// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/TQLogger.h"

class DBScheduledConditionData;
class DBStartupCondition;
class TQDatabaseProvider;
class TQKeyValueObserver;

// Creates, inserts and deletes the schedule rules of one condition, keeping their sort indexes in order
// and announcing every change of the ordered rule list with schedulesChanged.
class TQScheduledConditionsController : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQScheduledConditionsController(std::shared_ptr<TQDatabaseProvider> provider,
                                             QObject* parent = nullptr);
    ~TQScheduledConditionsController() override;

    // Ends the observation and lets go of the condition and the provider.
    void invalidate();

    TQDatabaseProvider* databaseProvider() const { return m_provider.get(); }
    DBStartupCondition* condition() const;
    void setCondition(DBStartupCondition* condition);

    // The condition's rules by sort index; none without a condition or when the fetch fails.
    std::optional<QList<DBScheduledConditionData*>> schedules();

    DBScheduledConditionData* createSchedule();
    // A new rule right after `rule`, or last when none is given; none without a condition, for a rule of
    // another condition, or when creation was refused.
    DBScheduledConditionData* createScheduleInsertAfter(DBScheduledConditionData* rule);
    // False when there is no rule, it belongs to another condition, or the deletion was refused.
    bool deleteSchedule(DBScheduledConditionData* rule);
    void updateSortIndexesStartingAt(int start, int offset);

    void startObservingSchedules(bool raiseKVO);
    void stopObservingSchedules();

Q_SIGNALS:
    // The ordered rule list has changed; read schedules again.
    void schedulesChanged();

private:
    void notifySchedulesChanged();

    std::shared_ptr<TQDatabaseProvider> m_provider;
    QPointer<DBStartupCondition> m_condition;
    std::unique_ptr<TQKeyValueObserver> m_observer;
};
