// SPDX-License-Identifier: GPL-3.0-or-later
/* A program for the window tests: it maps one top-level window, marked with its pid (_NET_WM_PID) and,
 * when it was given one, its startup notification id (_NET_STARTUP_ID), as toolkits do. It writes the
 * window's id into DAWNLY_RECORD_DIR/<pid>.window (written whole, then renamed) and keeps the window
 * until it is killed. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

static int writeWindowId(Window window) {
    const char* folder = getenv("DAWNLY_RECORD_DIR");
    if (!folder)
        return 0;
    char path[4096];
    char temporary[4096];
    snprintf(path, sizeof path, "%s/%ld.window", folder, (long)getpid());
    snprintf(temporary, sizeof temporary, "%s.tmp", path);
    FILE* file = fopen(temporary, "we");
    if (!file)
        return 0;
    fprintf(file, "%lu\n", (unsigned long)window);
    return fclose(file) == 0 && rename(temporary, path) == 0;
}

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 200, 120, 1,
                                              BlackPixel(display, 0), WhitePixel(display, 0));
    const unsigned long pid = (unsigned long)getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, (const unsigned char*)&pid, 1);
    const char* startupId = getenv("DESKTOP_STARTUP_ID");
    if (startupId && *startupId)
        XChangeProperty(display, window, XInternAtom(display, "_NET_STARTUP_ID", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        (const unsigned char*)startupId, (int)strlen(startupId));
    XStoreName(display, window, "Dawnly test window");
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XSetWMHints(display, window, hints);
    XFree(hints);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XSync(display, False);
    if (!writeWindowId(window))
        return 3;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
