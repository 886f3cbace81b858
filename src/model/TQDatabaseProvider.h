// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QString>
#include <QVariantMap>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "model/TQDatabaseProviderDelegate.h"
#include "store/TQPredicate.h"
#include "store/TQSortDescriptor.h"

class TQManagedObject;
class TQManagedObjectContext;
class TQManagedObjectModel;
class TQPersistentStoreCoordinator;
class TQServiceProvider;

// The program's way into the store: opens it lazily, creates, deletes, fetches and saves objects, and
// reports every failure to its delegate on the main thread. A provider and its context are used on one
// thread; background work uses a bare provider of its own over the same coordinator.
class TQDatabaseProvider {
    TQ_DECLARE_LOGGER

public:
    static inline const QString SQLiteStoreType = QStringLiteral("SQLite");
    static inline const QString InMemoryStoreType = QStringLiteral("InMemory");
    static inline const QString StoreFileExtension = QStringLiteral("data");

    // A bare provider: its creator sets delegate, model and coordinator (see newBareProvider).
    TQDatabaseProvider();
    // The application's store file in the support folder.
    explicit TQDatabaseProvider(TQServiceProvider* serviceProvider);
    TQDatabaseProvider(const QString& storeType, const QString& path);
    static std::unique_ptr<TQDatabaseProvider> inMemoryProvider();
    ~TQDatabaseProvider();
    TQDatabaseProvider(const TQDatabaseProvider&) = delete;
    TQDatabaseProvider& operator=(const TQDatabaseProvider&) = delete;

    void invalidate();

    // What a bare provider shares with this one: delegate, model and coordinator.
    struct BareSeed {
        TQDatabaseProviderDelegate* delegate = nullptr;
        std::shared_ptr<const TQManagedObjectModel> model;
        std::shared_ptr<TQPersistentStoreCoordinator> coordinator;
    };
    // Taken on this provider's thread, which opens the store first if needed.
    BareSeed bareSeed();
    // A bare provider for the calling thread, sharing this one's delegate, model and coordinator; its context
    // is made on first use, on the thread that uses it.
    std::unique_ptr<TQDatabaseProvider> newBareProvider();
    // The same from a seed, on any thread: it touches nothing of the provider the seed came from.
    static std::unique_ptr<TQDatabaseProvider> newBareProvider(const BareSeed& seed);

    QString storeType() const { return m_storeType; }
    QString storePath() const { return m_storePath; }
    TQDatabaseProviderDelegate* delegate() const;
    void setDelegate(TQDatabaseProviderDelegate* delegate);
    bool hasDelegate() const;
    bool isInitializationFailed() const { return m_initializationFailed; }
    bool isInitializedEmptyDatabase() const { return m_initializedEmptyDatabase; }

    std::shared_ptr<const TQManagedObjectModel> managedObjectModel();
    void setManagedObjectModel(std::shared_ptr<const TQManagedObjectModel> model);
    std::shared_ptr<TQPersistentStoreCoordinator> persistentStoreCoordinator();
    void setPersistentStoreCoordinator(std::shared_ptr<TQPersistentStoreCoordinator> coordinator);
    TQManagedObjectContext* managedObjectContext();
    void setManagedObjectContext(std::unique_ptr<TQManagedObjectContext> context);

    TQManagedObject* createObjectForEntityName(const QString& entityName, const QVariantMap& values = {});
    bool deleteObject(TQManagedObject* object);
    std::optional<QList<TQManagedObject*>> objectsForEntityName(const QString& entityName,
                                                                const std::optional<TQPredicate>& predicate,
                                                                const std::optional<TQSortDescriptor>& sort);
    std::optional<QList<TQManagedObject*>> objectsForEntityName(const QString& entityName,
                                                                const std::optional<TQPredicate>& predicate,
                                                                const QList<TQSortDescriptor>& sort);
    // False when the pending changes could not be written; `error` then says why. The delegate is told
    // as well, later, on the main thread.
    bool save(TQError* error = nullptr);
    // While a hold lasts, saves are only noted; the end of the last hold writes everything in one
    // transaction, so one user action is stored whole or not at all.
    void holdSaves();
    // Ends a hold; the end of the last one runs the work waiting for it. The holder writes what it held
    // with saveHeldChanges first.
    void releaseSaves();
    bool saveHeldChanges(TQError* error = nullptr);
    bool isHoldingSaves() const { return m_saveHolds > 0; }
    // Runs `work` when the last hold has ended, at once when there is none: for work that reads what the
    // action wrote, such as a reading pass on another thread.
    void afterSavesReleased(std::function<void()> work);
    TQSortDescriptor sortIndexSortDescriptor();

    // The provider whose context this is, if any.
    static TQDatabaseProvider* providerForContext(const TQManagedObjectContext* context);
    // The model a provider loads; tests replace it (a source that yields none makes loading fail).
    static void setModelSource(std::function<std::shared_ptr<const TQManagedObjectModel>()> source);

private:
    struct DelegateLink;

    void report(std::function<void(TQDatabaseProviderDelegate*, TQDatabaseProvider*)> call);
    void logErrorChain(const TQError& error);

    QString m_storeType;
    QString m_storePath;
    std::shared_ptr<DelegateLink> m_link;
    std::shared_ptr<const TQManagedObjectModel> m_model;
    std::shared_ptr<TQPersistentStoreCoordinator> m_coordinator;
    std::unique_ptr<TQManagedObjectContext> m_context;
    std::optional<TQSortDescriptor> m_sortIndexSortDescriptor;
    bool m_initializationFailed = false;
    bool m_initializedEmptyDatabase = false;
    bool m_isBare = false;
    int m_saveHolds = 0;
    QList<std::function<void()>> m_afterRelease;
};
