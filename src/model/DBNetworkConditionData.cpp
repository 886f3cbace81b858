// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBNetworkConditionData.h"

#include <algorithm>

#include "core/TQSessionState.h"

TQ_DEFINE_LOGGER(DBNetworkConditionData)

DBNetworkConditionData::DBNetworkConditionData() = default;

QStringList DBNetworkConditionData::networkNameList() const {
    return networkNames().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void DBNetworkConditionData::setNetworkNameList(const QStringList& names) {
    setNetworkNames(names.join(QLatin1Char('\n')));
}

bool DBNetworkConditionData::isAllowedNow() const {
    return refusalDescription().isEmpty();
}

QString DBNetworkConditionData::refusalDescription() const {
    const std::shared_ptr<TQSessionState> state = TQSessionState::current();
    QString reason;
    if (networkRuleValue() == TQNetworkRuleNamedNetworks) {
        const QStringList connected = state->wifiNetworks();
        const QStringList wanted = networkNameList();
        const bool found = std::any_of(wanted.cbegin(), wanted.cend(),
                                       [&](const QString& name) { return connected.contains(name); });
        if (!found)
            reason = connected.isEmpty()
                         ? tr("not connected to a Wi-Fi network")
                         : tr("connected to %1, not to a network named").arg(connected.join(u", "));
    } else {
        const TQSessionState::Online online = state->online();
        if (online == TQSessionState::Online::Offline)
            reason = tr("the computer is offline");
        else if (online == TQSessionState::Online::Unknown)
            reason = tr("no network service tells whether the computer is online");
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 %2.").arg(logDescription(), reason.isEmpty()
                                                                    ? QStringLiteral("allowed execution")
                                                                    : QStringLiteral("prevented execution")));
    return reason;
}

QString DBNetworkConditionData::logDescription() const {
    if (networkRuleValue() == TQNetworkRuleNamedNetworks)
        return QStringLiteral("[Network %1]").arg(networkNameList().join(u", "));
    return QStringLiteral("[Network online]");
}
