// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQDefaultStartupConditionEvaluationHandler.h"

#include "core/TQDate.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"

// Answers whether one startup condition allows its item at a given date, choosing the rule by the
// condition's type. Hotkey and scheduled conditions pass the date on to their data objects, and
// both allow when no such data is assigned. Power, network and session conditions are asked for
// their present state instead, so the date has no influence on them. A type not listed here
// refuses.
TQ_DEFINE_LOGGER(TQDefaultStartupConditionEvaluationHandler)

std::shared_ptr<TQDefaultStartupConditionEvaluationHandler>
TQDefaultStartupConditionEvaluationHandler::evaluationHandler() {
    return std::make_shared<TQDefaultStartupConditionEvaluationHandler>();
}

bool TQDefaultStartupConditionEvaluationHandler::isConditionAllowedForDate(DBStartupCondition* condition,
                                                                           const QDateTime& date) {
    // Described only for a log line that is written: evaluation runs for every item of a run.
    const auto description = [condition] {
        return condition->logDescription();
    };
    switch (condition->conditionTypeValue()) {
    case TQConditionTypeHotkey: {
        DBHotkeyConditionData* hotkey = condition->hotkey();
        if (!hotkey) {
            TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution because no hotkey data is assigned!")
                             .arg(description()));
            return true;
        }
        if (hotkey->isAllowedForDate(date)) {
            TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution.").arg(description()));
            return true;
        }
        TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution!").arg(description()));
        return false;
    }
    case TQConditionTypeScheduled: {
        const QSet<DBScheduledConditionData*> schedules = condition->schedules();
        // Needs its own test before the loop: an empty set would run through the loop without a
        // match and end in the refusal below it.
        if (schedules.isEmpty()) {
            TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution because no schedule data is assigned!")
                             .arg(description()));
            return true;
        }
        // One allowing schedule is enough. If the first refuses and the second allows, the result
        // is true and later ones are not asked. The set has no fixed order, so when several allow,
        // the one named in the log can vary.
        for (DBScheduledConditionData* schedule : schedules) {
            if (schedule->isAllowedForDate(date)) {
                TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution at %2 because %3 allowed it.")
                                 .arg(description(), TQDate::logString(date), schedule->logDescription()));
                return true;
            }
        }
        TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution at %2 because no schedule allowed it!")
                         .arg(description(), TQDate::logString(date)));
        return false;
    }
    case TQConditionTypePower:
    case TQConditionTypeNetwork:
    // An empty description means that there is nothing to refuse.
    case TQConditionTypeSession:
        // A condition whose rule is gone allows, as a key condition without its key does.
        return condition->refusalDescriptionNow().isEmpty();
    // A type value this code does not know blocks the item rather than letting it start unchecked.
    default:
        TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution because of unknown type: %2!")
                         .arg(description())
                         .arg(condition->conditionTypeValue()));
        return false;
    }
}
