#pragma once

#include "system/TQSystemWideEntries.h"

#include <QCoreApplication>
#include <QString>

// How a system-wide autostart entry reads, for the command line and the autostart items panel alike.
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
};
