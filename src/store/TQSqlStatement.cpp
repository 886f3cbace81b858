// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQSqlStatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Runs a statement on a query object that lives for one call, so no statement of its own stays
// open on the connection afterwards.
bool TQSqlStatement::exec(QSqlDatabase& db, const QString& statement, QSqlError* error) {
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

std::optional<QVariant> TQSqlStatement::firstValue(QSqlDatabase& db, const QString& statement,
                                                   QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        *error = query.lastError();
        return std::nullopt;
    }
    // next() is false both for an empty result and for a failed read; a valid lastError() tells
    // the second from the first.
    if (!query.next()) {
        *error = query.lastError();
        return query.lastError().isValid() ? std::nullopt : std::optional<QVariant>(QVariant());
    }
    return query.value(0);
}
