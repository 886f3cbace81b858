// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "core/TQWorkspace.h"
#include "system/TQGio.h"
#include "system/process/TQLaunchSetup.h"

// Launches through GIO: a document with its default application, an entry that needs a terminal or D-Bus
// activation. The program gets the launcher's standard streams, a session of its own and the item's marks.
class TQGioLaunch {
public:
    // Opens `uris` (none for an application) with `info` through GIO, with the launcher's standard streams
    // and sessions; `pids` receives the processes GIO spawned (none when it activated the program over
    // D-Bus).
    static TQLaunchResult launchThroughGio(const TQGio* gio, GAppInfo* info, GList* uris,
                                           const TQLaunchSetup& setup, TQLaunched* launched);
    // Opens the document `path` with its default application.
    static TQLaunchResult openDocument(const TQGio* gio, const QByteArray& path, const TQLaunchSetup& setup,
                                       TQLaunched* launched);
};
