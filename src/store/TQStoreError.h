// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQError.h"

class QSqlError;

// The store's own failures, in the domain "DawnlyStore"; a failed database call travels as the
// underlying error (domain "SQLite", its result code and message).
class TQStoreError {
public:
    static inline const QString Domain = QStringLiteral("DawnlyStore");
    static inline const QString SQLiteDomain = QStringLiteral("SQLite");

    enum Code {
        OpenFailed = 1,
        NotAStore = 2,
        NewerVersion = 3,
        Corrupt = 4,
        MigrationFailed = 5,
        ValidationFailed = 6,
        MultipleValidationErrors = 7,
        SaveFailed = 8,
        FetchFailed = 9,
        ObjectNotFound = 10,
        NoStore = 11,
        StoreFileChanged = 12,
    };

    static TQError error(Code code, const QString& description, const QString& reason = {});
    static TQError error(Code code, const QString& description, const QSqlError& underlying);
    static TQError fromSql(const QSqlError& error);
    // Fills `out` when given.
    static void set(TQError* out, const TQError& error);
};
