// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQRowStore.h"

#include <algorithm>

#include <QAtomicInteger>
#include <QDateTime>
#include <QSqlDatabase>

#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"
#include "store/TQStoreError.h"
#include "store/TQStoreSchema.h"

// Builds SQL from entity descriptions and runs it on a single connection that is opened on demand,
// converting values between their object and stored forms. Row reads open the connection
// themselves; relationship reads and saves expect it open already. In a save, beginSave takes the
// write lock, every row change passes through write(), and finishSave commits or rolls back. Those
// steps share the save's statement cache, its row count and the details of a failure. When
// beginSave returns false no transaction is left open, so there is nothing to finish.
TQ_DEFINE_LOGGER(TQRowStore)

namespace {

// Qt's connection names are shared by the whole process, and reusing one would replace the
// connection that has it. Atomic, because contexts on different threads may open at the same time.
QAtomicInteger<quint64> s_connectionCounter;

constexpr auto quoted = &TQStoreSchema::quoted;

// The column that names the object whose relationship a prefetched row belongs to.
const QString PrefetchOwnerColumn = QStringLiteral("tq_prefetch_owner");

// Nulls keep a type: text for strings, a 64-bit number for the rest, dates included because they
// are stored as milliseconds since the epoch. One second past the start of 1970 UTC is stored as
// 1000.
QVariant storedValue(const TQAttributeDescription& attribute, const QVariant& value) {
    if (value.isNull())
        return QVariant(attribute.type == TQAttributeType::String ? QMetaType(QMetaType::QString)
                                                                  : QMetaType(QMetaType::LongLong));
    if (attribute.type == TQAttributeType::DateTime)
        return value.toDateTime().toMSecsSinceEpoch();
    return value;
}

// The reverse of storedValue. A stored null becomes an invalid variant whatever the attribute's
// type. A date comes back as the same instant but in local time; the time zone it was set with is
// not stored.
QVariant loadedValue(const TQAttributeDescription& attribute, const QVariant& value) {
    if (value.isNull())
        return {};
    // There is no default label, so a compiler can warn when a type is added to the enum but not
    // handled here.
    switch (attribute.type) {
    case TQAttributeType::String:
        return value.toString();
    case TQAttributeType::Integer32:
        return static_cast<qint32>(value.toLongLong());
    case TQAttributeType::DateTime:
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong());
    }
    return {};
}

// The order is a contract: attributes first, then the to-one relationships kept in a column, just
// as callers order `values`. insertRow and updateRow match columns to values by position alone.
// The id column is not included, and relationships stored in a join table have no column here.
QStringList columnsOf(const TQEntityDescription& entity) {
    QStringList columns;
    for (const TQAttributeDescription& attribute : entity.attributes())
        columns.append(quoted(attribute.name));
    for (const TQRelationshipDescription& relationship : entity.relationships()) {
        if (relationship.storage == TQRelationshipDescription::Storage::Column)
            columns.append(quoted(relationship.name));
    }
    return columns;
}

} // namespace

