#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBStartupCondition.h"

#include <QDateTime>

#include <memory>

class DBStartupConditionEvaluationHandler;

// A startup condition: its type decides whether its schedule rules or its hotkey rule apply.
class DBStartupCondition : public _DBStartupCondition {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBStartupCondition();

    // Each creates its rule only when the condition has none; a refused creation leaves it without.
    void createDefaultScheduleData();
    void createDefaultHotkeyData();
    // Creates the rule the new type needs, or detaches the rules for a type without rules, then stores it.
    void setConditionType(std::optional<qint32> value) override;

    // The handler that decides for this condition; a default one is installed on first use.
    std::shared_ptr<DBStartupConditionEvaluationHandler> evaluationHandler();
    void setEvaluationHandler(std::shared_ptr<DBStartupConditionEvaluationHandler> handler);
    bool isAllowedForDate(const QDateTime& date);

    void awakeFromInsert() override;
    QString logDescription() const override;

private:
    std::shared_ptr<DBStartupConditionEvaluationHandler> m_evaluationHandler;
};
