// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The X client library, loaded at its first use: a process that never talks to an X server (a command,
// a login run without key conditions or hidden items) loads neither it nor the libraries it needs. Its
// functions keep their names: `xlib->XOpenDisplay(…)`.
class TQXlib {
    TQ_DECLARE_LOGGER

public:
#define TQ_XLIB_FUNCTIONS(X)                                                                                 \
    X(XChangeProperty)                                                                                       \
    X(XCloseDisplay)                                                                                         \
    X(XFlush)                                                                                                \
    X(XFree)                                                                                                 \
    X(XGetInputFocus)                                                                                        \
    X(XGetSelectionOwner)                                                                                    \
    X(XGetWMHints)                                                                                           \
    X(XGetWindowAttributes)                                                                                  \
    X(XGetWindowProperty)                                                                                    \
    X(XGrabServer)                                                                                           \
    X(XIconifyWindow)                                                                                        \
    X(XInternAtom)                                                                                           \
    X(XNextEvent)                                                                                            \
    X(XOpenDisplay)                                                                                          \
    X(XPending)                                                                                              \
    X(XQueryTree)                                                                                            \
    X(XSelectInput)                                                                                          \
    X(XSendEvent)                                                                                            \
    X(XSetErrorHandler)                                                                                      \
    X(XSetIOErrorExitHandler)                                                                                \
    X(XSetIOErrorHandler)                                                                                    \
    X(XSetWMHints)                                                                                           \
    X(XUngrabServer)                                                                                         \
    X(XEventsQueued)                                                                                         \
    X(XkbGetState)                                                                                           \
    X(XkbOpenDisplay)                                                                                        \
    X(XkbSelectEventDetails)
#define TQ_XLIB_DECLARE(name) decltype(&::name) name = nullptr;
    TQ_XLIB_FUNCTIONS(TQ_XLIB_DECLARE)
#undef TQ_XLIB_DECLARE

    // The library, or null when it cannot be loaded (then there is no X display to use, and a warning
    // says why, once).
    static const TQXlib* library();
    // Looks up every function in the opened library `handle`; false when one is missing.
    bool resolve(void* handle);
};
