// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQSystemItemConverter.h"

#include <algorithm>

#include "model/DBLoginItem.h"

// Copies name, path, startup mode, delay and launch options between system items and the plain
// values stored for them, one at a time or as lists in the same order. Only the way into stored
// values limits the delay here; the way back passes it on as it is.
TQSystemItemValues TQSystemItemConverter::values(const TQSystemItem& item) {
    const TQLaunchOptions options = item.launchOptions();
    // The delay is clamped as a 64-bit number before it is narrowed, so a huge one ends at
    // MaxStartupDelay instead of wrapping, and -5 becomes 0.
    return {item.displayName(),
            item.fullPath(),
            qint32(item.startupMode()),
            qint32(std::clamp<qint64>(item.startupDelay(), 0, DBLoginItem::MaxStartupDelay)),
            options.arguments,
            options.environment,
            options.workingFolder};
}

QList<TQSystemItemValues> TQSystemItemConverter::values(const QList<TQSystemItem>& items) {
    QList<TQSystemItemValues> all;
    all.reserve(items.size());
    for (const TQSystemItem& item : items)
        all.append(values(item));
    return all;
}

TQSystemItem TQSystemItemConverter::systemItem(const TQSystemItemValues& values, TQItemsProviding* provider) {
    TQSystemItem item(provider, values.fullPath, values.displayName);
    item.setStartupMode(values.startupMode);
    item.setStartupDelay(values.startupDelay);
    item.setLaunchOptions({values.arguments, values.environment, values.workingFolder});
    return item;
}

QList<TQSystemItem> TQSystemItemConverter::systemItems(const QList<TQSystemItemValues>& values) {
    QList<TQSystemItem> all;
    all.reserve(values.size());
    for (const TQSystemItemValues& value : values)
        all.append(systemItem(value));
    return all;
}
