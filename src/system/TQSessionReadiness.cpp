// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSessionReadiness.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include <glib-unix.h>
#include <poll.h>

#include <QElapsedTimer>

#include "system/TQGio.h"
#include "system/TQSessionBus.h"
#include "system/TQSystemSessionState.h"
#include "system/x11/TQXlib.h"

// Turns "is the tray or the network there yet" into a set of watches that a loop on the calling
// thread questions. Watches creates those that fit the need and owns them together with a private
// GLib main context. Each watch carries a `changed` flag: handlers only set it, and readyWatch()
// clears it and asks the service. waitFor() alternates between readyWatch(), the cancel and limit
// checks, and dispatchFor(), while stateNow() asks a single time. Creation, dispatch and
// destruction of the watches belong on one thread, because the context is pushed as that thread's
// default.
TQ_DEFINE_LOGGER(TQSessionReadiness)

namespace {

constexpr auto logLevel = &TQSessionReadiness::logLevel;
constexpr auto logClassName = &TQSessionReadiness::logClassName;

using Bus = TQSessionBus::Bus;
using Outcome = TQSessionReadiness::Outcome;
using Result = TQSessionReadiness::Result;

// The longest slice that waitFor() and sleep() spend before they ask about cancellation again.
constexpr int CancelCheckMilliseconds = 100;

// A lost X connection returns to the caller instead of ending the process, as Xlib would by default.
int returnFromIOError(Display*) {
    return 0;
}

// Xlib calls this after returnFromIOError() has returned, in place of its default exit handler,
// which would end the process. `lost` points to the m_lost of the watch that owns the display.
void markConnectionLost(Display*, void* lost) {
    *static_cast<bool*>(lost) = true;
}

// One thing a wait looks at: whether it is there now, and how to hear that it may have come.
class Watch {
public:
    // Watches deletes its watches through this base type, so the destructor has to be virtual.
    virtual ~Watch() = default;
    virtual bool isReady() = 0;
    virtual QString source() const = 0;

    // Set by the signal and event handlers; the wait asks again only then.
    bool changed = true;
};

// A name's owner or a service's property, heard of through a bus signal. The subscription dispatches in
// the thread's default context, which the wait iterates.
class BusWatch : public Watch {
public:
    BusWatch(Bus bus, QString service)
        : m_bus(bus)
        , m_service(std::move(service)) {}
    // The handlers hold `this`, so the subscriptions must end before the object does. When
    // connect() failed there are no subscriptions and no connection, so the library pointer, which
    // may be null then, is not used.
    ~BusWatch() override {
        const TQGio* gio = TQGio::library();
        for (guint id : m_subscriptions)
            gio->g_dbus_connection_signal_unsubscribe(m_connection, id);
        if (m_connection)
            gio->g_object_unref(m_connection);
    }
    Q_DISABLE_COPY_MOVE(BusWatch)

    bool connect() {
        const TQGio* gio = TQGio::library();
        if (!gio)
            return false;
        g_autoptr(GError) error = nullptr;
        m_connection = gio->g_bus_get_sync(m_bus == Bus::System ? G_BUS_TYPE_SYSTEM : G_BUS_TYPE_SESSION,
                                           nullptr, &error);
        // GLib sets exit-on-close on the connections that g_bus_get_sync() returns; left on,
        // losing the bus would end the whole process.
        if (m_connection)
            gio->g_dbus_connection_set_exit_on_close(m_connection, FALSE);
        return m_connection;
    }

    // Any signal of `interface` from the service (null: from the bus itself) with the first argument
    // `arg0`, when given, counts as a change.
    void subscribe(const char* sender, const char* interface, const char* member, const char* path,
                   const char* arg0) {
        // A null interface, member or arg0 matches anything, so each null widens what counts as a
        // change.
        m_subscriptions.append(TQGio::library()->g_dbus_connection_signal_subscribe(
            m_connection, sender, interface, member, path, arg0, G_DBUS_SIGNAL_FLAGS_NONE, &BusWatch::heard,
            this, nullptr));
    }

