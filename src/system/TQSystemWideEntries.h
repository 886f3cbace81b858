// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The autostart entries installed for every user in $XDG_CONFIG_DIRS/autostart, each with what the session
// does with it for this user and whether Dawnly may start it in the session's place.
class TQSystemWideEntries {
public:
    enum class Group {
        // The session starts it; Dawnly can take it over.
        Session,
        // A part of the desktop itself: listed, never taken over.
        Desktop,
        // The user entry Dawnly wrote hides it from the session; Dawnly starts it.
        TakenOver,
        // A user entry of the same file name takes its place.
        Overridden,
        // The session does not start it for this user.
        NotStarted,
        // It lies inside an application's sandbox, where no session looks (TQSandboxedApplications).
        Stranded,
    };

    struct Entry {
        QString fileName;
        // The system file.
        QString path;
        QString name;
        Group group = Group::Session;
        // Why it is in its group: for Desktop the key that makes it the desktop's ("X-GNOME-AutoRestart",
        // "OnlyShowIn", …), for Overridden "hidden-by-user" or "replaced-by-user", for NotStarted the
        // session's reason ("only-show-in", "try-exec", "invalid", …); empty otherwise.
        QString reason;
        // What the reason refers to: the desktops, the program, the invalid key.
        QString detail;
        // The user entry of the same file name, when there is one.
        QString userEntry;
        // What Dawnly starts for it once it is imported, when that is not the entry itself: for an entry
        // inside a Flatpak sandbox (whose Exec names the sandbox's files) the application's exported entry.
        QString target;
    };

    // Every system entry the session considers, the first of each file name, by file name.
    static QList<Entry> read();
    // Whether the entry lies inside an application's sandbox: stranded, or imported from there (TakenOver
    // with the reason "imported").
    static bool isInsideSandbox(const Entry& entry);
    // "session", "desktop", "started-by-dawnly", "overridden", "not-started", "stranded".
    static QString groupCode(Group group);
};
