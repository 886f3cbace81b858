#pragma once

#include <QDateTime>

class DBLoginItem;
class TQError;

// Decides whether a login item may be started at a moment, and starts it; items can be given another.
class DBLoginItemExecutionHandler {
public:
    virtual ~DBLoginItemExecutionHandler();

    virtual bool canExecuteItem(DBLoginItem* item, const QDateTime& date) = 0;
    // True when the desktop accepted the request to open the item; `error`, when given, receives a failure.
    virtual bool executeItem(DBLoginItem* item, TQError* error) = 0;
};
