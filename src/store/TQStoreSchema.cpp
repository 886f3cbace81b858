// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQStoreSchema.h"

#include <algorithm>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include "store/TQManagedObjectModel.h"
#include "store/TQSqlStatement.h"
#include "store/TQStoreError.h"

TQ_DEFINE_LOGGER(TQStoreSchema)

namespace {

// Attributes of any type but String are stored as INTEGER, so a newly added type becomes a number
// too unless it gets its own case here.
QString columnType(TQAttributeType type) {
    return type == TQAttributeType::String ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
}

} // namespace

TQStoreSchema::TQStoreSchema(const TQManagedObjectModel& model, QString path)
    : m_model(model)
    , m_path(std::move(path)) {}

QString TQStoreSchema::quoted(const QString& identifier) {
    // The quotes let a name that is also an SQL keyword, such as Group, serve as a table or column
    // name.
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QStringList TQStoreSchema::statements() const {
    // Links are checked at commit, so one save may insert objects that refer to each other in any order.
    const QString deferred = QStringLiteral(" DEFERRABLE INITIALLY DEFERRED");
    QStringList statements;
    for (const TQEntityDescription& entity : m_model.entities()) {
        // In SQLite an INTEGER PRIMARY KEY is the table's row id itself, so looking up an object
        // by key needs no further index.
        QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY")};
        for (const TQAttributeDescription& attribute : entity.attributes())
            columns.append(quoted(attribute.name) + QLatin1Char(' ') + columnType(attribute.type));
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage != TQRelationshipDescription::Storage::Column)
                continue;
            // Deleting the object a link points to empties the link and keeps the row that held
            // it.
            columns.append(quoted(relationship.name) + QStringLiteral(" INTEGER REFERENCES ") +
                           quoted(relationship.destinationEntity) +
                           QStringLiteral("(id) ON DELETE SET NULL") + deferred);
        }
        // A table may refer to one that comes later in the list: SQLite does not look up the
        // target of REFERENCES when it creates a table.
        statements.append(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(entity.name()), columns.join(u", ")));
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage == TQRelationshipDescription::Storage::Column) {
                // SQLite does not index a referring column by itself. Without this index, finding
                // the rows that point to a given object, as a delete with enforced links must,
                // would read the whole table.
                statements.append(QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                                      .arg(quoted(entity.name() + QLatin1Char('_') + relationship.name),
                                           quoted(entity.name()), quoted(relationship.name)));
            } else if (relationship.storage == TQRelationshipDescription::Storage::JoinTable &&
                       relationship.isJoinLeftSide) {
                // Only the left side makes the join table; a second CREATE TABLE for the same name
                // from the other side would fail and stop create().
                const QString& left = entity.name();
                const QString& right = relationship.destinationEntity;
                // The primary key keeps a pair from being stored twice, and its index serves
                // lookups by lhs. Deleting either object removes the pair with it.
                statements.append(
                    QStringLiteral(
                        "CREATE TABLE %1 (lhs INTEGER NOT NULL REFERENCES %2(id) ON DELETE CASCADE%4, "
                        "rhs INTEGER NOT NULL REFERENCES %3(id) ON DELETE CASCADE%4, "
                        "PRIMARY KEY (lhs, rhs))")
                        .arg(quoted(relationship.joinTable), quoted(left), quoted(right), deferred));
                // The primary key's index is ordered by lhs first, so it is no help in finding
                // pairs by rhs alone.
                statements.append(QStringLiteral("CREATE INDEX %1 ON %2(rhs)")
                                      .arg(quoted(relationship.joinTable + QStringLiteral("_rhs")),
                                           quoted(relationship.joinTable)));
            }
        }
    }
    return statements;
}

// Mirrors the tables and columns that statements() creates, with the names unquoted for
// comparison. A column added there and not here would go unnoticed by checkTables().
QMap<QString, QStringList> TQStoreSchema::expectedTables() const {
    QMap<QString, QStringList> tables;
    for (const TQEntityDescription& entity : m_model.entities()) {
        QStringList columns{QStringLiteral("id")};
        for (const TQAttributeDescription& attribute : entity.attributes())
            columns.append(attribute.name);
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage == TQRelationshipDescription::Storage::Column)
                columns.append(relationship.name);
            else if (relationship.storage == TQRelationshipDescription::Storage::JoinTable &&
                     relationship.isJoinLeftSide)
                tables.insert(relationship.joinTable, {QStringLiteral("lhs"), QStringLiteral("rhs")});
        }
        tables.insert(entity.name(), columns);
    }
    return tables;
}

