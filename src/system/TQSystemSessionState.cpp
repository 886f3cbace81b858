// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSystemSessionState.h"

#include "system/TQSessionBus.h"

namespace {

using Bus = TQSessionBus::Bus;

// Answers power and network questions by reading properties of system bus services during each
// call, with no fields of its own. For the network, online() asks networkManagerState() first and
// falls back to networkdState() only when that gives nothing. wifiNetworks() relies on
// NetworkManager alone and has no such fallback.
const QString NetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");

} // namespace

TQSessionState::Power TQSystemSessionState::power() const {
    // An invalid variant converts to false, so a machine whose OnBattery cannot be read counts as
    // running on mains.
    const QVariant onBattery =
        TQSessionBus::property(Bus::System, PowerService, QStringLiteral("/org/freedesktop/UPower"),
                               PowerService, QStringLiteral("OnBattery"));
    return onBattery.toBool() ? Power::Battery : Power::Mains;
}

TQSessionState::Online TQSystemSessionState::online() const {
    // Tests whether a state was read, not its value: a State of 0 still ends here as Offline, and
    // networkd is not asked.
    if (const std::optional<qint64> state = networkManagerState())
        return *state == ConnectedGlobal ? Online::Online : Online::Offline;
    if (const std::optional<QString> state = networkdState())
        return *state == QLatin1String("routable") ? Online::Online : Online::Offline;
    return Online::Unknown;
}

QStringList TQSystemSessionState::wifiNetworks() const {
    const QStringList paths =
        TQSessionBus::property(Bus::System, NetworkManagerService, NetworkManagerPath, NetworkManagerService,
                               QStringLiteral("ActiveConnections"))
            .toStringList();
    const QString interface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
    QStringList names;
    for (const QString& path : paths) {
        const QString type = TQSessionBus::property(Bus::System, NetworkManagerService, path, interface,
                                                    QStringLiteral("Type"))
                                 .toString();
        // A Type that reads as empty fails this comparison too, so such a connection is skipped.
        if (type != QLatin1String("802-11-wireless"))
            continue;
        const QString id =
            TQSessionBus::property(Bus::System, NetworkManagerService, path, interface, QStringLiteral("Id"))
                .toString();
        if (!id.isEmpty())
            names.append(id);
    }
    return names;
}

std::optional<qint64> TQSystemSessionState::networkManagerState() {
    const QVariant state = TQSessionBus::property(Bus::System, NetworkManagerService, NetworkManagerPath,
                                                  NetworkManagerService, QStringLiteral("State"));
    // Without this check a missing State would convert to 0, and online() would report Offline
    // instead of turning to networkd.
    if (!state.isValid())
        return std::nullopt;
    return state.toLongLong();
}

std::optional<QString> TQSystemSessionState::networkdState() {
    const QVariant state = TQSessionBus::property(
        Bus::System, NetworkdService, QStringLiteral("/org/freedesktop/network1"),
        QStringLiteral("org.freedesktop.network1.Manager"), QStringLiteral("OperationalState"));
    // Keeps an unreadable state apart from an empty one: online() answers Unknown for the first,
    // Offline for the second.
    if (!state.isValid())
        return std::nullopt;
    return state.toString();
}

void TQSystemSessionState::install() {
    // Each call of the factory makes a new object.
    TQSessionState::setDefaultFactory([] { return std::make_shared<TQSystemSessionState>(); });
}
