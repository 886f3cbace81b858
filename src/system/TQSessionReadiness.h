// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

#include "core/TQLogger.h"

// Waits on the calling thread until the session offers what a login item needs at its turn: a tray for
// its icon, or the network. The services are watched through their bus signals and X events, so a wait
// ends within milliseconds of the answer; whether to give up is asked every 100 ms, so a cancelled run
// stops waiting at once. Without any service that could answer there is nothing to wait for.
class TQSessionReadiness {
    TQ_DECLARE_LOGGER

public:
    enum class Need { Tray, Network };
    enum class Result {
        // It was there already, or came within the limit.
        Ready,
        LimitPassed,
        Cancelled,
        // Nothing in this session could say (no network service); the item does not wait.
        NoService,
    };
    struct Outcome {
        Result result = Result::NoService;
        qint64 milliseconds = 0;
        // What answered, or what was watched: "org.kde.StatusNotifierWatcher", "_NET_SYSTEM_TRAY_S0",
        // "org.freedesktop.NetworkManager", "org.freedesktop.network1".
        QString source;
    };
    using Cancelled = std::function<bool()>;

    static Outcome waitFor(Need need, int limitMilliseconds, const Cancelled& cancelled);
    // The answer now, without waiting.
    static Outcome stateNow(Need need);
    // Sleeps `milliseconds`; false when `cancelled` said so first.
    static bool sleep(int milliseconds, const Cancelled& cancelled);

    // Stable names, as the command line and the run's report print them.
    static QString needName(Need need);
    static QString resultName(Result result);

    static inline const QString TrayWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
};
