// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQConditionFunctions.h"

#include <algorithm>

#include <QTimeZone>

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQUndoStep.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQScheduledConditionsController.h"
#include "model/TQStartupConditionsController.h"

// Checks and carries out changes to startup conditions: creating, renaming, reordering and
// deleting them, setting their schedule, hotkey or session rules, and attaching them to login
// items. A change is validated first, which edits nothing and can fill the caller's error; then a
// TQUndoStep is opened on the shared undo manager, the model objects are edited, and the result of
// step.close decides what the caller gets. The create and set functions share the apply helpers,
// which expect values that were already checked and a step that is already open. No state is kept
// here: conditions are read again from the model controller whenever a check needs them.
TQ_DEFINE_LOGGER(TQConditionFunctions)

namespace {

// Key values run from 0 to 3. The table in keyName is indexed by them, so it must have exactly
// this many entries in the same order.
constexpr qint32 KeyCount = 4;

// Yields an empty list both when there is no controller and when the controller has no list to
// give, so callers can loop over the result directly.
QList<DBStartupCondition*> allConditions() {
    const std::shared_ptr<TQStartupConditionsController> controller =
        tq::modelController()->startupConditionsController();
    return controller ? controller->conditions().value_or(QList<DBStartupCondition*>())
                      : QList<DBStartupCondition*>();
}

TQUndoManager* undoManager() {
    return TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
}

// ruleValue reads the result back in the system time zone, so both sides must keep using the same
// zone. A time of 09:30:45 is stored as 09:30:00.
QDateTime storedTime(const QTime& time) {
    // Rule times are kept on the reference day; only their hour and minute count.
    return QDateTime(DBScheduledConditionData::referenceTime(0).date(), QTime(time.hour(), time.minute()),
                     QTimeZone::systemTimeZone());
}

// Maps each condition to a key in range: missing hotkey data, or a stored value such as 7, counts
// as TQHotkeyCombinationOption. Such a condition therefore still occupies a key when
// hotkeyConditionUsingKey looks for conflicts.
qint32 keyOf(const DBStartupCondition* condition) {
    const qint32 key =
        condition->hotkey() ? condition->hotkey()->hotkeyCombinationValue() : TQHotkeyCombinationOption;
    return key >= 0 && key < KeyCount ? key : TQHotkeyCombinationOption;
}

// A rules controller over the main provider, as the schedule editor has; it keeps the sort indexes in order.
std::unique_ptr<TQScheduledConditionsController> rulesController(DBStartupCondition* condition) {
    // The deleter does nothing because the provider is only borrowed here; with the default
    // deleter, releasing the controller would destroy the shared provider.
    auto controller = std::make_unique<TQScheduledConditionsController>(
        std::shared_ptr<TQDatabaseProvider>(tq::databaseProvider(), [](TQDatabaseProvider*) {}));
    controller->setCondition(condition);
    return controller;
}

// The fallback to index 1 keeps the table access in bounds. checkKey calls this only after it has
// ruled out values outside 0 to 3.
QString keyName(qint32 combination) {
    static const char* const names[] = {"Ctrl", "Alt", "Shift", "Super"};
    return QString::fromLatin1(names[combination >= 0 && combination < KeyCount ? combination : 1]);
}

} // namespace

// The errors this code builds itself all carry the code ChangeRefused, with the translated reason
// as their text.
TQError TQConditionFunctions::refusal(const QString& reason) {
    return TQError::errorWithCode(ChangeRefused, reason);
}

