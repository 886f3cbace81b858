// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQKeyboardState.h"
#include "core/TQLogger.h"

class TQXkbKeyboardState;

// The modifier keys from the best source this session has. X11: XKB. GNOME Shell on Wayland: Dawnly's
// shell extension. Other Wayland compositors give a background client no modifiers: Dawnly's own window
// while it has the keyboard focus, XKB over XWayland while an XWayland window has it, else the state Dawnly's
// window saw when it last had it; before any of them the keys cannot be read.
class TQSessionKeyboardState : public TQKeyboardState {
    TQ_DECLARE_LOGGER

public:
    TQSessionKeyboardState();
    ~TQSessionKeyboardState() override;

    // Makes this the process's default keyboard state.
    static void install();

    bool isModifierPressed(Modifier modifier) const override;
    Source source() const override;
    bool canRead() const override;

private:
    // The shell extension's modifier mask, or none when it does not answer.
    static std::optional<unsigned> shellModifiers();
    Source wantedSource() const;

    std::shared_ptr<TQXkbKeyboardState> m_xkb;
};
