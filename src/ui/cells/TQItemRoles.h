// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The model roles the item cells and the row-colouring list read; every list model of the windows answers
// them for its rows.
namespace TQItemRoles {

enum Role {
    // A QIcon, or a theme icon name or icon file path (as items and autostart entries store them).
    Icon = Qt::DecorationRole,
    Text = Qt::DisplayRole,
    // The row's fill (a QColor), behind the selection highlight.
    BackgroundColor = Qt::BackgroundRole,
    // The second line under the title.
    Details = Qt::UserRole + 100,
    // True when the row's file is gone.
    Missing,
    // The names of the item's conditions, in their order (a QStringList).
    Conditions,
    // True for a group title row.
    GroupRow,
    // A QColor drawn as a 1-pixel line at the top and bottom of a filled row.
    FrameColor,
    // A QBrush drawn over the whole row after its cells.
    BackgroundImage,
    // An error's status code, shown after its reason.
    Status,
};

} // namespace TQItemRoles
