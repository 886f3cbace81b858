// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/wayland/TQWaylandWindowHider.h"

#include <atomic>
#include <chrono>

#include <glib.h>

#include "core/TQSessionState.h"
#include "system/TQSessionBus.h"
#include "system/TQSignalFreeThread.h"
#include "system/wayland/TQGnomeShellExtension.h"
#include "system/wayland/TQWaylandWindowHiderSession.h"

// Decides how windows of other programs can be minimised in this Wayland session, and hands the
// processes to watch to one background thread. Callers on other threads only queue a request and
// attach an idle source to the thread's GLib context; the session object on that thread then takes
// what is queued. The context is created before the thread starts, so requests can be made at once
// and wait until its loop runs.
TQ_DEFINE_LOGGER(TQWaylandWindowHider)

namespace {

// Lets exists() answer without calling instance(), which would create the hider and start its
// thread.
std::atomic<bool> s_hiderExists{false};

} // namespace

TQWaylandWindowHider& TQWaylandWindowHider::instance() {
    // Never destroyed: the thread runs until the process ends.
    static TQWaylandWindowHider* hider = new TQWaylandWindowHider;
    // Stored after construction; paired with the acquiring load in exists(), a thread that sees
    // true also sees the finished object.
    s_hiderExists.store(true, std::memory_order_release);
    return *hider;
}

bool TQWaylandWindowHider::exists() {
    return s_hiderExists.load(std::memory_order_acquire);
}

bool TQWaylandWindowHider::isWaylandSession() {
    return TQSessionState::sessionType() == QLatin1String("wayland");
}

// Takes the first method that fits. `reason` is written only when the result is Unavailable.
TQWaylandWindowHider::Method TQWaylandWindowHider::sessionMethod(QString* reason) {
    if (!isWaylandSession()) {
        if (reason)
            *reason = QStringLiteral("this is not a Wayland session");
        return Method::Unavailable;
    }
    // An environment lookup, so under sway no question goes over the bus.
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return Method::Sway;
    if (TQGnomeShellExtension::isRunning())
        return Method::GnomeShell;
    if (TQSessionBus::hasOwner(Session::KWinService))
        return Method::KWin;
    // GNOME Shell is there but its extension did not answer above. Without a `reason` to fill, the
    // bus query is skipped, as the result is the same.
    if (reason && TQSessionBus::hasOwner(QStringLiteral("org.gnome.Shell"))) {
        *reason =
            TQGnomeShellExtension::state() == TQGnomeShellExtension::State::WaitingForLogin
                ? QStringLiteral("Dawnly's GNOME Shell extension is enabled and loads at the next login")
                : QStringLiteral("GNOME Shell needs Dawnly's extension for it (\"dawnly extension "
                                 "enable\", or Preferences)");
        return Method::Unavailable;
    }
    if (reason) {
        // With XDG_CURRENT_DESKTOP set to XFCE the text begins "the compositor of XFCE offers";
        // when it is empty, the name is left out.
        const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        *reason = QStringLiteral("the compositor%1 offers no way to minimise another program's windows")
                      .arg(desktop.isEmpty() ? QString() : QStringLiteral(" of %1").arg(desktop));
    }
    return Method::Unavailable;
}

TQWaylandWindowHider::TQWaylandWindowHider() {
    // Has to precede the thread, which uses it at once, and any request, which attaches a source
    // to it.
    m_context = g_main_context_new();
    TQSignalFreeThread::start([this] { run(); });
}

void TQWaylandWindowHider::run() {
    // Comes before the session is built, so that GLib work started on this thread reports to this
    // context and not to the main one.
    g_main_context_push_thread_default(m_context);
    Session session(this);
    // Set before the loop runs, because the idle callbacks use the pointer without a check. The
    // session lives on this stack for as long as the loop runs.
    m_session = &session;
    GMainLoop* loop = g_main_loop_new(m_context, FALSE);
    g_main_loop_run(loop);
}

void TQWaylandWindowHider::watch(qint64 pid) {
    // Zero milliseconds marks a plain watch; watchFirstWindow refuses that value, so the two kinds
    // stay distinct.
    if (pid > 0)
        request({pid, 0});
}

void TQWaylandWindowHider::watchFirstWindow(qint64 pid, int milliseconds) {
    if (pid > 0 && milliseconds > 0)
        request({pid, milliseconds});
}

void TQWaylandWindowHider::request(Request request) {
    // Queued before the source is attached, so the callback cannot run ahead of its own request.
    m_requests.push(request, request.observeMilliseconds == 0);
    // Attached, never invoked: g_main_context_invoke would run it right here while the thread has not
    // begun to run the context yet.
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer hider) {
            auto* self = static_cast<TQWaylandWindowHider*>(hider);
            self->m_session->takeRequests();
            // Each source runs once; the next request attaches its own.
            return gboolean(G_SOURCE_REMOVE);
        },
        this, nullptr);
    g_source_attach(source, m_context);
    // The context holds its own reference once the source is attached.
    g_source_unref(source);
}

bool TQWaylandWindowHider::waitUntilIdle(int milliseconds) {
    // The limit becomes a fixed point on the steady clock, which changes to the system time do not
    // move.
    return m_requests.waitUntilIdle(std::chrono::steady_clock::now() +
                                    std::chrono::milliseconds(milliseconds));
}

bool TQWaylandWindowHider::isIdle() {
    return m_requests.isIdle();
}
