#pragma once

#include "core/TQKeyboardState.h"
#include "core/TQLogger.h"

#include <QByteArray>
#include <QMutex>

struct _XDisplay;

// The modifier keys of the X server (also XWayland), read through XKB on a connection of its own.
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

    QByteArray m_displayName;
    mutable QMutex m_mutex;
    mutable _XDisplay* m_display = nullptr;
    mutable bool m_didOpen = false;
    // Set by Xlib when the connection broke; from then on no key is held.
    mutable bool m_lost = false;
};
