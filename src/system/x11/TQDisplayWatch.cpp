// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/x11/TQDisplayWatch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QList>
#include <QString>

#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "system/TQHiddenLaunchWatcher.h"
#include "system/process/TQProcessLineage.h"
#include "system/x11/TQXlib.h"

#include <X11/Xatom.h>

static_assert(TQDisplayWatch::NormalWindowState == NormalState);

namespace {

// The helpers below log as the watcher.
constexpr auto logLevel = &TQHiddenLaunchWatcher::logLevel;
constexpr auto logClassName = &TQHiddenLaunchWatcher::logClassName;

using Clock = TQDisplayWatch::Clock;

// Only called once a display is open, which needs the library.
const TQXlib& xlib() {
    return *TQXlib::library();
}

// A window's hints belong to its program, which may set them at any moment: reading them, changing one
// field and writing them back is done with the server held, so that the program's own write comes
// wholly before (and is kept) or wholly after (and is seen again).
class ServerHold {
public:
    explicit ServerHold(Display* display)
        : m_display(display) {
        xlib().XGrabServer(m_display);
    }
    ~ServerHold() {
        xlib().XUngrabServer(m_display);
        xlib().XFlush(m_display);
    }
    Q_DISABLE_COPY_MOVE(ServerHold)

private:
    Display* m_display;
};

// The display the watcher talks to; X errors on it (a window destroyed under our feet) are expected.
std::atomic<Display*> s_watchedDisplay{nullptr};
XErrorHandler s_previousErrorHandler = nullptr;

int ignoreErrorsOfWatchedDisplay(Display* display, XErrorEvent* event) {
    if (display == s_watchedDisplay.load() || !s_previousErrorHandler)
        return 0;
    return s_previousErrorHandler(display, event);
}

void logOnce(std::atomic<bool>& logged, const QString& text) {
    if (!logged.exchange(true))
        TQ_LOG_INFO(text);
}

std::atomic<bool> s_loggedNoDisplay{false};
std::atomic<bool> s_loggedNoWindowManager{false};

// Launches of a run end within milliseconds of each other; a look at every process of the machine for
// each of them was most of a hidden run's time.
constexpr auto SessionLookDelay = std::chrono::milliseconds(20);

} // namespace

TQDisplayWatch::~TQDisplayWatch() {
    for (const Watch& watch : m_watches) {
        if (watch.pidFd >= 0)
            close(watch.pidFd);
    }
    if (m_display) {
        xlib().XCloseDisplay(m_display);
        s_watchedDisplay.store(nullptr);
    }
}

bool TQDisplayWatch::open() {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) {
        logOnce(
            s_loggedNoDisplay,
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                ? QStringLiteral("Cannot open items hidden: there is no display; they open normally")
                : QStringLiteral("Cannot open items hidden on Wayland without XWayland; they open normally"));
        return false;
    }
    if (!TQXlib::library()) {
        logOnce(s_loggedNoDisplay,
                QStringLiteral("Cannot open items hidden without libX11; they open normally"));
        return false;
    }
    m_display = xlib().XOpenDisplay(name.constData());
    if (!m_display) {
        logOnce(s_loggedNoDisplay,
                QStringLiteral("Cannot open items hidden: the display %1 does not answer; they open normally")
                    .arg(QString::fromLocal8Bit(name)));
        return false;
    }
    static const bool handlerInstalled = [] {
        s_previousErrorHandler = xlib().XSetErrorHandler(ignoreErrorsOfWatchedDisplay);
        return true;
    }();
    Q_UNUSED(handlerInstalled);
    s_watchedDisplay.store(m_display);
    m_root = DefaultRootWindow(m_display);
    m_wmState = xlib().XInternAtom(m_display, "WM_STATE", False);
    m_pidAtom = xlib().XInternAtom(m_display, "_NET_WM_PID", False);
    m_startupIdAtom = xlib().XInternAtom(m_display, "_NET_STARTUP_ID", False);
    m_utf8String = xlib().XInternAtom(m_display, "UTF8_STRING", False);
    m_supportingCheck = xlib().XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    // New top-level windows are created as children of the root, before any window manager frames them.
    xlib().XSelectInput(m_display, m_root, SubstructureNotifyMask);
    return true;
}

