// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QObject>

#include "core/TQLogger.h"

class DBStartupCondition;
class TQDatabaseProvider;

// Creates, orders and deletes the startup conditions, the one ordered list that every item draws from,
// wrapping each change in conditionsWillChange and conditionsDidChange.
class TQStartupConditionsController : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQStartupConditionsController(std::shared_ptr<TQDatabaseProvider> provider,
                                           QObject* parent = nullptr);
    ~TQStartupConditionsController() override;

    void invalidate();

    TQDatabaseProvider* databaseProvider() const { return m_provider.get(); }
    // Every condition by sort index; none when the fetch fails.
    std::optional<QList<DBStartupCondition*>> conditions();

    DBStartupCondition* createCondition();
    // Appends a new condition of `type` with the rules the type needs; its name is left to the caller.
    DBStartupCondition* createConditionWithType(qint32 type);
    // False when there is no condition or the deletion was refused; with `raiseKVO` off the caller
    // renumbers, saves and announces.
    bool deleteCondition(DBStartupCondition* condition, bool raiseKVO = true);
    int deleteConditions(const QList<DBStartupCondition*>& conditions);
    // Places the given conditions at `index` as items are reordered; false when none is in the list.
    bool moveConditions(const QList<DBStartupCondition*>& conditions, int index);
    void updateSortIndexesStartingAt(int start);

Q_SIGNALS:
    void conditionsWillChange();
    void conditionsDidChange();

private:
    std::shared_ptr<TQDatabaseProvider> m_provider;
};
