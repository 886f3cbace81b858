// SPDX-License-Identifier: GPL-3.0-or-later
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

} // namespace TQItemsNotifications
