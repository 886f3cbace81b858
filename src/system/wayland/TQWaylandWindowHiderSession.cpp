// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/wayland/TQWaylandWindowHiderSession.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>

#include <glib-unix.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "core/TQSessionState.h"
#include "system/TQGio.h"
#include "system/TQSessionBus.h"
#include "system/TQSignalFreeThread.h"
#include "system/process/TQProcessLineage.h"
#include "system/wayland/TQGnomeShellExtension.h"
#include "system/wayland/TQSwayIpc.h"

namespace {

// The same limits as on X11: a launch is watched for at most this long, and for a grace after its first
// window went away, in case a second one follows.
constexpr gint64 WatchMicroseconds = 10'000'000;
constexpr gint64 GraceMicroseconds = 2'000'000;
// How long a window that belonged to no launch is kept in mind, for a launch whose watch comes late.
constexpr qint64 UnclaimedNanoseconds = 5'000'000'000;

const QString KWinScriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
constexpr char ClaimPath[] = "/org/dawnly/Dawnly/HiddenLaunches";
// The interface name is repeated inside the introspection XML below, while the KWin script takes
// the path and this name from these constants. The XML and the constant have to change together,
// or a caller asks for an interface the object does not offer.
constexpr char ClaimInterface[] = "org.dawnly.Dawnly.HiddenLaunches";
constexpr char ClaimIntrospection[] = "<node><interface name='org.dawnly.Dawnly.HiddenLaunches'>"
                                      "<method name='Claim'><arg type='s' name='pid' direction='in'/>"
                                      "<arg type='b' name='hide' direction='out'/></method>"
                                      "</interface></node>";

// Both flags are process-wide and are set with exchange, so the first failure writes the log line
// and later ones stay quiet, however often a launch makes the session try again.
std::atomic<bool> s_loggedNothingOffered{false};
std::atomic<bool> s_loggedLost{false};

// The script KWin runs while launches are watched: every new window's process is put to Dawnly, which
// knows the launches, and minimised when Dawnly claims it. Windows already there when it starts count too.
QByteArray kwinScript(const QByteArray& service) {
    // The pid goes out as a string because Claim is declared with an 's' argument, which onClaim
    // parses back into a number. The answer arrives asynchronously in the callback, so KWin is not
    // held up while Dawnly looks through the process lineage.
    return "function consider(client) {\n"
           "    if (!client || !client.pid || client.pid <= 0)\n"
           "        return;\n"
           "    callDBus('" +
           service + "', '" + ClaimPath + "', '" + ClaimInterface +
           "', 'Claim', String(client.pid), function (hide) {\n"
           "        if (hide)\n"
           "            client.minimized = true;\n"
           "    });\n"
           "}\n"
           "workspace.clientAdded.connect(consider);\n"
           "workspace.clientList().forEach(consider);\n";
}

} // namespace

// Turns queued requests into watches and starts the compositor's side when none is running. A
// hidden launch is reported to m_requests as finished once: here when it cannot be watched,
// otherwise in endWatches when its watch ends. Normal launches are left out of both counts.
void TQWaylandWindowHider::Session::takeRequests() {
    int done = 0;
    for (const Request& request : m_hider->m_requests.take()) {
        const qint64 pid = request.pid;
        const bool hide = request.observeMilliseconds == 0;
        // The connection is made lazily and shared by the launches watched at the same time. It
        // goes down again with the last watch, so this start can run many times in the life of the
        // session.
        if (m_method == Method::Unavailable && !start()) {
            // A look at a normal launch is not waited for, so it does not count.
            if (hide) {
                announceCannotHide(pid, m_unavailableReason);
                ++done;
            }
            continue;
        }
        Watch watch;
        watch.pid = pid;
        watch.hide = hide;
        // Deadlines are in the microseconds of g_get_monotonic_time, so a look of 1500 ms becomes
        // 1,500,000. The cast comes before the multiplication because an int would overflow above
        // 2,147,483 ms.
        watch.deadline =
            g_get_monotonic_time() + (hide ? WatchMicroseconds : gint64(request.observeMilliseconds) * 1000);
        // A pidfd becomes readable when its process ends, which spares polling for it. ESRCH means
        // the process is gone already; with nobody left in its session or group the deadline is
        // now, and the next reschedule drops the watch. After any other error the watch simply
        // runs until its deadline.
        watch.pidFd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
        if (watch.pidFd < 0 && errno == ESRCH && !membersLeft(watch))
            watch.deadline = g_get_monotonic_time();
        if (watch.pidFd >= 0) {
            watch.source = g_unix_fd_source_new(watch.pidFd, G_IO_IN);
            // The callback gets the session and not the Watch: the watch is copied into a vector
            // whose elements move as it grows and shrinks. onProcessEnded finds the right one by
            // its descriptor.
            g_source_set_callback(watch.source, G_SOURCE_FUNC(&Session::onProcessEnded), this, nullptr);
            g_source_attach(watch.source, m_hider->m_context);
        }
        m_watches.push_back(watch);
        TQ_LOG_DEBUG(QStringLiteral("Watching the Wayland windows of process %1").arg(pid));
        if (!hide)
            claimEarlierWindows(m_watches.back());
        // The program may have mapped a window before the watch began.
        if (m_method == Method::Sway && m_swayCommands) {
            if (const std::optional<QJsonDocument> tree = m_swayCommands->request(TQSwayIpc::GetTree, {}))
                sweepSwayTree(tree->object());
        }
    }
    // Reports the hidden launches that were turned away above. The reschedule after it arms the
    // timer for the new deadlines and ends watches that are already due.
    m_hider->m_requests.finished(done);
    reschedule();
}

