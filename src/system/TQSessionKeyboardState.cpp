// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSessionKeyboardState.h"

#include <QCoreApplication>
#include <QThread>

#include "core/TQWindowModifiers.h"
#include "system/TQSessionBus.h"
#include "system/wayland/TQGnomeShellExtension.h"
#include "system/wayland/TQWaylandWindowHider.h"
#include "system/x11/TQXkbKeyboardState.h"

// Answers whether a modifier key is held by first choosing a source for the question and then
// reading that source in its own mask encoding. wantedSource() decides afresh at each call, so the
// source may change between two calls as the focus moves. Two helpers translate a modifier into
// the shell's bits or the window's bits, and the remaining cases go to the shared m_xkb reader.
TQ_DEFINE_LOGGER(TQSessionKeyboardState)

namespace {

// At a login start the main window shows before the run and takes the focus; a key question waits this long
// for it (never on the windows' own thread, which delivers the focus).
constexpr std::chrono::milliseconds FirstFocusLimit{1500};

// Clutter's modifier mask, as GNOME Shell reports it.
constexpr unsigned ClutterShift = 1u << 0;
constexpr unsigned ClutterControl = 1u << 2;
constexpr unsigned ClutterAlt = 1u << 3;
constexpr unsigned ClutterMod4 = 1u << 6;
constexpr unsigned ClutterSuper = 1u << 26;

// Super maps to two bits, and callers test the result with & against zero, so a mask with either
// bit alone counts as Super held.
unsigned clutterMask(TQKeyboardState::Modifier modifier) {
    switch (modifier) {
    case TQKeyboardState::Modifier::Control:
        return ClutterControl;
    case TQKeyboardState::Modifier::Alt:
        return ClutterAlt;
    case TQKeyboardState::Modifier::Shift:
        return ClutterShift;
    case TQKeyboardState::Modifier::Super:
        return ClutterMod4 | ClutterSuper;
    }
    return 0;
}

unsigned windowKey(TQKeyboardState::Modifier modifier) {
    switch (modifier) {
    case TQKeyboardState::Modifier::Control:
        return TQWindowModifiers::Control;
    case TQKeyboardState::Modifier::Alt:
        return TQWindowModifiers::Alt;
    case TQKeyboardState::Modifier::Shift:
        return TQWindowModifiers::Shift;
    case TQKeyboardState::Modifier::Super:
        return TQWindowModifiers::Super;
    }
    return 0;
}

// Without an application object this is false, so wantedSource() is then free to wait.
bool onWindowsThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

TQSessionKeyboardState::TQSessionKeyboardState()
    : m_xkb(std::make_shared<TQXkbKeyboardState>()) {}

TQSessionKeyboardState::~TQSessionKeyboardState() = default;

void TQSessionKeyboardState::install() {
    TQKeyboardState::setDefaultFactory([] { return std::make_shared<TQSessionKeyboardState>(); });
}

// A reply of 0 means that no key is held, while none means that there was no reply.
// isModifierPressed() treats both as not held; canRead() tells them apart.
std::optional<unsigned> TQSessionKeyboardState::shellModifiers() {
    const TQSessionBus::Reply reply =
        TQSessionBus::call(TQGnomeShellExtension::BusName, TQGnomeShellExtension::ObjectPath,
                           TQGnomeShellExtension::Interface, QStringLiteral("Modifiers"), {}, 2000);
    if (!reply.ok || reply.values.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("GNOME Shell did not say the modifier keys: %1").arg(reply.errorMessage));
        return std::nullopt;
    }
    return reply.values.first().toUInt();
}

// The first source that matches wins, so the order is the preference. The wait for the focus
// stands behind the cheaper questions because it can block the caller.
TQKeyboardState::Source TQSessionKeyboardState::wantedSource() const {
    if (!TQWaylandWindowHider::isWaylandSession())
        return m_xkb->source();
    if (TQGnomeShellExtension::isRunning())
        return Source::GnomeShell;
    if (TQWindowModifiers::hasFocus())
        return Source::Window;
    if (m_xkb->canRead())
        return Source::XWayland;
    if (!onWindowsThread())
        TQWindowModifiers::waitForFirstFocus(FirstFocusLimit);
    // The focus is asked about again because it may have arrived during the wait above.
    if (TQWindowModifiers::hasFocus() || TQWindowModifiers::hadFocus())
        return Source::Window;
    return m_xkb->source();
}

bool TQSessionKeyboardState::isModifierPressed(Modifier modifier) const {
    switch (wantedSource()) {
    case Source::GnomeShell:
        // A shell mask of 5 has the bits 1 and 4: Control gives 5 & 4 = 4, pressed, and Alt gives
        // 5 & 8 = 0, not pressed.
        return (shellModifiers().value_or(0) & clutterMask(modifier)) != 0;
    case Source::Window:
        return (TQWindowModifiers::keys() & windowKey(modifier)) != 0;
    case Source::X11:
    case Source::XWayland:
    case Source::Unavailable:
        break;
    }
    return m_xkb->isModifierPressed(modifier);
}

TQKeyboardState::Source TQSessionKeyboardState::source() const {
    return wantedSource();
}

bool TQSessionKeyboardState::canRead() const {
    switch (wantedSource()) {
    case Source::GnomeShell:
        // This is a bus call of its own, so a later isModifierPressed() asks the shell again and
        // may still get no answer.
        return shellModifiers().has_value();
    case Source::Window:
        return true;
    case Source::X11:
    case Source::XWayland:
        return m_xkb->canRead();
    case Source::Unavailable:
        break;
    }
    return false;
}
