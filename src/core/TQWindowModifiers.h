// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// The modifier keys as Dawnly's own windows last saw them. In a Wayland session without another source this
// is all a client may know: the compositor tells a window the modifiers only while it has the keyboard
// focus, so the state of the last moment a window had it counts. The windows feed it on their thread; the
// login run reads it on its own.
class TQWindowModifiers {
public:
    enum Key : unsigned { Control = 1, Alt = 2, Shift = 4, Super = 8 };

    // The windows are about to show: a question may wait a little for the first focus.
    static void expectFocus();
    // A window of Dawnly's gained or lost the keyboard focus, with the keys held at that moment.
    static void setFocused(bool focused, unsigned keys);
    // The keys changed while a window had the focus.
    static void setKeys(unsigned keys);

    static bool hasFocus();
    static bool hadFocus();
    static unsigned keys();
    // When the windows are showing but none has had the focus yet, waits up to `limit` for it, once per
    // showing; true when a window has had it.
    static bool waitForFirstFocus(std::chrono::milliseconds limit);
    // Forgets everything (a test's fresh start).
    static void reset();
};
