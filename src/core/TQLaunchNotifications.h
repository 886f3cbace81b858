// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// Names and user-information keys of what the launcher, the child reaper and the hidden-launch watch tell
// about the programs Dawnly starts; posted on the main thread, and only while someone listens.
namespace TQLaunchNotifications {

// A program was started for an item: its path, process id (0 when the desktop started it for us) and
// whether it was asked to start hidden.
inline const QString ProcessDidStart = QStringLiteral("TQLaunchProcessDidStartNotification");
// A top-level window of a launch watched for hiding appeared; HiddenKey tells whether it was minimised.
inline const QString ProcessWindowDidAppear = QStringLiteral("TQLaunchProcessWindowDidAppearNotification");
// The watch of a hidden launch ended without any window of it.
inline const QString ProcessShowedNoWindow = QStringLiteral("TQLaunchProcessShowedNoWindowNotification");
// A launch asked to start hidden cannot be: the session offers no way to hide its windows (ReasonKey).
inline const QString ProcessCannotBeHidden = QStringLiteral("TQLaunchProcessCannotBeHiddenNotification");
// A child ended: ExitStatusKey when it exited, SignalKey when a signal ended it.
inline const QString ProcessDidExit = QStringLiteral("TQLaunchProcessDidExitNotification");

inline const QString PathKey = QStringLiteral("TQPath");
inline const QString ProcessIDKey = QStringLiteral("TQProcessID");
inline const QString HiddenKey = QStringLiteral("TQHidden");
inline const QString ExitStatusKey = QStringLiteral("TQExitStatus");
inline const QString SignalKey = QStringLiteral("TQSignal");
inline const QString ReasonKey = QStringLiteral("TQReason");
// When it happened, in nanoseconds of the monotonic clock (monotonicNow).
inline const QString TimeKey = QStringLiteral("TQMonotonicTime");

// What each key carries, read in one place.
inline QString path(const QVariantMap& userInfo) {
    return userInfo.value(PathKey).toString();
}
inline qint64 processID(const QVariantMap& userInfo) {
    return userInfo.value(ProcessIDKey).toLongLong();
}
inline bool hidden(const QVariantMap& userInfo) {
    return userInfo.value(HiddenKey).toBool();
}
inline QString reason(const QVariantMap& userInfo) {
    return userInfo.value(ReasonKey).toString();
}
// None when a signal ended the child (signalNumber).
inline std::optional<int> exitStatus(const QVariantMap& userInfo) {
    if (!userInfo.contains(ExitStatusKey))
        return std::nullopt;
    return userInfo.value(ExitStatusKey).toInt();
}
inline int signalNumber(const QVariantMap& userInfo) {
    return userInfo.value(SignalKey).toInt();
}
// None when the poster gave no time.
inline std::optional<qint64> time(const QVariantMap& userInfo) {
    const QVariant value = userInfo.value(TimeKey);
    if (!value.isValid())
        return std::nullopt;
    return value.toLongLong();
}

// The monotonic clock every time of a run's report is read from: it never jumps with the wall clock.
inline qint64 monotonicNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace TQLaunchNotifications
