// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBScheduledConditionData.h"

#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Gives typed access to the day, the two times and the sort position of a schedule, and to the
// startup condition it belongs to. The class adds no storage: values and link live in the base
// object under string keys, which a getter and its setter must spell alike. Absence is stored as a
// null variant, and comes back as an empty optional or an invalid QDateTime.
QString _DBScheduledConditionData::entityName() {
    return QStringLiteral("ScheduledConditionData");
}

DBScheduledConditionData*
_DBScheduledConditionData::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBScheduledConditionData::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // The context creates the object from the entity name; the checked cast gives null if the
    // object made is not a DBScheduledConditionData.
    return qobject_cast<DBScheduledConditionData*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBScheduledConditionData::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBScheduledConditionData::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

std::optional<qint32> _DBScheduledConditionData::scheduleDay() const {
    const QVariant stored = value(QStringLiteral("scheduleDay"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBScheduledConditionData::setScheduleDay(std::optional<qint32> value) {
    // An empty optional becomes a null variant, which scheduleDay() turns back into an empty
    // optional; 0 is stored as a real 0.
    setValue(QStringLiteral("scheduleDay"), value ? QVariant(*value) : QVariant());
}

qint32 _DBScheduledConditionData::scheduleDayValue() const {
    // Unset and a stored 0 both give 0 here, so use scheduleDay() where the difference matters.
    return scheduleDay().value_or(0);
}

void _DBScheduledConditionData::setScheduleDayValue(qint32 value) {
    setScheduleDay(value);
}

QDateTime _DBScheduledConditionData::scheduleFromTime() const {
    return value(QStringLiteral("scheduleFromTime")).toDateTime();
}

void _DBScheduledConditionData::setScheduleFromTime(const QDateTime& value) {
    // An invalid time is stored as a null variant, so clearing leaves the field unset instead of
    // holding an invalid date.
    setValue(QStringLiteral("scheduleFromTime"), value.isValid() ? QVariant(value) : QVariant());
}

QDateTime _DBScheduledConditionData::scheduleToTime() const {
    return value(QStringLiteral("scheduleToTime")).toDateTime();
}

void _DBScheduledConditionData::setScheduleToTime(const QDateTime& value) {
    setValue(QStringLiteral("scheduleToTime"), value.isValid() ? QVariant(value) : QVariant());
}

std::optional<qint32> _DBScheduledConditionData::sortIndex() const {
    const QVariant stored = value(QStringLiteral("sortIndex"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBScheduledConditionData::setSortIndex(std::optional<qint32> value) {
    setValue(QStringLiteral("sortIndex"), value ? QVariant(*value) : QVariant());
}

qint32 _DBScheduledConditionData::sortIndexValue() const {
    // A schedule without a position reports 0, the same as one explicitly placed at 0.
    return sortIndex().value_or(0);
}

void _DBScheduledConditionData::setSortIndexValue(qint32 value) {
    setSortIndex(value);
}

DBStartupCondition* _DBScheduledConditionData::startupCondition() const {
    return static_cast<DBStartupCondition*>(object(QStringLiteral("startupCondition")));
}

void _DBScheduledConditionData::setStartupCondition(DBStartupCondition* object) {
    setObject(QStringLiteral("startupCondition"), object);
}