// Refuses a blank name and one that another condition already has. `except` is the condition being
// renamed, so its own present name does not count as taken; it is null for a new condition.
// `error` may be null and is written only on refusal.
bool TQConditionFunctions::checkName(const QString& name, const DBStartupCondition* except, TQError* error) {
    QString reason;
    if (name.trimmed().isEmpty())
        reason = tr("A condition needs a name.");
    for (const DBStartupCondition* condition : allConditions()) {
        // The first reason is kept: once one is set, the remaining conditions are no longer
        // compared, so a blank name is reported as blank and not as a duplicate.
        if (reason.isEmpty() && condition != except && condition->isNamed(name))
            reason = tr("A condition named \"%1\" already exists.").arg(name);
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = refusal(reason);
    return false;
}

// Stops at the first bad rule, so the message describes one problem at a time. Equal start and end
// times pass, while 22:00 to 06:00 is refused and has to be given as two rules, the second
// starting at 00:00.
bool TQConditionFunctions::checkRules(const QList<TQScheduleRule>& rules, TQError* error) {
    QString reason;
    if (rules.isEmpty())
        reason = tr("A schedule needs at least one rule.");
    for (const TQScheduleRule& rule : rules) {
        if (!reason.isEmpty())
            break;
        // The range test relies on TQScheduleDayMonday being the lowest day value and
        // TQScheduleDayEveryDay the highest; a day constant added outside them would be refused
        // here.
        if (rule.day < TQScheduleDayMonday || rule.day > TQScheduleDayEveryDay)
            reason = tr("%1 is no day of a schedule rule.").arg(rule.day);
        else if (!rule.from.isValid() || !rule.to.isValid())
            reason = tr("A schedule rule needs a time to start and a time to end.");
        // A window never wraps past midnight, so one that ends before it starts would never allow.
        else if (rule.from > rule.to)
            reason = tr("The rule from %1 to %2 ends before it starts; split it at midnight into two rules.")
                         .arg(rule.from.toString(QStringLiteral("HH:mm")),
                              rule.to.toString(QStringLiteral("HH:mm")));
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = refusal(reason);
    return false;
}

// Returns the first match in the controller's order, or null when the key is free. Only conditions
// whose type is hotkey hold a key; hotkey data on a condition of another type is ignored. `except`
// lets a condition keep its own key while it is edited.
DBStartupCondition* TQConditionFunctions::hotkeyConditionUsingKey(qint32 combination,
                                                                  const DBStartupCondition* except) {
    for (DBStartupCondition* condition : allConditions()) {
        if (condition != except && condition->conditionTypeValue() == TQConditionTypeHotkey &&
            keyOf(condition) == combination)
            return condition;
    }
    return nullptr;
}

// Tries the keys in ascending order: with 0 and 2 in use it returns 1, and with all four in use it
// returns nothing.
std::optional<qint32> TQConditionFunctions::firstFreeKey() {
    for (qint32 key = 0; key < KeyCount; ++key) {
        if (!hotkeyConditionUsingKey(key))
            return key;
    }
    return std::nullopt;
}

// The order of the tests picks the message. A new condition, or one of another type, needs an
// additional key, so it is first told when none is left. A condition that is already a hotkey
// condition skips that test, because it can keep its key or move to a free one. With keys 0, 1 and
// 2 taken, a new condition asking for 3 passes, and one asking for 1 is told which condition holds
// it.
bool TQConditionFunctions::checkKey(qint32 combination, const DBStartupCondition* except, TQError* error) {
    QString reason;
    if (combination < 0 || combination >= KeyCount)
        reason = tr("%1 is no modifier key.").arg(combination);
    else if ((!except || except->conditionTypeValue() != TQConditionTypeHotkey) && !firstFreeKey())
        reason = tr("Every modifier key already has its key condition; there can be no more than four.");
    else if (const DBStartupCondition* user = hotkeyConditionUsingKey(combination, except))
        reason = tr("The %1 key is already the key of condition \"%2\"; each key serves one condition.")
                     .arg(keyName(combination), user->displayName());
    if (reason.isEmpty())
        return true;
    if (error)
        *error = refusal(reason);
    return false;
}

// Makes the stored rules match the list by position, reusing stored rules before creating or
// deleting any. With one stored rule and three wanted, the first is overwritten and two are
// created; with three stored and two wanted, two are overwritten and the third is deleted. The
// caller checks the rules and holds the undo step.
void TQConditionFunctions::applyRules(DBStartupCondition* condition, const QList<TQScheduleRule>& rules) {
    const std::unique_ptr<TQScheduledConditionsController> controller = rulesController(condition);
    QList<DBScheduledConditionData*> existing =
        controller->schedules().value_or(QList<DBScheduledConditionData*>());
    for (qsizetype i = 0; i < rules.size(); ++i) {
        DBScheduledConditionData* rule = i < existing.size() ? existing.at(i) : controller->createSchedule();
        // A rule that could not be created is passed over, and the remaining ones are still
        // written.
        if (!rule)
            continue;
        rule->setScheduleDayValue(rules.at(i).day);
        rule->setScheduleFromTime(storedTime(rules.at(i).from));
        rule->setScheduleToTime(storedTime(rules.at(i).to));
    }
    // Surplus rules are deleted from the last one backwards. The loop walks the list fetched at
    // the start, so rules created above are not in it, and it does not run when there are at least
    // as many new rules as old ones.
    for (qsizetype i = existing.size() - 1; i >= rules.size(); --i)
        controller->deleteSchedule(existing.at(i));
    // The controller serves this one call, so it is invalidated here before the unique pointer
    // destroys it.
    controller->invalidate();
}

void TQConditionFunctions::applyHotkey(DBStartupCondition* condition, qint32 combination, qint32 status) {
    // The default data has to be asked for before hotkey() is read, since a condition that was of
    // another type may have none; both values are then overwritten.
    condition->createDefaultHotkeyData();
    if (DBHotkeyConditionData* hotkey = condition->hotkey()) {
        hotkey->setHotkeyCombinationValue(combination);
        hotkey->setHotkeyStatusValue(status);
    }
}

DBStartupCondition* TQConditionFunctions::createScheduledCondition(const QString& name,
                                                                   const QList<TQScheduleRule>& rules,
                                                                   TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Creating scheduled condition %1 with %2 rules...").arg(name).arg(rules.size()));
    // Both checks come before the undo step is opened, so a refused request leaves no step behind.
    // The name is checked first, and its reason is the one reported when both are wrong.
    if (!checkName(name, nullptr, error) || !checkRules(rules, error))
        return nullptr;
    TQUndoStep step(&TQStrings::undoActionNameForAddingConditions, undoManager());
    DBStartupCondition* condition =
        tq::modelController()->startupConditionsController()->createConditionWithType(
            TQConditionTypeScheduled);
    if (condition) {
        condition->setDisplayName(name);
        applyRules(condition, rules);
    }
    step.setCount(1);
    // The step is closed even when no condition was created. The result is null when creation gave
    // nothing or when closing failed, with `error` passed on to close.
    return step.close(error) ? condition : nullptr;
}

DBStartupCondition* TQConditionFunctions::createHotkeyCondition(const QString& name, qint32 combination,
                                                                qint32 status, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating hotkey condition %1 for key %2...").arg(name).arg(combination));
    // Passing null as the exception means every existing hotkey condition counts as a conflict, so
    // a fifth one can never be created.
    if (!checkName(name, nullptr, error) || !checkKey(combination, nullptr, error))
        return nullptr;
    TQUndoStep step(&TQStrings::undoActionNameForAddingConditions, undoManager());
    DBStartupCondition* condition =
        tq::modelController()->startupConditionsController()->createConditionWithType(TQConditionTypeHotkey);
    if (condition) {
        condition->setDisplayName(name);
        applyHotkey(condition, combination, status);
    }
    step.setCount(1);
    return step.close(error) ? condition : nullptr;
}

// Accepts only the power, network and session types; schedules and hotkeys have their own checks.
// For a network rule each given name must be non-blank and on one line, even when the rule is not
// the one for named networks: "Home" followed by a single space as second name is refused.
bool TQConditionFunctions::checkSessionRule(const TQSessionRule& rule, TQError* error) {
    QString reason;
    if (rule.type != TQConditionTypePower && rule.type != TQConditionTypeNetwork &&
        rule.type != TQConditionTypeSession)
        reason = tr("A condition on power, network or session needs one of those rules.");
    else if (rule.type == TQConditionTypeNetwork && rule.networkRule == TQNetworkRuleNamedNetworks &&
             rule.networkNames.isEmpty())
        reason = tr("Name at least one Wi-Fi network.");
    else if (rule.type == TQConditionTypeNetwork &&
             std::any_of(rule.networkNames.cbegin(), rule.networkNames.cend(), [](const QString& name) {
                 return name.trimmed().isEmpty() || name.contains(u'\n');
             }))
        reason = tr("A Wi-Fi network's name cannot be empty or span lines.");
    if (reason.isEmpty())
        return true;
    if (error)
        *error = refusal(reason);
    return false;
}

// Writes the type and then only the data object that belongs to it; an absent data object is
// skipped. It expects a rule that passed checkSessionRule.
void TQConditionFunctions::applySessionRule(DBStartupCondition* condition, const TQSessionRule& rule) {
    condition->setConditionTypeValue(rule.type);
    if (DBPowerConditionData* power = condition->power(); power && rule.type == TQConditionTypePower)
        power->setPowerSourceValue(rule.powerSource);
    if (DBNetworkConditionData* network = condition->network();
        network && rule.type == TQConditionTypeNetwork) {
        network->setNetworkRuleValue(rule.networkRule);
        // Names are kept only for the rule that uses them. Any other network rule stores an empty
        // list, so names left over from an earlier choice do not linger.
        network->setNetworkNameList(rule.networkRule == TQNetworkRuleNamedNetworks ? rule.networkNames
                                                                                   : QStringList());
    }
    if (DBSessionConditionData* session = condition->session();
        session && rule.type == TQConditionTypeSession) {
        session->setSessionTypeValue(rule.sessionKind);
        session->setDesktopName(rule.desktopName.trimmed());
    }
}

DBStartupCondition* TQConditionFunctions::createSessionCondition(const QString& name,
                                                                 const TQSessionRule& rule, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Creating condition %1 of type %2...").arg(name).arg(rule.type));
    // As with the other create functions, everything is refused before the undo step exists. The
    // type from the rule is used to create the condition, so checkSessionRule must have limited it
    // to the three allowed types.
    if (!checkName(name, nullptr, error) || !checkSessionRule(rule, error))
        return nullptr;
    TQUndoStep step(&TQStrings::undoActionNameForAddingConditions, undoManager());
    DBStartupCondition* condition =
        tq::modelController()->startupConditionsController()->createConditionWithType(rule.type);
    if (condition) {
        condition->setDisplayName(name);
        applySessionRule(condition, rule);
    }
    step.setCount(1);
    return step.close(error) ? condition : nullptr;
}

// Also converts a condition from another type, since applySessionRule sets the type along with the
// data. A null condition gives false without an error.
bool TQConditionFunctions::setSessionRule(DBStartupCondition* condition, const TQSessionRule& rule,
                                          TQError* error) {
    if (!condition || !checkSessionRule(rule, error))
        return false;
    TQ_LOG_INFO(QStringLiteral("Setting the rule of condition %1 to type %2...")
                    .arg(condition->displayName())
                    .arg(rule.type));
    // The step's name follows the new type, not the previous one: turning a network condition into
    // a power condition is named as a power rule change. The names do not depend on a count, so
    // the parameter is ignored and no count is set.
    TQUndoStep::NameFunction name = [](qsizetype) {
        return TQStrings::undoActionNameForChangingSessionRule();
    };
    if (rule.type == TQConditionTypePower)
        name = [](qsizetype) {
            return TQStrings::undoActionNameForChangingPowerRule();
        };
    else if (rule.type == TQConditionTypeNetwork)
        name = [](qsizetype) {
            return TQStrings::undoActionNameForChangingNetworkRule();
        };
    TQUndoStep step(name, undoManager());
    applySessionRule(condition, rule);
    return step.close(error);
}

// Copies from every data object the condition has, whatever its current type; fields without one
// keep the defaults of TQSessionRule. The type is copied unchecked, so for a schedule or hotkey
// condition the result would not pass checkSessionRule.
TQSessionRule TQConditionFunctions::sessionRuleValue(const DBStartupCondition* condition) {
    TQSessionRule rule;
    rule.type = condition->conditionTypeValue();
    if (const DBPowerConditionData* power = condition->power())
        rule.powerSource = power->powerSourceValue();
    if (const DBNetworkConditionData* network = condition->network()) {
        rule.networkRule = network->networkRuleValue();
        rule.networkNames = network->networkNameList();
    }
    if (const DBSessionConditionData* session = condition->session()) {
        rule.sessionKind = session->sessionTypeValue();
        rule.desktopName = session->desktopName();
    }
    return rule;
}

bool TQConditionFunctions::renameCondition(DBStartupCondition* condition, const QString& name,
                                           TQError* error) {
    if (!condition)
        return false;
    TQ_LOG_INFO(QStringLiteral("Renaming condition %1 to %2...").arg(condition->displayName(), name));
    // The condition is passed as its own exception, so saving it under its present name is not
    // refused as a duplicate.
    if (!checkName(name, condition, error))
        return false;
    TQUndoStep step(&TQStrings::undoActionNameForRenamingConditions, undoManager());
    condition->setDisplayName(name);
    step.setCount(1);
    return step.close(error);
}

bool TQConditionFunctions::setScheduleRules(DBStartupCondition* condition, const QList<TQScheduleRule>& rules,
                                            TQError* error) {
    if (!condition || !checkRules(rules, error))
        return false;
    TQ_LOG_INFO(QStringLiteral("Setting %1 schedule rules of condition %2...")
                    .arg(rules.size())
                    .arg(condition->displayName()));
    // One condition changes, so the step reads "Change Condition".
    TQUndoStep step(&TQStrings::undoActionNameForChangingConditionsForItems, undoManager());
    // Setting the type lets a condition of another kind be turned into a schedule in the same undo
    // step as its new rules.
    condition->setConditionTypeValue(TQConditionTypeScheduled);
    applyRules(condition, rules);
    step.setCount(1);
    return step.close(error);
}

bool TQConditionFunctions::setHotkeyRule(DBStartupCondition* condition, qint32 combination, qint32 status,
                                         TQError* error) {
    // Passing the condition as the exception allows its status to change while its key stays the
    // same.
    if (!condition || !checkKey(combination, condition, error))
        return false;
    TQ_LOG_INFO(QStringLiteral("Setting hotkey of condition %1 to key %2...")
                    .arg(condition->displayName())
                    .arg(combination));
    TQUndoStep step([](qsizetype) { return TQStrings::undoActionNameForChangingHotkeyCombination(); },
                    undoManager());
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    applyHotkey(condition, combination, status);
    return step.close(error);
}

// The counterpart of storedTime: converts to the system time zone before taking hour and minute. A
// stored time that is not valid reads as 00:00, so the result always holds valid times.
TQScheduleRule TQConditionFunctions::ruleValue(const DBScheduledConditionData* rule) {
    const auto time = [](const QDateTime& stored) {
        const QTime local = stored.toTimeZone(QTimeZone::systemTimeZone()).time();
        return stored.isValid() ? QTime(local.hour(), local.minute()) : QTime(0, 0);
    };
    return {rule->scheduleDayValue(), time(rule->scheduleFromTime()), time(rule->scheduleToTime())};
}

// Null means there was no condition, no rule was created, or closing the step failed; there is no
// error to tell these apart.
DBScheduledConditionData* TQConditionFunctions::insertScheduleRule(DBStartupCondition* condition,
                                                                   DBScheduledConditionData* after) {
    if (!condition)
        return nullptr;
    TQ_LOG_INFO(
        QStringLiteral("Inserting a schedule rule into condition %1...").arg(condition->displayName()));
    TQUndoStep step(&TQStrings::undoActionNameForAddingSchedules, undoManager());
    const std::unique_ptr<TQScheduledConditionsController> controller = rulesController(condition);
    DBScheduledConditionData* rule = controller->createScheduleInsertAfter(after);
    controller->invalidate();
    step.setCount(1);
    return step.close() ? rule : nullptr;
}

bool TQConditionFunctions::deleteScheduleRule(DBScheduledConditionData* rule, TQError* error) {
    DBStartupCondition* condition = rule ? rule->startupCondition() : nullptr;
    if (!condition)
        return false;
    // Keeps the rule checkRules also enforces, that a schedule is never left empty: with two rules
    // one may go, with one the request is refused before a step is opened.
    if (condition->schedules().size() < 2) {
        if (error)
            *error = refusal(tr("A schedule needs at least one rule."));
        return false;
    }
    TQ_LOG_INFO(QStringLiteral("Deleting a schedule rule of condition %1...").arg(condition->displayName()));
    TQUndoStep step(&TQStrings::undoActionNameForDeletingSchedules, undoManager());
    const std::unique_ptr<TQScheduledConditionsController> controller = rulesController(condition);
    const bool deleted = controller->deleteSchedule(rule);
    controller->invalidate();
    step.setCount(1);
    // Closing comes first in the expression so that the step is closed even when the deletion
    // failed; the reverse order would skip it. The same order is used when moving and deleting
    // conditions.
    return step.close(error) && deleted;
}

bool TQConditionFunctions::changeScheduleRule(DBScheduledConditionData* rule, const TQScheduleRule& value,
                                              TQError* error) {
    // The single value goes through the same check as a whole list, so an edit in place cannot
    // bring in a window that ends before it starts.
    if (!rule || !checkRules({value}, error))
        return false;
    const TQScheduleRule old = ruleValue(rule);
    // An unchanged value counts as success and leaves no empty entry in the undo history.
    if (old == value)
        return true;
    TQ_LOG_INFO(QStringLiteral("Changing schedule rule %1...").arg(rule->logDescription()));
    // The step is named after the first difference in the order day, start, end. Going from Monday
    // 09:00-17:00 to Tuesday 10:00-17:00 is named as a day change, although all three fields are
    // written in the one step.
    TQUndoStep::NameFunction name = [](qsizetype) {
        return TQStrings::undoActionNameForChangingToTimeForSchedule();
    };
    if (old.day != value.day)
        name = [](qsizetype) {
            return TQStrings::undoActionNameForChangingDayForSchedule();
        };
    else if (old.from != value.from)
        name = [](qsizetype) {
            return TQStrings::undoActionNameForChangingFromTimeForSchedule();
        };
    TQUndoStep step(name, undoManager());
    rule->setScheduleDayValue(value.day);
    rule->setScheduleFromTime(storedTime(value.from));
    rule->setScheduleToTime(storedTime(value.to));
    return step.close(error);
}

// Changes only the pressed state and leaves the key alone, so no key check is needed. Missing
// hotkey data or a status other than the two known ones gives false before a step is opened.
bool TQConditionFunctions::setHotkeyStatus(DBStartupCondition* condition, qint32 status) {
    if (!condition || !condition->hotkey() ||
        (status != TQHotkeyStatusPressed && status != TQHotkeyStatusNotPressed))
        return false;
    TQ_LOG_INFO(QStringLiteral("Setting hotkey status of condition %1 to %2...")
                    .arg(condition->displayName())
                    .arg(status));
    TQUndoStep step([](qsizetype) { return TQStrings::undoActionNameForChangingHotkeyStatus(); },
                    undoManager());
    condition->hotkey()->setHotkeyStatusValue(status);
    return step.close();
}

bool TQConditionFunctions::moveConditions(const QList<DBStartupCondition*>& conditions, int index) {
    if (conditions.isEmpty())
        return false;
    TQ_LOG_INFO(QStringLiteral("Moving %1 conditions to index %2...").arg(conditions.size()).arg(index));
    TQUndoStep step(&TQStrings::undoActionNameForReorderingConditions, undoManager());
    const bool moved =
        tq::modelController()->startupConditionsController()->moveConditions(conditions, index);
    step.setCount(conditions.size());
    return step.close() && moved;
}

// Numbering starts at 2: with "Work" taken the result is "Work 2", and with both taken "Work 3". A
// free base is returned unchanged. Nothing is reserved, so the name stays free only until another
// condition takes it.
QString TQConditionFunctions::unusedConditionName(const QString& base) {
    QStringList taken;
    for (const DBStartupCondition* condition : allConditions())
        taken.append(condition->displayName());
    QString name = base;
    for (int number = 2; taken.contains(name); ++number)
        name = QStringLiteral("%1 %2").arg(base).arg(number);
    return name;
}

bool TQConditionFunctions::deleteConditions(const QList<DBStartupCondition*>& conditions) {
    if (conditions.isEmpty())
        return false;
    TQ_LOG_INFO(QStringLiteral("Deleting %1 conditions...").arg(conditions.size()));
    TQUndoStep step(&TQStrings::undoActionNameForDeletingConditions, undoManager());
    const int deleted = tq::modelController()->startupConditionsController()->deleteConditions(conditions);
    step.setCount(conditions.size());
    // A partial deletion also gives false: if two of three conditions went, the step is closed
    // with those two deleted and the caller is told it did not fully succeed.
    return step.close() && deleted == conditions.size();
}

// `carried` true adds the condition to every given item and false removes it, all within one undo
// step.
bool TQConditionFunctions::setConditionOfItems(DBStartupCondition* condition,
                                               const QList<DBLoginItem*>& items, bool carried) {
    if (!condition || items.isEmpty())
        return false;
    TQ_LOG_INFO(QStringLiteral("%1 condition %2 %3 %4 items...")
                    .arg(carried ? QStringLiteral("Adding") : QStringLiteral("Removing"),
                         condition->displayName(), carried ? QStringLiteral("to") : QStringLiteral("from"))
                    .arg(items.size()));
    TQUndoStep step(&TQStrings::undoActionNameForChangingConditionsForItems, undoManager());
    for (DBLoginItem* item : items) {
        if (carried)
            item->startupConditionsSet().add(condition);
        else
            item->startupConditionsSet().remove(condition);
    }
    // The count is the number of items given, including those whose set already was as requested.
    step.setCount(items.size());
    return step.close();
}

// Lists each item once, in the order it is first met: conditions used by items a, b and by b, c
// give a, b, c. The search through the list for each item is linear, which suits short lists.
QList<DBLoginItem*> TQConditionFunctions::itemsUsingConditions(const QList<DBStartupCondition*>& conditions) {
    QList<DBLoginItem*> items;
    for (const DBStartupCondition* condition : conditions) {
        for (DBLoginItem* item : condition->items()) {
            if (!items.contains(item))
                items.append(item);
        }
    }
    return items;
}
