// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

#include "core/TQError.h"

class TQDatabaseProvider;

// What a database provider reports: failures and the first opening of a new store. Every report arrives on
// the main thread, queued, never inside the call that raised it. Each report does nothing unless a delegate
// overrides it.
class TQDatabaseProviderDelegate {
public:
    TQDatabaseProviderDelegate();
    virtual ~TQDatabaseProviderDelegate();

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
