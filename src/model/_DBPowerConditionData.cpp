// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBPowerConditionData.h"

#include "model/DBPowerConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Gives typed access to one stored number and one link to a startup condition, both kept by the
// base object under string keys. A getter and its setter meet only through their key, so the two
// spellings have to stay identical. The plain-integer pair is built on the optional pair, which
// alone touches the stored value.
QString _DBPowerConditionData::entityName() {
    return QStringLiteral("PowerConditionData");
}

DBPowerConditionData* _DBPowerConditionData::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBPowerConditionData::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    return qobject_cast<DBPowerConditionData*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBPowerConditionData::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBPowerConditionData::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // A context without a coordinator offers no model to search, so the result is null and callers
    // have to check for it.
    const auto coordinator = context->persistentStoreCoordinator();
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

std::optional<qint32> _DBPowerConditionData::powerSource() const {
    const QVariant stored = value(QStringLiteral("powerSource"));
    // A null variant means unset and stays distinct from a stored 0, which comes back as an
    // optional holding 0.
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBPowerConditionData::setPowerSource(std::optional<qint32> value) {
    setValue(QStringLiteral("powerSource"), value ? QVariant(*value) : QVariant());
}

qint32 _DBPowerConditionData::powerSourceValue() const {
    return powerSource().value_or(0);
}

void _DBPowerConditionData::setPowerSourceValue(qint32 value) {
    setPowerSource(value);
}

DBStartupCondition* _DBPowerConditionData::startupCondition() const {
    // The cast is unchecked: it relies on this relationship leading to DBStartupCondition objects.
    return static_cast<DBStartupCondition*>(object(QStringLiteral("startupCondition")));
}

void _DBPowerConditionData::setStartupCondition(DBStartupCondition* object) {
    setObject(QStringLiteral("startupCondition"), object);
}
