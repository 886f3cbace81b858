// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQRemoveCommand.h"

#include "cli/TQCommandSession.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"

// Takes the named application items out of the list with one call for the whole selection, then
// reports each by name. The lookup gets false where the move command passes true for ignored
// items, so it works on Dawnly's own list. A failed lookup or a failed deletion ends the run
// without any "removed" line.
QString TQRemoveCommand::summary() const {
    return tr("Removes items from the list, named by position (as `dawnly list` shows it) or by name.");
}

bool TQRemoveCommand::changesStore(const QCommandLineParser&) const {
    return true;
}

QString TQRemoveCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().isEmpty())
        return tr("Name at least one item to remove.");
    return {};
}

int TQRemoveCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    int status = Success;
    const std::optional<QList<DBLoginItem*>> selected =
        namedItems(session, false, parser.positionalArguments(), &status);
    if (!selected)
        return status;
    // Copied ahead of the deletion: the report below then reads no item that has just been
    // deleted.
    QStringList names;
    for (const DBLoginItem* item : *selected)
        names.append(item->niceDisplayName());
    TQError error;
    if (!TQControllerFunctions::sharedTQControllerFunctions()->deleteApplicationItems(*selected, &error))
        return session.fail(Failure, tr("The items were not removed."), error);
    for (const QString& name : std::as_const(names))
        session.report(QStringLiteral("removed"), tr("removed: %1").arg(name), name);
    return Success;
}
