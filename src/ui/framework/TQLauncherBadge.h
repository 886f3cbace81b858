// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The count on Dawnly's launcher icon, as docks and task managers read it over the session bus. Without a
// session bus nothing is shown.
class TQLauncherBadge {
public:
    static inline const QString Interface = QStringLiteral("com.canonical.Unity.LauncherEntry");
    static inline const QString ObjectPath = QStringLiteral("/org/dawnly/Dawnly/LauncherEntry");
    static inline const QString ApplicationUri = QStringLiteral("application://org.dawnly.Dawnly.desktop");

    TQLauncherBadge() = delete;

    // 0 removes the badge.
    static bool setCount(quint64 count);
};
