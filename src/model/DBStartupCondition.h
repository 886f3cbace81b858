// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QDateTime>

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBStartupCondition.h"

class DBStartupConditionEvaluationHandler;

// A startup condition: its type decides which of its rules applies: its schedules, its hotkey, or its
// power, network or session rule.
class DBStartupCondition : public _DBStartupCondition {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBStartupCondition();

    // Each creates its rule only when the condition has none; a refused creation leaves it without.
    void createDefaultScheduleData();
    void createDefaultHotkeyData();
    void createDefaultPowerData();
    void createDefaultNetworkData();
    void createDefaultSessionData();
    // Creates the rule the new type needs, or detaches the rules for a type without rules, then stores it;
    // the rules of the other types stay, so that turning back finds them.
    void setConditionType(std::optional<qint32> value) override;

    // The handler that decides for this condition; a default one is installed on first use.
    std::shared_ptr<DBStartupConditionEvaluationHandler> evaluationHandler();
    void setEvaluationHandler(std::shared_ptr<DBStartupConditionEvaluationHandler> handler);
    bool isAllowedForDate(const QDateTime& date);
    // Why a power, network or session rule refuses now, for a person; empty when it allows or when the
    // condition is of another type.
    QString refusalDescriptionNow() const;

    // The name a new store gives a condition of `type` (the hotkey's and the schedule's), as stored: in
    // no language, so that every user reads it in their own; empty for the other types.
    static QString factoryName(qint32 type);
    // The name a user reads: a condition that still has its factory name shows it translated, any other
    // name stays as the user gave it.
    QString niceDisplayName() const;
    // Whether `name` names this condition, as stored or as shown.
    bool isNamed(const QString& name) const;

    void awakeFromInsert() override;
    QString logDescription() const override;

private:
    std::shared_ptr<DBStartupConditionEvaluationHandler> m_evaluationHandler;
};
