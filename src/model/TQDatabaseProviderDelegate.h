// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

#include "core/TQError.h"

class TQDatabaseProvider;

// What a database provider reports: failures and the first opening of a new store. Every report arrives on
// the main thread, queued, never inside the call that raised it. All operations are optional: a delegate
// answers only those for which respondsToDatabaseProviderOperation is true.
class TQDatabaseProviderDelegate {
public:
    enum class Operation {
        InitializedEmptyManagedObjectContext,
        ObjectCreationFailed,
        FetchFailed,
        SaveFailed,
        ModelInitFailed,
        StoreInitFailed,
        StoreFolderInitFailed,
    };

    TQDatabaseProviderDelegate();
    virtual ~TQDatabaseProviderDelegate();

    virtual bool respondsToDatabaseProviderOperation(Operation operation) const;

    // `provider` is null when the provider has ended before the report was delivered.
    virtual void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider);
    virtual void databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider* provider,
                                                                   const QString& entityName,
                                                                   const TQError& error);
    virtual void databaseProviderFetchFailedForEntityName(TQDatabaseProvider* provider,
                                                          const QString& entityName, const TQError& error);
    virtual void databaseProviderSaveFailedWithError(TQDatabaseProvider* provider, const TQError& error);
    virtual void databaseProviderModelInitFailed(TQDatabaseProvider* provider);
    virtual void databaseProviderStoreInitFailedWithError(TQDatabaseProvider* provider, const TQError& error);
    virtual void databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider* provider,
                                                                const TQError& error);

    // Expires when the delegate is destroyed, so queued reports are dropped instead of reaching a dead
    // object.
    std::weak_ptr<void> lifetimeToken() const { return m_lifetime; }

private:
    std::shared_ptr<int> m_lifetime;
};
