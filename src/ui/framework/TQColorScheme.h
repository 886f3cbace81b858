// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Light or dark windows, by the "ColorScheme" setting: "system" keeps the desktop's own palette.
class TQColorScheme {
public:
    TQColorScheme() = delete;

    static void apply(const QString& scheme);
    // Dark when the base colour is darker than mid-grey.
    static bool isDark();
};