    QString source() const override { return m_service; }

protected:
    Bus m_bus;
    QString m_service;

private:
    static void heard(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant*,
                      gpointer self) {
        // Just notes the change. The service is asked later from readyWatch(), so no bus call is
        // made inside a handler.
        static_cast<BusWatch*>(self)->changed = true;
    }

    GDBusConnection* m_connection = nullptr;
    QList<guint> m_subscriptions;
};

class NameOwnerWatch : public BusWatch {
public:
    NameOwnerWatch(Bus bus, const QString& service)
        : BusWatch(bus, service) {}

    // The subscription is in place before the first isReady(), so a service that appears between
    // the two is still noticed.
    bool start() {
        if (!connect())
            return false;
        // The first argument of NameOwnerChanged is the name concerned, so changes of other names
        // do not wake the wait. The signal also comes when an owner vanishes, which is why
        // isReady() asks again instead of taking it as a yes.
        subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus",
                  m_service.toUtf8().constData());
        return true;
    }
    bool isReady() override { return TQSessionBus::hasOwner(m_bus, m_service); }
};

// NetworkManager's State, else systemd-networkd's OperationalState, read again at each change signal.
class NetworkWatch : public BusWatch {
public:
    NetworkWatch()
        : BusWatch(Bus::System, QString()) {}

    // False when neither service is on the system bus.
    bool start() {
        if (!connect())
            return false;
        // The choice of service is made once and kept in m_service, which isReady() uses to decide
        // whom to ask. This read comes before the subscription, but `changed` is still true
        // afterwards, so the state is read again and a change in between is not missed.
        if (TQSystemSessionState::networkManagerState()) {
            m_service = TQSystemSessionState::NetworkManagerService;
            // With no interface or member given, each signal from this object counts. An unrelated
            // one costs just one more state query.
            subscribe("org.freedesktop.NetworkManager", nullptr, nullptr, "/org/freedesktop/NetworkManager",
                      nullptr);
            return true;
        }
        if (TQSystemSessionState::networkdState()) {
            m_service = TQSystemSessionState::NetworkdService;
            subscribe("org.freedesktop.network1", "org.freedesktop.DBus.Properties", "PropertiesChanged",
                      "/org/freedesktop/network1", nullptr);
            return true;
        }
        return false;
    }
    bool isReady() override {
        // Only an exact match counts: a networkd state such as "degraded" is not ready, although a
        // link may be up.
        if (m_service == TQSystemSessionState::NetworkManagerService)
            return TQSystemSessionState::networkManagerState() == TQSystemSessionState::ConnectedGlobal;
        return TQSystemSessionState::networkdState() == QLatin1String("routable");
    }
};

// The XEmbed tray's selection: its manager announces itself with a MANAGER message to the root window,
// which a client watching the root's structure events receives.
class XTrayWatch : public Watch {
public:
    ~XTrayWatch() override {
        if (m_source)
            g_source_remove(m_source);
        if (m_display)
            TQXlib::library()->XCloseDisplay(m_display);
    }
    Q_DISABLE_COPY_MOVE(XTrayWatch)
    XTrayWatch() = default;

    bool start() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        const TQXlib* xlib = TQXlib::library();
        if (!xlib)
            return false;
        m_display = xlib->XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        static std::once_flag handlerSet;
        // Xlib has one I/O error handler for the whole process, so it is set once, whereas the
        // exit handler below belongs to this display. That one receives the address of m_lost, so
        // the watch must not move in memory.
        std::call_once(handlerSet, [xlib] { xlib->XSetIOErrorHandler(&returnFromIOError); });
        xlib->XSetIOErrorExitHandler(m_display, &markConnectionLost, &m_lost);
        // On default screen 0 the name becomes _NET_SYSTEM_TRAY_S0.
        m_name = QStringLiteral("_NET_SYSTEM_TRAY_S%1").arg(DefaultScreen(m_display));
        // False lets the server create the atom when nobody has used the name yet, so there is a
        // valid selection to ask about before a tray has started.
        m_selection = xlib->XInternAtom(m_display, m_name.toLatin1().constData(), False);
        xlib->XSelectInput(m_display, DefaultRootWindow(m_display), StructureNotifyMask);
        // Xlib buffers requests; without the flush the event selection could stay in the client.
        xlib->XFlush(m_display);
        m_source = g_unix_fd_add(ConnectionNumber(m_display), GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                 &XTrayWatch::readable, this);
        return true;
    }
    bool isReady() override { return TQXlib::library()->XGetSelectionOwner(m_display, m_selection) != 0; }
    QString source() const override { return m_name; }

