// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "engine/TQScheduleRule.h"
#include "engine/TQSessionRule.h"

class DBLoginItem;
class DBScheduledConditionData;
class DBStartupCondition;

// The condition operations the items inspector and the command line share: create, rename, change and
// delete conditions and give them to items or take them away, each as one named undo step in the main
// store context, saved when it closes (inside another step, when that one closes), so that the next login
// run sees the change even if this process ends abruptly. The rules a user can break are checked here,
// before anything changes: names are unique and not empty, a schedule has at least one rule and no
// window that ends before it starts, a network rule names at least one network, and each modifier key
// serves one key condition at most (so there are at most four). Main thread only.
class TQConditionFunctions {
    Q_DECLARE_TR_FUNCTIONS(TQConditionFunctions)
    TQ_DECLARE_LOGGER

public:
    // The error code of a refused change: a user's change that breaks a rule, refused before anything
    // changed (the codes below it are failures).
    static constexpr int ChangeRefused = 9;

    TQConditionFunctions() = delete;

    static DBStartupCondition* createScheduledCondition(const QString& name,
                                                        const QList<TQScheduleRule>& rules,
                                                        TQError* error = nullptr);
    static DBStartupCondition* createHotkeyCondition(const QString& name, qint32 combination, qint32 status,
                                                     TQError* error = nullptr);
    // A power, network or session condition, as `rule.type` says.
    static DBStartupCondition* createSessionCondition(const QString& name, const TQSessionRule& rule,
                                                      TQError* error = nullptr);
    static bool renameCondition(DBStartupCondition* condition, const QString& name, TQError* error = nullptr);
    // Replaces the rules; a key condition becomes a scheduled one.
    static bool setScheduleRules(DBStartupCondition* condition, const QList<TQScheduleRule>& rules,
                                 TQError* error = nullptr);
    // Replaces the rule; a scheduled condition becomes a key condition.
    static bool setHotkeyRule(DBStartupCondition* condition, qint32 combination, qint32 status,
                              TQError* error = nullptr);
    // Replaces the rule; the condition takes the rule's type. The step is named after that type.
    static bool setSessionRule(DBStartupCondition* condition, const TQSessionRule& rule,
                               TQError* error = nullptr);
    static TQSessionRule sessionRuleValue(const DBStartupCondition* condition);
    // A Monday to Friday, 09:00 to 17:00 rule right after `after` (last without one).
    static DBScheduledConditionData* insertScheduleRule(DBStartupCondition* condition,
                                                        DBScheduledConditionData* after);
    // Refuses to delete a condition's last rule.
    static bool deleteScheduleRule(DBScheduledConditionData* rule, TQError* error = nullptr);
    // Gives the rule new values; the step is named after the value that changed.
    static bool changeScheduleRule(DBScheduledConditionData* rule, const TQScheduleRule& value,
                                   TQError* error = nullptr);
    static bool setHotkeyStatus(DBStartupCondition* condition, qint32 status);
    // Places the conditions at `index` of the list, counted with the moved ones still in their places.
    static bool moveConditions(const QList<DBStartupCondition*>& conditions, int index);
    // `base`, or `base` with the first free number after it, so that no condition has that name yet.
    static QString unusedConditionName(const QString& base);
    static TQScheduleRule ruleValue(const DBScheduledConditionData* rule);

    // Deletes them, taking them from every item that carries them; asking first is the caller's part.
    static bool deleteConditions(const QList<DBStartupCondition*>& conditions);
    // Gives the condition to every item (an item keeps it once) or takes it from every item.
    static bool setConditionOfItems(DBStartupCondition* condition, const QList<DBLoginItem*>& items,
                                    bool carried);

    // The items of any group that carry one of the conditions.
    static QList<DBLoginItem*> itemsUsingConditions(const QList<DBStartupCondition*>& conditions);
    // The key condition other than `except` that uses the key, if any.
    static DBStartupCondition* hotkeyConditionUsingKey(qint32 combination,
                                                       const DBStartupCondition* except = nullptr);
    // The first key, in the order Control, Alt, Shift, Super, that no key condition uses.
    static std::optional<qint32> firstFreeKey();

    // The error of a refused change, with the user's reason.
    static TQError refusal(const QString& reason);

private:
    static bool checkName(const QString& name, const DBStartupCondition* except, TQError* error);
    static bool checkRules(const QList<TQScheduleRule>& rules, TQError* error);
    static bool checkKey(qint32 combination, const DBStartupCondition* except, TQError* error);
    static void applyRules(DBStartupCondition* condition, const QList<TQScheduleRule>& rules);
    static void applyHotkey(DBStartupCondition* condition, qint32 combination, qint32 status);
    static bool checkSessionRule(const TQSessionRule& rule, TQError* error);
    static void applySessionRule(DBStartupCondition* condition, const TQSessionRule& rule);
};
