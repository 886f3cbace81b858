// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/x11/TQXkbKeyboardState.h"

#include <mutex>

#include "system/wayland/TQWaylandWindowHider.h"
#include "system/x11/TQXlib.h"

TQ_DEFINE_LOGGER(TQXkbKeyboardState)

namespace {

// Xlib ends the process when a connection breaks (the session ends while a login run reads the keys):
// its default error handler exits, and so does each connection's default exit handler. Our handler only
// returns, and our connection's exit handler marks it lost, so the call that noticed fails and we let go.
// Other connections keep their default exit handler and end the process as before.
int returnFromIOError(Display*) {
    return 0;
}

void markConnectionLost(Display*, void* lost) {
    *static_cast<bool*>(lost) = true;
}

} // namespace

TQXkbKeyboardState::TQXkbKeyboardState(QByteArray displayName)
    : m_displayName(std::move(displayName)) {}

TQXkbKeyboardState::~TQXkbKeyboardState() {
    if (m_display)
        TQXlib::library()->XCloseDisplay(m_display);
}

bool TQXkbKeyboardState::isModifierPressed(Modifier modifier) const {
    unsigned int mask = 0;
    switch (modifier) {
    case Modifier::Control:
        mask = ControlMask;
        break;
    case Modifier::Alt:
        mask = Mod1Mask;
        break;
    case Modifier::Shift:
        mask = ShiftMask;
        break;
    case Modifier::Super:
        mask = Mod4Mask;
        break;
    }

    const QMutexLocker lock(&m_mutex);
    Display* connection = display();
    if (!connection)
        return false;
    takeInStateChanges();
    if (m_lost) {
        TQ_LOG_WARN(QStringLiteral("Lost the X display: modifier keys read as not held"));
        TQXlib::library()->XCloseDisplay(m_display);
        m_display = nullptr;
        return false;
    }
    return (m_modifiers & mask) != 0;
}

void TQXkbKeyboardState::takeInStateChanges() const {
    const TQXlib* xlib = TQXlib::library();
    // Reads what has arrived on the connection, sends nothing and does not wait.
    for (int queued = xlib->XEventsQueued(m_display, QueuedAfterReading); queued > 0 && !m_lost; --queued) {
        XkbEvent event{};
        xlib->XNextEvent(m_display, &event.core);
        if (event.type == m_eventBase + XkbEventCode && event.any.xkb_type == XkbStateNotify)
            m_modifiers = event.state.base_mods | event.state.latched_mods;
    }
}

TQKeyboardState::Source TQXkbKeyboardState::source() const {
    const QMutexLocker lock(&m_mutex);
    if (!display())
        return Source::Unavailable;
    return TQWaylandWindowHider::isWaylandSession() ? Source::XWayland : Source::X11;
}

bool TQXkbKeyboardState::canRead() const {
    const QMutexLocker lock(&m_mutex);
    Display* connection = display();
    if (!connection || m_lost)
        return false;
    if (!TQWaylandWindowHider::isWaylandSession())
        return true;
    // XWayland gives the X input focus to one of its windows only while the compositor gives that window
    // the keyboard; otherwise the focus is none (or the root), and XKB sees no key change.
    Window focus = None;
    int revert = 0;
    TQXlib::library()->XGetInputFocus(connection, &focus, &revert);
    if (m_lost)
        return false;
    // The reply may have brought state changes along; they wait in the queue for the next question.
    takeInStateChanges();
    return focus != None && focus != PointerRoot && focus != DefaultRootWindow(connection);
}

_XDisplay* TQXkbKeyboardState::display() const {
    if (m_didOpen)
        return m_display;
    m_didOpen = true;
    // Without a display to name the library is not loaded: the opening would fail.
    const bool named = !m_displayName.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
    const TQXlib* xlib = named ? TQXlib::library() : nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    m_display = xlib ? xlib->XkbOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData(),
                                            &eventBase, &errorBase, &major, &minor, &reason)
                     : nullptr;
    if (m_display) {
        static std::once_flag handlerSet;
        std::call_once(handlerSet, [xlib] { xlib->XSetIOErrorHandler(&returnFromIOError); });
        xlib->XSetIOErrorExitHandler(m_display, &markConnectionLost, &m_lost);
        m_eventBase = eventBase;
        // Asked for before the state is read, so that no change falls between the two. Held keys, and a
        // key latched by sticky keys, which acts as held for the next key.
        constexpr unsigned long Modifiers = XkbModifierBaseMask | XkbModifierLatchMask;
        xlib->XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbStateNotify, Modifiers, Modifiers);
        XkbStateRec state{};
        if (xlib->XkbGetState(m_display, XkbUseCoreKbd, &state) == Success)
            m_modifiers = state.base_mods | state.latched_mods;
        else
            TQ_LOG_WARN(QStringLiteral("Reading the keyboard state failed"));
    }
    if (!m_display) {
        const QString name =
            m_displayName.isEmpty() ? qEnvironmentVariable("DISPLAY") : QString::fromLocal8Bit(m_displayName);
        TQ_LOG_WARN(
            QStringLiteral("No X display with the keyboard extension (\"%1\", reason %2): modifier keys "
                           "read as not held")
                .arg(name)
                .arg(reason));
    }
    return m_display;
}

void TQXkbKeyboardState::install() {
    TQKeyboardState::setDefaultFactory([] { return std::make_shared<TQXkbKeyboardState>(); });
}
