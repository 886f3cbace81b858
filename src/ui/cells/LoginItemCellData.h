// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One tag of a login item row: a condition's name, or the marker that counts the conditions left out.
struct LoginItemCellData {
    QString text;
    double left = 0;
    double width = 0;
    bool isMarker = false;

    bool operator==(const LoginItemCellData&) const = default;
};
