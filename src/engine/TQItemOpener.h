// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/TQLogger.h"

class DBLoginItem;

// What a user opens by hand: items at once, without the run's checks, and a file shown in a file browser.
class TQItemOpener {
    TQ_DECLARE_LOGGER

public:
    // `sender` is named as the sender of the failures' notifications.
    explicit TQItemOpener(const void* sender);

    // Opens each item at once, without the enabled, condition and running checks; each failure is posted
    // as "TQControllerItemExecutionDidFailNotification". False when any failed.
    bool openItems(const QList<DBLoginItem*>& items);
    // Shows the file selected in a file browser window, or else opens its folder.
    bool revealPathInFinder(const QString& path);

private:
    const void* m_sender;
};
