// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQFakeKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Opens its own connection to the X server and sends key events through it once XTEST has been
// found. Without a display or the extension, setKey does nothing and returns false.
TQFakeKeyboard::TQFakeKeyboard()
    : m_display(XOpenDisplay(nullptr)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    m_hasXTest = m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

TQFakeKeyboard::~TQFakeKeyboard() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool TQFakeKeyboard::isValid() const {
    return m_hasXTest;
}

bool TQFakeKeyboard::setKey(unsigned long keysym, bool down) {
    if (!m_hasXTest)
        return false;
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    // Xlib buffers requests, so without this round trip the event could still be unsent when the
    // caller goes on.
    XSync(m_display, False);
    return true;
}
