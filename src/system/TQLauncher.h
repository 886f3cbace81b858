// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/TQLogger.h"
#include "core/TQWorkspace.h"

// Opens desktop entries, executables and documents for the session, with as little work per item as
// possible: most entries and every executable are spawned directly, without a shell or a helper.
class TQLauncher {
    TQ_DECLARE_LOGGER

public:
    // The workspace's flags, for the launcher's callers.
    using enum TQWorkspace::LaunchFlag;

    // Opens `path`: a `.desktop` entry, an executable file, or else a document with its default
    // application. `processId` receives the id of a process that was spawned directly, else 0. Children
    // are reaped when they end; nothing waits for them. Every program starts detached from Dawnly: in a
    // session of its own, reading /dev/null, its output going to the journal under the item's name (or
    // to /dev/null without one), and marked with the item's path (TQRunningApplications::ItemVariable).
    // With LaunchAndHide its windows are minimised as they appear (TQHiddenLaunchWatcher).
    // The item's `options` come on top: its arguments after the program's own (a document takes none),
    // its variables over the session's, and its working folder, which must exist, over the entry's Path.
    TQLaunchResult openItem(const QString& path, quint32 flags, qint64* processId = nullptr,
                            const TQLaunchOptions& options = {}) const;
    // Sets up what the first launch needs and takes a moment (the journal's library), so that a run about
    // to start can have it done on another thread.
    static void prepare();
    // Whether the desktop entry `bytes` is an application the launcher can start: one that GIO takes (its
    // first group the entry's, an application, and the programs of TryExec and Exec installed), read with
    // the key file parser GIO reads it with.
    static bool acceptsEntry(const QByteArray& bytes);
};
