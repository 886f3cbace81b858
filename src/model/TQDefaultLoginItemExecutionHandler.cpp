// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQDefaultLoginItemExecutionHandler.h"

#include <algorithm>

#include "core/TQConveniences.h"
#include "core/TQError.h"
#include "core/TQWorkspace.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"

// Decides whether a login item may start at a given moment, and opens it through the workspace.
// refusalForItem runs the checks in a fixed order and returns the first reason found, and
// canExecuteItem is that answer reduced to yes or no. executeItem repeats none of these checks, so
// a caller that wants them respected has to ask first.
TQ_DEFINE_LOGGER(TQDefaultLoginItemExecutionHandler)

std::shared_ptr<TQDefaultLoginItemExecutionHandler> TQDefaultLoginItemExecutionHandler::executionHandler() {
    return std::make_shared<TQDefaultLoginItemExecutionHandler>();
}

bool TQDefaultLoginItemExecutionHandler::canExecuteItem(DBLoginItem* item, const QDateTime& date) {
    // The refusal converts to true when it holds a reason, so the negation means that every check
    // passed.
    return !refusalForItem(item, date);
}

TQExecutionRefusal TQDefaultLoginItemExecutionHandler::refusalForItem(DBLoginItem* item,
                                                                      const QDateTime& date) {
    // The order decides which reason is reported: a disabled application that is also running is
    // refused as Disabled, and its conditions are not evaluated.
    if (!validateEnabledStatusForItem(item))
        return {TQExecutionRefusal::Disabled, {}};
    if (DBStartupCondition* condition = refusingConditionForItem(item, date))
        return {TQExecutionRefusal::Condition, condition->displayName()};
    // This check fails for two different causes, so the item type is read again to tell them
    // apart: an application failed because it is running, anything else because its type is
    // unknown.
    if (!validateLaunchedStatusForItem(item)) {
        if (item->itemType() == TQLoginItemTypeApplication)
            return {TQExecutionRefusal::AlreadyRunning, {}};
        return {TQExecutionRefusal::UnknownType, {}};
    }
    return {};
}

bool TQDefaultLoginItemExecutionHandler::executeItem(DBLoginItem* item, TQError* error) {
    const TQLaunchOptions options{item->extraArguments(), item->extraEnvironment(), item->workingFolder()};
    const TQLaunchResult result =
        tq::workspace()->openItem(item->fullPathURL().toLocalFile(), launchFlagsForItem(item), options);
    if (result.ok)
        return true;
    // The log line and the error are both produced only when the caller passes `error`; with null,
    // the false result is the sole sign of failure.
    if (error) {
        TQ_LOG_WARN(
            QStringLiteral("Failed opening %1, error was %2!").arg(item->displayName()).arg(result.status));
        *error = TQError::errorWithCode(
            TQError::OpenItemFailed, tr("Failed opening %1!").arg(item->niceDisplayName()), result.message);
        error->setOSStatus(result.status);
    }
    return false;
}

bool TQDefaultLoginItemExecutionHandler::validateEnabledStatusForItem(DBLoginItem* item) const {
    // Only the disabled mode is refused here; the hide mode passes and takes effect later, in
    // launchFlagsForItem.
    if (item->startupModeValue() == TQStartupModeDisabled) {
        TQ_LOG_DEBUG(QStringLiteral("Execution prevented because item is disabled!"));
        return false;
    }
    return true;
}

bool TQDefaultLoginItemExecutionHandler::validateConditionsForItem(DBLoginItem* item,
                                                                   const QDateTime& date) const {
    return refusingConditionForItem(item, date) == nullptr;
}

DBStartupCondition*
TQDefaultLoginItemExecutionHandler::refusingConditionForItem(DBLoginItem* item, const QDateTime& date) const {
    const QSet<DBStartupCondition*> conditions = item->startupConditions();
    if (conditions.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("Execution allowed because item has no conditions!"));
        return nullptr;
    }
    // In stored order, so the condition named as the reason is the same each time.
    QList<DBStartupCondition*> ordered(conditions.cbegin(), conditions.cend());
    std::sort(ordered.begin(), ordered.end(), [](DBStartupCondition* a, DBStartupCondition* b) {
        return a->sortIndexValue() < b->sortIndexValue();
    });
    // The search stops at the first refusal. With sort indexes 0, 5 and 9, where 5 and 9 both
    // refuse, the condition at 5 is returned and the one at 9 is not asked.
    for (DBStartupCondition* condition : std::as_const(ordered)) {
        if (!condition->isAllowedForDate(date)) {
            TQ_LOG_DEBUG(QStringLiteral("Execution prevented because %1 prevented it!")
                             .arg(condition->logDescription()));
            return condition;
        }
    }
    TQ_LOG_DEBUG(QStringLiteral("Execution allowed because all conditions allowed it!"));
    return nullptr;
}

bool TQDefaultLoginItemExecutionHandler::validateLaunchedStatusForItem(DBLoginItem* item) const {
    switch (item->itemType()) {
    case TQLoginItemTypeDocument:
        // A document is not tested for being open already, so it passes each time.
        return true;
    case TQLoginItemTypeApplication:
        // Exact string equality: another copy of the program, or the same path spelled differently, is
        // another application.
        if (tq::workspace()->isApplicationRunning(item->fullPath())) {
            TQ_LOG_DEBUG(QStringLiteral("Execution prevented because application is already running!"));
            return false;
        }
        return true;
    // Leaves the switch for the refusal below it, which refusalForItem reports as UnknownType.
    case TQLoginItemTypeUnknown:
        break;
    }
    TQ_LOG_DEBUG(QStringLiteral("Execution prevented because item is of unknown type!"));
    return false;
}

quint32 TQDefaultLoginItemExecutionHandler::launchFlagsForItem(DBLoginItem* item) const {
    // Hiding is added to the default flags with a bitwise OR, not put in their place. Other modes,
    // the disabled one included, get the plain defaults.
    if (item->startupModeValue() == TQStartupModeHide)
        return TQWorkspace::LaunchDefaults | TQWorkspace::LaunchAndHide;
    return TQWorkspace::LaunchDefaults;
}