private:
    // Xlib blocks for good in a request on a connection the server closed, so a closed one is not asked.
    bool isLost() {
        if (m_lost)
            return true;
        // A timeout of 0 makes poll() return at once. POLLHUP and POLLERR are reported even though
        // only POLLIN is requested, and once m_lost is set it stays set.
        pollfd socket{ConnectionNumber(m_display), POLLIN, 0};
        if (::poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR)) != 0)
            m_lost = true;
        return m_lost;
    }

    static gboolean readable(int, GIOCondition condition, gpointer data) {
        auto* self = static_cast<XTrayWatch*>(data);
        const TQXlib* xlib = TQXlib::library();
        if ((condition & (G_IO_HUP | G_IO_ERR)) != 0)
            self->m_lost = true;
        // The contents of the events are not used. They are read off because a descriptor with
        // unread data would trigger this handler again and again.
        while (!self->isLost() && xlib->XPending(self->m_display) > 0) {
            XEvent event;
            xlib->XNextEvent(self->m_display, &event);
        }
        self->changed = true;
        if (!self->m_lost)
            return G_SOURCE_CONTINUE;
        // Returning G_SOURCE_REMOVE makes GLib destroy the source, so the id is cleared first;
        // otherwise the destructor would remove an id that is no longer valid.
        self->m_source = 0;
        return G_SOURCE_REMOVE;
    }

    Display* m_display = nullptr;
    bool m_lost = false;
    Atom m_selection = 0;
    QString m_name;
    guint m_source = 0;
};

// The watches of one need, on a main context of the calling thread's own.
class Watches {
public:
    explicit Watches(TQSessionReadiness::Need need)
        : m_context(g_main_context_new()) {
        // Must come before any watch starts, since GDBus delivers signals to the context that is
        // the thread's default at the time of subscribing.
        g_main_context_push_thread_default(m_context);
        // A tray can be announced in two ways, so both watches may exist and either one suffices.
        // A watch that fails to start is dropped, and if none is left isEmpty() makes the callers
        // report NoService.
        if (need == TQSessionReadiness::Need::Tray) {
            auto bus = std::make_unique<NameOwnerWatch>(Bus::Session, TQSessionReadiness::TrayWatcherService);
            if (bus->start())
                m_watches.push_back(std::move(bus));
            auto x = std::make_unique<XTrayWatch>();
            if (x->start())
                m_watches.push_back(std::move(x));
        } else {
            auto network = std::make_unique<NetworkWatch>();
            if (network->start())
                m_watches.push_back(std::move(network));
        }
    }
    ~Watches() {
        // The order matters: the watches unsubscribe while their context is still the thread's
        // default, then the context is popped and released. The pop has to run on the thread that
        // pushed it.
        m_watches.clear();
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
    }
    Q_DISABLE_COPY_MOVE(Watches)

    bool isEmpty() const { return m_watches.empty(); }

    // The watch that is ready, asking only those that heard of a change since the last time.
    Watch* readyWatch() {
        for (const std::unique_ptr<Watch>& watch : m_watches) {
            if (!watch->changed)
                continue;
            // Cleared before the question, not after it, so that a change noted while isReady()
            // runs is kept for the next round. The flags start as true, so the first round asks
            // the watches in order until one is ready.
            watch->changed = false;
            if (watch->isReady())
                return watch.get();
        }
        return nullptr;
    }

    QString sources() const {
        QStringList names;
        for (const std::unique_ptr<Watch>& watch : m_watches)
            names.append(watch->source());
        return names.join(u", ");
    }

