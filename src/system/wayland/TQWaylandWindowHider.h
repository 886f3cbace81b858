// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/TQLogger.h"
#include "system/TQPendingRequests.h"

struct _GMainContext;

// Starts programs hidden in Wayland sessions, where a native window is out of reach of X11: through what
// the compositor offers a client of the user's own session. Sway moves the windows to its scratchpad
// through its IPC; KWin minimises them through a script of ours, which asks over the session bus whether a
// new window's process belongs to a hidden launch; GNOME Shell through Dawnly's shell extension, which asks
// the same. The windows of a launch are those of its process lineage (TQProcessLineage). The work happens on
// a thread of its own, so a launch never waits for it.
class TQWaylandWindowHider {
    TQ_DECLARE_LOGGER

public:
    enum class Method { Unavailable, Sway, KWin, GnomeShell };

    static TQWaylandWindowHider& instance();
    static bool exists();
    // A Wayland session: XDG_SESSION_TYPE says so, or, without it, WAYLAND_DISPLAY is set.
    static bool isWaylandSession();
    // What this session's compositor offers to hide windows; when unavailable, `reason` says why.
    static Method sessionMethod(QString* reason = nullptr);

    // Watches the launch of `pid`. Where the compositor offers nothing, the launch is not watched and the
    // log says why, once.
    void watch(qint64 pid);
    // Tells (ProcessWindowDidAppear, not hidden) when the first window of the launch of `pid`, which shows
    // normally, appears within `milliseconds`; nothing is changed, and waitUntilIdle never waits for it.
    void watchFirstWindow(qint64 pid, int milliseconds);
    bool waitUntilIdle(int milliseconds);
    bool isIdle();

    TQWaylandWindowHider(const TQWaylandWindowHider&) = delete;
    TQWaylandWindowHider& operator=(const TQWaylandWindowHider&) = delete;

    // The thread's side, reached from its callbacks.
    class Session;

private:
    struct Request {
        qint64 pid = 0;
        // For a launch that shows normally: how long its first window is waited for; 0 for a hidden one.
        int observeMilliseconds = 0;
    };

    TQWaylandWindowHider();
    void request(Request request);
    void run();

    _GMainContext* m_context = nullptr;
    Session* m_session = nullptr;
    TQPendingRequests<Request> m_requests;
};
