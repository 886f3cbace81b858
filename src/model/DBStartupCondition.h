#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBStartupCondition.h"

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

    void awakeFromInsert() override;
    QString logDescription() const override;
};
