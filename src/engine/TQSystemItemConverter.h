// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "model/TQSystemItemValues.h"
#include "system/TQSystemItem.h"

class TQItemsProviding;

// Crosses between the login list's entries and what stored items keep of them.
class TQSystemItemConverter {
public:
    static TQSystemItemValues values(const TQSystemItem& item);
    static QList<TQSystemItemValues> values(const QList<TQSystemItem>& items);
    // A record for the stored values, belonging to no list unless `provider` is given.
    static TQSystemItem systemItem(const TQSystemItemValues& values, TQItemsProviding* provider = nullptr);
    static QList<TQSystemItem> systemItems(const QList<TQSystemItemValues>& values);
};
