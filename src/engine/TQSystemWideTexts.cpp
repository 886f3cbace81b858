// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQSystemWideTexts.h"

#include <QJsonObject>

#include "engine/TQLoginReportTexts.h"

using Group = TQSystemWideEntries::Group;

// Maps the group, reason and detail of an autostart entry, and the kind of a login starter, to
// translated text. refusalText() builds on reasonText(), which leaves entries of the NotStarted
// group to TQLoginReportTexts. Reasons are compared as fixed strings, so they must match what the
// code that sets them writes, such as "imported" from TQStrandedImports. In the switches, a case
// that only breaks shares the return after the switch.
QString TQSystemWideTexts::groupText(Group group) {
    switch (group) {
    case Group::Session:
        break;
    case Group::Desktop:
        return tr("the desktop's");
    case Group::TakenOver:
        return tr("started by Dawnly");
    case Group::Overridden:
        return tr("overridden");
    case Group::NotStarted:
        return tr("not started");
    case Group::Stranded:
        return tr("not started by the session");
    }
    return tr("system-wide");
}

QString TQSystemWideTexts::reasonText(const TQSystemWideEntries::Entry& entry) {
    switch (entry.group) {
    case Group::Session:
        return {};
    case Group::Desktop:
        if (entry.reason == QLatin1String("OnlyShowIn"))
            return tr("part of the desktop: only this desktop starts it");
        return tr("part of the desktop (%1)").arg(entry.reason);
    case Group::TakenOver:
        // For an imported entry the program is named by its target, or by its path when that is
        // empty, the same choice TQStrandedImports makes for its lookup.
        if (entry.reason == QLatin1String("imported"))
            return tr("Dawnly starts it through %1").arg(entry.target.isEmpty() ? entry.path : entry.target);
        return tr("hidden from the session by %1").arg(entry.userEntry);
    case Group::Overridden:
        if (entry.reason == QLatin1String("hidden-by-user"))
            return tr("turned off by the user's entry %1").arg(entry.detail);
        return tr("replaced by the user's entry %1").arg(entry.detail);
    case Group::Stranded:
        if (entry.reason == QLatin1String("snap"))
            return tr("inside the snap %1, where no session looks; import it to start it at login")
                .arg(entry.detail);
        return tr("inside the Flatpak sandbox of %1, where no session looks; import it to start it at login")
            .arg(entry.detail);
    case Group::NotStarted:
        break;
    }
    // Reason and detail are wrapped in a JSON object because sessionEntryText() takes one.
    return TQLoginReportTexts::sessionEntryText(
        QJsonObject{{QStringLiteral("reason"), entry.reason}, {QStringLiteral("detail"), entry.detail}});
}

QString TQSystemWideTexts::refusalText(const TQSystemWideEntries::Entry& entry) {
    switch (entry.group) {
    // Entries of these two groups can be taken over, so there is nothing to refuse and callers can
    // test for an empty text.
    case Group::Session:
    case Group::Stranded:
        return {};
    case Group::Desktop:
        return tr("it is part of the desktop, which starts it itself: %1").arg(reasonText(entry));
    case Group::TakenOver:
        return tr("Dawnly starts it already");
    case Group::Overridden:
    case Group::NotStarted:
        break;
    }
    // An overridden entry with detail X reads, for example, "the session does not start it:
    // replaced by the user's entry X".
    return tr("the session does not start it: %1").arg(reasonText(entry));
}

QString TQSystemWideTexts::starterText(const TQLoginStarters::Starter& starter) {
    switch (starter.kind) {
    case TQLoginStarters::Kind::Entry:
        break;
    case TQLoginStarters::Kind::Unit:
        return tr("systemd user unit %1").arg(starter.name);
    case TQLoginStarters::Kind::Item:
        return tr("Dawnly's item %1").arg(starter.name);
    }
    return tr("autostart entry %1").arg(starter.name);
}

QString TQSystemWideTexts::startedTwiceText(const QList<QList<TQLoginStarters::Starter>>& programs,
                                            const QString& path) {
    for (const QList<TQLoginStarters::Starter>& starters : programs) {
        QStringList others;
        bool found = false;
        for (const TQLoginStarters::Starter& starter : starters) {
            // Each starter at the path asked about is left out of the list, and an empty path
            // matches none, so starters without a path are never taken for the one asked about.
            if (!path.isEmpty() && starter.path == path)
                found = true;
            else
                others.append(starterText(starter));
        }
        if (found)
            return tr("Started twice: also by %1").arg(others.join(QStringLiteral(", ")));
    }
    return {};
}

QString TQSystemWideTexts::reAddedText(int times) {
    // Only exactly 1 has its own wording; 0 would read "re-added 0 times".
    return times == 1 ? tr("re-added once") : tr("re-added %1 times").arg(times);
}
