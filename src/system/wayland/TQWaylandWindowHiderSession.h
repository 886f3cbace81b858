// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <gio/gio.h>

#include <QJsonObject>
#include <QString>

#include "system/process/TQProcessLineage.h"
#include "system/wayland/TQSwayIpc.h"
#include "system/wayland/TQWaylandWindowHider.h"

// The hider's thread: the watched launches and the compositor's connection. Everything runs on that thread,
// in its main context.
class TQWaylandWindowHider::Session {
public:
    // KWin's name on the session bus.
    static inline const QString KWinService = QStringLiteral("org.kde.KWin");

    explicit Session(TQWaylandWindowHider* hider)
        : m_hider(hider) {}
    ~Session() { stop(); }

    void takeRequests();
    // Whether `pid` belongs to a watched launch; when it does, that launch ends after its grace.
    bool claim(qint64 pid);

private:
    struct Watch {
        qint64 pid = 0;
        gint64 deadline = 0;
        int pidFd = -1;
        GSource* source = nullptr;
        bool windowHidden = false;
        // False for a launch that shows normally, whose first window is only told.
        bool hide = true;
    };

    // As on X11: only a hidden launch is worth reading every process for.
    static bool membersLeft(const Watch& watch) {
        return watch.hide ? TQProcessLineage::sessionHasMembers(watch.pid)
                          : TQProcessLineage::groupHasMembers(watch.pid);
    }
    bool start();
    void stop();
    static void announceWindow(qint64 pid, bool hidden, qint64 time);
    // A window the compositor asked about before its normal launch was watched: it is that launch's first.
    void claimEarlierWindows(const Watch& watch);
    static void announceCannotHide(qint64 pid, const QString& reason);
    bool startSway();
    bool startKWin();
    bool startGnomeShell();
    // The object a compositor asks whether a window's process belongs to a hidden launch.
    bool registerClaim();
    void sweepSwayTree(const QJsonObject& node);
    void hideSwayWindow(const QJsonObject& container);
    void swayEvents();
    void lose(const QString& why);
    void endWatches(bool all);
    void reschedule();
    void processEnded(Watch& watch);

    static gboolean onSwayReadable(gint, GIOCondition, gpointer session);
    static gboolean onProcessEnded(gint, GIOCondition, gpointer session);
    static gboolean onDeadline(gpointer session);
    static void onClaim(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                        GVariant* parameters, GDBusMethodInvocation* invocation, gpointer session);

    TQWaylandWindowHider* m_hider;
    std::vector<Watch> m_watches;
    // The processes of the windows the compositor asked about that belonged to no launch then, with when
    // (monotonic nanoseconds): the last few seconds' only.
    std::vector<std::pair<qint64, qint64>> m_unclaimed;
    Method m_method = Method::Unavailable;
    // Why the last start found nothing to hide windows with.
    QString m_unavailableReason;
    GSource* m_timer = nullptr;
    // Sway: one connection for window events, one for commands.
    std::unique_ptr<TQSwayIpc> m_swayEvents;
    std::unique_ptr<TQSwayIpc> m_swayCommands;
    GSource* m_swaySource = nullptr;
    // KWin and GNOME Shell: the claim object on the session bus; KWin's script that asks it; whether the
    // shell extension watches for us.
    GDBusConnection* m_bus = nullptr;
    bool m_shellWatching = false;
    guint m_registration = 0;
    QString m_scriptName;
    QString m_scriptPath;
};
