// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQAddCommand.h"

#include <QFileInfo>

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "cli/TQItemSelector.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQSystemItemConverter.h"
#include "engine/TQUndoStep.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"

// Adds the paths named on the command line to the application items and gives the new items one
// startup mode and the same conditions. usageError turns away missing, nonexistent and repeated
// paths; run then looks up the conditions, refuses paths already in the list, creates the items
// and has applySettings find them again by path. Creating and settling share one undo step, so
// what was added is reported only after that step has closed.
QString TQAddCommand::summary() const {
    return tr("Adds applications, documents or scripts at the end of the list.");
}

void TQAddCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({QStringLiteral("hidden"), tr("Starts the new items hidden.")});
    parser.addOption({QStringLiteral("disabled"), tr("Adds the new items disabled.")});
    parser.addOption({QStringLiteral("condition"),
                      tr("Starts the new items only when this condition allows it; "
                         "repeat for several."),
                      tr("name")});
}

bool TQAddCommand::changesStore(const QCommandLineParser&) const {
    return true;
}

QString TQAddCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().isEmpty())
        return tr("Name at least one path to add.");
    // Both flags choose the startup mode, and an item takes a single mode, so they cannot be
    // combined.
    if (QString error = mutuallyExclusive(parser, {QStringLiteral("hidden"), QStringLiteral("disabled")});
        !error.isEmpty())
        return error;
    const QStringList arguments = parser.positionalArguments();
    const QStringList paths = absolutePaths(arguments);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!QFileInfo::exists(paths.at(i)))
            return tr("%1 does not exist.").arg(arguments.at(i));
        // indexOf finds the first equal path, so a repeat does not find its own index: with /a,
        // /b, /a, the entry at 2 finds 0 and is refused.
        if (paths.indexOf(paths.at(i)) != i)
            return tr("%1 is named twice.").arg(arguments.at(i));
    }
    return {};
}

// Keeps the order and the number of the arguments; usageError pairs both lists by index to quote a
// path as the user typed it.
QStringList TQAddCommand::absolutePaths(const QStringList& arguments) const {
    QStringList paths;
    for (const QString& argument : arguments)
        paths.append(absolutePath(argument));
    return paths;
}

int TQAddCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QStringList paths = absolutePaths(parser.positionalArguments());
    TQModelController* model = tq::modelController();
    QString problem;
    // A condition list that cannot be read counts as an empty one. An empty result is valid, while
    // nullopt means a failure explained in `problem`.
    const std::optional<QList<DBStartupCondition*>> conditions = TQItemSelector::conditions(
        model->startupConditionsController()->conditions().value_or(QList<DBStartupCondition*>()),
        parser.values(QStringLiteral("condition")), &problem);
    if (!conditions)
        return session.fail(UsageError, problem);
    const std::shared_ptr<TQLoginItemsController> group = model->applicationGroupController();
    QVariantList array;
    QList<TQSystemItemValues> entries;
    for (const QString& path : paths) {
        const TQSystemItemValues values = TQSystemItemConverter::values(TQSystemItem(nullptr, path));
        // All paths are checked before the first item is created, so a single path already in the
        // list refuses the whole command.
        if (group->itemRepresentingSystemItem(&values))
            return session.fail(UsageError, tr("%1 is already in the list.").arg(path));
        array.append(path);
        // applySettings later finds the new items by the full path kept in these values.
        entries.append(values);
    }
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    session.itemsHandler();
    // One step for the adding and the settings of the new items, saved together: a failure takes back
    // both, so an item is never stored without the mode or the conditions asked for.
    TQUndoStep step(&TQStrings::undoActionNameForAddingItems, functions->undoManager());
    TQError error;
    const bool added = functions->createApplicationItemsWithDataFromArray(array, &error);
    // Settings are tried only after the items were created. An empty optional can thus mean either
    // failure, and `added` tells them apart below.
    const std::optional<QStringList> settled =
        added ? applySettings(parser, entries, *conditions) : std::nullopt;
    // A failure is recorded on the step instead of returned at once, so that close() below is
    // reached on every outcome.
    if (!added)
        step.fail(error);
    else if (!settled)
        step.fail(TQError::errorWithCode(TQError::CreateObjectFailed, tr("A new item is not in the list.")));
    const QStringList names = settled.value_or(QStringList());
    // The count is that of the new items, or 0 when creating or settling them failed.
    step.setCount(names.size());
    if (!step.close(&error))
        return session.fail(Failure, tr("Nothing was added."), error);
    for (const QString& name : names)
        session.report(QStringLiteral("added"), tr("added: %1").arg(name), name);
    // A switched-off Dawnly is worth a warning, but the items are added all the same and the
    // command succeeds.
    if (!tq::userDefaults().enableDawnly())
        session.warn(TQItemDescriptions::disabledNote());
    return Success;
}

// Returns nullopt without a group or when an entry has no item. Items handled before the missing
// one are already changed by then, so the caller has to fail the undo step.
std::optional<QStringList> TQAddCommand::applySettings(const QCommandLineParser& parser,
                                                       const QList<TQSystemItemValues>& entries,
                                                       const QList<DBStartupCondition*>& conditions) {
    // Neither flag means shown. Hidden is tested first, but usageError does not let both through.
    const qint32 mode = parser.isSet(QStringLiteral("hidden"))     ? TQStartupModeHide
                        : parser.isSet(QStringLiteral("disabled")) ? TQStartupModeDisabled
                                                                   : TQStartupModeShow;
    DBLoginGroup* group = tq::modelController()->applicationGroupController()->group();
    if (!group)
        return std::nullopt;
    // By path alone: paths added together may share a name, and the first of a name is not the only new
    // item that has it.
    QHash<QString, DBLoginItem*> byPath;
    // insert() replaces an earlier entry, so of several items with one path the last in the
    // group's order is kept.
    for (DBLoginItem* item : group->loginItems())
        byPath.insert(item->fullPath(), item);
    QStringList names;
    for (const TQSystemItemValues& values : entries) {
        DBLoginItem* item = byPath.value(values.fullPath);
        if (!item)
            return std::nullopt;
        item->setStartupModeValue(mode);
        for (DBStartupCondition* condition : conditions)
            item->startupConditionsSet().add(condition);
        names.append(item->niceDisplayName());
    }
    return names;
}
