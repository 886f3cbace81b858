// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBLoginGroup.h"

#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Gives a LoginGroup typed access to its name, its type and the items it holds, all kept by
// TQManagedObject under string keys. Single fields are converted to and from QVariant on each
// call, with a null QVariant standing for unset. The items are read as a plain QSet but written
// through a TQMutableSet bound to this object.
QString _DBLoginGroup::entityName() {
    return QStringLiteral("LoginGroup");
}

DBLoginGroup* _DBLoginGroup::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBLoginGroup::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    return qobject_cast<DBLoginGroup*>(context->insertNewObject(entityName()));
}

const TQEntityDescription* _DBLoginGroup::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBLoginGroup::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

QString _DBLoginGroup::displayName() const {
    return value(QStringLiteral("displayName")).toString();
}

void _DBLoginGroup::setDisplayName(const QString& value) {
    // A null string clears the field, while an empty but non-null one is stored as text.
    setValue(QStringLiteral("displayName"), value.isNull() ? QVariant() : QVariant(value));
}

std::optional<qint32> _DBLoginGroup::groupType() const {
    const QVariant stored = value(QStringLiteral("groupType"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginGroup::setGroupType(std::optional<qint32> value) {
    setValue(QStringLiteral("groupType"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginGroup::groupTypeValue() const {
    // An unset type reads as 0 here, so code that must notice a missing type calls groupType().
    return groupType().value_or(0);
}

void _DBLoginGroup::setGroupTypeValue(qint32 value) {
    setGroupType(value);
}

QSet<DBLoginItem*> _DBLoginGroup::loginItems() const {
    // Filled anew on each call: adding to or removing from the returned set does not change the
    // group. Use loginItemsSet() or setLoginItems() for that.
    QSet<DBLoginItem*> result;
    for (TQManagedObject* object : objects(QStringLiteral("loginItems")))
        result.insert(static_cast<DBLoginItem*>(object));
    return result;
}

void _DBLoginGroup::setLoginItems(const QSet<DBLoginItem*>& objects) {
    // The set is a temporary, but it carries this object and the key, so the new values reach the
    // stored relation.
    loginItemsSet().setValues(objects);
}

TQMutableSet<DBLoginItem> _DBLoginGroup::loginItemsSet() {
    return TQMutableSet<DBLoginItem>(this, QStringLiteral("loginItems"));
}
