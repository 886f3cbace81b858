// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TQDesktopEntry;

// What else starts programs at login besides Dawnly's list: the session's autostart entries and the user
// manager's enabled units, and which program more than one starter starts.
class TQLoginStarters {
public:
    enum class Kind {
        // An autostart entry the session starts.
        Entry,
        // An enabled systemd user unit.
        Unit,
        // An item of Dawnly's list.
        Item,
    };

    struct Starter {
        Kind kind = Kind::Entry;
        // The entry's file name, the unit's name or the item's name.
        QString name;
        // The entry's or the item's file; empty for a unit.
        QString path;
        // What it runs: a program's real path, "flatpak:ID" for a Flatpak application; empty when unknown.
        QString program;
    };

    // The program an Exec line or an ExecStart runs: env and its settings skipped, `flatpak run … ID` as
    // that application, a bare name looked up on PATH, links resolved.
    static QString programOfArguments(const QStringList& arguments);
    // The program of an entry (X-Flatpak names the application as well as its Exec line).
    static QString programOfEntry(const TQDesktopEntry& entry);
    // The program a file opens as an item: an entry file's program, or the file itself when it is a
    // program; empty for a document.
    static QString programOfFile(const QString& path);

    // The autostart entries the session starts at login, Dawnly's own entry aside.
    static QList<Starter> sessionEntries();
    // The user manager's enabled services and what each runs, asked over the session bus; none when no
    // user manager answers there.
    static QList<Starter> enabledUserUnits();

    // The starters that share their program with another, one list per program, in the order given;
    // Dawnly's items sharing a program only among themselves are not listed.
    static QList<QList<Starter>> sharedPrograms(const QList<Starter>& starters);
    // "entry", "unit", "item".
    static QString kindCode(Kind kind);
};