TQRowStore::~TQRowStore() {
    if (!m_open)
        return;
    // Queries must be gone before their connection is removed; Qt warns about a connection still
    // in use and leaves them unable to work.
    m_relationshipQueries.clear();
    {
        // The block ends the life of this handle before removeDatabase, for the same reason.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void TQRowStore::setCoordinator(std::shared_ptr<TQPersistentStoreCoordinator> coordinator) {
    m_coordinator = std::move(coordinator);
}

QSqlDatabase TQRowStore::database() const {
    // The false keeps Qt from opening a closed connection behind the caller's back; only open()
    // does that.
    return QSqlDatabase::database(m_connectionName, false);
}

// Safe to call before each read: after the first success it returns at once. A failure leaves
// m_open false, so the next call tries again from the start.
bool TQRowStore::open(TQError* error) {
    if (m_open)
        return true;
    if (!m_coordinator || !m_coordinator->hasStore()) {
        TQStoreError::set(
            error, TQStoreError::error(TQStoreError::NoStore, QStringLiteral("The context has no store.")));
        return false;
    }
    // The connection that checked the file, when this is its thread's first context.
    m_connectionName = m_coordinator->takeCheckedConnection();
    // A connection taken over this way is already open and now belongs to this object, whose
    // destructor closes and removes it.
    if (!m_connectionName.isEmpty()) {
        m_open = true;
        return true;
    }
    m_connectionName =
        QStringLiteral("%1-context-%2").arg(m_coordinator->storeIdentifier()).arg(++s_connectionCounter);
    if (!m_coordinator->openConnection(m_connectionName, error)) {
        // The destructor skips a store that never opened, so the name has to be removed here. A
        // later attempt draws a new number.
        QSqlDatabase::removeDatabase(m_connectionName);
        return false;
    }
    m_open = true;
    return true;
}

bool TQRowStore::readRows(const TQEntityDescription& entity,
                          const std::function<void(const QSqlRecord&)>& row, TQError* error) {
    if (!open(error))
        return false;
    QSqlQuery query(database());
    // Rows are visited once, in order, so Qt need not keep the ones already passed.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(quoted(entity.name())))) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::FetchFailed,
                                              QStringLiteral("Couldn't read %1 objects.").arg(entity.name()),
                                              query.lastError()));
        return false;
    }
    // Each row is handed on as it is read: a list of every row's record first would hold the whole table
    // twice at the peak.
    while (query.next())
        row(query.record());
    query.finish();
    return true;
}

// Looks up a single row by its primary key. Callers can tell a statement that failed (FetchFailed)
// from a key without a row (ObjectNotFound) by the error.
std::optional<QSqlRecord> TQRowStore::readRow(const TQEntityDescription& entity, qint64 key, TQError* error) {
    if (!open(error))
        return std::nullopt;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(quoted(entity.name())));
    query.addBindValue(key);
    if (!query.exec()) {
        TQStoreError::set(error, TQStoreError::error(TQStoreError::FetchFailed,
                                                     QStringLiteral("Couldn't read a %1.").arg(entity.name()),
                                                     query.lastError()));
        return std::nullopt;
    }
    if (!query.next()) {
        TQStoreError::set(error,
                          TQStoreError::error(
                              TQStoreError::ObjectNotFound,
                              QStringLiteral("The %1 %2 is not in the store.").arg(entity.name()).arg(key)));
        return std::nullopt;
    }
    // The record holds its own copy of the values, so it outlives the query that finish() resets.
    const QSqlRecord record = query.record();
    query.finish();
    return record;
}

qint64 TQRowStore::rowKey(const QSqlRecord& record) {
    return record.value(QStringLiteral("id")).toLongLong();
}

QVariant TQRowStore::attributeValue(const QSqlRecord& record, const TQAttributeDescription& attribute) {
    return loadedValue(attribute, record.value(attribute.name));
}

// Only a null column means no destination. Without the check, toLongLong would turn null into 0,
// which looks like a key.
std::optional<qint64> TQRowStore::columnKey(const QSqlRecord& record,
                                            const TQRelationshipDescription& relationship) {
    const QVariant target = record.value(relationship.name);
    if (target.isNull())
        return std::nullopt;
    return target.toLongLong();
}

// Uses the SQL text itself as the cache key. The queries are held by pointer, so one handed out
// stays valid while others are added, until the destructor clears the map.
QSqlQuery* TQRowStore::relationshipQuery(const QString& statement, QSqlError* error) {
    std::unique_ptr<QSqlQuery>& cached = m_relationshipQueries[statement];
    if (cached)
        return cached.get();
    auto query = std::make_unique<QSqlQuery>(database());
    // Kept only once prepared: a statement that did not prepare (the store was busy) is prepared again.
    if (!query->prepare(statement)) {
        *error = query->lastError();
        // This destroys the slot `cached` refers to, so `cached` must not be touched afterwards.
        m_relationshipQueries.erase(statement);
        return nullptr;
    }
    cached = std::move(query);
    return cached.get();
}

