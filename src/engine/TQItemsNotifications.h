// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "core/TQError.h"
#include "model/TQExecutionRefusal.h"
#include "store/TQObjectID.h"

class DBLoginItem;

// Names and user-information keys of the items engine's notifications, and the one place that knows the
// type each key carries: posters write and observers read through the functions at the end.
namespace TQItemsNotifications {

inline const QString LoginItemsDidChange = QStringLiteral("TQLoginItemsDidChangeNotification");
inline const QString ApplicationItemsDidChange = QStringLiteral("TQApplicationItemsDidChangeNotification");
inline const QString ApplicationItemsDidUpdate = QStringLiteral("TQApplicationItemsDidUpdateNotification");
inline const QString ExecutionWillStart = QStringLiteral("TQApplicationItemsExecutionWillStartNotification");
inline const QString ItemExecutionWillStart =
    QStringLiteral("TQApplicationItemsItemExecutionWillStartNotification");
inline const QString ItemExecutionDidFail =
    QStringLiteral("TQApplicationItemsItemExecutionDidFailNotification");
// An item the run did not start; carries the refusal's reason and, for a condition, its name.
inline const QString ItemExecutionWasSkipped =
    QStringLiteral("TQApplicationItemsItemExecutionWasSkippedNotification");
inline const QString ItemExecutionDidEnd =
    QStringLiteral("TQApplicationItemsItemExecutionDidEndNotification");
// The login report was saved with a new or updated run; posted on the main thread.
inline const QString LoginReportDidChange = QStringLiteral("TQLoginReportDidChangeNotification");
inline const QString ExecutionDidFail = QStringLiteral("TQApplicationItemsExecutionDidFailNotification");
inline const QString ExecutionDidEnd = QStringLiteral("TQApplicationItemsExecutionDidEndNotification");
inline const QString ControllerItemExecutionDidFail =
    QStringLiteral("TQControllerItemExecutionDidFailNotification");
// A user action, or its undo or redo, that could not be carried out and was taken back; carries the error.
inline const QString ControllerActionDidFail = QStringLiteral("TQControllerActionDidFailNotification");

inline const QString ItemIDKey = QStringLiteral("TQItemID");
inline const QString ItemDisplayNameKey = QStringLiteral("TQItemDisplayName");
inline const QString ReasonKey = QStringLiteral("TQReason");
inline const QString ConditionNameKey = QStringLiteral("TQConditionName");
inline const QString ErrorKey = QStringLiteral("TQError");
inline const QString ErrorsKey = QStringLiteral("TQErrors");
inline const QString UpdatedItemsKey = QStringLiteral("TQUpdatedItems");
// On a run's ExecutionWillStart: the names (niceDisplayName) of the run's items in their order, so that
// whoever reports on the run needs no items of its own.
inline const QString ItemDisplayNamesKey = QStringLiteral("TQItemDisplayNames");
// On a run's ExecutionDidEnd when the run could not read its items: a TQError.
inline const QString ReadErrorKey = QStringLiteral("TQReadError");
// The item's path, on every notification of one item of a run.
inline const QString ItemPathKey = QStringLiteral("TQItemPath");
// When a run's notification was posted, in nanoseconds of the monotonic clock
// (TQLaunchNotifications::monotonicNow); the login report measures the run with it.
inline const QString TimeKey = QStringLiteral("TQMonotonicTime");
// What an item waited for before its turn, as a map ("for", "milliseconds", "limitPassed"), on its
// ItemExecutionWillStart or ItemExecutionWasSkipped; the login report keeps it as the item's "waited".
inline const QString WaitedKey = QStringLiteral("TQWaited");
// On an item's ItemExecutionWillStart, ItemExecutionDidEnd and ItemExecutionWasSkipped: what the item
// waited for at its turn, in order, each a map of the Wait keys; absent when it waited for nothing.
inline const QString WaitsKey = QStringLiteral("TQWaits");
// "delay", "tray" or "network".
inline const QString WaitKindKey = QStringLiteral("TQWaitKind");
// "ready" (or, for a delay, served), "limit-passed" (started anyway) or "no-service" (nothing could tell,
// so no wait).
inline const QString WaitResultKey = QStringLiteral("TQWaitResult");
inline const QString WaitMillisecondsKey = QStringLiteral("TQWaitMilliseconds");
// The limit in milliseconds, or the delay's length.
inline const QString WaitLimitKey = QStringLiteral("TQWaitLimit");
// What answered or was watched (a bus name, an X selection).
inline const QString WaitSourceKey = QStringLiteral("TQWaitSource");

// One wait of an item's turn, as carried in WaitsKey's list.
struct Wait {
    QString kind;
    QString result;
    qint64 milliseconds = 0;
    qint64 limit = 0;
    // A delay has none.
    std::optional<QString> source;

    static Wait fromVariant(const QVariant& value);
    QVariantMap toMap() const;
};

// The keys every notification of one item of a run carries (and a hand-opened item's failure).
QVariantMap itemRecord(const TQObjectID& itemID, const QString& displayName, const QString& path);
// With the waits also their summary (WaitedKey); nothing when the item waited for nothing.
void setWaits(QVariantMap& userInfo, const QVariantList& waits);
void setRefusal(QVariantMap& userInfo, const TQExecutionRefusal& refusal);
void setError(QVariantMap& userInfo, const TQError& error);
QVariantMap errorInfo(const TQError& error);
// `failures` are the records of the items that failed, each with its ErrorKey.
QVariantMap failuresInfo(const QVariantList& failures);
QVariantMap updatedItemsInfo(const QList<DBLoginItem*>& items);
// The names of a run's items in its order, told before its first item.
QVariantMap itemDisplayNamesInfo(const QStringList& names);
QVariantMap readErrorInfo(const TQError& error);

TQObjectID itemID(const QVariantMap& userInfo);
QString itemDisplayName(const QVariantMap& userInfo);
QString itemPath(const QVariantMap& userInfo);
TQExecutionRefusal refusal(const QVariantMap& userInfo);
TQError error(const QVariantMap& userInfo);
QVariantList failures(const QVariantMap& userInfo);
QList<DBLoginItem*> updatedItems(const QVariantMap& userInfo);
// Absent when the run did not tell them (it was prevented, or found no items).
std::optional<QStringList> itemDisplayNames(const QVariantMap& userInfo);
// Absent unless the run ended because its items could not be read.
std::optional<TQError> readError(const QVariantMap& userInfo);
QList<Wait> waits(const QVariantMap& userInfo);
QVariantList waitRecords(const QVariantMap& userInfo);
// Absent when the item waited for nothing.
std::optional<QVariantMap> waited(const QVariantMap& userInfo);

} // namespace TQItemsNotifications