    // Runs the handlers of what arrives, for at most `milliseconds`.
    void dispatchFor(int milliseconds) {
        bool timedOut = false;
        // The iteration below blocks until something happens, so this source is what bounds the
        // call. It is attached to the same context, since the iteration would not see it
        // elsewhere.
        GSource* timeout = g_timeout_source_new(static_cast<guint>(milliseconds));
        g_source_set_callback(
            timeout,
            [](gpointer flag) {
                *static_cast<bool*>(flag) = true;
                return gboolean(G_SOURCE_REMOVE);
            },
            &timedOut, nullptr);
        g_source_attach(timeout, m_context);
        bool anyChanged = false;
        while (!timedOut && !anyChanged) {
            g_main_context_iteration(m_context, TRUE);
            for (const std::unique_ptr<Watch>& watch : m_watches)
                anyChanged = anyChanged || watch->changed;
        }
        // When a change ended the loop, the source is still attached and points to the local
        // `timedOut`, so it must be destroyed before this function returns.
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }

private:
    GMainContext* m_context;
    std::vector<std::unique_ptr<Watch>> m_watches;
};

} // namespace

Outcome TQSessionReadiness::waitFor(Need need, int limitMilliseconds, const Cancelled& cancelled) {
    // Started before the watches are set up, so the time for connecting counts towards the limit.
    QElapsedTimer clock;
    clock.start();
    Watches watches(need);
    Outcome outcome;
    if (watches.isEmpty()) {
        TQ_LOG_INFO(
            QStringLiteral("Nothing in this session tells about the %1: no wait.").arg(needName(need)));
        return outcome;
    }
    outcome.source = watches.sources();
    for (;;) {
        // Readiness is checked before cancellation and limit, so a limit of 0 still asks once and
        // can end as Ready.
        if (Watch* ready = watches.readyWatch()) {
            outcome.result = Result::Ready;
            outcome.source = ready->source();
            break;
        }
        if (cancelled && cancelled()) {
            outcome.result = Result::Cancelled;
            break;
        }
        const qint64 left = limitMilliseconds - clock.elapsed();
        if (left <= 0) {
            outcome.result = Result::LimitPassed;
            break;
        }
        // With a limit of 250 ms and no signals the slices are about 100, 100 and 50 ms, and then
        // the limit check ends the loop. A noted change ends a slice early.
        watches.dispatchFor(static_cast<int>(std::min<qint64>(left, CancelCheckMilliseconds)));
    }
    outcome.milliseconds = clock.elapsed();
    TQ_LOG_INFO(QStringLiteral("Waiting for the %1 (%2): %3 after %4 ms.")
                    .arg(needName(need), outcome.source, resultName(outcome.result))
                    .arg(outcome.milliseconds));
    return outcome;
}

// New watches have `changed` set, so one readyWatch() call is a complete answer. LimitPassed here
// means "not there now", as after a wait of no length; `milliseconds` stays 0.
Outcome TQSessionReadiness::stateNow(Need need) {
    Watches watches(need);
    Outcome outcome;
    if (watches.isEmpty())
        return outcome;
    outcome.source = watches.sources();
    if (Watch* ready = watches.readyWatch()) {
        outcome.result = Result::Ready;
        outcome.source = ready->source();
    } else {
        outcome.result = Result::LimitPassed;
    }
    return outcome;
}

bool TQSessionReadiness::sleep(int milliseconds, const Cancelled& cancelled) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Asked before the time is checked, so a cancelled caller gets false even for a sleep of 0
        // ms.
        if (cancelled && cancelled())
            return false;
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min<qint64>(left, CancelCheckMilliseconds)));
    }
}

QString TQSessionReadiness::needName(Need need) {
    return need == Need::Tray ? QStringLiteral("tray") : QStringLiteral("network");
}

QString TQSessionReadiness::resultName(Result result) {
    switch (result) {
    case Result::Ready:
        return QStringLiteral("ready");
    case Result::LimitPassed:
        return QStringLiteral("limit-passed");
    case Result::Cancelled:
        return QStringLiteral("cancelled");
    case Result::NoService:
        break;
    }
    // Serves NoService and also any value outside the enumeration.
    return QStringLiteral("no-service");
}
