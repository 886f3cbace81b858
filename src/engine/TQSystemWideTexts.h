// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "system/TQLoginStarters.h"
#include "system/TQSystemWideEntries.h"

// How a system-wide autostart entry and the login's other starters read, for the command line and the
// autostart items panel alike. Names are given as they are; the terminal escapes them.
class TQSystemWideTexts {
    Q_DECLARE_TR_FUNCTIONS(TQSystemWideTexts)

public:
    // "the session starts it", "part of the desktop", "started by Dawnly", …
    static QString groupText(TQSystemWideEntries::Group group);
    // Why the entry is in its group, e.g. "part of the desktop (X-GNOME-AutoRestart)"; empty for an entry
    // the session starts.
    static QString reasonText(const TQSystemWideEntries::Entry& entry);
    // Why the entry cannot be taken over; empty for one that can.
    static QString refusalText(const TQSystemWideEntries::Entry& entry);
    // "autostart entry NAME", "systemd user unit NAME", "Dawnly's item NAME".
    static QString starterText(const TQLoginStarters::Starter& starter);
    // "re-added 3 times": the entry came back that often after Dawnly hid it.
    static QString reAddedText(int times);
    // "Started twice: also by …" naming the starters of the same program but the one at `path`; empty
    // when `path` is in none of `programs`.
    static QString startedTwiceText(const QList<QList<TQLoginStarters::Starter>>& programs,
                                    const QString& path);
};
