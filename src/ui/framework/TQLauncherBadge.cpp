// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQLauncherBadge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

// Broadcasts the count as a D-Bus signal, which has no reply: true means the message was queued,
// not that a dock showed it.
bool TQLauncherBadge::setCount(quint64 count) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage update = QDBusMessage::createSignal(ObjectPath, Interface, QStringLiteral("Update"));
    // For 0, count-visible is false, which hides the badge.
    const QVariantMap properties{{QStringLiteral("count"), static_cast<qint64>(count)},
                                 {QStringLiteral("count-visible"), count > 0}};
    update << ApplicationUri << properties;
    return bus.send(update);
}
