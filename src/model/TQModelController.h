// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QMutex>
#include <QString>

#include "core/TQLogger.h"
#include "store/TQObjectID.h"

class DBLoginGroup;
class TQDatabaseProvider;
class TQLoginItemsController;
class TQServiceProvider;
class TQStartupConditionsController;

// The process's one entry to the model: owns the service provider and the main database provider, makes
// sure the two login groups exist and hands out the controllers of the groups and of the conditions.
// Everything is made on first read, on the main thread (the service provider on any thread).
class TQModelController {
    Q_DECLARE_TR_FUNCTIONS(TQModelController)
    TQ_DECLARE_LOGGER

public:
    // Made on the first call, under a lock, and never destroyed. Installs itself as the source of
    // tq::serviceProvider().
    static TQModelController* sharedTQModelController();

    TQModelController(const TQModelController&) = delete;
    TQModelController& operator=(const TQModelController&) = delete;

    TQServiceProvider* serviceProvider();
    // The replaced provider is kept alive, since objects may still hold it.
    void setServiceProvider(std::unique_ptr<TQServiceProvider> provider);

    TQDatabaseProvider* databaseProvider();
    std::shared_ptr<TQDatabaseProvider> sharedDatabaseProvider();
    // Drops the group identifiers and the controllers, which are made from the new provider on their
    // next read; none makes the next read open the application's store file again. Controllers handed out
    // before keep the old provider alive.
    void setDatabaseProvider(std::shared_ptr<TQDatabaseProvider> provider);

    // Null when the group could not be fetched or created; the next read tries again.
    TQObjectID ignoreGroupID();
    TQObjectID applicationGroupID();
    std::shared_ptr<TQLoginItemsController> ignoreGroupController();
    std::shared_ptr<TQLoginItemsController> applicationGroupController();
    std::shared_ptr<TQStartupConditionsController> startupConditionsController();

    // The first stored group of `type`, or a new one saved at once; neither is undoable.
    DBLoginGroup* fetchOrCreateLoginGroupOfType(qint32 type, const QString& displayName);

    // Gives a new, empty store its two conditions: "Alt" (Alt not held) and "Work" (Monday to
    // Friday, 09:00 to 17:00), named by their factory names whatever the language, without recording undo on
    // `reportingProvider`'s context (the main provider's when none is given).
    void createDefaultStartupConditions(TQDatabaseProvider* reportingProvider = nullptr);

private:
    TQModelController();

    TQObjectID groupID(TQObjectID& cache, qint32 type, const QString& displayName);
    std::shared_ptr<TQLoginItemsController> makeGroupController(const TQObjectID& groupID);

    QMutex m_serviceProviderMutex;
    std::unique_ptr<TQServiceProvider> m_serviceProvider;
    std::vector<std::unique_ptr<TQServiceProvider>> m_replacedServiceProviders;
    std::shared_ptr<TQDatabaseProvider> m_databaseProvider;
    TQObjectID m_ignoreGroupID;
    TQObjectID m_applicationGroupID;
    std::shared_ptr<TQLoginItemsController> m_ignoreGroupController;
    std::shared_ptr<TQLoginItemsController> m_applicationGroupController;
    std::shared_ptr<TQStartupConditionsController> m_startupConditionsController;
};
