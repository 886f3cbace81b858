// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBPowerConditionData.h"

// A power rule: the machine runs on mains power, or on its battery.
class DBPowerConditionData : public _DBPowerConditionData {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBPowerConditionData();

    // "mains" or "battery"; any other stored value reads as mains.
    static QString sourceName(qint32 source);
    // Whether the power source asked for is the one the machine runs on now.
    bool isAllowedNow() const;
    // Why the rule refuses now, for a person; empty when it allows.
    QString refusalDescription() const;

    QString logDescription() const override;
};