QString TQRowStore::relationshipRows(const TQRelationshipDescription& relationship, bool ofOneObject) const {
    // Needs a coordinator, and a destination entity that the model knows; neither is checked here.
    const TQEntityDescription* destination = m_coordinator->model()->entity(relationship.destinationEntity);
    if (relationship.storage == TQRelationshipDescription::Storage::JoinTable) {
        // "mine" is the join column holding the owner's key, "theirs" the destination's. For a
        // left-side relationship to D through table T, the statement for one object reads, without
        // quoting: SELECT j.lhs AS tq_prefetch_owner, d.* FROM D d JOIN T j ON d.id = j.rhs WHERE
        // j.lhs = ?. From the right side lhs and rhs trade places.
        const QString mine = relationship.isJoinLeftSide ? QStringLiteral("lhs") : QStringLiteral("rhs");
        const QString theirs = relationship.isJoinLeftSide ? QStringLiteral("rhs") : QStringLiteral("lhs");
        return QStringLiteral("SELECT j.%4 AS %5, d.* FROM %1 d JOIN %2 j ON d.id = j.%3%6")
            .arg(quoted(destination->name()), quoted(relationship.joinTable), theirs, mine,
                 PrefetchOwnerColumn, ofOneObject ? QStringLiteral(" WHERE j.%1 = ?").arg(mine) : QString());
    }
    // Without a join table the link is in the destination's own row, in the column of the inverse
    // relationship. With an inverse named box the statement ends in WHERE box = ? for one object.
    // For every object it ends in IS NOT NULL, which leaves out rows without an owner; their null
    // would otherwise be read as owner key 0.
    const QString owner = quoted(destination->relationship(relationship.inverseName)->name);
    return QStringLiteral("SELECT %2 AS %3, * FROM %1 WHERE %2 %4")
        .arg(quoted(destination->name()), owner, PrefetchOwnerColumn,
             ofOneObject ? QStringLiteral("= ?") : QStringLiteral("IS NOT NULL"));
}

// Appends to `records` without clearing it, so after a failure the list may hold the rows read up
// to then. The statement sets no order for them.
bool TQRowStore::readRelationshipRows(const TQRelationshipDescription& relationship, qint64 key,
                                      QList<QSqlRecord>* records, QSqlError* sqlError) {
    QSqlQuery* query = relationshipQuery(relationshipRows(relationship, true), sqlError);
    if (!query)
        return false;
    // The cached statement is shared by all owners, so each call binds its own key over the last
    // one.
    query->bindValue(0, key);
    bool read = query->exec();
    while (read && query->next())
        records->append(query->record());
    // A read that stops early is an error too, not the end of the rows.
    read = read && !query->lastError().isValid();
    *sqlError = query->lastError();
    // Reset for its next use, and so that it holds no read lock meanwhile.
    query->finish();
    return read;
}

// One statement fetches the destinations of every owner, in place of one query per object. An
// owner without destinations gets no entry in the hash, so a missing key means an empty
// relationship.
bool TQRowStore::readPrefetchRows(const TQRelationshipDescription& relationship,
                                  QHash<qint64, QList<QSqlRecord>>* recordsByOwner, QSqlError* sqlError) {
    QSqlQuery* query = relationshipQuery(relationshipRows(relationship, false), sqlError);
    if (!query)
        return false;
    bool read = query->exec();
    // Many owners share a few destinations (every item the same conditions): a destination's row is kept
    // once and shared, not once an owner. The owner column is the statement's first.
    QHash<qint64, QSqlRecord> destinations;
    // The position of id is the same for the whole result, so it is looked up by name at the first
    // row only.
    int idColumn = -1;
    while (read && query->next()) {
        if (idColumn < 0)
            idColumn = query->record().indexOf(QStringLiteral("id"));
        const qint64 id = query->value(idColumn).toLongLong();
        // Take rows (owner 1, id 7) and (owner 2, id 7): the first stores a record for 7, the
        // second finds it, and both owners' lists share it. That record's owner column still says
        // 1 in owner 2's list, so the owner must be taken from the hash key, never from the
        // record.
        auto destination = destinations.find(id);
        if (destination == destinations.end())
            destination = destinations.insert(id, query->record());
        (*recordsByOwner)[query->value(0).toLongLong()].append(*destination);
    }
    read = read && !query->lastError().isValid();
    *sqlError = query->lastError();
    query->finish();
    return read;
}