// Goes through the remembered windows in the order they were asked about, so the first match is
// the earliest one, and its recorded time is announced instead of the current one. The search
// stops there, since a normal launch is told of one window.
void TQWaylandWindowHider::Session::claimEarlierWindows(const Watch& watch) {
    for (const auto& [pid, time] : m_unclaimed) {
        if (TQProcessLineage::launchOf(pid, {watch.pid}) != watch.pid)
            continue;
        // The parameter is const, so the watch is looked up again by pid to be changed. For a
        // normal launch windowHidden means that its first window has been told; exchange keeps a
        // second announcement from going out. The deadline of now leaves the removal to the
        // reschedule in takeRequests.
        for (Watch& found : m_watches) {
            if (found.pid == watch.pid && !found.hide && !std::exchange(found.windowHidden, true)) {
                found.deadline = g_get_monotonic_time();
                announceWindow(watch.pid, false, time);
            }
        }
        return;
    }
}

// The common question behind all three compositors: sway's events and tree reach it through
// hideSwayWindow, KWin and GNOME Shell through onClaim. The answer is true when the window is to
// be hidden; a window of a normal launch is noted and answered with false.
bool TQWaylandWindowHider::Session::claim(qint64 pid) {
    std::vector<qint64> launched;
    for (const Watch& watch : m_watches)
        launched.push_back(watch.pid);
    const qint64 launch = TQProcessLineage::launchOf(pid, launched);
    if (launch <= 0) {
        const qint64 now = TQLaunchNotifications::monotonicNow();
        // Old entries are dropped before the size is checked, so they make room for this one. With
        // 64 recent windows in the list a further one is not remembered, which bounds the lineage
        // lookups claimEarlierWindows has to make.
        std::erase_if(m_unclaimed,
                      [now](const auto& entry) { return now - entry.second > UnclaimedNanoseconds; });
        if (m_unclaimed.size() < 64)
            m_unclaimed.emplace_back(pid, now);
        return false;
    }
    bool hide = false;
    // The loop does not stop at the first match, because the same pid may be watched both as a
    // hidden and as a normal launch. Both watches are then updated, and hiding wins.
    for (Watch& watch : m_watches) {
        if (watch.pid != launch)
            continue;
        // The minimum lets a window shorten a watch but never lengthen it. With a deadline at 10
        // s, a window at 3 s moves it to 5 s; a second one at 4 s would give 6 s and leaves it at
        // 5 s. A first window at 9 s leaves it at 10 s.
        hide = hide || watch.hide;
        // A normal launch's first window is all there is to know of it.
        watch.deadline = std::min(watch.deadline, watch.hide ? g_get_monotonic_time() + GraceMicroseconds
                                                             : g_get_monotonic_time());
        if (!std::exchange(watch.windowHidden, true))
            announceWindow(launch, watch.hide, TQLaunchNotifications::monotonicNow());
    }
    TQ_LOG_DEBUG(QStringLiteral("A window of process %1 belongs to %2 launch %3")
                     .arg(pid)
                     .arg(hide ? QStringLiteral("hidden") : QStringLiteral("normal"))
                     .arg(launch));
    // The deadlines may have moved closer, so the timer is set anew. This can erase watches and,
    // with the last of them, stop the compositor's side, so no reference into m_watches may be
    // used past this call.
    reschedule();
    return hide;
}

