// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQItemCommand.h"

#include <QDir>
#include <QJsonObject>
#include <QMimeData>

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "cli/TQItemSelector.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQConditionFunctions.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQPasteboardData.h"
#include "engine/TQUndoStep.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// Looks up one item, applies the changes its options ask for as one undo step, opens it if asked,
// and prints it as text or JSON. usageError tests the option values first, and later code
// dereferences the same parses without testing again, so run needs a command line that passed it.
// run hands the changes to change, which takes the undo text from stepName and leaves arguments,
// variables and folder to changeLaunchSettings. If a change fails, the command ends before
// anything is opened. The constants below name the options wherever they are registered, checked
// or used.
const QString Mode = QStringLiteral("mode");
const QString Condition = QStringLiteral("condition");
const QString NoCondition = QStringLiteral("no-condition");
const QString MoveTo = QStringLiteral("move-to");
const QString Open = QStringLiteral("open");
const QString Delay = QStringLiteral("delay");
const QString Wait = QStringLiteral("wait");
const QString WaitLimit = QStringLiteral("wait-limit");
const QString Args = QStringLiteral("args");
const QString Env = QStringLiteral("env");
const QString UnsetEnv = QStringLiteral("unset-env");
const QString Workdir = QStringLiteral("workdir");

// A whole number of seconds from `low` to `high`, or none.
std::optional<qint32> secondsOf(const QString& text, qint32 low, qint32 high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // Both bounds are allowed: with 0 to 600, "0" and "600" pass, while "601", "-1" and "5s" give
    // none. The ok flag is needed because toInt also returns 0 for text that is no number.
    return ok && value >= low && value <= high ? std::optional<qint32>(value) : std::nullopt;
}

// The TQItemWait bits of the --wait values, or none for a word that is not a wait.
std::optional<qint32> waitsOf(const QStringList& words) {
    // Starts with no bits set, so "none" on its own leaves 0, which is a valid result and differs
    // from the empty optional for a bad word.
    qint32 waits = 0;
    // The words are joined by OR, so tray and network give both bits and a repeated word changes
    // nothing. "none" beside another word is refused, as the two contradict each other.
    for (const QString& word : words) {
        const QString lower = word.toLower();
        if (lower == QLatin1String("tray"))
            waits |= TQItemWaitTray;
        else if (lower == QLatin1String("network"))
            waits |= TQItemWaitNetwork;
        else if (lower != QLatin1String("none") || words.size() > 1)
            return std::nullopt;
    }
    return waits;
}
// The position in this list is used as the startup mode's number, so the order must match the
// TQStartupMode values.
const QStringList ModeNames{QStringLiteral("shown"), QStringLiteral("hidden"), QStringLiteral("disabled")};

std::optional<qint32> modeOf(const QString& name) {
    // Upper and lower case count as the same: "Hidden" is found at index 1 and gives mode 1. A
    // word outside the list gives -1 and so no mode.
    const qsizetype index = ModeNames.indexOf(name.toLower());
    return index < 0 ? std::nullopt : std::optional<qint32>(qint32(index));
}

// The application items in list order. Callers get an empty list when there is no group or its
// items cannot be had, so they need no null check.
QList<DBLoginItem*> applicationItems() {
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    return group ? group->items().value_or(QList<DBLoginItem*>()) : QList<DBLoginItem*>();
}

// The position the list's reordering takes, where the moved item still counts at its old place, for
// the item at `from` to end at `to` (both 0-based).
qint64 reorderIndex(qsizetype from, qsizetype to) {
    // In A B C D, moving B from 1 to end at 3 gives 4, the place after D while B is still counted.
    // Moving D from 3 to 1 gives 1, because nothing before the target shifts.
    return to > from ? to + 1 : to;
}

} // namespace

QString TQItemCommand::summary() const {
    return tr("Shows one item, named by position or by name, or changes it: its startup mode, its "
              "conditions, its delay and waits, its arguments, variables and working folder, its place in "
              "the list; --open opens it now, without any "
              "checks.");
}

void TQItemCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Mode, tr("Starts the item shown, hidden or not at all (disabled)."), tr("mode")});
    parser.addOption({Condition, tr("Gives the item this condition; repeat for several."), tr("name")});
    parser.addOption(
        {NoCondition, tr("Takes this condition from the item; repeat for several."), tr("name")});
    parser.addOption({MoveTo, tr("Moves the item to this position of the list."), tr("position")});
    parser.addOption(
        {Open, tr("Opens the item now, as the windows' Open does: no condition or mode counts.")});
    parser.addOption({Delay,
                      tr("Waits this many seconds (0 to 600) at the item's turn before it starts; the items "
                         "after it wait with it."),
                      tr("seconds")});
    parser.addOption({Wait,
                      tr("Waits at the item's turn for the tray or the network, or none; repeat for both."),
                      tr("tray|network|none")});
    parser.addOption({WaitLimit,
                      tr("How long each wait may take at most, 1 to 600 seconds (30 when not given); the "
                         "item starts anyway then."),
                      tr("seconds")});
    parser.addOption(
        {Args,
         tr("Starts the item's program with these arguments after its own, written as one line "
            "with the quoting of a desktop entry's Exec (\"%%\" for a %); \"\" takes them away."),
         tr("line")});
    parser.addOption({Env,
                      tr("Starts the item's program with this variable; repeat for several. The value is "
                         "given as it is written, never read by a shell."),
                      tr("NAME=value")});
    parser.addOption({UnsetEnv, tr("Takes this variable of the item away; repeat for several."), tr("NAME")});
    parser.addOption({Workdir,
                      tr("Starts the item's program in this folder, which must exist at its turn; \"\" for "
                         "none."),
                      tr("folder")});
}

bool TQItemCommand::changesStore(const QCommandLineParser& parser) const {
    // Lists the options that change the item. --open is left out because it starts the item
    // without changing its settings, and run calls change only when this is true. A new option
    // that changes the item must be added here or it will be ignored.
    return parser.isSet(Mode) || parser.isSet(Condition) || parser.isSet(NoCondition) ||
           parser.isSet(MoveTo) || parser.isSet(Delay) || parser.isSet(Wait) || parser.isSet(WaitLimit) ||
           changesLaunchSettings(parser);
}

bool TQItemCommand::changesLaunchSettings(const QCommandLineParser& parser) {
    // Kept apart from changesStore because change also uses it to decide whether
    // changeLaunchSettings has work to do.
    return parser.isSet(Args) || parser.isSet(Env) || parser.isSet(UnsetEnv) || parser.isSet(Workdir);
}

QString TQItemCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().size() != 1)
        return tr("Name one item, by position or by name.");
    // A repeated option is refused rather than letting one of its values win silently. The same
    // holds for the other options below that take a single value.
    if (parser.isSet(Mode) && (parser.values(Mode).size() > 1 || !modeOf(parser.value(Mode))))
        return tr("Give one --mode: shown, hidden or disabled.");
    if (parser.isSet(MoveTo)) {
        bool isNumber = false;
        // Just the lower bound is tested here; whether the list is long enough is known once the
        // items are loaded, and change checks that.
        const int position = parser.value(MoveTo).toInt(&isNumber);
        if (!isNumber || position < 1 || parser.values(MoveTo).size() > 1)
            return tr("--move-to takes one position, 1 for the first.");
    }
    if (parser.isSet(Delay) &&
        (parser.values(Delay).size() > 1 || !secondsOf(parser.value(Delay), 0, DBLoginItem::MaxStartupDelay)))
        return tr("--delay takes one number of seconds, 0 to %1.").arg(DBLoginItem::MaxStartupDelay);
    // Several values are allowed here, and waitsOf judges them together, so "none" with "tray"
    // fails although each word is valid alone.
    if (parser.isSet(Wait) && !waitsOf(parser.values(Wait)))
        return tr("--wait takes tray, network (repeat for both) or none.");
    if (parser.isSet(WaitLimit) && (parser.values(WaitLimit).size() > 1 ||
                                    !secondsOf(parser.value(WaitLimit), 1, DBLoginItem::MaxWaitLimit)))
        return tr("--wait-limit takes one number of seconds, 1 to %1.").arg(DBLoginItem::MaxWaitLimit);
    QString quotingError;
    if (parser.values(Args).size() > 1)
        return tr("Give one --args line; quote the arguments in it.");
    // A trial split whose result is dropped. changeLaunchSettings splits the same line again and
    // dereferences the result, relying on this test.
    if (parser.isSet(Args) && !TQDesktopEntry::splitExecLine(parser.value(Args), &quotingError))
        return tr("The --args line cannot be read: %1").arg(quotingError);
    for (const QString& variable : parser.values(Env)) {
        // This must come before the --unset-env test below, which dereferences the pair of the
        // same variable.
        if (!DBLoginItem::environmentPair(variable))
            return tr("--env takes NAME=value, the name of letters, digits and \"_\", not \"%1\".")
                .arg(variable);
        if (parser.values(UnsetEnv).contains(DBLoginItem::environmentPair(variable)->first))
            return tr("\"%1\" is given with --env and --unset-env.")
                .arg(DBLoginItem::environmentPair(variable)->first);
    }
    for (const QString& name : parser.values(UnsetEnv)) {
        if (!DBLoginItem::isEnvironmentName(name))
            return tr("--unset-env takes a variable's name, not \"%1\".").arg(name);
    }
    if (parser.values(Workdir).size() > 1)
        return tr("Give one --workdir.");
    // Giving and taking the same condition has no clear result, so it is refused here before
    // anything is looked up.
    for (const QString& name : parser.values(Condition)) {
        if (parser.values(NoCondition).contains(name))
            return tr("\"%1\" is given with --condition and --no-condition.").arg(name);
    }
    return {};
}

int TQItemCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    int status = Success;
    // status is filled in when the lookup fails and is then returned unchanged.
    const std::optional<QList<DBLoginItem*>> selected =
        namedItems(session, false, parser.positionalArguments(), &status);
    if (!selected)
        return status;
    // usageError allows exactly one positional argument, and the first item selected for it is the
    // one used.
    DBLoginItem* item = selected->constFirst();
    // Changes come before opening, so --open together with --args starts the item with the new
    // arguments.
    if (changesStore(parser) && !change(session, parser, item, &status))
        return status;
    const bool opened = parser.isSet(Open) && open(session, item);
    // Looked up again after the change, because --move-to may have given the item a new place.
    // indexOf counts from 0 and the user from 1.
    const int position = int(applicationItems().indexOf(item) + 1);
    if (!session.isJson()) {
        session.out() << TQItemDescriptions::itemDetails(item, position) << Qt::endl;
    } else {
        QJsonObject object = TQItemDescriptions::itemObject(item, position);
        // The key is present only when --open was given, so its absence means that opening was not
        // asked for, not that it failed.
        if (parser.isSet(Open))
            object.insert(QStringLiteral("opened"), opened);
        session.printJson(object);
    }
    // A failed open still prints the item, since changes made before it stand, but the exit status
    // tells of the failure.
    return parser.isSet(Open) && !opened ? Failure : Success;
}

bool TQItemCommand::changeLaunchSettings(const QCommandLineParser& parser, DBLoginItem* item,
                                         TQError* error) const {
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    // Each step returns at the first failure, leaving its reason in error; change then fails the
    // undo step, which also covers the steps done before.
    if (parser.isSet(Args) &&
        !functions->setArgumentsForItems({item}, *TQDesktopEntry::splitExecLine(parser.value(Args)), error))
        return false;
    // Variables to set and to remove go in one call; either list may be empty when its option is
    // not given.
    if ((parser.isSet(Env) || parser.isSet(UnsetEnv)) &&
        !functions->changeEnvironmentForItems({item}, parser.values(Env), parser.values(UnsetEnv), error))
        return false;
    if (!parser.isSet(Workdir))
        return true;
    QString folder = parser.value(Workdir);
    // A quoted ~ reaches the program unexpanded, so it is replaced here. With the home folder
    // /home/me, "~/work" loses its first character and becomes /home/me/work, and "~" alone
    // becomes /home/me. Forms such as "~name" are left as they are.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    // An empty value means no working folder, so it is passed on as it is and not made into an
    // absolute path.
    return functions->setWorkingFolderForItems({item}, folder.isEmpty() ? folder : absolutePath(folder),
                                               error);
}

