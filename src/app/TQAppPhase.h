// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the windowed application stands, from its creation to its end; only one at a time.
enum class TQAppPhase {
    Created,
    // Another Dawnly process holds the writer lock; nothing is built yet.
    WaitingForLock,
    // The handlers and windows are being built.
    Launching,
    Running,
    // Asked to end before the launch built anything: nothing needs saving.
    QuitBeforeLaunch,
    // Asked to end after the launch: the store was saved (or the session insisted).
    Quitting,
    // A fatal error was told to the user; every further request to end is ignored.
    Failed,
    // Everything is taken apart.
    Invalidated,
};
