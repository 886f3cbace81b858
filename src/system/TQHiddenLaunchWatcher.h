// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include "core/TQLogger.h"
#include "system/TQPendingRequests.h"

// Starts programs hidden on X11 and XWayland: the top-level windows that a launched process, the
// processes of its session and its descendants, or any program given its startup notification id, map in
// the first seconds after the launch are minimised as they appear. A window that is still unmapped is
// asked to start iconic, so that it never shows; one that mapped first is iconified at once. The work
// happens on a thread of its own with a display connection of its own, so a launch never waits for it.
// A launch that shows normally can be watched too, only to tell when its first window maps.
class TQHiddenLaunchWatcher {
    TQ_DECLARE_LOGGER

public:
    // How long a launch is watched at most; the watch of a launch ends earlier once its first window is
    // minimised (after a grace for a second window) or once nothing of its session runs any more.
    static constexpr int WatchMilliseconds = 10000;
    static constexpr int GraceMilliseconds = 2000;

    static TQHiddenLaunchWatcher& instance();
    // Whether the watcher was ever asked for: without it, nothing was started hidden, and asking would
    // start its thread.
    static bool exists();

    // A fresh startup notification id, to hand to a program started hidden as DESKTOP_STARTUP_ID.
    static QByteArray newStartupId();

    // Watches the launch of `pid` (0 when only the startup id is known). Where windows cannot be hidden
    // (no X display, no window manager) the launch is not watched and the log says why, once.
    void watch(qint64 pid, const QByteArray& startupId);
    // Tells (ProcessWindowDidAppear, or ProcessShowedNoWindow at the end) when the first top-level window
    // of the launch of `pid`, which shows normally, maps within `milliseconds`; nothing is changed. Only
    // on X11 and XWayland; such a watch never keeps waitUntilIdle waiting.
    void watchFirstWindow(qint64 pid, int milliseconds);
    // Whether the first windows of normal launches are looked at (by default they are, while someone
    // listens); a process that ends with its run, where nobody would hear of them, turns it off.
    static void setFirstWindowsWatched(bool watched);
    static bool firstWindowsWatched();
    // Waits until no launch is watched any more, at most `milliseconds`; true when none is.
    bool waitUntilIdle(int milliseconds);
    bool isIdle();

    TQHiddenLaunchWatcher(const TQHiddenLaunchWatcher&) = delete;
    TQHiddenLaunchWatcher& operator=(const TQHiddenLaunchWatcher&) = delete;

private:
    struct Request {
        qint64 pid = 0;
        QByteArray startupId;
        // For a launch that shows normally: how long its first window is waited for; 0 for a hidden one.
        int observeMilliseconds = 0;
    };

    TQHiddenLaunchWatcher();
    void request(Request request);
    void run();
    std::vector<Request> takeRequests();
    void waitForRequests();

    TQPendingRequests<Request> m_requests;
    int m_wakeFd = -1;
};
