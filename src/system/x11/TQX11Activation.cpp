// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/x11/TQX11Activation.h"

#include <algorithm>

#include <QString>

#include "system/x11/TQXlib.h"

TQ_DEFINE_LOGGER(TQX11Activation)

namespace {

constexpr auto logLevel = &TQX11Activation::logLevel;
constexpr auto logClassName = &TQX11Activation::logClassName;

constexpr unsigned long AllDesktops = 0xFFFFFFFF;
// A request's source as window managers read it: 1 an application, 2 a pager acting for the user.
constexpr long FromApplication = 1;

std::optional<unsigned long> cardinal(const TQXlib& xlib, Display* display, Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    if (xlib.XGetWindowProperty(display, window, xlib.XInternAtom(display, name, False), 0, 1, False,
                                XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1)
            value = *reinterpret_cast<const unsigned long*>(data);
        xlib.XFree(data);
    }
    return value;
}

void sendToRoot(const TQXlib& xlib, Display* display, Window window, const char* message,
                std::initializer_list<long> arguments) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = xlib.XInternAtom(display, message, False);
    event.xclient.format = 32;
    int index = 0;
    for (const long argument : arguments)
        event.xclient.data.l[index++] = argument;
    xlib.XSendEvent(display, DefaultRootWindow(display), False,
                    SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Ends the launcher's busy feedback for the start: startup notification's "remove" message, sent to the
// root in pieces of twenty bytes, the first as _NET_STARTUP_INFO_BEGIN, the end marked by a zero byte.
void endStartupFeedback(const TQXlib& xlib, Display* display, Window window, const QByteArray& startupId) {
    QByteArray message = "remove: ID=";
    for (const char c : startupId) {
        if (c == ' ' || c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    message += '\0';
    const Atom begin = xlib.XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = xlib.XInternAtom(display, "_NET_STARTUP_INFO", False);
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = offset == 0 ? begin : more;
        event.xclient.format = 8;
        const QByteArray piece = message.mid(offset, 20);
        std::copy(piece.cbegin(), piece.cend(), event.xclient.data.b);
        xlib.XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &event);
    }
}

} // namespace

unsigned long TQX11Activation::timeOf(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const unsigned long time = startupId.mid(at + 5).toULong(&ok);
    return ok ? time : 0;
}

void TQX11Activation::bringForward(quintptr windowId, const QByteArray& startupId) {
    const TQXlib* xlib = TQXlib::library();
    if (!xlib || !windowId)
        return;
    Display* display = xlib->XOpenDisplay(nullptr);
    if (!display) {
        TQ_LOG_WARN(QStringLiteral("Cannot open the X display to bring the window forward."));
        return;
    }
    const auto window = Window(windowId);
    const Window root = DefaultRootWindow(display);
    // A window manager lets an application's window take the focus on the desktop shown, not on another
    // one: the window comes over to the user, as a launcher's second start would expect.
    const std::optional<unsigned long> shown = cardinal(*xlib, display, root, "_NET_CURRENT_DESKTOP");
    const std::optional<unsigned long> desktop = cardinal(*xlib, display, window, "_NET_WM_DESKTOP");
    if (shown && desktop && *desktop != AllDesktops && *desktop != *shown) {
        TQ_LOG_INFO(
            QStringLiteral("Moving the window from desktop %1 to desktop %2.").arg(*desktop).arg(*shown));
        sendToRoot(*xlib, display, window, "_NET_WM_DESKTOP", {long(*shown), FromApplication});
    }
    const unsigned long time = timeOf(startupId);
    if (time) {
        const Atom userTime = xlib->XInternAtom(display, "_NET_WM_USER_TIME", False);
        const long value = long(time);
        xlib->XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                              reinterpret_cast<const unsigned char*>(&value), 1);
    }
    sendToRoot(*xlib, display, window, "_NET_ACTIVE_WINDOW",
               {FromApplication, long(time ? time : CurrentTime), 0});
    if (!startupId.isEmpty())
        endStartupFeedback(*xlib, display, window, startupId);
    xlib->XFlush(display);
    xlib->XCloseDisplay(display);
}
