// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSessionAutostart.h"

#include <algorithm>

#include <QFile>
#include <QMap>

#include "system/TQAutostartFolder.h"
#include "system/TQLoginStarters.h"
#include "system/TQSystemItemsProvider.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// Works out which autostart entries the session starts at login and why it passes over the others.
// entries() walks the folders in the order folders() gives and hands the first file of each name
// to entryAt(), which parses it and fills in an Entry. The helpers before them turn a refusal into
// the reason and detail stored there, and find the key that marks a part of the desktop. No state
// is kept here between calls, but the folder order matters: systemFolderOf() and entries() both
// count on the user's folder coming first.
QString reasonCode(TQDesktopEntry::SessionRefusal refusal) {
    using Refusal = TQDesktopEntry::SessionRefusal;
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Hidden:
        return QStringLiteral("hidden");
    case Refusal::OnlyShowIn:
        return QStringLiteral("only-show-in");
    case Refusal::NotShowIn:
        return QStringLiteral("not-show-in");
    case Refusal::TryExec:
        return QStringLiteral("try-exec");
    case Refusal::GnomeDisabled:
        return QStringLiteral("gnome-disabled");
    }
    return {};
}

QString detailOf(const TQDesktopEntry& entry, TQDesktopEntry::SessionRefusal refusal) {
    using Refusal = TQDesktopEntry::SessionRefusal;
    // The lists are joined again with semicolons, as the entry file writes them; a refusal that
    // refers to no list or program leaves the detail empty.
    switch (refusal) {
    case Refusal::OnlyShowIn:
        return entry.stringList(QStringLiteral("OnlyShowIn")).value_or(QStringList()).join(QLatin1Char(';'));
    case Refusal::NotShowIn:
        return entry.stringList(QStringLiteral("NotShowIn")).value_or(QStringList()).join(QLatin1Char(';'));
    case Refusal::TryExec:
        return entry.string(QStringLiteral("TryExec")).value_or(QString());
    default:
        return {};
    }
}

// A desktop starts its own parts itself, often in a phase before any autostart entry, and restarts them
// when they end: another starter would run a second copy.
QString desktopPartKey(const TQDesktopEntry& entry, const QStringList& desktops) {
    // These two count only when true, while the phase keys below count with any value that is not
    // blank. The first key that matches is the one reported.
    for (const QString& key : {QStringLiteral("X-GNOME-AutoRestart"), QStringLiteral("X-systemd-skip")}) {
        if (entry.boolean(key).value_or(false))
            return key;
    }
    for (const QString& key :
         {QStringLiteral("X-GNOME-Autostart-Phase"), QStringLiteral("X-KDE-autostart-phase")}) {
        if (!entry.string(key).value_or(QString()).trimmed().isEmpty())
            return key;
    }
    const QStringList only = entry.stringList(QStringLiteral("OnlyShowIn")).value_or(QStringList());
    // The check for an empty list is needed because all_of is true of one, which would make every
    // entry without the key a desktop part. With the desktops "ubuntu" and "GNOME", "GNOME;"
    // matches, but "GNOME;XFCE;" does not.
    if (!only.isEmpty() && std::all_of(only.cbegin(), only.cend(),
                                       [&desktops](const QString& name) { return desktops.contains(name); }))
        return QStringLiteral("OnlyShowIn");
    return {};
}

} // namespace

std::optional<QByteArray> TQSessionAutostart::systemFolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // Refuses a bare file name, a file directly in the root folder and a path that ends in a
    // slash, which names no file.
    if (slash <= 0 || slash == path.size() - 1)
        return std::nullopt;
    const QByteArray parent = path.left(slash);
    const QList<QByteArray> all = folders();
    // A folder named twice is still the user's when it is the user's.
    if (parent == all.constFirst())
        return std::nullopt;
    // Folders are compared byte for byte, with no links resolved, so `path` has to spell its
    // folder as folders() does.
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (all.at(i) == parent)
            return parent;
    }
    return std::nullopt;
}

QList<QByteArray> TQSessionAutostart::folders() {
    QList<QByteArray> result{TQAutostartFolder::defaultPath()};
    // Unset and empty are treated alike. A value of "/a:b:/c" adds "/a/autostart" and
    // "/c/autostart" after the user's folder.
    QByteArray dirs = qgetenv("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = "/etc/xdg";
    for (const QByteArray& dir : dirs.split(':')) {
        // Relative entries are invalid and ignored, as every reader of the variable does.
        if (dir.startsWith('/'))
            result.append(dir + "/autostart");
    }
    return result;
}

TQSessionAutostart::Entry TQSessionAutostart::entryAt(const QByteArray& path, const QString& fileName,
                                                      bool withProgram) {
    Entry result;
    result.fileName = fileName;
    result.path = QFile::decodeName(path);
    // The file name stands in until a Name that is not blank is read, so an unreadable entry has
    // something to show too.
    result.name = fileName;
    int status = 0;
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(path, &status);
    const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
    if (!entry) {
        result.decision = Decision::Skipped;
        result.reason = QStringLiteral("unreadable");
        // Data without an entry means that the file was read but did not parse; without data,
        // `status` holds the system's error number from the read.
        result.detail = data ? QStringLiteral("not a desktop entry") : qt_error_string(status);
        return result;
    }
    if (const std::optional<QString> name = entry->localizedString(QStringLiteral("Name"));
        name && !name->trimmed().isEmpty())
        result.name = *name;
    result.isDawnly = fileName == QString::fromLatin1(TQSystemItemsProvider::OwnEntryName);
    result.takenOverByDawnly = entry->boolean(TQSystemItemsProvider::TakenOverKey).value_or(false);
    const QStringList desktops = TQDesktopEntry::currentDesktops();
    result.desktopPart = desktopPartKey(*entry, desktops);
    if (withProgram)
        result.program = TQLoginStarters::programOfEntry(*entry);
    // A refusal is looked for before invalidity, so an entry that is both hidden and invalid is
    // reported as hidden. One that passes both checks keeps the default decision, Starts.
    const TQDesktopEntry::SessionRefusal refusal = entry->sessionRefusal(desktops);
    if (refusal != TQDesktopEntry::SessionRefusal::None) {
        result.decision = Decision::Skipped;
        result.reason = reasonCode(refusal);
        result.detail = detailOf(*entry, refusal);
    } else if (const std::optional<QString> invalid = entry->invalidityReason()) {
        result.decision = Decision::Skipped;
        result.reason = QStringLiteral("invalid");
        result.detail = *invalid;
    }
    return result;
}

QList<TQSessionAutostart::Entry> TQSessionAutostart::entries(bool withPrograms) {
    QMap<QByteArray, Entry> byName;
    for (const QByteArray& folderPath : folders()) {
        const TQAutostartFolder folder(folderPath);
        for (const QByteArray& name : folder.entryNames().value_or(QList<QByteArray>())) {
            const QByteArray path = folder.entryPath(name);
            // A file of the same name earlier in the order hides this one from the session.
            if (const auto found = byName.find(name); found != byName.end()) {
                // Only the first file hidden is noted: with the same name in three folders, the
                // entry from the first names the file in the second, and the third goes
                // unmentioned.
                if (found->overrides.isEmpty())
                    found->overrides = QFile::decodeName(path);
                continue;
            }
            // Inserted whatever its decision, so a user entry that is skipped, for example as
            // hidden, still keeps the system's entry of that name out of the list.
            byName.insert(name, entryAt(path, QFile::decodeName(name), withPrograms));
        }
    }
    return byName.values();
}