// The undo name of what the command changes: the one change's own, else the most telling of several.
TQUndoStep::NameFunction TQItemCommand::stepName(const QCommandLineParser& parser) {
    // Counts kinds of launch setting, not options: --env with --unset-env is one kind, while --env
    // with --args makes two.
    const int launchKinds = int(parser.isSet(Args)) + int(parser.isSet(Env) || parser.isSet(UnsetEnv)) +
                            int(parser.isSet(Workdir));
    const bool others = parser.isSet(Mode) || parser.isSet(MoveTo) || parser.isSet(Condition) ||
                        parser.isSet(NoCondition) || parser.isSet(Delay) || parser.isSet(Wait) ||
                        parser.isSet(WaitLimit);
    // Two launch kinds, or one beside any other change, get the general name; --workdir with
    // --delay is such a case. Past this point a launch option can only stand alone.
    if (launchKinds > 1 || (launchKinds == 1 && others))
        return &TQStrings::undoActionNameForChangingLaunchSettingsForItems;
    if (parser.isSet(Args))
        return &TQStrings::undoActionNameForChangingArgumentsForItems;
    if (parser.isSet(Env) || parser.isSet(UnsetEnv))
        return &TQStrings::undoActionNameForChangingEnvironmentForItems;
    if (parser.isSet(Workdir))
        return &TQStrings::undoActionNameForChangingWorkingFolderForItems;
    const bool conditions = parser.isSet(Condition) || parser.isSet(NoCondition);
    // No launch option is set from here on, so without mode, move and conditions just the delay
    // and the waits remain.
    const bool onlyWaits = !parser.isSet(Mode) && !parser.isSet(MoveTo) && !conditions;
    // The mode outranks a move, conditions and waits given with it.
    if (parser.isSet(Mode))
        return &TQStrings::undoActionNameForChangingStartupModeForItems;
    // The delay has its own name when it is the sole change; with --wait or --wait-limit the step
    // is named after the waits.
    if (onlyWaits && !parser.isSet(Wait) && !parser.isSet(WaitLimit))
        return &TQStrings::undoActionNameForChangingDelayForItems;
    if (onlyWaits)
        return &TQStrings::undoActionNameForChangingWaitsForItems;
    // A move outranks delay and waits but not conditions: --move-to with --delay is named as
    // reordering, --move-to with --condition as a change of conditions.
    if (parser.isSet(MoveTo) && !conditions)
        return &TQStrings::undoActionNameForReorderingItems;
    return &TQStrings::undoActionNameForChangingConditionsForItems;
}