// Only a hidden launch is worth reading every process for (in one look for the launches that end
// together); a look at a normal one asks for its process group, which costs nothing.
void TQDisplayWatch::noteProcessEnded(Watch& watch) {
    if (!watch.hide) {
        if (!TQProcessLineage::groupHasMembers(watch.pid))
            watch.deadline = Clock::now();
        return;
    }
    watch.sessionUnasked = true;
    watch.endedAt = Clock::now();
}

std::optional<Clock::time_point> TQDisplayWatch::nextSessionLook() const {
    std::optional<Clock::time_point> next;
    for (const Watch& watch : m_watches) {
        if (watch.sessionUnasked && (!next || watch.endedAt + SessionLookDelay < *next))
            next = watch.endedAt + SessionLookDelay;
    }
    return next;
}

// A launched process that has ended leaves nothing to wait for, unless its session lives on.
void TQDisplayWatch::lookAtEndedSessions() {
    const std::optional<Clock::time_point> next = nextSessionLook();
    if (!next || *next > Clock::now())
        return;
    std::vector<qint64> leaders;
    for (const Watch& watch : m_watches) {
        if (watch.sessionUnasked)
            leaders.push_back(watch.pid);
    }
    const std::vector<qint64> living = TQProcessLineage::sessionsWithMembers(leaders);
    const Clock::time_point now = Clock::now();
    for (Watch& watch : m_watches) {
        if (!watch.sessionUnasked)
            continue;
        watch.sessionUnasked = false;
        if (std::find(living.cbegin(), living.cend(), watch.pid) == living.cend())
            watch.deadline = now;
    }
}

// A window manager that minimises windows says so on the root: _NET_SUPPORTING_WM_CHECK names a window
// of its own that names itself in turn.
bool TQDisplayWatch::hasWindowManager() {
    const qint64 check = cardinalProperty(m_root, m_supportingCheck);
    if (check <= 0 || cardinalProperty(static_cast<Window>(check), m_supportingCheck) != check) {
        logOnce(s_loggedNoWindowManager,
                QStringLiteral("Cannot open items hidden: no window manager runs on display %1; they "
                               "open normally")
                    .arg(QString::fromLocal8Bit(DisplayString(m_display))));
        return false;
    }
    return true;
}

bool TQDisplayWatch::add(qint64 pid, const QByteArray& startupId, int observeMilliseconds) {
    const bool hide = observeMilliseconds == 0;
    // Only minimising needs a window manager; a window maps without one.
    if (hide && !hasWindowManager())
        return false;
    Watch watch;
    watch.pid = pid;
    watch.startupId = startupId;
    watch.hide = hide;
    watch.started = Clock::now();
    watch.deadline = watch.started + std::chrono::milliseconds(hide ? TQHiddenLaunchWatcher::WatchMilliseconds
                                                                    : observeMilliseconds);
    if (pid > 0) {
        watch.pidFd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
        // Ended already (and reaped): only what it left in its session can still show a window.
        if (watch.pidFd < 0 && errno == ESRCH)
            noteProcessEnded(watch);
    }
    const bool first = m_watches.empty() && m_windows.empty();
    m_watches.push_back(watch);
    m_watchIds.push_back(m_nextWatchId++);
    TQ_LOG_DEBUG(
        QStringLiteral("Watching the windows of process %1 (%2)").arg(pid).arg(QString::fromUtf8(startupId)));
    // The program may have made its windows before this watch (or the connection) existed.
    if (first)
        sweepExistingWindows();
    else
        considerEarlierWindows(m_watches.back());
    for (auto& [window, state] : m_windows) {
        if (!state.matched)
            evaluate(window, state);
    }
    return true;
}

void TQDisplayWatch::sweepExistingWindows() {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!xlib().XQueryTree(m_display, m_root, &root, &parent, &children, &count))
        return;
    // Unmanaged windows are children of the root; managed ones are children of their frames.
    QList<Window> candidates(children, children + count);
    xlib().XFree(children);
    for (const Window frame : QList<Window>(candidates)) {
        Window* inner = nullptr;
        unsigned int innerCount = 0;
        if (xlib().XQueryTree(m_display, frame, &root, &parent, &inner, &innerCount)) {
            candidates.append(QList<Window>(inner, inner + innerCount));
            xlib().XFree(inner);
        }
    }
    for (const Window window : std::as_const(candidates)) {
        if (watchForWindow(window)) {
            considerWindow(window);
            continue;
        }
        EarlierWindow earlier{window, cardinalProperty(window, m_pidAtom),
                              stringProperty(window, m_startupIdAtom)};
        if (earlier.pid > 0 || !earlier.startupId.isEmpty())
            m_earlier.push_back(std::move(earlier));
    }
}

