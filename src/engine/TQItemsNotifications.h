#pragma once

#include <QString>

// Names and user-information keys of the items engine's notifications.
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

} // namespace TQItemsNotifications
