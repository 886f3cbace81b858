// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct _XDisplay;

// Presses and releases keys on the X server of DISPLAY through XTEST, for tests that need a key held.
class TQFakeKeyboard {
public:
    TQFakeKeyboard();
    ~TQFakeKeyboard();
    TQFakeKeyboard(const TQFakeKeyboard&) = delete;
    TQFakeKeyboard& operator=(const TQFakeKeyboard&) = delete;

    // Whether the display is open and has the XTEST extension.
    bool isValid() const;
    // Presses (`down`) or releases the key of `keysym` and waits until the server has it; false when the
    // keyboard has no such key.
    bool setKey(unsigned long keysym, bool down);

private:
    _XDisplay* m_display = nullptr;
    bool m_hasXTest = false;
};
