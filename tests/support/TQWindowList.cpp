// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQWindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

QString titleOf(Display* display, Window window) {
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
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
    const bool visible =
        XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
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

} // namespace

namespace TQWindowList {

QStringList allTitles() {
    return titles(false);
}

QStringList visibleTitles() {
    return titles(true);
}

} // namespace TQWindowList
