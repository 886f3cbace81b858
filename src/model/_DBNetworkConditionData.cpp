// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBNetworkConditionData.h"

#include "model/DBNetworkConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Stores the rule and the network names of a NetworkConditionData, with a link to its startup
// condition, as values under string keys in TQManagedObject. The rule is read and written as an
// optional number, on which the Value pair is built. The names are a single string that is neither
// parsed nor checked here.
QString _DBNetworkConditionData::entityName() {
    return QStringLiteral("NetworkConditionData");
}

DBNetworkConditionData*
_DBNetworkConditionData::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBNetworkConditionData::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // The cast yields null if the context returns null or an object of another class.
    return qobject_cast<DBNetworkConditionData*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBNetworkConditionData::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBNetworkConditionData::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    // The coordinator is tested first because the model is reached only through it.
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

std::optional<qint32> _DBNetworkConditionData::networkRule() const {
    const QVariant stored = value(QStringLiteral("networkRule"));
    // A stored 0 comes back as 0 and a missing rule as nullopt; toInt() alone would give 0 for
    // both.
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBNetworkConditionData::setNetworkRule(std::optional<qint32> value) {
    setValue(QStringLiteral("networkRule"), value ? QVariant(*value) : QVariant());
}

qint32 _DBNetworkConditionData::networkRuleValue() const {
    // Use only where a missing rule may be treated like rule 0.
    return networkRule().value_or(0);
}

void _DBNetworkConditionData::setNetworkRuleValue(qint32 value) {
    setNetworkRule(value);
}

QString _DBNetworkConditionData::networkNames() const {
    return value(QStringLiteral("networkNames")).toString();
}

void _DBNetworkConditionData::setNetworkNames(const QString& value) {
    // A null string leaves the field unset, while an empty one records an empty text;
    // networkNames() returns them as null and empty respectively.
    setValue(QStringLiteral("networkNames"), value.isNull() ? QVariant() : QVariant(value));
}

DBStartupCondition* _DBNetworkConditionData::startupCondition() const {
    // Unchecked downcast: it relies on this key holding nothing but a DBStartupCondition or null.
    return static_cast<DBStartupCondition*>(object(QStringLiteral("startupCondition")));
}

void _DBNetworkConditionData::setStartupCondition(DBStartupCondition* object) {
    setObject(QStringLiteral("startupCondition"), object);
}