void TQDisplayWatch::considerEarlierWindows(const Watch& watch) {
    std::erase_if(m_earlier, [this, &watch](const EarlierWindow& earlier) {
        const bool belongs =
            (!watch.startupId.isEmpty() && earlier.startupId == watch.startupId) ||
            (watch.pid > 0 && TQProcessLineage::launchOf(earlier.pid, {watch.pid}) == watch.pid);
        if (belongs)
            considerWindow(earlier.window);
        return belongs;
    });
}

// Events are selected before the window's state is read, so that no change falls between the two.
void TQDisplayWatch::considerWindow(Window window) {
    if (m_windows.contains(window))
        return;
    xlib().XSelectInput(m_display, window, PropertyChangeMask | StructureNotifyMask);
    XWindowAttributes attributes{};
    if (!xlib().XGetWindowAttributes(m_display, window, &attributes) || attributes.override_redirect) {
        xlib().XSelectInput(m_display, window, NoEventMask);
        return;
    }
    WindowState& state = m_windows[window];
    state.mapped = attributes.map_state != IsUnmapped;
    evaluate(window, state);
}

const TQDisplayWatch::Watch* TQDisplayWatch::watchForWindow(Window window) const {
    const QByteArray startupId = stringProperty(window, m_startupIdAtom);
    if (!startupId.isEmpty()) {
        for (const Watch& watch : m_watches) {
            if (watch.startupId == startupId)
                return &watch;
        }
    }
    std::vector<qint64> launched;
    for (const Watch& watch : m_watches)
        launched.push_back(watch.pid);
    const qint64 launch = TQProcessLineage::launchOf(cardinalProperty(window, m_pidAtom), launched);
    for (const Watch& watch : m_watches) {
        if (launch > 0 && watch.pid == launch)
            return &watch;
    }
    return nullptr;
}

TQDisplayWatch::Watch* TQDisplayWatch::watchWithId(size_t id) {
    const auto found = std::find(m_watchIds.begin(), m_watchIds.end(), id);
    return found == m_watchIds.end() ? nullptr : &m_watches[size_t(found - m_watchIds.begin())];
}

void TQDisplayWatch::evaluate(Window window, WindowState& state) {
    const Watch* watch = watchForWindow(window);
    if (!watch)
        return;
    state.matched = true;
    state.watch = m_watchIds[size_t(watch - m_watches.data())];
    if (!watch->hide)
        return observe(window, state);
    if (Watch* found = watchWithId(state.watch); found && !found->windowSeen) {
        found->windowSeen = true;
        announceWindow(*found, false);
    }
    TQ_LOG_DEBUG(QStringLiteral("Window 0x%1 (%2) belongs to hidden launch %3")
                     .arg(window, 0, 16)
                     .arg(state.mapped ? QStringLiteral("mapped") : QStringLiteral("not mapped yet"))
                     .arg(watch->pid));
    // The window manager may have taken the window on already, mapped or not.
    const long current = windowState(window);
    if (current == IconicState)
        finish(window, state);
    else if (state.mapped || current == NormalState)
        iconify(window, state);
    else
        askIconicStart(window, state);
}

// A launch that shows normally: its first window counts once it maps, and the watch ends with it.
void TQDisplayWatch::observe(Window window, WindowState& state) {
    Watch* watch = watchWithId(state.watch);
    if (!watch || watch->windowSeen || !(state.mapped || windowState(window) == NormalState))
        return;
    watch->windowSeen = true;
    state.done = true;
    announceWindow(*watch, false);
    watch->deadline = Clock::now();
}

bool TQDisplayWatch::hides(const WindowState& state) {
    const Watch* watch = watchWithId(state.watch);
    return watch && watch->hide;
}

// Asks the window manager, through the window's own hints, to map the window iconic: it never shows.
// The program may set its hints again before it maps; then this runs again.
void TQDisplayWatch::askIconicStart(Window window, WindowState& state) {
    const ServerHold hold(m_display);
    XWMHints* hints = xlib().XGetWMHints(m_display, window);
    if (hints && (hints->flags & StateHint) && hints->initial_state == IconicState) {
        xlib().XFree(hints);
        return;
    }
    // These hints are the program's own (ours ask for iconic), to be given back once the window is down.
    state.hadStateHint = hints && (hints->flags & StateHint);
    state.originalState = state.hadStateHint ? hints->initial_state : NormalState;
    XWMHints fresh{};
    XWMHints* target = hints ? hints : &fresh;
    target->flags |= StateHint;
    target->initial_state = IconicState;
    xlib().XSetWMHints(m_display, window, target);
    if (hints)
        xlib().XFree(hints);
    state.hinted = true;
}

