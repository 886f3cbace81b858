// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "core/TQError.h"
#include "core/TQLogger.h"

class QSqlDatabase;
class TQEntityDescription;
class TQPersistentStoreCoordinator;
struct TQAttributeDescription;
struct TQRelationshipDescription;

// One context's rows in the SQLite store, on a connection of its own: the statements that read and write
// an entity's rows, built from its description. A row is read as a record; rowKey, attributeValue and
// columnKey turn its stored forms back into an object's values.
class TQRowStore {
    TQ_DECLARE_LOGGER

public:
    TQRowStore() = default;
    ~TQRowStore();
    TQRowStore(const TQRowStore&) = delete;
    TQRowStore& operator=(const TQRowStore&) = delete;

    void setCoordinator(std::shared_ptr<TQPersistentStoreCoordinator> coordinator);
    // Opens the connection at its first use; false, with NoStore, without a store.
    bool open(TQError* error);
    bool isOpen() const { return m_open; }

    // Reading a row opens the connection when it needs to; reading a relationship expects it open.
    // Every row of the entity's table in key order, each handed to `row` as it is read.
    bool readRows(const TQEntityDescription& entity, const std::function<void(const QSqlRecord&)>& row,
                  TQError* error);
    // The row with `key`; none, with ObjectNotFound when the table has none.
    std::optional<QSqlRecord> readRow(const TQEntityDescription& entity, qint64 key, TQError* error);
    // The destination rows of the to-many `relationship` of the object with `key`.
    bool readRelationshipRows(const TQRelationshipDescription& relationship, qint64 key,
                              QList<QSqlRecord>* records, QSqlError* sqlError);
    // The destination rows of the to-many `relationship` of every object, by owner key; owners of one
    // destination share its record.
    bool readPrefetchRows(const TQRelationshipDescription& relationship,
                          QHash<qint64, QList<QSqlRecord>>* recordsByOwner, QSqlError* sqlError);

    static qint64 rowKey(const QSqlRecord& record);
    // The attribute's value in an object's form; null when the row holds none.
    static QVariant attributeValue(const QSqlRecord& record, const TQAttributeDescription& attribute);
    // The key in the column of a to-one relationship; none when the column is empty.
    static std::optional<qint64> columnKey(const QSqlRecord& record,
                                           const TQRelationshipDescription& relationship);

    // A save is one transaction: beginSave, the row changes, finishSave. A row's `values` are the entity's
    // attribute values in their order (null for an absent one), then the destination key of each to-one
    // relationship kept in a column (null for none). A change returns false once one has failed.
    bool beginSave(TQError* error);
    bool deleteRow(const TQEntityDescription& entity, qint64 key);
    bool insertRow(const TQEntityDescription& entity, qint64 key, const QVariantList& values);
    bool updateRow(const TQEntityDescription& entity, qint64 key, const QVariantList& values);
    bool deleteJoinRows(const TQRelationshipDescription& relationship, qint64 key);
    bool insertJoinRow(const TQRelationshipDescription& relationship, qint64 key, qint64 destinationKey);
    // Commits when every change was written (`written`), else rolls all of them back.
    bool finishSave(bool written, TQError* error);
    // The rows the save wrote, join rows included.
    qint64 rowsWritten() const { return m_saveRows; }

private:
    QSqlDatabase database() const;
    // The statement reading the destinations of the to-many `relationship`, each row with the key of the
    // object it belongs to: of the one object bound to its placeholder, or of every object.
    QString relationshipRows(const TQRelationshipDescription& relationship, bool ofOneObject) const;
    // The prepared statement `statement` on this connection; nullptr with `error` when it does not prepare.
    QSqlQuery* relationshipQuery(const QString& statement, QSqlError* error);
    // Runs one statement of a save with `values` bound, preparing it at its first use in the save.
    bool write(const QString& statement, const QVariantList& values);
    QVariantList storedRow(const TQEntityDescription& entity, const QVariantList& values) const;
    void emptyJournal(QSqlDatabase& db);

    std::shared_ptr<TQPersistentStoreCoordinator> m_coordinator;
    QString m_connectionName;
    bool m_open = false;
    // The statements that read a relationship, prepared once per connection: a login run reads each item's
    // conditions, and parsing the same statement for every item cost more than running it.
    std::map<QString, std::unique_ptr<QSqlQuery>> m_relationshipQueries;
    // The statements of the save under way, and what it wrote or where it failed.
    QHash<QString, QSqlQuery> m_saveQueries;
    qint64 m_saveRows = 0;
    QString m_failedStatement;
    QSqlError m_saveError;
};