// Tries the one method the session offers. m_method is set only after success, so takeRequests
// keeps calling this for later launches as long as it fails.
bool TQWaylandWindowHider::Session::start() {
    QString reason;
    const Method method = sessionMethod(&reason);
    bool started = false;
    if (method == Method::Sway)
        started = startSway();
    else if (method == Method::KWin)
        started = startKWin();
    else if (method == Method::GnomeShell)
        started = startGnomeShell();
    if (started) {
        m_method = method;
        return true;
    }
    // A start can fail halfway, with a socket open, the claim object registered or the script file
    // written. stop releases whatever is there, so the next attempt begins from nothing.
    stop();
    if (method != Method::Unavailable)
        reason = QStringLiteral("the compositor did not answer");
    m_unavailableReason = reason;
    if (!s_loggedNothingOffered.exchange(true))
        TQ_LOG_INFO(QStringLiteral("Cannot open native Wayland windows hidden in this session: %1; they open "
                                   "normally")
                        .arg(reason));
    return false;
}

// The compositor minimises (or, on sway, moves) the window it asked about once the claim is answered.
void TQWaylandWindowHider::Session::announceWindow(qint64 pid, bool hidden, qint64 time) {
    using namespace TQLaunchNotifications;
    TQ_LOG_INFO((hidden ? QStringLiteral("A window of hidden launch %1 is hidden by the compositor")
                        : QStringLiteral("The first window of launch %1 appeared"))
                    .arg(pid));
    // This runs on the hider's thread, so the notification is handed to the main thread. The time
    // comes from the caller because claimEarlierWindows reports a window seen some time ago.
    tq::notificationCenter()->postOnMainThread(
        {ProcessWindowDidAppear, nullptr, {{ProcessIDKey, pid}, {HiddenKey, hidden}, {TimeKey, time}}});
}

void TQWaylandWindowHider::Session::announceCannotHide(qint64 pid, const QString& reason) {
    using namespace TQLaunchNotifications;
    tq::notificationCenter()->postOnMainThread(
        {ProcessCannotBeHidden,
         nullptr,
         {{ProcessIDKey, pid}, {ReasonKey, reason}, {TimeKey, monotonicNow()}}});
}

// Opens both connections, subscribes one to window events and has the main context watch it.
// Events arrive unasked on a subscribed connection, so commands use the other one, where they
// cannot mix with the replies.
bool TQWaylandWindowHider::Session::startSway() {
    const QByteArray path = qgetenv("SWAYSOCK");
    m_swayEvents = std::make_unique<TQSwayIpc>();
    m_swayCommands = std::make_unique<TQSwayIpc>();
    if (!m_swayEvents->open(path) || !m_swayCommands->open(path))
        return false;
    const std::optional<QJsonDocument> subscribed =
        m_swayEvents->request(TQSwayIpc::Subscribe, QByteArrayLiteral("[\"window\"]"));
    if (!subscribed || !subscribed->object().value(QStringLiteral("success")).toBool())
        return false;
    // Hang-up and error wake the callback as well as data, so that a closed connection is noticed:
    // the read in swayEvents then fails and lose ends the watches.
    m_swaySource = g_unix_fd_source_new(m_swayEvents->fd(), GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR));
    g_source_set_callback(m_swaySource, G_SOURCE_FUNC(&Session::onSwayReadable), this, nullptr);
    g_source_attach(m_swaySource, m_hider->m_context);
    return true;
}

bool TQWaylandWindowHider::Session::registerClaim() {
    const TQGio* gio = TQGio::library();
    if (!gio)
        return false;
    // This is the process's shared session connection, and the call returns a reference that stop
    // gives back.
    m_bus = gio->g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!m_bus)
        return false;
    // GLib by default ends the process when a shared bus connection closes; losing the session bus
    // must not take Dawnly down.
    gio->g_dbus_connection_set_exit_on_close(m_bus, FALSE);
    GDBusNodeInfo* node = gio->g_dbus_node_info_new_for_xml(ClaimIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {&Session::onClaim, nullptr, nullptr, {}};
    // Calls to the object are dispatched in the context that is the thread's default now: the hider's.
    m_registration = gio->g_dbus_connection_register_object(m_bus, ClaimPath, node->interfaces[0], &vtable,
                                                            this, nullptr, nullptr);
    // The registration keeps its own reference to the interface description, so the parsed node
    // can go. An id of 0 means the object was not registered.
    gio->g_dbus_node_info_unref(node);
    return m_registration != 0;
}

