// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBPowerConditionData.h"

#include "core/TQSessionState.h"

TQ_DEFINE_LOGGER(DBPowerConditionData)

DBPowerConditionData::DBPowerConditionData() = default;

QString DBPowerConditionData::sourceName(qint32 source) {
    return TQSessionState::powerName(source == TQPowerSourceBattery ? TQSessionState::Power::Battery
                                                                    : TQSessionState::Power::Mains);
}

bool DBPowerConditionData::isAllowedNow() const {
    return refusalDescription().isEmpty();
}

QString DBPowerConditionData::refusalDescription() const {
    const TQSessionState::Power now = TQSessionState::current()->power();
    const bool onBattery = now == TQSessionState::Power::Battery;
    const bool wantsBattery = powerSourceValue() == TQPowerSourceBattery;
    if (onBattery == wantsBattery) {
        TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution.").arg(logDescription()));
        return {};
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution: the machine runs on %2.")
                     .arg(logDescription(), TQSessionState::powerName(now)));
    return onBattery ? tr("the computer runs on its battery") : tr("the computer runs on mains power");
}

QString DBPowerConditionData::logDescription() const {
    return QStringLiteral("[Power %1]").arg(sourceName(powerSourceValue()));
}
