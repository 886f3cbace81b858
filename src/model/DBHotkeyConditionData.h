#pragma once

#include "model/TQModelTypes.h"
#include "model/_DBHotkeyConditionData.h"

// A hotkey rule: one modifier key that must, or must not, be held down.
class DBHotkeyConditionData : public _DBHotkeyConditionData {
    Q_OBJECT

public:
    DBHotkeyConditionData();

    // "Control", "Option", "Shift" or "Command"; any other value reads as Option.
    static QString combinationName(qint32 combination);
    QString logDescription() const override;
};
