// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QVariantMap>

#include "core/TQLogger.h"
#include "engine/TQOperation.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQObjectID.h"

class DBLoginItem;
class TQLoginItemsController;
class TQStartupConditionsController;

// Starts the application items in the background, in their stored order, each only when it may start
// now, and announces every step on the main thread.
class TQItemsExecutionOperation : public TQOperation {
    TQ_DECLARE_LOGGER

public:
    static inline const QString Kind = QStringLiteral("TQItemsExecutionOperation");

    // `mainProvider` lends its delegate, model and store to the provider made for the run's thread.
    explicit TQItemsExecutionOperation(TQDatabaseProvider* mainProvider);
    ~TQItemsExecutionOperation() override;

    QString kind() const override { return Kind; }
    void main() override;
    void cancelledBeforeStart() override;
    void invalidate();

    void setExecutionGroupID(const TQObjectID& id) { m_executionGroupID = id; }
    void setCanRun(bool canRun) { m_canRun = canRun; }
    // The object named as the sender of the notifications.
    void setNotificationSender(const void* sender) { m_sender = sender; }

    void postNotificationName(const QString& name, const QVariantMap& userInfo = {});

private:
    void run();
    void releaseThreadObjects();
    TQDatabaseProvider* threadDatabaseProvider();
    TQLoginItemsController* threadGroupController();
    TQStartupConditionsController* threadConditionsController();
    bool endIfCancelled();
    QVariantMap recordForItem(DBLoginItem* item, const QVariantList& waits = {}) const;

    TQDatabaseProvider* m_mainProvider;
    TQDatabaseProvider::BareSeed m_bareSeed;
    TQObjectID m_executionGroupID;
    bool m_canRun = true;
    const void* m_sender = nullptr;
    std::shared_ptr<TQDatabaseProvider> m_threadDatabaseProvider;
    std::unique_ptr<TQLoginItemsController> m_threadGroupController;
    std::unique_ptr<TQStartupConditionsController> m_threadConditionsController;
};
