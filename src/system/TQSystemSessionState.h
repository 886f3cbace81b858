// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQSessionState.h"

// The machine's power source and network as the system bus's services tell them at the moment of the
// question: UPower for the power, NetworkManager (else systemd-networkd) for the network.
class TQSystemSessionState : public TQSessionState {
public:
    static inline const QString PowerService = QStringLiteral("org.freedesktop.UPower");
    static inline const QString NetworkManagerService = QStringLiteral("org.freedesktop.NetworkManager");
    static inline const QString NetworkdService = QStringLiteral("org.freedesktop.network1");
    // NetworkManager's State when it reaches the internet.
    static constexpr qint64 ConnectedGlobal = 70;

    Power power() const override;
    Online online() const override;
    QStringList wifiNetworks() const override;

    // NetworkManager's State, or none when it is not on the bus.
    static std::optional<qint64> networkManagerState();
    // systemd-networkd's OperationalState ("routable", "degraded", …), or none when it is not on the bus.
    static std::optional<QString> networkdState();

    // Makes this state the process's default.
    static void install();
};
