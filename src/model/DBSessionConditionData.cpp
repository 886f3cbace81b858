// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBSessionConditionData.h"

#include <algorithm>

#include "core/TQSessionState.h"

// Checks the session the program runs in against a stored session kind and an optional desktop
// name. The decision is made in one place, the refusal text: an empty text means the rule allows,
// so the yes-or-no answer and the explanation cannot disagree. The desktop is looked at only when
// the kind has not refused.
TQ_DEFINE_LOGGER(DBSessionConditionData)

DBSessionConditionData::DBSessionConditionData() = default;

QString DBSessionConditionData::kindName(qint32 kind) {
    switch (kind) {
    case TQSessionKindX11:
        return QStringLiteral("x11");
    case TQSessionKindWayland:
        return QStringLiteral("wayland");
    default:
        return QStringLiteral("any");
    }
}

bool DBSessionConditionData::isAllowedNow() const {
    return refusalDescription().isEmpty();
}

QString DBSessionConditionData::refusalDescription() const {
    QString reason;
    const qint32 kind = sessionTypeValue();
    const QString type = TQSessionState::sessionType();
    // An unknown session type is an empty string, which matches neither "x11" nor "wayland", so a
    // rule for either kind refuses.
    if (kind != TQSessionKindAny && type != kindName(kind)) {
        reason = type.isEmpty() ? tr("nothing tells the kind of this session")
                                : tr("this session is %1").arg(type);
    } else if (!desktopName().isEmpty()) {
        const QStringList desktops = TQSessionState::desktopNames();
        // Desktops name themselves in any case ("KDE", "sway"); a person types either.
        const bool found = std::any_of(desktops.cbegin(), desktops.cend(), [this](const QString& name) {
            return name.compare(desktopName(), Qt::CaseInsensitive) == 0;
        });
        // An empty list finds nothing, so a rule that names a desktop refuses there too. With the
        // list "ubuntu", "GNOME" a rule for "gnome" allows, while one for "kde" refuses and shows
        // "ubuntu:GNOME".
        if (!found)
            reason = desktops.isEmpty() ? tr("the session names no desktop")
                                        : tr("the desktop is %1").arg(desktops.join(u":"));
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 %2.").arg(logDescription(), reason.isEmpty()
                                                                    ? QStringLiteral("allowed execution")
                                                                    : QStringLiteral("prevented execution")));
    return reason;
}

QString DBSessionConditionData::logDescription() const {
    return desktopName().isEmpty()
               ? QStringLiteral("[Session %1]").arg(kindName(sessionTypeValue()))
               : QStringLiteral("[Session %1 %2]").arg(kindName(sessionTypeValue()), desktopName());
}
