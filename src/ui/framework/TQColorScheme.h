// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// Light or dark windows, by the "ColorScheme" setting ("system" keeps the desktop's own palette), and the
// colours that mean something, each with a light and a dark value.
class TQColorScheme {
public:
    TQColorScheme() = delete;

    enum class Role {
        // The fill of a row whose file is gone.
        MissingItem,
        // A mark or text that says something failed, on the palette's base.
        Failure,
        // The edge of a check box or radio button, on the window or a list's base.
        ControlEdge,
    };

    static void apply(const QString& scheme);
    // Dark when the base colour is darker than mid-grey.
    static bool isDark();
    // The role's colour for the application's palette as it is now.
    static QColor color(Role role);
    static QColor color(Role role, bool dark);
};
