#include "cli/TQRemoveCommand.h"

#include "cli/TQCommandSession.h"
#include "cli/TQItemSelector.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"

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
    const std::shared_ptr<TQLoginItemsController> group =
        TQModelController::sharedTQModelController()->applicationGroupController();
    const std::optional<QList<DBLoginItem*>> items = group ? group->items() : std::nullopt;
    if (!items)
        return session.fail(Failure, tr("Could not read the items from the store."));
    QString problem;
    const std::optional<QList<DBLoginItem*>> selected =
        TQItemSelector::items(*items, parser.positionalArguments(), &problem);
    if (!selected)
        return session.fail(UsageError, problem);
    QStringList names;
    for (const DBLoginItem* item : *selected)
        names.append(item->niceDisplayName());
    TQError error;
    if (!TQControllerFunctions::sharedTQControllerFunctions()->deleteApplicationItems(*selected, &error))
        return session.fail(Failure, tr("The items were not removed."), error);
    for (const QString& name : std::as_const(names))
        session.out() << tr("removed: %1").arg(name) << Qt::endl;
    return Success;
}
