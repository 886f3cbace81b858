// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBNetworkConditionData.h"

// A network rule: the machine is online, or connected to one of the Wi-Fi networks named.
class DBNetworkConditionData : public _DBNetworkConditionData {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBNetworkConditionData();

    // The Wi-Fi networks' names, stored one a line.
    QStringList networkNameList() const;
    void setNetworkNameList(const QStringList& names);
    bool isAllowedNow() const;
    // Why the rule refuses now, for a person; empty when it allows.
    QString refusalDescription() const;

    QString logDescription() const override;
};
