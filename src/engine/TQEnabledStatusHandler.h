// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "engine/TQApplicationItemsHandler.h"

class DBLoginItem;

// Applies Dawnly's enabled status to the autostart list, for the enable check box and the command line
// alike. Enabling registers Dawnly so that it takes over at the next login; disabling hands every
// application item back to the autostart list and removes Dawnly's own entry. Asking the user first is
// the caller's part. Main thread only.
class TQEnabledStatusHandler {
    Q_DECLARE_TR_FUNCTIONS(TQEnabledStatusHandler)
    TQ_DECLARE_LOGGER

public:
    explicit TQEnabledStatusHandler(TQApplicationItemsHandler* handler);

    // Stores the setting and starts the reading pass that writes Dawnly's own entry and takes back the
    // entries of items Dawnly starts; that pass reports its errors through the items handler.
    bool enableDawnly(TQError* error = nullptr);
    // Stores the setting, deletes Dawnly's own entry and writes an entry for every application item
    // whose file exists; the items stay in Dawnly's list. False, with one detail per entry it could not
    // write or delete, when any failed; the others are done all the same.
    bool disableDawnly(TQError* error = nullptr);

    // The items disabling hands back, for the question asked before.
    static QList<DBLoginItem*> applicationItems();

private:
    void deleteOwnEntries(QList<TQError>& errors);

    QPointer<TQApplicationItemsHandler> m_handler;
};
