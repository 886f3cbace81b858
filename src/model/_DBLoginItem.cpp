// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/_DBLoginItem.h"

#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Translates between the typed fields of a LoginItem and the values TQManagedObject keeps by key.
// Numbers pass through std::optional, so unset survives a round trip; text does the same with a
// null QString. The group is a single linked object, and the conditions are a set that is copied
// out for reading and changed through a TQMutableSet. Values are passed on as given, so limits and
// defaults are up to the callers.
QString _DBLoginItem::entityName() {
    return QStringLiteral("LoginItem");
}

DBLoginItem* _DBLoginItem::insertInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBLoginItem::insertInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    // Null when the object made for this entity name is not a DBLoginItem, so callers should test
    // the result.
    return qobject_cast<DBLoginItem*>(context->insertNewObject(entityName()));
}

const TQEntityDescription* _DBLoginItem::entityInManagedObjectContext(TQManagedObjectContext* context) {
    Q_ASSERT_X(context, "_DBLoginItem::entityInManagedObjectContext",
               "Invalid parameter not satisfying: context != nil");
    const auto coordinator = context->persistentStoreCoordinator();
    // The description comes from the model of the context's coordinator; with no coordinator the
    // answer is null, not a failure.
    return coordinator ? coordinator->model()->entity(entityName()) : nullptr;
}

QString _DBLoginItem::displayName() const {
    // An unset name gives a null QString, which also tests as empty; isNull() tells it from a
    // stored empty name.
    return value(QStringLiteral("displayName")).toString();
}

void _DBLoginItem::setDisplayName(const QString& value) {
    setValue(QStringLiteral("displayName"), value.isNull() ? QVariant() : QVariant(value));
}

QString _DBLoginItem::fullPath() const {
    return value(QStringLiteral("fullPath")).toString();
}

void _DBLoginItem::setFullPath(const QString& value) {
    // The null test keeps "no path" distinct from an empty path, since QVariant(value) would hold
    // a string in both cases.
    setValue(QStringLiteral("fullPath"), value.isNull() ? QVariant() : QVariant(value));
}

std::optional<qint32> _DBLoginItem::sortIndex() const {
    const QVariant stored = value(QStringLiteral("sortIndex"));
    // Keeps unset apart from 0. TQSortIndexes::renumber() compares this optional with the wanted
    // position, so an item without an index is written even at position 0, where sortIndexValue()
    // would already seem to match.
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginItem::setSortIndex(std::optional<qint32> value) {
    setValue(QStringLiteral("sortIndex"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginItem::sortIndexValue() const {
    // An item without an index counts as 0, and so ties with one stored at 0 when only these
    // values are compared.
    return sortIndex().value_or(0);
}

void _DBLoginItem::setSortIndexValue(qint32 value) {
    setSortIndex(value);
}

std::optional<qint32> _DBLoginItem::startupMode() const {
    const QVariant stored = value(QStringLiteral("startupMode"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginItem::setStartupMode(std::optional<qint32> value) {
    setValue(QStringLiteral("startupMode"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginItem::startupModeValue() const {
    // The fallback is a plain 0, chosen without regard to the TQStartupMode constants; use
    // startupMode() where an unset mode needs its own default.
    return startupMode().value_or(0);
}

void _DBLoginItem::setStartupModeValue(qint32 value) {
    setStartupMode(value);
}

std::optional<qint32> _DBLoginItem::startupDelay() const {
    const QVariant stored = value(QStringLiteral("startupDelay"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginItem::setStartupDelay(std::optional<qint32> value) {
    // No range is applied: a negative or overlong delay would be stored unchanged, so it has to be
    // bounded before this call.
    setValue(QStringLiteral("startupDelay"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginItem::startupDelayValue() const {
    return startupDelay().value_or(0);
}

void _DBLoginItem::setStartupDelayValue(qint32 value) {
    setStartupDelay(value);
}

std::optional<qint32> _DBLoginItem::waitFlags() const {
    const QVariant stored = value(QStringLiteral("waitFlags"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginItem::setWaitFlags(std::optional<qint32> value) {
    setValue(QStringLiteral("waitFlags"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginItem::waitFlagsValue() const {
    // Unset gives 0, which has no bits set, so testing a bit finds nothing; waitFlags() shows
    // whether a value was stored at all.
    return waitFlags().value_or(0);
}

void _DBLoginItem::setWaitFlagsValue(qint32 value) {
    setWaitFlags(value);
}

std::optional<qint32> _DBLoginItem::waitLimit() const {
    const QVariant stored = value(QStringLiteral("waitLimit"));
    return stored.isNull() ? std::nullopt : std::optional<qint32>(stored.toInt());
}

void _DBLoginItem::setWaitLimit(std::optional<qint32> value) {
    setValue(QStringLiteral("waitLimit"), value ? QVariant(*value) : QVariant());
}

qint32 _DBLoginItem::waitLimitValue() const {
    // Unset and a stored 0 look alike here, so a caller that treats them differently needs
    // waitLimit().
    return waitLimit().value_or(0);
}

void _DBLoginItem::setWaitLimitValue(qint32 value) {
    setWaitLimit(value);
}

QString _DBLoginItem::launchArguments() const {
    return value(QStringLiteral("launchArguments")).toString();
}

void _DBLoginItem::setLaunchArguments(const QString& value) {
    // The arguments are kept as one string, not a list; joining and splitting them is left to the
    // callers.
    setValue(QStringLiteral("launchArguments"), value.isNull() ? QVariant() : QVariant(value));
}

QString _DBLoginItem::launchEnvironment() const {
    return value(QStringLiteral("launchEnvironment")).toString();
}

void _DBLoginItem::setLaunchEnvironment(const QString& value) {
    setValue(QStringLiteral("launchEnvironment"), value.isNull() ? QVariant() : QVariant(value));
}

QString _DBLoginItem::workingFolder() const {
    return value(QStringLiteral("workingFolder")).toString();
}

void _DBLoginItem::setWorkingFolder(const QString& value) {
    // Passing QString() removes the stored folder, and workingFolder() then returns a null string
    // again.
    setValue(QStringLiteral("workingFolder"), value.isNull() ? QVariant() : QVariant(value));
}

DBLoginGroup* _DBLoginItem::loginGroup() const {
    // The downcast is not checked at run time and needs the full DBLoginGroup definition, hence
    // its include above.
    return static_cast<DBLoginGroup*>(object(QStringLiteral("loginGroup")));
}

void _DBLoginItem::setLoginGroup(DBLoginGroup* object) {
    setObject(QStringLiteral("loginGroup"), object);
}

QSet<DBStartupCondition*> _DBLoginItem::startupConditions() const {
    // A copy without any order: QSet iteration may differ between runs, so conditions shown or
    // handled in sequence must be sorted by their own index.
    QSet<DBStartupCondition*> result;
    for (TQManagedObject* object : objects(QStringLiteral("startupConditions")))
        result.insert(static_cast<DBStartupCondition*>(object));
    return result;
}

void _DBLoginItem::setStartupConditions(const QSet<DBStartupCondition*>& objects) {
    // Hands over the complete set through the same accessor used for single changes, so the
    // relation's key is written in one place for both.
    startupConditionsSet().setValues(objects);
}

TQMutableSet<DBStartupCondition> _DBLoginItem::startupConditionsSet() {
    // Bound to this item, so it must not be used after the item is gone.
    return TQMutableSet<DBStartupCondition>(this, QStringLiteral("startupConditions"));
}
