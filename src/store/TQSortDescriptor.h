// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Order of fetched objects by one attribute; absent values sort as 0 and ties keep insertion order.
struct TQSortDescriptor {
    QString key;
    bool ascending = true;
};