bool TQStoreSchema::create(QSqlDatabase& db, TQError* error) const {
    QSqlError sqlError;
    // IMMEDIATE takes the write lock at once, so a file that is in use by another writer fails
    // here and not halfway through the tables.
    bool ok = TQSqlStatement::exec(db, QStringLiteral("BEGIN IMMEDIATE"), &sqlError);
    const QStringList statements = this->statements();
    // The loop ends at the first failure, so sqlError still holds the error of the statement that
    // caused it.
    for (auto it = statements.cbegin(); ok && it != statements.cend(); ++it)
        ok = TQSqlStatement::exec(db, *it, &sqlError);
    // The version is written inside the transaction, so the file gets both its tables and its
    // number or neither.
    ok = ok &&
         TQSqlStatement::exec(db, QStringLiteral("PRAGMA user_version=%1").arg(m_model.version()), &sqlError);
    ok = ok && TQSqlStatement::exec(db, QStringLiteral("COMMIT"), &sqlError);
    if (!ok) {
        // Called without an error argument, so that a failing rollback, as after a failed BEGIN,
        // does not replace the error to be reported.
        TQSqlStatement::exec(db, QStringLiteral("ROLLBACK"));
        TQStoreError::set(error, TQStoreError::error(TQStoreError::OpenFailed,
                                                     QStringLiteral("Couldn't create the store's tables."),
                                                     sqlError));
    }
    return ok;
}

bool TQStoreSchema::check(QSqlDatabase& db, TQError* error) const {
    const QString path = m_path;
    QSqlError sqlError;
    const std::optional<QVariant> version =
        TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA user_version"), &sqlError);
    // The low byte of an extended result code is the plain code, so 267 (256 + 11) counts as
    // damage just as 11 does.
    if (!version) {
        // SQLITE_CORRUPT: a store that has been damaged; anything else is not a database at all.
        const bool damaged = (sqlError.nativeErrorCode().toInt() & 0xff) == 11;
        TQStoreError::set(
            error, damaged
                       ? TQStoreError::error(TQStoreError::Corrupt,
                                             QStringLiteral("The store %1 is damaged.").arg(path), sqlError)
                       : TQStoreError::error(TQStoreError::NotAStore,
                                             QStringLiteral("The file %1 is not a Dawnly store.").arg(path),
                                             sqlError));
        return false;
    }
    const int fileVersion = version->toInt();
    // SQLite gives a new database version 0, so a database in which no version was set is turned
    // away here.
    if (fileVersion <= 0) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::NotAStore,
                                              QStringLiteral("The file %1 is not a Dawnly store.").arg(path),
                                              QStringLiteral("It has no schema version.")));
        return false;
    }
    if (fileVersion > m_model.version()) {
        TQStoreError::set(error, TQStoreError::error(
                                     TQStoreError::NewerVersion,
                                     QStringLiteral("The store %1 was written by a newer version of "
                                                    "Dawnly.")
                                         .arg(path),
                                     QStringLiteral("Its schema version is %1; this version reads up to %2.")
                                         .arg(fileVersion)
                                         .arg(m_model.version())));
        return false;
    }
    // The full check, not the quick one: an index that disagrees with its table passes the quick check, and
    // queries through it then find rows that the table does not hold. A store is small, so it costs little.
    const std::optional<QVariant> check =
        TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA integrity_check(1)"), &sqlError);
    // A sound file returns the single value "ok"; otherwise the text of the first problem becomes
    // the reason. With no value at all the check itself failed, so the SQL error supplies the
    // reason and is attached.
    if (!check || check->toString() != QLatin1String("ok")) {
        TQError failure =
            TQStoreError::error(TQStoreError::Corrupt, QStringLiteral("The store %1 is damaged.").arg(path),
                                check ? check->toString() : sqlError.text());
        if (!check)
            failure.setUnderlyingError(TQStoreError::fromSql(sqlError));
        TQStoreError::set(error, failure);
        return false;
    }
    // An older file may rightly lack columns of the current model, so its tables are not compared
    // until migrate() has brought it up to date.
    if (fileVersion < m_model.version())
        return migrate(db, error);
    return checkTables(db, error) && checkKeys(db, error);
}

bool TQStoreSchema::migrate(QSqlDatabase& db, TQError* error) const {
    QSqlError sqlError;
    // Undoes the transaction and wraps the reason as MigrationFailed. sqlError is captured by
    // reference, so it is read as it stands at the moment of failure, and it is attached only if a
    // statement failed; the rollback does not touch it.
    auto fail = [&](const QString& reason) {
        TQSqlStatement::exec(db, QStringLiteral("ROLLBACK"));
        TQError failure =
            TQStoreError::error(TQStoreError::MigrationFailed,
                                QStringLiteral("Couldn't migrate the store %1.").arg(m_path), reason);
        if (sqlError.isValid())
            failure.setUnderlyingError(TQStoreError::fromSql(sqlError));
        TQStoreError::set(error, failure);
        return false;
    };
    if (!TQSqlStatement::exec(db, QStringLiteral("BEGIN IMMEDIATE"), &sqlError))
        return fail(sqlError.text());
    // Read again inside the transaction: another process may have migrated the file meanwhile.
    const std::optional<QVariant> version =
        TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA user_version"), &sqlError);
    if (!version)
        return fail(sqlError.text());
    // If another process has already finished the migration, the loop below does not run, but the
    // checks still do.
    int fileVersion = version->toInt();
    if (fileVersion > m_model.version())
        return fail(QStringLiteral("The file was changed to a newer version meanwhile."));
    // Migrates one version at a time: a file at 2 under a model at 4 runs the statements for 2 and
    // then for 3, and fileVersion ends at 4. A missing step gives up the whole migration,
    // including the steps already run.
    while (fileVersion < m_model.version()) {
        if (!m_model.hasMigration(fileVersion))
            return fail(QStringLiteral("No migration from version %1.").arg(fileVersion));
        TQ_LOG_INFO(QStringLiteral("Migrating store %1 from version %2...").arg(m_path).arg(fileVersion));
        for (const QString& statement : m_model.migrationStatements(fileVersion)) {
            if (!TQSqlStatement::exec(db, statement, &sqlError))
                return fail(sqlError.text());
        }
        ++fileVersion;
    }
    // Checked before the commit, so a migration that yields the wrong tables or keys is rolled
    // back and the file keeps its old version. Only the reason of the inner error is passed on.
    TQError schemaError;
    if (!checkTables(db, &schemaError) || !checkKeys(db, &schemaError))
        return fail(schemaError.localizedFailureReason());
    // The new version becomes visible together with the new tables. COMMIT can fail as well, for
    // one because deferred links are not checked until then.
    if (!TQSqlStatement::exec(db, QStringLiteral("PRAGMA user_version=%1").arg(fileVersion), &sqlError) ||
        !TQSqlStatement::exec(db, QStringLiteral("COMMIT"), &sqlError))
        return fail(sqlError.text());
    return true;
}

