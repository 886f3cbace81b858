// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "system/TQSystemWideEntries.h"

class TQDesktopEntry;

// Applications that run in a sandbox (Flatpak, Snap) as the login sees them: the installed Flatpak an
// entry starts, its running instances, and the autostart entries left inside sandboxes, where no
// session reads them.
class TQSandboxedApplications {
public:
    struct Flatpak {
        QString id;
        QString name;
        QString icon;
        // Its exported desktop entry.
        QString desktopFile;
    };

    // The Flatpak application an entry starts: its X-Flatpak key, or an Exec line `flatpak run … ID`.
    static std::optional<QString> flatpakIdOfEntry(const TQDesktopEntry& entry);
    // The installed application `id`, from its exported desktop entry in the user's installation, then the
    // system's; none when it is not installed.
    static std::optional<Flatpak> installedFlatpak(const QString& id);
    // The first of the user's processes running inside the application's sandbox (its /.flatpak-info
    // names `id`); 0 when none does.
    static qint64 runningFlatpakProcess(const QString& id);
    // Whether the entry file at `path` starts a Flatpak application that is running now; none when it
    // starts no Flatpak.
    static std::optional<bool> isFlatpakOfEntryRunning(const QString& path);

    // The entries in ~/.var/app/*/config/autostart and ~/snap/*/current/.config/autostart, by path, in the
    // group Stranded: the reason "flatpak" or "snap", the detail the application's id or the snap's name.
    static QList<TQSystemWideEntries::Entry> strandedEntries();
};
