// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBLoginItemExecutionHandler.h"

DBLoginItemExecutionHandler::~DBLoginItemExecutionHandler() = default;

TQExecutionRefusal DBLoginItemExecutionHandler::refusalForItem(DBLoginItem* item, const QDateTime& date) {
    if (canExecuteItem(item, date))
        return {};
    return {TQExecutionRefusal::Refused, {}};
}
