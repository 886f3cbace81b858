// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QVariantList>
#include <QVariantMap>

#include "core/TQLogger.h"

class DBLoginItem;

// An item's delay and waits at its turn in the run: first the delay, then the tray, then the network,
// each waited for only as long as its limit allows. The run goes on only after them, so the items after it
// wait with it.
class TQItemWaits {
    TQ_DECLARE_LOGGER

public:
    TQItemWaits() = delete;

    // Whether the item asks for any delay or wait.
    static bool hasWaits(const DBLoginItem* item);
    // Waits as the item asks and appends each outcome (a map of TQItemsNotifications' Wait keys) to
    // `outcomes`; false when `cancelled` said so meanwhile.
    // The outcomes as one map for the login report: "for" (the kinds, in order, e.g. "delay, network"),
    // "milliseconds" (all of them), "limitPassed" (whether any wait ended at its limit).
    static QVariantMap summary(const QVariantList& outcomes);
    static bool waitForItem(const DBLoginItem* item, const std::function<bool()>& cancelled,
                            QVariantList* outcomes);
};
