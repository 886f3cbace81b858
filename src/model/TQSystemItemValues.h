#pragma once

#include "model/TQModelTypes.h"

#include <QString>

// What a stored login item takes from, and gives back to, an entry of a login list.
struct TQSystemItemValues {
    QString displayName;
    QString fullPath;
    // TQStartupModeShow or TQStartupModeHide.
    qint32 startupMode = TQStartupModeShow;
    // Seconds, 0 to DBLoginItem::MaxStartupDelay.
    qint32 startupDelay = 0;

    bool operator==(const TQSystemItemValues& other) const = default;
};
