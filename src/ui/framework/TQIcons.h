// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The icons the windows show, by their standard names in the desktop's icon theme, each with a fallback
// of its own where the theme has none: Dawnly's own icon, and the preferences panes'.
class TQIcons {
public:
    TQIcons() = delete;

    // Dawnly's icon as the desktop's theme has it (installed), or the one built in.
    static QIcon application();
    static QIcon generalPreferences();
    static QIcon appearancePreferences();
    // The entries Dawnly leaves to the session: taken off its list.
    static QIcon ignoredItems();
};
