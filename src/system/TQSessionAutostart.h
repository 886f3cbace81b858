// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// The desktop session's own start of the autostart folders at login: the user's folder and those of
// $XDG_CONFIG_DIRS, a user entry taking the place of a system one of the same name, each entry with what
// the session does with it, judged by the same rules Dawnly reads the autostart list with.
class TQSessionAutostart {
public:
    enum class Decision {
        Starts,
        // The session skips it; `reason` says why.
        Skipped,
    };

    struct Entry {
        // The file name, which is what a user entry and a system entry share.
        QString fileName;
        QString path;
        QString name;
        Decision decision = Decision::Starts;
        // "hidden", "only-show-in", "not-show-in", "try-exec", "gnome-disabled", "invalid", "unreadable";
        // empty for an entry that starts.
        QString reason;
        // What the reason refers to: the TryExec program, the desktops, the invalid key.
        QString detail;
        // Dawnly's own entry, or an entry Dawnly starts in the session's place.
        bool isDawnly = false;
        bool takenOverByDawnly = false;
        // The system entry this user entry replaces, if any.
        QString overrides;
        // The key that makes the entry a part of the desktop itself, which the desktop starts and
        // restarts on its own (X-GNOME-AutoRestart, a start phase, X-systemd-skip, or OnlyShowIn naming
        // only the running desktop); empty for an ordinary entry.
        QString desktopPart;
        // What it runs, as TQLoginStarters names programs, when asked for; empty when unknown.
        QString program;
    };

    // The folders in the order their entries take precedence: $XDG_CONFIG_HOME/autostart first.
    static QList<QByteArray> folders();
    // The system-wide folder `path` lies in directly, as folders() names it; none for a path elsewhere,
    // the user's folder included.
    static std::optional<QByteArray> systemFolderOf(const QByteArray& path);
    // Every entry the session considers at login, by file name in byte order; `withPrograms` finds out
    // what each runs (a look on PATH and at links for each).
    static QList<Entry> entries(bool withPrograms = false);
    // The entry read from the file at `path`, named `fileName`.
    static Entry entryAt(const QByteArray& path, const QString& fileName, bool withProgram = false);
};
