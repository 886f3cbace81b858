// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemsNotifications.h"

#include "engine/TQItemWaits.h"
#include "model/DBLoginItem.h"

namespace TQItemsNotifications {

Wait Wait::fromVariant(const QVariant& value) {
    const QVariantMap map = value.toMap();
    return {map.value(WaitKindKey).toString(), map.value(WaitResultKey).toString(),
            map.value(WaitMillisecondsKey).toLongLong(), map.value(WaitLimitKey).toLongLong(),
            map.contains(WaitSourceKey) ? std::optional(map.value(WaitSourceKey).toString()) : std::nullopt};
}

QVariantMap Wait::toMap() const {
    QVariantMap map{{WaitKindKey, kind},
                    {WaitResultKey, result},
                    {WaitMillisecondsKey, milliseconds},
                    {WaitLimitKey, limit}};
    if (source)
        map.insert(WaitSourceKey, *source);
    return map;
}

QVariantMap itemRecord(const TQObjectID& itemID, const QString& displayName, const QString& path) {
    return {{ItemIDKey, QVariant::fromValue(itemID)}, {ItemDisplayNameKey, displayName}, {ItemPathKey, path}};
}

void setWaits(QVariantMap& userInfo, const QVariantList& waits) {
    if (waits.isEmpty())
        return;
    userInfo.insert(WaitsKey, waits);
    userInfo.insert(WaitedKey, TQItemWaits::summary(waits));
}

void setRefusal(QVariantMap& userInfo, const TQExecutionRefusal& refusal) {
    userInfo.insert(ReasonKey, static_cast<int>(refusal.reason));
    userInfo.insert(ConditionNameKey, refusal.conditionName);
}

void setError(QVariantMap& userInfo, const TQError& error) {
    userInfo.insert(ErrorKey, QVariant::fromValue(error));
}

QVariantMap errorInfo(const TQError& error) {
    QVariantMap userInfo;
    setError(userInfo, error);
    return userInfo;
}

QVariantMap failuresInfo(const QVariantList& failures) {
    return {{ErrorsKey, failures}};
}

QVariantMap updatedItemsInfo(const QList<DBLoginItem*>& items) {
    QVariantList list;
    for (DBLoginItem* item : items)
        list.append(QVariant::fromValue(item));
    return {{UpdatedItemsKey, list}};
}

QVariantMap itemDisplayNamesInfo(const QStringList& names) {
    return {{ItemDisplayNamesKey, names}};
}

QVariantMap readErrorInfo(const TQError& error) {
    return {{ReadErrorKey, QVariant::fromValue(error)}};
}

TQObjectID itemID(const QVariantMap& userInfo) {
    return userInfo.value(ItemIDKey).value<TQObjectID>();
}

QString itemDisplayName(const QVariantMap& userInfo) {
    return userInfo.value(ItemDisplayNameKey).toString();
}

QString itemPath(const QVariantMap& userInfo) {
    return userInfo.value(ItemPathKey).toString();
}

TQExecutionRefusal refusal(const QVariantMap& userInfo) {
    return {static_cast<TQExecutionRefusal::Reason>(userInfo.value(ReasonKey).toInt()),
            userInfo.value(ConditionNameKey).toString()};
}

TQError error(const QVariantMap& userInfo) {
    return userInfo.value(ErrorKey).value<TQError>();
}

QVariantList failures(const QVariantMap& userInfo) {
    return userInfo.value(ErrorsKey).toList();
}

QList<DBLoginItem*> updatedItems(const QVariantMap& userInfo) {
    QList<DBLoginItem*> items;
    for (const QVariant& item : userInfo.value(UpdatedItemsKey).toList())
        items.append(item.value<DBLoginItem*>());
    return items;
}

std::optional<QStringList> itemDisplayNames(const QVariantMap& userInfo) {
    if (!userInfo.contains(ItemDisplayNamesKey))
        return std::nullopt;
    return userInfo.value(ItemDisplayNamesKey).toStringList();
}

std::optional<TQError> readError(const QVariantMap& userInfo) {
    if (!userInfo.contains(ReadErrorKey))
        return std::nullopt;
    return userInfo.value(ReadErrorKey).value<TQError>();
}

QList<Wait> waits(const QVariantMap& userInfo) {
    QList<Wait> list;
    for (const QVariant& wait : waitRecords(userInfo))
        list.append(Wait::fromVariant(wait));
    return list;
}

QVariantList waitRecords(const QVariantMap& userInfo) {
    return userInfo.value(WaitsKey).toList();
}

std::optional<QVariantMap> waited(const QVariantMap& userInfo) {
    const QVariant value = userInfo.value(WaitedKey);
    if (!value.isValid())
        return std::nullopt;
    return value.toMap();
}

} // namespace TQItemsNotifications
