// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBHotkeyConditionData.h"

// A hotkey rule: one modifier key that must, or must not, be held down.
class DBHotkeyConditionData : public _DBHotkeyConditionData {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBHotkeyConditionData();

    // "Ctrl", "Alt", "Shift" or "Super"; any other value reads as Alt.
    static QString combinationName(qint32 combination);
    // Whether the key is in the required state now; the moment does not count.
    bool isAllowedForDate(const QDateTime& date) const;
    // Whether the rule's modifier key is held down at the time of the call. Where the keys cannot be read
    // in this session it reads as not held, and unreadKeyCount() grows.
    bool isHotkeyCombinationPressed() const;
    // How often a rule on this thread asked for its key while the keys could not be read: a run or a check
    // compares it before and after an item to say so.
    static quint64 unreadKeyCount();
    // How often a rule on this thread asked for its key, read or not.
    static quint64 keyQuestionCount();

    QString logDescription() const override;
};
