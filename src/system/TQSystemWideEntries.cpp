// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSystemWideEntries.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include "system/TQAutostartFolder.h"
#include "system/TQSessionAutostart.h"

namespace {

using Group = TQSystemWideEntries::Group;

// Merges the autostart folders after the user's own into one list, an entry per file name, and
// sorts each into a group. read() hands a name that also exists in the user's folder to
// classifyOverridden(), where the user's entry decides, and every other name to classifyAlone(),
// where the session's decision on the system file does. An entry that neither function moves keeps
// the default group Session with an empty reason.
void classifyAlone(TQSystemWideEntries::Entry& result, const TQSessionAutostart::Entry& session) {
    if (session.decision == TQSessionAutostart::Decision::Skipped) {
        result.group = Group::NotStarted;
        result.reason = session.reason;
        result.detail = session.detail;
    } else if (!session.desktopPart.isEmpty()) {
        result.group = Group::Desktop;
        result.reason = session.desktopPart;
    }
}

// Hiding a system entry by a user entry of its name is the one override every session honours; Dawnly's
// own override carries its mark.
void classifyOverridden(TQSystemWideEntries::Entry& result, const TQSessionAutostart::Entry& user) {
    result.userEntry = user.path;
    // Tested before the reason, since a marked entry that is also hidden would otherwise count as
    // the user's own override.
    if (user.takenOverByDawnly) {
        result.group = Group::TakenOver;
        return;
    }
    result.group = Group::Overridden;
    // Every reason but "hidden" counts as a replacement, also an empty one: a user entry skipped
    // for "try-exec" still gives "replaced-by-user".
    result.reason = user.reason == QLatin1String("hidden") ? QStringLiteral("hidden-by-user")
                                                           : QStringLiteral("replaced-by-user");
    result.detail = user.path;
}

} // namespace

QList<TQSystemWideEntries::Entry> TQSystemWideEntries::read() {
    const QList<QByteArray> folders = TQSessionAutostart::folders();
    // The first folder is the user's and the list must not be empty, as constFirst() needs an
    // element.
    const TQAutostartFolder user(folders.constFirst());
    // If the folder cannot be listed, no name counts as overridden and each system entry is judged
    // alone.
    const QList<QByteArray> userNames = user.entryNames().value_or(QList<QByteArray>());
    const QSet<QByteArray> userSet(userNames.cbegin(), userNames.cend());
    QMap<QByteArray, Entry> byName;
    // Starts at 1 to leave out the user's folder, so an entry found only there is not listed.
    for (qsizetype i = 1; i < folders.size(); ++i) {
        const TQAutostartFolder folder(folders.at(i));
        for (const QByteArray& name : folder.entryNames().value_or(QList<QByteArray>())) {
            // The earlier folder wins: with a.desktop in folders 1 and 2, only the one in folder 1
            // is read, even if the session skips it.
            if (byName.contains(name))
                continue;
            const TQSessionAutostart::Entry session =
                TQSessionAutostart::entryAt(folder.entryPath(name), QFile::decodeName(name));
            Entry result;
            result.fileName = session.fileName;
            result.path = session.path;
            result.name = session.name;
            if (userSet.contains(name))
                classifyOverridden(result,
                                   TQSessionAutostart::entryAt(user.entryPath(name), result.fileName));
            else
                classifyAlone(result, session);
            byName.insert(name, result);
        }
    }
    // QMap returns its values in key order, so the list is sorted by the bytes of the file names.
    return byName.values();
}

bool TQSystemWideEntries::isInsideSandbox(const Entry& entry) {
    return entry.group == Group::Stranded ||
           (entry.group == Group::TakenOver && entry.reason == QLatin1String("imported"));
}

QString TQSystemWideEntries::groupCode(Group group) {
    switch (group) {
    case Group::Session:
        // Leaves the switch for the last return, which also serves a value outside the enum.
        break;
    case Group::Desktop:
        return QStringLiteral("desktop");
    case Group::TakenOver:
        return QStringLiteral("started-by-dawnly");
    case Group::Overridden:
        return QStringLiteral("overridden");
    case Group::NotStarted:
        return QStringLiteral("not-started");
    case Group::Stranded:
        return QStringLiteral("stranded");
    }
    return QStringLiteral("session");
}
