// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQMoveCommand.h"

#include "cli/TQCommandSession.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"

// Carries out three item moves with one class: the value given at construction picks the command
// word, the help texts, the list in which the names are looked up and the controller function that
// does the move. A run first resolves the arguments to items, then copies their display names,
// moves them, and reports one entry per item. When the lookup gives no selection, the run ends
// with the status the lookup set, before anything is moved.
TQMoveCommand::TQMoveCommand(Move move)
    : m_move(move) {}

QString TQMoveCommand::name() const {
    switch (m_move) {
    case Release:
        return QStringLiteral("release");
    case Ignore:
        return QStringLiteral("ignore");
    case Unignore:
        // Leaves the switch for the return below it, so every path returns a value while the
        // switch still names each enumerator.
        break;
    }
    return QStringLiteral("unignore");
}

QString TQMoveCommand::summary() const {
    switch (m_move) {
    case Release:
        return tr("Hands items back to the autostart list: the session starts them again and Dawnly keeps "
                  "them among its ignored items.");
    case Ignore:
        return tr("Moves items to the ignored list: Dawnly no longer starts them nor asks about them.");
    case Unignore:
        break;
    }
    return tr("Moves ignored items (as `dawnly list --ignored` shows them) back into Dawnly's list.");
}

QString TQMoveCommand::parameters() const {
    return m_move == Unignore ? tr("NAME...") : tr("ITEM...");
}

bool TQMoveCommand::changesStore(const QCommandLineParser&) const {
    return true;
}

QString TQMoveCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().isEmpty())
        return tr("Name at least one item.");
    return {};
}

int TQMoveCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    int status = Success;
    const std::optional<QList<DBLoginItem*>> selected =
        namedItems(session, m_move == Unignore, parser.positionalArguments(), &status);
    if (!selected)
        return status;
    // Taken before the move, so that the report after it needs nothing more from the item objects.
    QStringList names;
    for (const DBLoginItem* item : *selected)
        names.append(item->niceDisplayName());
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    session.itemsHandler();
    TQError error;
    bool done = false;
    if (m_move == Release)
        done = functions->moveApplicationItemsToSystemPreferences(*selected, &error);
    else if (m_move == Ignore)
        done = functions->moveApplicationItemsToIgnoredGroup(*selected, &error);
    else
        done = functions->moveIgnoredItemsToApplicationGroup(*selected, &error);
    // Dawnly starts them now, so their entries leave the autostart list with the next reading pass.
    if (done && m_move == Unignore)
        session.itemsHandler()->checkForItemsRequiringUserAttention();
    // After a failure no item is reported by name, since the functions tell only whether the whole
    // selection went through.
    if (!done)
        return session.fail(Failure,
                            m_move == Release ? tr("Not every entry could be written to the autostart list.")
                                              : tr("Not every item was moved."),
                            error);
    // The command word plus "d" gives "released", "ignored" or "unignored". It is not translated,
    // and it serves both as the report's key and as the start of its text, as in "ignored:
    // Editor".
    const QString key = name() + QStringLiteral("d");
    for (const QString& each : std::as_const(names))
        session.report(key, QStringLiteral("%1: %2").arg(key, each), each);
    return Success;
}