// Clears what the previous save left, so rowsWritten and a logged failure concern this save alone.
bool TQRowStore::beginSave(TQError* error) {
    m_saveQueries.clear();
    m_saveRows = 0;
    m_failedStatement.clear();
    m_saveError = QSqlError();
    QSqlDatabase db = database();
    // Sent as plain SQL because TQSQLiteDriver::beginTransaction issues a bare BEGIN, which is
    // deferred.
    QSqlQuery begin(db);
    // IMMEDIATE takes the write lock up front; a deferred transaction could fail half-way under WAL.
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::SaveFailed,
                                              QStringLiteral("Couldn't save the store."), begin.lastError()));
        return false;
    }
    // Checked under the write lock, so no other writer of the store can replace it in between.
    if (!m_coordinator->isStoreFileInPlace(error)) {
        // Gives the write lock back. Otherwise the connection would stay inside the transaction
        // and the next BEGIN would fail.
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        TQ_LOG_ERROR(QStringLiteral("Not saving: the store file is no longer the one that was opened."));
        return false;
    }
    return true;
}

// Statements are cached by their text for the length of the save, so changing many rows of an
// entity prepares each form once. A failure is only recorded here; undoing the save is left to
// finishSave.
bool TQRowStore::write(const QString& statement, const QVariantList& values) {
    auto it = m_saveQueries.find(statement);
    if (it == m_saveQueries.end()) {
        it = m_saveQueries.insert(statement, QSqlQuery(database()));
        if (!it->prepare(statement)) {
            m_failedStatement = statement;
            m_saveError = it->lastError();
            return false;
        }
    }
    // Binding is by position, so `values` must follow the order of the placeholders.
    for (int i = 0; i < values.size(); ++i)
        it->bindValue(i, values.at(i));
    if (!it->exec()) {
        m_failedStatement = statement;
        m_saveError = it->lastError();
        return false;
    }
    // Qt reports -1 when the number of rows is unknown; that must not lower the total.
    m_saveRows += std::max(0, it->numRowsAffected());
    return true;
}

// With two attributes and three values, indexes 0 and 1 are converted by attribute type and index
// 2 is a destination key, passed on as it is or as a typed null.
QVariantList TQRowStore::storedRow(const TQEntityDescription& entity, const QVariantList& values) const {
    QVariantList stored;
    stored.reserve(values.size());
    const QList<TQAttributeDescription>& attributes = entity.attributes();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i < attributes.size())
            stored.append(storedValue(attributes.at(i), values.at(i)));
        else
            stored.append(values.at(i).isNull() ? QVariant(QMetaType(QMetaType::LongLong)) : values.at(i));
    }
    return stored;
}

// Deleting a key that has no row still succeeds; it just adds nothing to the row count.
bool TQRowStore::deleteRow(const TQEntityDescription& entity, qint64 key) {
    return write(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoted(entity.name())), {key});
}

