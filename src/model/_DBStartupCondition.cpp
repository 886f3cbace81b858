// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBStartupCondition.h"

#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Maps the typed properties of a startup condition onto values and links that the base object
// keeps by key. Attributes pass through value() and setValue(), to-one links through object() and
// setObject(). The two to-many links are read through objects() as a fresh set and written through
// a TQMutableSet bound to this object and the key. The class holds no state of its own, so a
// renamed key must change in the getter, the setter and the set accessor together.
QString _DBStartupCondition::entityName() {
    return QStringLiteral("StartupCondition");
}

DBStartupCondition* _DBStartupCondition::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBStartupCondition::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // The result is null if the class created for this entity is not a DBStartupCondition, since
    // qobject_cast checks the real type.
    return qobject_cast<DBStartupCondition*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBStartupCondition::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBStartupCondition::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    // The entity comes from the model of the context's coordinator, so a context without one gives
    // null.
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

QString _DBStartupCondition::displayName() const {
    return value(QStringLiteral("displayName")).toString();
}

void _DBStartupCondition::setDisplayName(const QString& value) {
    // A null string is stored as a null variant and clears the name; an empty, non-null string is
    // kept as a value.
    setValue(QStringLiteral("displayName"), value.isNull() ? QVariant() : QVariant(value));
}

std::optional<qint32> _DBStartupCondition::sortIndex() const {
    const QVariant stored = value(QStringLiteral("sortIndex"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBStartupCondition::setSortIndex(std::optional<qint32> value) {
    setValue(QStringLiteral("sortIndex"), value ? QVariant(*value) : QVariant());
}

qint32 _DBStartupCondition::sortIndexValue() const {
    // A condition without a position reports 0 and so cannot be told from one stored at 0;
    // sortIndex() keeps them apart.
    return sortIndex().value_or(0);
}

void _DBStartupCondition::setSortIndexValue(qint32 value) {
    setSortIndex(value);
}

std::optional<qint32> _DBStartupCondition::conditionType() const {
    const QVariant stored = value(QStringLiteral("conditionType"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBStartupCondition::setConditionType(std::optional<qint32> value) {
    setValue(QStringLiteral("conditionType"), value ? QVariant(*value) : QVariant());
}

qint32 _DBStartupCondition::conditionTypeValue() const {
    return conditionType().value_or(0);
}

void _DBStartupCondition::setConditionTypeValue(qint32 value) {
    // setConditionType() is virtual, so a subclass override also sees changes made through this
    // plain-integer setter. Writing the stored value directly here would bypass it.
    setConditionType(value);
}

// Builds a new set on each call. Inserting into or removing from the result leaves the
// relationship unchanged; use schedulesSet() or setSchedules() for that.
QSet<DBScheduledConditionData*> _DBStartupCondition::schedules() const {
    QSet<DBScheduledConditionData*> result;
    // objects() yields base-class pointers; the static_cast below trusts that this key leads to
    // DBScheduledConditionData objects.
    for (TQManagedObject* object : objects(QStringLiteral("schedules")))
        result.insert(static_cast<DBScheduledConditionData*>(object));
    return result;
}

void _DBStartupCondition::setSchedules(const QSet<DBScheduledConditionData*>& objects) {
    // Passes the complete new contents to the set accessor, so the relationship key is not
    // repeated here.
    schedulesSet().setValues(objects);
}

TQMutableSet<DBScheduledConditionData> _DBStartupCondition::schedulesSet() {
    // The accessor is tied to this object and key rather than to a copy of the members, which is
    // why this method is not const.
    return TQMutableSet<DBScheduledConditionData>(this, QStringLiteral("schedules"));
}

DBHotkeyConditionData* _DBStartupCondition::hotkey() const {
    // An unchecked cast, as in the other to-one getters: the declared destination of the
    // relationship has to match the type named here.
    return static_cast<DBHotkeyConditionData*>(object(QStringLiteral("hotkey")));
}

void _DBStartupCondition::setHotkey(DBHotkeyConditionData* object) {
    setObject(QStringLiteral("hotkey"), object);
}

DBPowerConditionData* _DBStartupCondition::power() const {
    return static_cast<DBPowerConditionData*>(object(QStringLiteral("power")));
}

void _DBStartupCondition::setPower(DBPowerConditionData* object) {
    setObject(QStringLiteral("power"), object);
}

DBNetworkConditionData* _DBStartupCondition::network() const {
    return static_cast<DBNetworkConditionData*>(object(QStringLiteral("network")));
}

void _DBStartupCondition::setNetwork(DBNetworkConditionData* object) {
    setObject(QStringLiteral("network"), object);
}

DBSessionConditionData* _DBStartupCondition::session() const {
    return static_cast<DBSessionConditionData*>(object(QStringLiteral("session")));
}

void _DBStartupCondition::setSession(DBSessionConditionData* object) {
    setObject(QStringLiteral("session"), object);
}

// Like schedules(), returns a separate set of pointers, so a caller may change the relationship
// while looping over the result.
QSet<DBLoginItem*> _DBStartupCondition::items() const {
    QSet<DBLoginItem*> result;
    for (TQManagedObject* object : objects(QStringLiteral("items")))
        result.insert(static_cast<DBLoginItem*>(object));
    return result;
}

void _DBStartupCondition::setItems(const QSet<DBLoginItem*>& objects) {
    // Takes the full new membership, not an addition to the present one.
    itemsSet().setValues(objects);
}

TQMutableSet<DBLoginItem> _DBStartupCondition::itemsSet() {
    return TQMutableSet<DBLoginItem>(this, QStringLiteral("items"));
}
