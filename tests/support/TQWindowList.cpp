// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQWindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Reads window titles, states, geometry and desktops from an X server for tests, and sends
// requests to its window manager. Each query opens its own connection and closes it again, so
// nothing is kept between calls, and a server that cannot be reached shows up as an empty list,
// false, 0 or -1. Titles come from walks down the whole window tree, while managed windows come
// from the window manager's client list. Requests are messages to the root window; their result
// says only that they were sent, so a test must wait for the effect.
QString titleOf(Display* display, Window window) {
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes. Without the property the
    // title stays null; a property of zero bytes gives an empty title that is not null.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
        XFree(data);
    }
    return title;
}

void collectTitles(Display* display, Window window, bool visibleOnly, QStringList& titles) {
    XWindowAttributes attributes{};
    // IsViewable needs the window and all its ancestors to be mapped, so a mapped client inside an
    // unmapped frame does not count as visible.
    const bool visible =
        XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    // Only a null title, from a window without the property, is dropped here; an empty one is
    // listed. The walk goes on below a window that is left out.
    if (const QString title = titleOf(display, window); !title.isNull() && (visible || !visibleOnly))
        titles.append(title);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount; ++i)
            collectTitles(display, children[i], visibleOnly, titles);
        if (children)
            XFree(children);
    }
}

QStringList titles(bool visibleOnly) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    QStringList result;
    collectTitles(display, DefaultRootWindow(display), visibleOnly, result);
    XCloseDisplay(display);
    return result;
}

// A property of 32-bit items (CARDINAL or WINDOW); empty when the window has none.
QList<unsigned long> cardinals(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data) {
        // Xlib hands over 32-bit items as an array of long, 8 bytes apiece on 64-bit Linux, so
        // they must be read as unsigned long. A property of another type than `type` comes back
        // with no items.
        if (format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values = QList<unsigned long>(items, items + count);
        }
        XFree(data);
    }
    return values;
}

// The window under the root window that holds `window`: the window manager's frame.
Window topLevelOf(Display* display, Window window) {
    Window current = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, current, &root, &parent, &children, &count))
            return current;
        if (children)
            XFree(children);
        // For a client C in a frame F under the root, the first pass climbs from C to F and the
        // second finds the root as parent and returns F. The root itself has parent 0.
        if (parent == root || parent == 0)
            return current;
        current = parent;
    }
}

QRect rootGeometry(Display* display, Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XGetGeometry gives a position relative to the parent, which for a framed client is the
    // frame. Translating the window's own origin gives its place on the root instead.
    XTranslateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &child);
    return {rootX, rootY, int(width), int(height)};
}

} // namespace