// The key is put in front of both lists so that columns and values stay aligned. Columns a and b
// give INSERT INTO E (id, a, b) VALUES (?, ?, ?), bound to the key and then the two values.
bool TQRowStore::insertRow(const TQEntityDescription& entity, qint64 key, const QVariantList& values) {
    QStringList columns = columnsOf(entity);
    columns.prepend(QStringLiteral("id"));
    QVariantList stored = storedRow(entity, values);
    stored.prepend(key);
    const QString placeholders = QStringList(columns.size(), QStringLiteral("?")).join(u", ");
    return write(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(entity.name()), columns.join(u", "), placeholders),
                 stored);
}

bool TQRowStore::updateRow(const TQEntityDescription& entity, qint64 key, const QVariantList& values) {
    const QStringList columns = columnsOf(entity);
    // Nothing to set, and a SET clause without a column would not parse.
    if (columns.isEmpty())
        return true;
    QVariantList stored = storedRow(entity, values);
    // The key goes last here, since its placeholder follows the SET list: for columns a and b, SET
    // a = ?, b = ? WHERE id = ?.
    stored.append(key);
    return write(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?")
                     .arg(quoted(entity.name()), columns.join(u" = ?, ")),
                 stored);
}

// Matches the left column only, and insertJoinRow likewise puts `key` on the left. Neither looks
// at isJoinLeftSide, so callers must pass the left object's key.
bool TQRowStore::deleteJoinRows(const TQRelationshipDescription& relationship, qint64 key) {
    return write(QStringLiteral("DELETE FROM %1 WHERE lhs = ?").arg(quoted(relationship.joinTable)), {key});
}

bool TQRowStore::insertJoinRow(const TQRelationshipDescription& relationship, qint64 key,
                               qint64 destinationKey) {
    return write(
        QStringLiteral("INSERT INTO %1 (lhs, rhs) VALUES (?, ?)").arg(quoted(relationship.joinTable)),
        {key, destinationKey});
}

// `written` is the caller's verdict on all of its changes. The reported error is the one write()
// recorded, or the commit's own.
bool TQRowStore::finishSave(bool written, TQError* error) {
    // No statement of the save is left open while it commits.
    m_saveQueries.clear();
    QSqlDatabase db = database();
    bool ok = written;
    if (ok) {
        QSqlQuery commit(db);
        ok = commit.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            m_saveError = commit.lastError();
            m_failedStatement = QStringLiteral("COMMIT");
        }
    }
    if (!ok) {
        // Also needed after a failed COMMIT, which can leave the transaction open. If SQLite has
        // already rolled back by itself, this statement merely fails, so its result is not
        // checked.
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        TQ_LOG_ERROR(QStringLiteral("Saving failed at %1: %2").arg(m_failedStatement, m_saveError.text()));
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::SaveFailed,
                                              QStringLiteral("Couldn't save the store."), m_saveError));
        return false;
    }
    // The data is committed by now, so whatever happens to the journal does not change the result.
    emptyJournal(db);
    return true;
}

// Frames left in the write-ahead log are applied to whatever file has the store's path when the store is
// next opened: after another program replaced the file, to that program's file, page by page. Copying them
// into the store and truncating the log after each save leaves nothing to apply. Readers on other
// connections are not waited for; what they still use stays for a later save.
void TQRowStore::emptyJournal(QSqlDatabase& db) {
    // A store in memory has no log file to empty.
    if (m_coordinator->storeType() != TQPersistentStoreCoordinator::SQLiteStoreType)
        return;
    QSqlQuery query(db);
    // With no timeout the checkpoint gives up at once when another connection is in the way,
    // instead of holding up the save for up to BusyTimeoutMs.
    query.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    // The first column says whether another connection kept the checkpoint from finishing.
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !query.next() ||
        query.value(0).toInt() != 0)
        TQ_LOG_DEBUG(QStringLiteral("The journal stays for now: %1").arg(query.lastError().text()));
    // Puts the normal wait back; without it, later statements on this connection would fail at the
    // first lock they meet.
    query.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(TQPersistentStoreCoordinator::BusyTimeoutMs));
}