// The extension asks the connection that called Watch, which is this process's shared session connection,
// the one the claim object is registered on.
bool TQWaylandWindowHider::Session::startGnomeShell() {
    // The claim object has to exist before the extension is told to watch, since its questions may
    // follow at once.
    if (!registerClaim())
        return false;
    const TQSessionBus::Reply watched =
        TQSessionBus::call(TQGnomeShellExtension::BusName, TQGnomeShellExtension::ObjectPath,
                           TQGnomeShellExtension::Interface, QStringLiteral("Watch"), {}, 5000);
    if (!watched.ok)
        TQ_LOG_DEBUG(QStringLiteral("The GNOME Shell extension did not watch: %1").arg(watched.errorMessage));
    // Remembered so that stop sends Unwatch only to an extension that agreed to watch.
    m_shellWatching = watched.ok;
    return watched.ok;
}

// Registers the claim object, writes the script to a temporary file, loads it into KWin under a
// name of this process and starts it. The object comes first because the script asks about the
// windows already open as soon as it runs.
bool TQWaylandWindowHider::Session::startKWin() {
    if (!registerClaim())
        return false;
    const TQGio* gio = TQGio::library();
    // The unique name leads the script's calls back to this very connection, where the object is
    // registered, without Dawnly having to own a well-known name.
    const QByteArray service = gio->g_dbus_connection_get_unique_name(m_bus);
    m_scriptName = QStringLiteral("dawnly-hidden-launches-%1").arg(getpid());
    m_scriptPath = QDir::temp().filePath(m_scriptName + QStringLiteral(".js"));
    QFile script(m_scriptPath);
    // KWin reads the file from its own process, so the text must have left QFile's buffer before
    // loadScript is called; a failed flush counts as a failed start.
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(kwinScript(service)) < 0 ||
        !script.flush())
        return false;
    script.close();
    // A script of ours left from an earlier run of this pid would refuse the name.
    TQSessionBus::call(KWinService, QStringLiteral("/Scripting"), KWinScriptingInterface,
                       QStringLiteral("unloadScript"), {m_scriptName}, 5000);
    const TQSessionBus::Reply loaded =
        TQSessionBus::call(KWinService, QStringLiteral("/Scripting"), KWinScriptingInterface,
                           QStringLiteral("loadScript"), {m_scriptPath, m_scriptName}, 5000);
    const int id = loaded.ok ? loaded.values.value(0).toInt() : -1;
    if (id < 0) {
        TQ_LOG_DEBUG(QStringLiteral("KWin did not load the script: %1").arg(loaded.errorMessage));
        // Nothing was loaded, so the name is cleared and stop skips unloadScript. The path stays
        // set, which still lets stop delete the file. When running the script fails further down,
        // the name is kept and stop unloads it.
        m_scriptName.clear();
        return false;
    }
    // Starts the scripts loaded and not yet running (the object path of one script differs by version).
    const TQSessionBus::Reply ran = TQSessionBus::call(
        KWinService, QStringLiteral("/Scripting"), KWinScriptingInterface, QStringLiteral("start"), {}, 5000);
    if (!ran.ok)
        TQ_LOG_DEBUG(QStringLiteral("KWin did not run the script: %1").arg(ran.errorMessage));
    return ran.ok;
}

// Can be called at any stage and more than once: each part is guarded by its own state and cleared
// after its release. It leaves m_watches alone; ending those is the work of endWatches.
void TQWaylandWindowHider::Session::stop() {
    if (m_swaySource) {
        // The source goes before the connections are reset, because it polls a descriptor that
        // belongs to m_swayEvents. Destroying detaches it from the context, and unref drops the
        // reference held since its creation.
        g_source_destroy(m_swaySource);
        g_source_unref(m_swaySource);
        m_swaySource = nullptr;
    }
    m_swayEvents.reset();
    m_swayCommands.reset();
    if (!m_scriptName.isEmpty()) {
        TQSessionBus::call(KWinService, QStringLiteral("/Scripting"), KWinScriptingInterface,
                           QStringLiteral("unloadScript"), {m_scriptName}, 5000);
        m_scriptName.clear();
    }
    if (!m_scriptPath.isEmpty()) {
        QFile::remove(m_scriptPath);
        m_scriptPath.clear();
    }
    if (m_shellWatching) {
        TQSessionBus::call(TQGnomeShellExtension::BusName, TQGnomeShellExtension::ObjectPath,
                           TQGnomeShellExtension::Interface, QStringLiteral("Unwatch"), {}, 5000);
        m_shellWatching = false;
    }
    // Comes after the script and the extension have been told to stop, as both call this object.
    // The registration is removed by its id on the connection, so it has to go before the
    // reference is released.
    if (m_bus) {
        if (m_registration != 0)
            TQGio::library()->g_dbus_connection_unregister_object(m_bus, m_registration);
        m_registration = 0;
        TQGio::library()->g_object_unref(m_bus);
        m_bus = nullptr;
    }
    // Makes takeRequests start the compositor's side again for the next launch.
    m_method = Method::Unavailable;
}

