// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The windows on the X server of $DISPLAY, as a window manager sees them, for tests of whole programs.
namespace TQWindowList {

// The titles (_NET_WM_NAME) of every window, mapped or not.
QStringList allTitles();
// The titles of the windows that are mapped and so on the screen.
QStringList visibleTitles();

} // namespace TQWindowList
