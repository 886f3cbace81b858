// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include "model/TQExecutionRefusal.h"

class DBLoginItem;
class TQError;

// Decides whether a login item may be started at a moment, and starts it; items can be given another.
class DBLoginItemExecutionHandler {
public:
    virtual ~DBLoginItemExecutionHandler();

    virtual bool canExecuteItem(DBLoginItem* item, const QDateTime& date) = 0;
    // The reason behind a refusal; a handler that cannot tell answers `Refused` when it refuses.
    virtual TQExecutionRefusal refusalForItem(DBLoginItem* item, const QDateTime& date);
    // True when the desktop accepted the request to open the item; `error`, when given, receives a failure.
    virtual bool executeItem(DBLoginItem* item, TQError* error) = 0;
};