bool TQItemCommand::change(TQCommandSession& session, const QCommandLineParser& parser, DBLoginItem* item,
                           int* status) const {
    QString problem;
    // If the conditions cannot be had, the list is empty and the lookups below run on that.
    const QList<DBStartupCondition*> all =
        tq::modelController()->startupConditionsController()->conditions().value_or(
            QList<DBStartupCondition*>());
    const std::optional<QList<DBStartupCondition*>> given =
        TQItemSelector::conditions(all, parser.values(Condition), &problem);
    // The second lookup is skipped when the first failed, so problem keeps the reason of the
    // first.
    const std::optional<QList<DBStartupCondition*>> taken =
        given ? TQItemSelector::conditions(all, parser.values(NoCondition), &problem) : std::nullopt;
    const QList<DBLoginItem*> items = applicationItems();
    // Turns the user's position into a 0-based index: 3 becomes 2. Without --move-to the empty
    // text gives 0 and so -1, which is not used.
    const qsizetype target = parser.value(MoveTo).toInt() - 1;
    // With two items, --move-to 3 gives target 2, which is not below the size, and the message
    // names position 3 again.
    if (given && taken && parser.isSet(MoveTo) && target >= items.size())
        problem = tr("There is no position %1; the list has %2 items.").arg(target + 1).arg(items.size());
    // These checks end before the undo step is begun, so a wrong name or position leaves nothing
    // to take back.
    if (!given || !taken || !problem.isEmpty()) {
        *status = session.fail(UsageError, problem);
        return false;
    }
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    // Every change of the command is one step, stored whole or not at all.
    TQUndoStep step(stepName(parser), functions->undoManager());
    // The command works on one item, so the step counts one.
    step.setCount(1);
    TQError error;
    // done carries the success from one change to the next, and after a failure the rest are
    // skipped. The mode setter takes no error, so if it fails error stays null and the general
    // "Nothing was changed." is shown.
    bool done = !parser.isSet(Mode) || functions->setStartupModeForItems({item}, *modeOf(parser.value(Mode)));
    if (done && changesLaunchSettings(parser))
        done = changeLaunchSettings(parser, item, &error);
    if (done && parser.isSet(Delay))
        done = functions->setStartupDelayForItems(
            {item}, *secondsOf(parser.value(Delay), 0, DBLoginItem::MaxStartupDelay), &error);
    // Flags and limit are set together, so the one not given is filled in from the item.
    // --wait-limit 60 alone keeps the present waits, and --wait tray alone keeps the present
    // limit.
    if (done && (parser.isSet(Wait) || parser.isSet(WaitLimit)))
        done = functions->setWaitsForItems(
            {item}, parser.isSet(Wait) ? *waitsOf(parser.values(Wait)) : item->waitFlagsValue(),
            parser.isSet(WaitLimit) ? *secondsOf(parser.value(WaitLimit), 1, DBLoginItem::MaxWaitLimit)
                                    : item->waitLimitSeconds(),
            &error);
    // Testing done first stops further calls after a failure, in this loop and the next.
    for (DBStartupCondition* condition : *given)
        done = done && TQConditionFunctions::setConditionOfItems(condition, {item}, true);
    for (DBStartupCondition* condition : *taken)
        done = done && TQConditionFunctions::setConditionOfItems(condition, {item}, false);
    if (done && parser.isSet(MoveTo)) {
        // The same move a drag in the list makes.
        QMimeData rows;
        TQPasteboardData::setRows(&rows, TQPasteboardData::ApplicationItemsType, {items.indexOf(item)});
        // The index comes from the list read before the changes, where the item is still at its
        // old place, as reorderIndex expects. For an item at 0 and --move-to 3, target is 2 and
        // the index passed is 3.
        done = functions->moveApplicationItemsFromPasteboardToIndex(
            &rows, reorderIndex(items.indexOf(item), target), &error);
    }
    // The step must be told of the failure before it is closed, so that close does not keep the
    // changes made before it.
    if (!done)
        step.fail(error);
    // The result of close decides, not done alone, because closing can fail even when each change
    // succeeded; the reason is then in error.
    if (step.close(&error)) {
        // A missing folder is a warning and not an error: the setting is kept, as the folder may
        // exist by the item's turn.
        if (TQItemDescriptions::isWorkingFolderMissing(item))
            session.warn(tr("There is no folder %1 now; the item fails at its turn unless it is there.")
                             .arg(item->workingFolder()));
        return true;
    }
    *status = session.fail(Failure, error.isNull() ? tr("Nothing was changed.")
                                                   : TQCommandErrorPresenter::text(error));
    return false;
}

bool TQItemCommand::open(TQCommandSession& session, DBLoginItem* item) {
    QString failure;
    // Declared after failure and so destroyed before it, which matters because the callback writes
    // to failure by reference.
    QObject observer;
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    // openItems returns just true or false, and the reason arrives through this notification, so
    // the observer must be in place before the call. It listens to the one sender that does the
    // opening.
    tq::notificationCenter()->addObserver(&observer, TQItemsNotifications::ControllerItemExecutionDidFail,
                                          functions, [&failure](const TQNotification& n) {
                                              failure = TQCommandErrorPresenter::text(
                                                  TQItemsNotifications::error(n.userInfo));
                                          });
    const bool opened = functions->openItems({item});
    // If no notification came with the failure, a general text with the item's name is used in its
    // place.
    if (!opened) {
        session.fail(Failure,
                     failure.isEmpty() ? tr("%1 was not opened.").arg(item->niceDisplayName()) : failure);
        return false;
    }
    // With JSON output run adds "opened" to the item's object instead; a line of text here would
    // spoil the document.
    if (!session.isJson())
        session.out() << tr("opened: %1").arg(TQItemDescriptions::visibleName(item)) << Qt::endl;
    return true;
}
