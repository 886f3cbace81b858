// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct _XDisplay;

// Moves the pointer and presses its first button on the X server of DISPLAY through XTEST, so that a drag
// goes through the window system exactly as a user's does.
class TQFakePointer {
public:
    TQFakePointer();
    ~TQFakePointer();
    TQFakePointer(const TQFakePointer&) = delete;
    TQFakePointer& operator=(const TQFakePointer&) = delete;

    // Whether the display is open and has the XTEST extension.
    bool isValid() const;
    // Each call waits until the server has the event.
    void moveTo(int x, int y);
    void setButton(bool down);

private:
    _XDisplay* m_display = nullptr;
    bool m_hasXTest = false;
};
