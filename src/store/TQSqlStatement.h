// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QVariant>

class QSqlDatabase;
class QSqlError;

// A statement run once on a connection, for the store's settings and checks: run for its effect, or for
// the first value of its first row.
class TQSqlStatement {
public:
    TQSqlStatement() = delete;

    // False, with `error` filled when given, when the statement failed.
    static bool exec(QSqlDatabase& db, const QString& statement, QSqlError* error = nullptr);
    // A null value when the statement returned no row; none, with `error`, when it failed.
    static std::optional<QVariant> firstValue(QSqlDatabase& db, const QString& statement, QSqlError* error);
};
