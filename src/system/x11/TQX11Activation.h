// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "core/TQLogger.h"

// Brings a top-level window on the X server of $DISPLAY to the user: onto the desktop shown, and active with
// the time of the start that asked for it, which the window manager's focus stealing prevention honours;
// the launcher's busy feedback for that start ends.
class TQX11Activation {
    TQ_DECLARE_LOGGER

public:
    TQX11Activation() = delete;

    // `startupId` is the startup notification id of the start (empty when there is none); its time, where
    // it carries one, becomes the window's last user time.
    static void bringForward(quintptr window, const QByteArray& startupId);
    // The time in a startup notification id ("…_TIME123"), or 0.
    static unsigned long timeOf(const QByteArray& startupId);
};