void TQDisplayWatch::iconify(Window window, WindowState& state) {
    if (state.iconifyAsked || state.done)
        return;
    if (windowState(window) == IconicState)
        return finish(window, state);
    state.iconifyAsked = true;
    xlib().XIconifyWindow(m_display, window, DefaultScreen(m_display));
}

// The window has been minimised once; from now on it is the user's. The start hint goes back to what
// the program set, so that it shows normally when the program maps it again.
void TQDisplayWatch::finish(Window window, WindowState& state) {
    state.done = true;
    TQ_LOG_DEBUG(QStringLiteral("Window 0x%1 is minimised").arg(window, 0, 16));
    if (state.hinted) {
        const ServerHold hold(m_display);
        if (XWMHints* hints = xlib().XGetWMHints(m_display, window)) {
            if (!state.hadStateHint)
                hints->flags &= ~StateHint;
            hints->initial_state = state.originalState;
            xlib().XSetWMHints(m_display, window, hints);
            xlib().XFree(hints);
        }
        state.hinted = false;
    }
    if (Watch* watch = watchWithId(state.watch)) {
        if (!watch->windowHidden) {
            watch->windowHidden = true;
            announceWindow(*watch, true);
        }
        const Clock::time_point grace =
            Clock::now() + std::chrono::milliseconds(TQHiddenLaunchWatcher::GraceMilliseconds);
        watch->deadline = std::min(watch->deadline, grace);
    }
}

// Every launch's outcome gets its own line, so that the journal tells why a window showed after all.
void TQDisplayWatch::announceWindow(const Watch& watch, bool hidden) {
    using namespace TQLaunchNotifications;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - watch.started).count();
    TQ_LOG_INFO((hidden ? QStringLiteral("A window of hidden launch %1 was minimised %2 ms after the launch")
                 : watch.hide ? QStringLiteral("A window of hidden launch %1 appeared %2 ms after the launch")
                              : QStringLiteral("The first window of launch %1 mapped %2 ms after the launch"))
                    .arg(watch.pid)
                    .arg(elapsed));
    tq::notificationCenter()->postOnMainThread(
        {ProcessWindowDidAppear,
         nullptr,
         {{ProcessIDKey, watch.pid}, {HiddenKey, hidden}, {TimeKey, monotonicNow()}}});
}

void TQDisplayWatch::announceEnd(const Watch& watch) {
    if (watch.windowSeen) {
        if (watch.hide && !watch.windowHidden)
            TQ_LOG_INFO(QStringLiteral("The window of hidden launch %1 could not be minimised; it shows")
                            .arg(watch.pid));
        return;
    }
    TQ_LOG_INFO((watch.hide ? QStringLiteral("Hidden launch %1 showed no window while it was watched")
                            : QStringLiteral("Launch %1 showed no window while it was watched"))
                    .arg(watch.pid));
    using namespace TQLaunchNotifications;
    tq::notificationCenter()->postOnMainThread(
        {ProcessShowedNoWindow, nullptr, {{ProcessIDKey, watch.pid}, {TimeKey, monotonicNow()}}});
}

void TQDisplayWatch::handle(const XEvent& event) {
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == m_root && !event.xcreatewindow.override_redirect)
            considerWindow(event.xcreatewindow.window);
        return;
    case DestroyNotify:
        m_windows.erase(event.xdestroywindow.window);
        return;
    default:
        break;
    }
    const Window window = event.xany.window;
    const auto found = m_windows.find(window);
    if (found == m_windows.end())
        return;
    WindowState& state = found->second;
    if (event.type == MapNotify && event.xmap.window == window) {
        state.mapped = true;
        if (state.matched && !state.done)
            hides(state) ? iconify(window, state) : observe(window, state);
    } else if (event.type == PropertyNotify) {
        const Atom atom = event.xproperty.atom;
        if (!state.matched && (atom == m_pidAtom || atom == m_startupIdAtom))
            evaluate(window, state);
        else if (state.matched && !hides(state))
            return;
        else if (state.matched && !state.done && atom == XA_WM_HINTS && !state.mapped)
            askIconicStart(window, state);
        else if (state.matched && !state.done && atom == m_wmState) {
            const long current = windowState(window);
            if (current == IconicState)
                finish(window, state);
            else if (current == NormalState)
                iconify(window, state);
        }
    }
}

