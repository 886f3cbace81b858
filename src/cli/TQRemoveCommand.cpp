#include "cli/TQRemoveCommand.h"

#include "cli/TQCommandSession.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"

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
    QStringList names;
    for (const DBLoginItem* item : *selected)
        names.append(item->niceDisplayName());
    const int errorsBefore = session.presentedErrorCount();
    if (!TQControllerFunctions::sharedTQControllerFunctions()->deleteApplicationItems(*selected) ||
        session.presentedErrorCount() > errorsBefore || !session.save())
        return session.fail(Failure, tr("The items were not removed."));
    for (const QString& name : std::as_const(names))
        session.report(QStringLiteral("removed"), tr("removed: %1").arg(name), name);
    return Success;
}