bool TQStoreSchema::checkTables(QSqlDatabase& db, TQError* error) const {
    const QMap<QString, QStringList> tables = expectedTables();
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        // A missing table gives an empty record, so it is reported by its first expected column,
        // as in "It lacks X.id". Further columns in the file are accepted, and column types are
        // not compared.
        const QSqlRecord record = db.record(it.key());
        for (const QString& column : it.value()) {
            if (!record.contains(column)) {
                TQStoreError::set(error, TQStoreError::error(
                                             TQStoreError::NotAStore,
                                             QStringLiteral("The file %1 is not a Dawnly store.").arg(m_path),
                                             QStringLiteral("It lacks %1.%2.").arg(it.key(), column)));
                return false;
            }
        }
    }
    return true;
}

bool TQStoreSchema::checkKeys(QSqlDatabase& db, TQError* error) const {
    // A key is a positive integer that names one object of the whole store (0 is the key of no object),
    // and contexts find objects by key alone. A file that breaks this (never one this class wrote) would
    // hand out an object of the wrong entity, or one that cannot be named.
    QStringList tables;
    // The ids of all entity tables are joined with UNION ALL below, which keeps duplicates; a
    // plain UNION would drop them and hide a key used by two entities.
    for (const TQEntityDescription& entity : m_model.entities())
        tables.append(QStringLiteral("SELECT id FROM \"%1\"").arg(entity.name()));
    QSqlError sqlError;
    // If id 7 is in two tables, its group counts 2 and the query returns 7. quote() turns the id
    // into text, so a NULL key comes back as the word NULL and cannot be mistaken for the null
    // value that means no bad key was found.
    const std::optional<QVariant> bad = TQSqlStatement::firstValue(
        db,
        QStringLiteral("SELECT quote(id) FROM (%1) GROUP BY id "
                       "HAVING count(*) > 1 OR typeof(id) != 'integer' OR id <= 0 LIMIT 1")
            .arg(tables.join(QStringLiteral(" UNION ALL "))),
        &sqlError);
    if (!bad) {
        TQStoreError::set(
            error, TQStoreError::error(TQStoreError::OpenFailed,
                                       QStringLiteral("Couldn't read the store %1.").arg(m_path), sqlError));
        return false;
    }
    if (!bad->isNull()) {
        TQStoreError::set(
            error,
            TQStoreError::error(TQStoreError::Corrupt, QStringLiteral("The store %1 is damaged.").arg(m_path),
                                QStringLiteral("The object key %1 is not a positive integer of one object.")
                                    .arg(bad->toString())));
        return false;
    }
    return true;
}

std::optional<qint64> TQStoreSchema::maxKey(QSqlDatabase& db, TQError* error) const {
    // Starts from 0, the key of no object, so a store without objects yields 0.
    qint64 maxKey = 0;
    for (const TQEntityDescription& entity : m_model.entities()) {
        QSqlError sqlError;
        const std::optional<QVariant> value = TQSqlStatement::firstValue(
            db, QStringLiteral("SELECT max(id) FROM \"%1\"").arg(entity.name()), &sqlError);
        // A failed read returns no value instead of 0, which the caller would take for an empty
        // store.
        if (!value) {
            TQStoreError::set(error,
                              TQStoreError::error(TQStoreError::OpenFailed,
                                                  QStringLiteral("Couldn't read the store %1.").arg(m_path),
                                                  sqlError));
            return std::nullopt;
        }
        // Keys are unique across the whole store, so the maximum is taken over all tables: 5 and 9
        // give 9. An empty table yields NULL, which converts to 0 and changes nothing.
        maxKey = std::max(maxKey, value->toLongLong());
    }
    return maxKey;
}
