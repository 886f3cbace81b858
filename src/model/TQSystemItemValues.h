// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "model/TQModelTypes.h"

// What a stored login item takes from, and gives back to, an entry of a login list.
struct TQSystemItemValues {
    QString displayName;
    QString fullPath;
    // TQStartupModeShow or TQStartupModeHide.
    qint32 startupMode = TQStartupModeShow;
    // Seconds, 0 to DBLoginItem::MaxStartupDelay.
    qint32 startupDelay = 0;
    // What the item's program gets beyond its own command (see DBLoginItem::extraArguments).
    QStringList arguments{};
    QStringList environment{};
    QString workingFolder{};

    bool operator==(const TQSystemItemValues& other) const = default;
};
