// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

// The windows on the X server of $DISPLAY, as a window manager sees them, for tests of whole programs.
namespace TQWindowList {

// The titles (_NET_WM_NAME) of every window, mapped or not.
QStringList allTitles();
// The titles of the windows that are mapped and so on the screen.
QStringList visibleTitles();
// The client window titled `title` (the one the window manager manages, not its frame), or 0.
unsigned long windowTitled(const QString& title);
// The names of the atoms in the window's _NET_WM_STATE.
QStringList windowStates(unsigned long window);
// The window the window manager has made active (_NET_ACTIVE_WINDOW), or 0.
unsigned long activeWindow();
// The window's one-number property (a CARDINAL such as _NET_WM_USER_TIME), or -1 when it has none.
long windowCardinal(unsigned long window, const char* property);
// The desktop the window is on (_NET_WM_DESKTOP; 0xFFFFFFFF on all), or -1 when it says none.
long windowDesktop(unsigned long window);
// The desktop the window manager shows (_NET_CURRENT_DESKTOP), or -1.
long currentDesktop();
// Asks the window manager, as a pager or a title bar button does, to minimise the window.
bool minimise(unsigned long window);
// Asks the window manager, as a pager does, to show another desktop.
bool showDesktop(long desktop);

// A window as the window manager shows it, in the screen's pixels.
struct ManagedWindow {
    QString title;
    // The window's own area.
    QRect client;
    // The client grown by the decoration the window manager says it drew (_NET_FRAME_EXTENTS); empty
    // while it has not said.
    QRect frame;
    // The window manager's own window that holds the client and its decoration.
    QRect frameWindow;
};

// The mapped windows in the window manager's client list (_NET_CLIENT_LIST) whose process is `pid`, on
// the X server `display` (none: $DISPLAY).
QList<ManagedWindow> managedWindowsOf(qint64 pid, const QByteArray& display = {});
// True once the X server `display` takes connections.
bool accepts(const QByteArray& display);
// True once a window manager runs on `display` (_NET_SUPPORTING_WM_CHECK on the root window).
bool hasWindowManager(const QByteArray& display);

} // namespace TQWindowList
