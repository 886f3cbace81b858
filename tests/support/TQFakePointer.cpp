// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQFakePointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Opens its own connection to the X server and sends motion and button events through it. Without
// a display or XTEST both calls silently do nothing, so callers check isValid() first.
TQFakePointer::TQFakePointer()
    : m_display(XOpenDisplay(nullptr)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    m_hasXTest = m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

TQFakePointer::~TQFakePointer() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool TQFakePointer::isValid() const {
    return m_hasXTest;
}

void TQFakePointer::moveTo(int x, int y) {
    if (!m_hasXTest)
        return;
    // Screen -1 means the one the pointer is on, with x and y absolute there.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XSync(m_display, False);
}

void TQFakePointer::setButton(bool down) {
    if (!m_hasXTest)
        return;
    XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
    XSync(m_display, False);
}
