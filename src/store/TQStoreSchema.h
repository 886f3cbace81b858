// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/TQError.h"
#include "core/TQLogger.h"

class QSqlDatabase;
class TQManagedObjectModel;

// The tables a model keeps in an SQLite file under its schema version: made for a new file, checked in an
// opened one, and brought up to the version from an older one by the model's migrations.
class TQStoreSchema {
    TQ_DECLARE_LOGGER

public:
    // `path` names the file in what is reported; empty for a store in memory.
    TQStoreSchema(const TQManagedObjectModel& model, QString path);

    // A table or column name as SQL quotes it.
    static QString quoted(const QString& identifier);
    // The tables of the current version, for a new file.
    QStringList statements() const;
    // Every table with its columns, to check an opened file against.
    QMap<QString, QStringList> expectedTables() const;

    // Makes the tables of an empty database and sets its version, all or nothing.
    bool create(QSqlDatabase& db, TQError* error) const;
    // Accepts a store of the model that is not damaged, migrating one of an older version; refuses anything
    // else (another file, a damaged store, one of a newer version) and leaves it as it was.
    bool check(QSqlDatabase& db, TQError* error) const;
    // The largest object key in the store (0 when it holds no object).
    std::optional<qint64> maxKey(QSqlDatabase& db, TQError* error) const;

private:
    bool migrate(QSqlDatabase& db, TQError* error) const;
    bool checkTables(QSqlDatabase& db, TQError* error) const;
    bool checkKeys(QSqlDatabase& db, TQError* error) const;

    const TQManagedObjectModel& m_model;
    QString m_path;
};
