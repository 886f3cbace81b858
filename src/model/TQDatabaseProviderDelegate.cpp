// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQDatabaseProviderDelegate.h"

// Gives each report an empty body, so a delegate overrides just the reports it cares about, and
// ties a lifetime token to the object. The delegate holds the strong reference and hands out weak
// ones, so what matters is whether the shared integer still exists, not its value.
TQDatabaseProviderDelegate::TQDatabaseProviderDelegate()
    : m_lifetime(std::make_shared<int>(0)) {}

// Releasing m_lifetime is what makes the tokens expire. It happens while this base part is
// destroyed, after the destructor of a derived delegate has already run.
TQDatabaseProviderDelegate::~TQDatabaseProviderDelegate() = default;

void TQDatabaseProviderDelegate::databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider*) {}

void TQDatabaseProviderDelegate::databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider*,
                                                                                   const QString&,
                                                                                   const TQError&) {}

void TQDatabaseProviderDelegate::databaseProviderFetchFailedForEntityName(TQDatabaseProvider*, const QString&,
                                                                          const TQError&) {}

void TQDatabaseProviderDelegate::databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError&) {}

void TQDatabaseProviderDelegate::databaseProviderModelInitFailed(TQDatabaseProvider*) {}

void TQDatabaseProviderDelegate::databaseProviderStoreInitFailedWithError(TQDatabaseProvider*,
                                                                          const TQError&) {}

void TQDatabaseProviderDelegate::databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider*,
                                                                                const TQError&) {}
