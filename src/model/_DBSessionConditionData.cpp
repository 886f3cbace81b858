// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBSessionConditionData.h"

#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Gives typed access to a session type, a desktop name and the link to the owning startup
// condition, all kept by the base object under string keys. The integer accessors without an
// optional go through the optional ones, so the conversion to and from the stored variant is
// written once.
QString _DBSessionConditionData::entityName() {
    return QStringLiteral("SessionConditionData");
}

DBSessionConditionData*
_DBSessionConditionData::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBSessionConditionData::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    return qobject_cast<DBSessionConditionData*>(context->insertNewObject(entityName()));
}

const TQEntityDescription*
_DBSessionConditionData::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBSessionConditionData::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // Looks the entity up in the model behind the context's coordinator; without a coordinator the
    // result is null.
    const auto coordinator = context->persistentStoreCoordinator();
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

std::optional<qint32> _DBSessionConditionData::sessionType() const {
    const QVariant stored = value(QStringLiteral("sessionType"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBSessionConditionData::setSessionType(std::optional<qint32> value) {
    setValue(QStringLiteral("sessionType"), value ? QVariant(*value) : QVariant());
}

qint32 _DBSessionConditionData::sessionTypeValue() const {
    // Folds unset into 0: after setSessionType(std::nullopt) this returns 0, while sessionType()
    // is empty.
    return sessionType().value_or(0);
}

void _DBSessionConditionData::setSessionTypeValue(qint32 value) {
    setSessionType(value);
}

QString _DBSessionConditionData::desktopName() const {
    return value(QStringLiteral("desktopName")).toString();
}

void _DBSessionConditionData::setDesktopName(const QString& value) {
    // Only a null string clears the field; an empty string that is not null is stored as text. An
    // unset name reads back as a null string.
    setValue(QStringLiteral("desktopName"), value.isNull() ? QVariant() : QVariant(value));
}

DBStartupCondition* _DBSessionConditionData::startupCondition() const {
    // Nothing checks the type here; the relationship must hold DBStartupCondition objects.
    return static_cast<DBStartupCondition*>(object(QStringLiteral("startupCondition")));
}

void _DBSessionConditionData::setStartupCondition(DBStartupCondition* object) {
    setObject(QStringLiteral("startupCondition"), object);
}