// Sway names a window's process in the tree and in its events; the window itself is its container.
void TQWaylandWindowHider::Session::sweepSwayTree(const QJsonObject& node) {
    const QJsonArray nodes = node.value(QStringLiteral("nodes")).toArray();
    const QJsonArray floating = node.value(QStringLiteral("floating_nodes")).toArray();
    // A window is a leaf with a pid; outputs, workspaces and split containers are only walked
    // through. A missing pid reads as 0. Floating windows hang in a list of their own, so a
    // workspace with two tiled windows and one floating needs both loops to reach all three.
    if (nodes.isEmpty() && floating.isEmpty() && node.value(QStringLiteral("pid")).toInteger() > 0)
        return hideSwayWindow(node);
    for (const QJsonValue& child : nodes)
        sweepSwayTree(child.toObject());
    for (const QJsonValue& child : floating)
        sweepSwayTree(child.toObject());
}

void TQWaylandWindowHider::Session::hideSwayWindow(const QJsonObject& container) {
    // The connection is checked first because a sweep goes on over the tree it has already read
    // even when an earlier window in it lost the connection; the remaining windows are then passed
    // over without a claim.
    if (!m_swayCommands || !claim(container.value(QStringLiteral("pid")).toInteger()))
        return;
    // The container, not [pid=…]: another window of the same process may be one the user opened.
    const QByteArray command =
        "[con_id=" + QByteArray::number(container.value(QStringLiteral("id")).toInteger()) +
        "] move scratchpad";
    // For container 12 the command reads "[con_id=12] move scratchpad". Sway answers with an array
    // holding one result per command, so the first entry is the one to read.
    const std::optional<QJsonDocument> reply = m_swayCommands->request(TQSwayIpc::RunCommand, command);
    if (!reply)
        return lose(QStringLiteral("sway's IPC closed"));
    // A refusal by sway is only logged, and the launch stays watched until its deadline. A missing
    // reply, in contrast, means the connection is lost and ends the watches altogether.
    const bool done = reply->array().at(0).toObject().value(QStringLiteral("success")).toBool();
    TQ_LOG_DEBUG(QStringLiteral("Sway %1 window %2")
                     .arg(done ? QStringLiteral("moved to the scratchpad") : QStringLiteral("did not move"))
                     .arg(container.value(QStringLiteral("id")).toInteger()));
}

void TQWaylandWindowHider::Session::swayEvents() {
    // One read from the socket may bring several messages, and the source does not fire for those
    // already in the buffer, so they are drained here. The pointer is tested again because
    // handling an event can stop the compositor's side and reset it.
    do {
        const std::optional<TQSwayIpc::Message> message = m_swayEvents->read();
        if (!message)
            return lose(QStringLiteral("sway's IPC closed"));
        const QJsonObject event = message->payload.object();
        // Only a new window is considered. Later changes such as focus or title are ignored, so a
        // window the user has brought back is not moved away again by them.
        if (message->type == TQSwayIpc::WindowEvent &&
            event.value(QStringLiteral("change")).toString() == QLatin1String("new"))
            hideSwayWindow(event.value(QStringLiteral("container")).toObject());
    } while (m_swayEvents && m_swayEvents->hasBufferedMessage());
}

// The compositor went away while launches were watched: they end, and their windows open as they are.
void TQWaylandWindowHider::Session::lose(const QString& why) {
    if (!s_loggedLost.exchange(true))
        TQ_LOG_WARN(QStringLiteral("Stopped hiding Wayland windows: %1").arg(why));
    stop();
    endWatches(true);
}

