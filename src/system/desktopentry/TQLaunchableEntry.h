// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <glib.h>

#include <QByteArray>

#include "core/TQWorkspace.h"
#include "system/process/TQLaunchSetup.h"

// An application entry as the launcher reads and starts it: with the key file parser GIO reads it with,
// refused by GIO's own checks, and started from its Exec line. Logs as the launcher.
class TQLaunchableEntry {
public:
    // Why GIO would refuse to start the application entry `keys` (of the file `path`), by GIO's own checks:
    // its first group the entry's, an application, the programs of TryExec and Exec installed; none when GIO
    // takes it. GIO does not say why it refuses one, so the reason is logged.
    static std::optional<TQLaunchResult> refusalOf(GKeyFile* keys, const QByteArray& path);
    // An entry Dawnly extended with an item's options when it handed the item back starts from its own Exec
    // and Path: the item that came from it brings the options again. False for any other entry.
    static bool takeBaseEntry(GKeyFile* keys);
    // The entry's Exec followed by the item's arguments, and its Path the item's folder, for GIO to start.
    static void extendEntry(GKeyFile* keys, const TQLaunchSetup& setup);
    // Spawns the entry's Exec line, its field codes filled; `processId` receives the pid.
    static TQLaunchResult spawnEntry(GKeyFile* keys, const QByteArray& path, const TQLaunchSetup& setup,
                                     qint64* processId);
};
