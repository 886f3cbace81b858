// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QSet>
#include <QString>

#include "store/TQManagedObject.h"
#include "store/TQMutableSet.h"
class TQManagedObjectContext;
class TQEntityDescription;
class DBStartupCondition;
class DBScheduledConditionData;
// The stored fields of a "ScheduledConditionData" and their typed accessors; DBScheduledConditionData adds
// the behaviour.
class _DBScheduledConditionData : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBScheduledConditionData* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    std::optional<qint32> scheduleDay() const;
    void setScheduleDay(std::optional<qint32> value);
    qint32 scheduleDayValue() const;
    void setScheduleDayValue(qint32 value);
    QDateTime scheduleFromTime() const;
    void setScheduleFromTime(const QDateTime& value);
    QDateTime scheduleToTime() const;
    void setScheduleToTime(const QDateTime& value);
    std::optional<qint32> sortIndex() const;
    void setSortIndex(std::optional<qint32> value);
    qint32 sortIndexValue() const;
    void setSortIndexValue(qint32 value);
    DBStartupCondition* startupCondition() const;
    void setStartupCondition(DBStartupCondition* object);
};
