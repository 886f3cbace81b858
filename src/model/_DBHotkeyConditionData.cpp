// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBHotkeyConditionData.h"

#include "model/DBHotkeyConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Maps the typed fields of a HotkeyConditionData onto the values that TQManagedObject keeps under
// string keys. Each getter and its setter must use the same key, as nothing here ties them
// together but the text. The optional accessors tell an unset number from a stored 0, and the
// Value forms are built on them for callers that need no such distinction.
QString _DBHotkeyConditionData::entityName() {
    return QStringLiteral("HotkeyConditionData");
}

DBHotkeyConditionData* _DBHotkeyConditionData::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBHotkeyConditionData::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // The context creates the object by entity name alone; qobject_cast turns an object of another
    // class into null instead of a wrongly typed pointer.
    return qobject_cast<DBHotkeyConditionData*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBHotkeyConditionData::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBHotkeyConditionData::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    // A context without a coordinator has no model to search, so the result is null.
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

std::optional<qint32> _DBHotkeyConditionData::hotkeyCombination() const {
    const QVariant stored = value(QStringLiteral("hotkeyCombination"));
    // Null is tested before toInt(), which would turn it into 0 and make an unset combination look
    // stored.
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBHotkeyConditionData::setHotkeyCombination(std::optional<qint32> value) {
    // An empty optional is written as a null QVariant, which hotkeyCombination() reads back as
    // unset.
    setValue(QStringLiteral("hotkeyCombination"), value ? QVariant(*value) : QVariant());
}

qint32 _DBHotkeyConditionData::hotkeyCombinationValue() const {
    return hotkeyCombination().value_or(0);
}

void _DBHotkeyConditionData::setHotkeyCombinationValue(qint32 value) {
    setHotkeyCombination(value);
}

std::optional<qint32> _DBHotkeyConditionData::hotkeyStatus() const {
    const QVariant stored = value(QStringLiteral("hotkeyStatus"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBHotkeyConditionData::setHotkeyStatus(std::optional<qint32> value) {
    setValue(QStringLiteral("hotkeyStatus"), value ? QVariant(*value) : QVariant());
}

qint32 _DBHotkeyConditionData::hotkeyStatusValue() const {
    // A result of 0 means either unset or a stored 0; hotkeyStatus() tells them apart.
    return hotkeyStatus().value_or(0);
}

void _DBHotkeyConditionData::setHotkeyStatusValue(qint32 value) {
    setHotkeyStatus(value);
}

DBStartupCondition* _DBHotkeyConditionData::startupCondition() const {
    // The cast is unchecked, so the key must hold no other class; a null link stays null.
    return static_cast<DBStartupCondition*>(object(QStringLiteral("startupCondition")));
}

void _DBHotkeyConditionData::setStartupCondition(DBStartupCondition* object) {
    setObject(QStringLiteral("startupCondition"), object);
}