void TQDisplayWatch::wait(int wakeFd) {
    xlib().XFlush(m_display);
    m_readablePidFds.clear();
    if (xlib().XPending(m_display) > 0)
        return;
    std::vector<pollfd> fds = {{ConnectionNumber(m_display), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (const Watch& watch : m_watches) {
        if (watch.pidFd >= 0)
            fds.push_back({watch.pidFd, POLLIN, 0});
    }
    Clock::time_point next = Clock::time_point::max();
    for (const Watch& watch : m_watches)
        next = std::min(next, watch.deadline);
    if (const std::optional<Clock::time_point> look = nextSessionLook())
        next = std::min(next, *look);
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
    const int timeout = static_cast<int>(std::clamp<long long>(remaining, 0, 60000));
    if (poll(fds.data(), fds.size(), timeout) <= 0)
        return;
    for (size_t i = 2; i < fds.size(); ++i) {
        if (fds[i].revents != 0)
            m_readablePidFds.push_back(i - 2);
    }
}

int TQDisplayWatch::process() {
    while (xlib().XPending(m_display) > 0) {
        XEvent event;
        xlib().XNextEvent(m_display, &event);
        handle(event);
    }
    size_t index = 0;
    for (Watch& watch : m_watches) {
        if (watch.pidFd < 0)
            continue;
        if (std::find(m_readablePidFds.begin(), m_readablePidFds.end(), index++) == m_readablePidFds.end())
            continue;
        close(watch.pidFd);
        watch.pidFd = -1;
        noteProcessEnded(watch);
    }
    m_readablePidFds.clear();
    lookAtEndedSessions();

    const Clock::time_point now = Clock::now();
    int ended = 0;
    for (size_t i = m_watches.size(); i-- > 0;) {
        if (m_watches[i].deadline > now)
            continue;
        TQ_LOG_DEBUG(QStringLiteral("Stopped watching the windows of process %1").arg(m_watches[i].pid));
        announceEnd(m_watches[i]);
        // Only hidden launches are waited for; a look at a normal one was done with when it began.
        if (m_watches[i].hide)
            ++ended;
        if (m_watches[i].pidFd >= 0)
            close(m_watches[i].pidFd);
        std::erase_if(m_windows, [id = m_watchIds[i]](const auto& entry) {
            return entry.second.matched && entry.second.watch == id;
        });
        m_watches.erase(m_watches.begin() + static_cast<qsizetype>(i));
        m_watchIds.erase(m_watchIds.begin() + static_cast<qsizetype>(i));
    }
    return ended;
}

// The value of `property` on `window` as bytes of `format` bits each; empty when it has none.
QByteArray TQDisplayWatch::property(Window window, Atom property, long longs, int format, Atom* type) const {
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (xlib().XGetWindowProperty(m_display, window, property, 0, longs, False, AnyPropertyType, type,
                                  &actualFormat, &count, &after, &data) == Success &&
        data && actualFormat == format)
        // Xlib hands 32-bit items as longs.
        value = QByteArray(reinterpret_cast<const char*>(data),
                           static_cast<qsizetype>(count * (format == 32 ? sizeof(long) : 1)));
    if (data)
        xlib().XFree(data);
    return value;
}

long TQDisplayWatch::windowState(Window window) const {
    Atom type = 0;
    const QByteArray value = property(window, m_wmState, 2, 32, &type);
    return type == m_wmState && !value.isEmpty() ? reinterpret_cast<const long*>(value.constData())[0] : -1;
}

QByteArray TQDisplayWatch::stringProperty(Window window, Atom atom) const {
    Atom type = 0;
    const QByteArray value = property(window, atom, 256, 8, &type);
    return type == m_utf8String || type == XA_STRING ? value : QByteArray();
}

qint64 TQDisplayWatch::cardinalProperty(Window window, Atom atom) const {
    Atom type = 0;
    const QByteArray value = property(window, atom, 1, 32, &type);
    return value.isEmpty()
               ? 0
               : static_cast<qint64>(reinterpret_cast<const unsigned long*>(value.constData())[0]);
}
