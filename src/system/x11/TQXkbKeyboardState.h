// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>

#include "core/TQKeyboardState.h"
#include "core/TQLogger.h"

struct _XDisplay;

// The modifier keys of the X server (also XWayland), read through XKB on a connection of its own. The
// connection asks for the keyboard's state once and then hears of each change of the modifiers from the
// server, so a question reads what the server already sent instead of asking it.
// Without a display, or once it is gone, every key reads as not held, and that is logged once. XWayland
// hears of the keys only while one of its windows has the focus, so in a Wayland session it can read them
// only then.
class TQXkbKeyboardState : public TQKeyboardState {
    TQ_DECLARE_LOGGER

public:
    // `displayName` empty: the display of DISPLAY. The connection is opened at the first question.
    explicit TQXkbKeyboardState(QByteArray displayName = {});
    ~TQXkbKeyboardState() override;

    // Makes the X keyboard the process's default keyboard state.
    static void install();

    bool isModifierPressed(Modifier modifier) const override;
    Source source() const override;
    bool canRead() const override;

private:
    _XDisplay* display() const;
    // Takes in the state changes the server has sent, without waiting for any.
    void takeInStateChanges() const;

    QByteArray m_displayName;
    mutable QMutex m_mutex;
    mutable _XDisplay* m_display = nullptr;
    mutable bool m_didOpen = false;
    // Set by Xlib when the connection broke; from then on no key is held.
    mutable bool m_lost = false;
    mutable int m_eventBase = 0;
    // The held and latched modifiers, as the server last told.
    mutable unsigned int m_modifiers = 0;
};
