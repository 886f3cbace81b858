// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "model/TQModelTypes.h"

// The values of a power, network or session rule as a user gives them; `type` says which of them count.
struct TQSessionRule {
    qint32 type = TQConditionTypePower;
    qint32 powerSource = TQPowerSourceMains;
    qint32 networkRule = TQNetworkRuleOnline;
    // The Wi-Fi networks' names when networkRule is TQNetworkRuleNamedNetworks.
    QStringList networkNames;
    qint32 sessionKind = TQSessionKindAny;
    QString desktopName;

    bool operator==(const TQSessionRule& other) const = default;
};