// Removes the watches that are due, or all of them when the connection is lost. Watch has no
// destructor, so the predicate itself releases the source and then the descriptor it polls.
void TQWaylandWindowHider::Session::endWatches(bool all) {
    const gint64 now = g_get_monotonic_time();
    int ended = 0;
    std::erase_if(m_watches, [&](Watch& watch) {
        if (!all && watch.deadline > now)
            return false;
        TQ_LOG_DEBUG(QStringLiteral("Stopped watching the Wayland windows of process %1").arg(watch.pid));
        if (watch.source) {
            g_source_destroy(watch.source);
            g_source_unref(watch.source);
        }
        if (watch.pidFd >= 0)
            close(watch.pidFd);
        if (watch.hide)
            ++ended;
        return true;
    });
    if (m_watches.empty())
        stop();
    // Reported after stop, so when the last launch counts as finished the script, the claim object
    // and the connections are gone already.
    m_hider->m_requests.finished(ended);
}

// One timer serves all watches and is set to the earliest deadline. Call this after any change to
// a deadline; it also removes the watches already due, so it must not be called while iterating
// over m_watches.
void TQWaylandWindowHider::Session::reschedule() {
    if (m_timer) {
        g_source_destroy(m_timer);
        g_source_unref(m_timer);
        m_timer = nullptr;
    }
    endWatches(false);
    if (m_watches.empty())
        return;
    gint64 next = G_MAXINT64;
    for (const Watch& watch : m_watches)
        next = std::min(next, watch.deadline);
    // A deadline may pass between endWatches and this line; without the lower bound of 0 the
    // negative rest would become a huge unsigned timeout.
    const gint64 remaining = std::max<gint64>(0, next - g_get_monotonic_time());
    // Rounds up to whole milliseconds: 1500 µs gives (1500 + 999) / 1000 = 2 ms. Rounded down, the
    // timer would fire after 1 ms, find nothing due and have to be set again.
    m_timer = g_timeout_source_new(guint((remaining + 999) / 1000));
    g_source_set_callback(m_timer, &Session::onDeadline, this, nullptr);
    g_source_attach(m_timer, m_hider->m_context);
}

// A launched process that has ended leaves nothing to wait for, unless its session lives on.
void TQWaylandWindowHider::Session::processEnded(Watch& watch) {
    g_source_destroy(watch.source);
    g_source_unref(watch.source);
    watch.source = nullptr;
    close(watch.pidFd);
    // Keeps endWatches from closing the number a second time, when it may already belong to
    // another file. The watch itself stays in the vector, because the caller is still iterating
    // over it.
    watch.pidFd = -1;
    if (!membersLeft(watch))
        watch.deadline = g_get_monotonic_time();
}

gboolean TQWaylandWindowHider::Session::onSwayReadable(gint, GIOCondition, gpointer session) {
    auto* self = static_cast<Session*>(session);
    self->swayEvents();
    // A lost connection destroyed the source already.
    return self->m_swaySource ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

gboolean TQWaylandWindowHider::Session::onProcessEnded(gint fd, GIOCondition, gpointer session) {
    auto* self = static_cast<Session*>(session);
    for (Watch& watch : self->m_watches) {
        if (watch.pidFd == fd)
            self->processEnded(watch);
    }
    // Runs after the loop because it may erase watches.
    self->reschedule();
    return G_SOURCE_REMOVE;
}

gboolean TQWaylandWindowHider::Session::onDeadline(gpointer session) {
    auto* self = static_cast<Session*>(session);
    // This source ends here; reschedule must not destroy it again.
    g_source_unref(self->m_timer);
    self->m_timer = nullptr;
    self->reschedule();
    return G_SOURCE_REMOVE;
}

void TQWaylandWindowHider::Session::onClaim(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                            const gchar*, GVariant* parameters,
                                            GDBusMethodInvocation* invocation, gpointer session) {
    const gchar* pid = nullptr;
    // "&s" borrows the string from the parameters, so it is not freed here and is valid only as
    // long as they are.
    g_variant_get(parameters, "(&s)", &pid);
    // Text that is not a number becomes 0. The claim is settled, and its notification posted,
    // before the reply goes out.
    const bool hide = static_cast<Session*>(session)->claim(QByteArray(pid).toLongLong());
    // The reply consumes both the floating variant and the invocation, so neither is released
    // here. Its "(b)" has to match the one boolean that the introspection XML declares.
    TQGio::library()->g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", hide));
}