namespace TQWindowList {

QList<ManagedWindow> managedWindowsOf(qint64 pid, const QByteArray& display) {
    Display* connection = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
    if (!connection)
        return {};
    QList<ManagedWindow> windows;
    const Window root = DefaultRootWindow(connection);
    for (const unsigned long client : cardinals(connection, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        const QList<unsigned long> owner = cardinals(connection, client, "_NET_WM_PID", XA_CARDINAL);
        XWindowAttributes attributes{};
        // A window without _NET_WM_PID counts as process 0 here, so it matches no ordinary pid.
        if (owner.value(0) != static_cast<unsigned long>(pid) ||
            !XGetWindowAttributes(connection, client, &attributes) || attributes.map_state != IsViewable)
            continue;
        ManagedWindow window;
        window.title = titleOf(connection, client);
        window.client = rootGeometry(connection, client);
        const QList<unsigned long> extents = cardinals(connection, client, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        // The extents come as left, right, top, bottom. With 4, 4, 24, 4 a client of 200x100 at
        // (100, 100) gets a frame of 208x128 at (96, 76).
        if (extents.size() == 4) {
            window.frame = window.client.adjusted(-int(extents.at(0)), -int(extents.at(2)),
                                                  int(extents.at(1)), int(extents.at(3)));
        }
        // When the client sits directly under the root, this is the client's own rectangle.
        window.frameWindow = rootGeometry(connection, topLevelOf(connection, client));
        windows.append(window);
    }
    XCloseDisplay(connection);
    return windows;
}

// Makes one attempt and does not wait, so a caller that has just started a server has to ask
// repeatedly.
bool accepts(const QByteArray& display) {
    Display* connection = XOpenDisplay(display.constData());
    if (connection)
        XCloseDisplay(connection);
    return connection != nullptr;
}

bool hasWindowManager(const QByteArray& display) {
    Display* connection = XOpenDisplay(display.constData());
    if (!connection)
        return false;
    // The property's presence is the whole test; the window it names is not looked up.
    const bool running =
        !cardinals(connection, DefaultRootWindow(connection), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
             .isEmpty();
    XCloseDisplay(connection);
    return running;
}

QStringList allTitles() {
    return titles(false);
}

QStringList visibleTitles() {
    return titles(true);
}

} // namespace TQWindowList

namespace {

// One connection for one question, closed whatever the answer.
struct Connection {
    // The display stays null when the server cannot be reached. The other members use it
    // unchecked, so callers test it first.
    Connection()
        : display(XOpenDisplay(nullptr)) {}
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }
    QList<unsigned long> cardinals(Window window, const char* property) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QList<unsigned long> values;
        // Takes a property of whatever type, unlike the function of the same name above, so that
        // atoms, windows and numbers can be read alike; up to 1024 items are returned.
        if (XGetWindowProperty(display, window, atom(property), 0, 1024, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (format == 32) {
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                values = QList<unsigned long>(longs, longs + count);
            }
            XFree(data);
        }
        return values;
    }
    // The window manager hears the message because it selects substructure redirection on the root
    // window; `window` only says which window the message is about. True means that the event was
    // handed to Xlib, not that it was obeyed.
    bool sendToRoot(Window window, const char* message, const QList<long>& arguments) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom(message);
        event.xclient.format = 32;
        // A client message has room for five longs; those not given stay zero from the event's
        // initialisation.
        for (qsizetype i = 0; i < arguments.size() && i < 5; ++i)
            event.xclient.data.l[i] = arguments.at(i);
        const bool sent = XSendEvent(display, DefaultRootWindow(display), False,
                                     SubstructureRedirectMask | SubstructureNotifyMask, &event) != 0;
        XFlush(display);
        return sent;
    }

    Display* display;
};

// Searches depth first and stops at the first match, so an ancestor wins over a descendant with
// the same title. An empty `title` equals the null title of an unnamed window and matches the
// first of those.
Window findTitled(Display* display, Window window, const QString& title) {
    if (titleOf(display, window) == title)
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount && !found; ++i)
            found = findTitled(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

namespace TQWindowList {

unsigned long windowTitled(const QString& title) {
    const Connection connection;
    return connection.display ? findTitled(connection.display, DefaultRootWindow(connection.display), title)
                              : 0;
}

QStringList windowStates(unsigned long window) {
    const Connection connection;
    QStringList names;
    if (!connection.display)
        return names;
    for (const unsigned long state : connection.cardinals(window, "_NET_WM_STATE")) {
        // Xlib allocates the name, so it is copied into the list before being freed.
        if (char* name = XGetAtomName(connection.display, state)) {
            names.append(QString::fromLatin1(name));
            XFree(name);
        }
    }
    return names;
}

unsigned long activeWindow() {
    const Connection connection;
    if (!connection.display)
        return 0;
    const QList<unsigned long> active =
        connection.cardinals(DefaultRootWindow(connection.display), "_NET_ACTIVE_WINDOW");
    // An absent property gives an empty list, for which value(0) is 0, the same as the None a
    // window manager sets when no window is active.
    return active.value(0);
}

long windowCardinal(unsigned long window, const char* property) {
    const Connection connection;
    if (!connection.display)
        return -1;
    const QList<unsigned long> values = connection.cardinals(window, property);
    // Only the first item counts, even when the property holds several.
    return values.isEmpty() ? -1 : long(values.constFirst());
}

long windowDesktop(unsigned long window) {
    return windowCardinal(window, "_NET_WM_DESKTOP");
}

long currentDesktop() {
    const Connection connection;
    if (!connection.display)
        return -1;
    const QList<unsigned long> desktop =
        connection.cardinals(DefaultRootWindow(connection.display), "_NET_CURRENT_DESKTOP");
    return desktop.isEmpty() ? -1 : long(desktop.constFirst());
}

// WM_CHANGE_STATE with IconicState is the standard request of a client to be iconified; the window
// manager decides whether to follow it.
bool minimise(unsigned long window) {
    const Connection connection;
    return connection.display && connection.sendToRoot(window, "WM_CHANGE_STATE", {IconicState});
}

// Desktops count from 0, so 1 asks for the second one. The message concerns the whole screen and
// therefore names the root window.
bool showDesktop(long desktop) {
    const Connection connection;
    // Source 2: a pager, which the window manager obeys at once.
    return connection.display && connection.sendToRoot(DefaultRootWindow(connection.display),
                                                       "_NET_CURRENT_DESKTOP", {desktop, CurrentTime});
}

} // namespace TQWindowList
