// SPDX-License-Identifier: GPL-3.0-or-later
/* A system tray for the wait tests: after the milliseconds given as its argument it takes the X selection
 * _NET_SYSTEM_TRAY_S<screen>, announces it with the MANAGER message to the root window, as a tray does,
 * prints the monotonic clock's milliseconds of that moment and keeps the selection until it is killed. */

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

static long long monotonicMilliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

int main(int argc, char** argv) {
    const long delay = argc > 1 ? atol(argv[1]) : 0;
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    const int screen = DefaultScreen(display);
    char name[64];
    snprintf(name, sizeof name, "_NET_SYSTEM_TRAY_S%d", screen);
    const Atom selection = XInternAtom(display, name, False);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 1, 1, 0, 0, 0);
    XFlush(display);
    usleep((useconds_t)(delay * 1000));
    XSetSelectionOwner(display, selection, window, CurrentTime);
    if (XGetSelectionOwner(display, selection) != window)
        return 3;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = RootWindow(display, screen);
    event.xclient.message_type = XInternAtom(display, "MANAGER", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = (long)selection;
    event.xclient.data.l[2] = (long)window;
    XSendEvent(display, RootWindow(display, screen), False, StructureNotifyMask, &event);
    XSync(display, False);
    printf("%lld\n", monotonicMilliseconds());
    fflush(stdout);
    for (;;)
        pause();
}
