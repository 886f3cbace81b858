// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQStoreError.h"

#include <QSqlError>

// Builds the store's errors in two layers: the caller's description on top and, for a failed
// database call, the error made by fromSql() beneath it.
TQError TQStoreError::error(Code code, const QString& description, const QString& reason) {
    TQError error(Domain, code, description);
    error.setLocalizedFailureReason(reason);
    return error;
}

TQError TQStoreError::error(Code code, const QString& description, const QSqlError& underlying) {
    TQError error = TQStoreError::error(code, description, underlying.text());
    error.setUnderlyingError(fromSql(underlying));
    return error;
}

TQError TQStoreError::fromSql(const QSqlError& sqlError) {
    bool ok = false;
    const int code = sqlError.nativeErrorCode().toInt(&ok);
    // The native code arrives as text: "11" becomes 11, and one that is no number becomes -1. The
    // driver's own wording stands in when the database gave no message.
    TQError error(SQLiteDomain, ok ? code : -1,
                  sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText());
    error.setLocalizedFailureReason(sqlError.driverText());
    return error;
}

void TQStoreError::set(TQError* out, const TQError& error) {
    if (out)
        *out = error;
}
