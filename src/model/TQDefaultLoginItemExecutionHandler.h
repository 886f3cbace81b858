// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QCoreApplication>

#include "core/TQLogger.h"
#include "model/DBLoginItemExecutionHandler.h"

class DBStartupCondition;

// The checks every item passes before it is started (enabled, all conditions allow, not already running)
// and the opening through the workspace. Stateless, so it can be used from any thread.
class TQDefaultLoginItemExecutionHandler : public DBLoginItemExecutionHandler {
    Q_DECLARE_TR_FUNCTIONS(TQDefaultLoginItemExecutionHandler)
    TQ_DECLARE_LOGGER

public:
    static std::shared_ptr<TQDefaultLoginItemExecutionHandler> executionHandler();

    // Each check is made only when the ones before it passed.
    bool canExecuteItem(DBLoginItem* item, const QDateTime& date) override;
    TQExecutionRefusal refusalForItem(DBLoginItem* item, const QDateTime& date) override;
    bool executeItem(DBLoginItem* item, TQError* error) override;

    bool validateEnabledStatusForItem(DBLoginItem* item) const;
    bool validateConditionsForItem(DBLoginItem* item, const QDateTime& date) const;
    // The first of the item's conditions that does not allow it at `date`; none when all allow it.
    DBStartupCondition* refusingConditionForItem(DBLoginItem* item, const QDateTime& date) const;
    // Applications only: an application runs already when a running one's bundle path is exactly the
    // item's path.
    bool validateLaunchedStatusForItem(DBLoginItem* item) const;
    quint32 launchFlagsForItem(DBLoginItem* item) const;
};
