// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlRecord>
#include <QString>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "store/TQFetchRequest.h"
#include "store/TQObjectID.h"
#include "store/TQRowStore.h"

class TQEntityDescription;
class TQManagedObject;
class TQPersistentStoreCoordinator;
class TQUndoManager;
struct TQRelationshipDescription;

// One thread's view of the store: holds one object per identifier, tracks what was inserted, changed and
// deleted, answers fetches and saves all of it in one transaction through a connection of its own.
//
// A context is used on the thread that made it. It never takes in what other contexts save into objects
// it already holds; later fetches find objects that others have inserted and drop those they deleted.
class TQManagedObjectContext : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    static inline const QString ObjectsDidChangeNotification =
        QStringLiteral("TQManagedObjectContextObjectsDidChangeNotification");
    static inline const QString InsertedObjectsKey = QStringLiteral("TQInsertedObjects");
    static inline const QString UpdatedObjectsKey = QStringLiteral("TQUpdatedObjects");
    static inline const QString DeletedObjectsKey = QStringLiteral("TQDeletedObjects");

    explicit TQManagedObjectContext(QObject* parent = nullptr);
    ~TQManagedObjectContext() override;

    std::shared_ptr<TQPersistentStoreCoordinator> persistentStoreCoordinator() const { return m_coordinator; }
    void setPersistentStoreCoordinator(std::shared_ptr<TQPersistentStoreCoordinator> coordinator);

    // A new object of the entity with its insert hook run; none for an entity the model lacks.
    TQManagedObject* insertNewObject(const QString& entityName);
    // Takes the object out of every relationship and of fetch results at once; the store forgets it at the
    // next save.
    void deleteObject(TQManagedObject* object);
    std::optional<QList<TQManagedObject*>> executeFetchRequest(const TQFetchRequest& request,
                                                               TQError* error = nullptr);
    // The object for an identifier of this store, read from the store when this context does not hold it.
    TQManagedObject* existingObjectWithID(const TQObjectID& id, TQError* error = nullptr);
    // Reads the to-many relationship `key` of all of `objects` (of one entity) with one query, as reading it
    // object by object would; false, with them left to be read one by one, when the store could not be read.
    bool prefetchRelationship(const QList<TQManagedObject*>& objects, const QString& key,
                              TQError* error = nullptr);

    bool hasChanges() const;
    QSet<TQManagedObject*> insertedObjects() const { return m_inserted; }
    QSet<TQManagedObject*> updatedObjects() const { return m_updated; }
    QSet<TQManagedObject*> deletedObjects() const { return m_deleted; }

    // Writes every pending change in one transaction; on failure nothing is written and the changes stay
    // pending.
    bool save(TQError* error = nullptr);
    // The rows the last successful save inserted, updated or deleted, join rows included.
    qint64 rowsWrittenByLastSave() const { return m_rowsWrittenByLastSave; }
    // Grows with every change made to an object of this context (a value, a relationship, an insertion or
    // deletion, undone and redone ones too), so that what was derived from the objects can tell whether it
    // still holds.
    quint64 changeCount() const { return m_changeCount; }
    // Announces the changes made since the last call (objectsDidChange and the notification) and closes
    // the undo step they form; runs by itself on the next turn of the event loop.
    void processPendingChanges();

    TQUndoManager* undoManager() const { return m_undoManager; }

Q_SIGNALS:
    void objectsDidChange(const QSet<TQManagedObject*>& inserted, const QSet<TQManagedObject*>& updated,
                          const QSet<TQManagedObject*>& deleted);

private:
    friend class TQManagedObject;

    // Primitive changes; each records its own inverse for undo.
    void changeValue(TQManagedObject* object, const QString& key, const QVariant& value);
    void link(TQManagedObject* object, const TQRelationshipDescription& relationship, TQManagedObject* other);
    void unlink(TQManagedObject* object, const TQRelationshipDescription& relationship,
                TQManagedObject* other);
    void setDeleted(TQManagedObject* object, bool deleted);

    // False, with the relationship left unloaded, when the store could not be read.
    bool ensureLoaded(TQManagedObject* object, const TQRelationshipDescription& relationship,
                      TQError* error = nullptr);
    bool loadToOneColumn(TQManagedObject* object, const TQRelationshipDescription& relationship,
                         TQError* error);
    // Marks `relationship` of `object` as read, with `records` as the store's destinations.
    void adoptRelationshipRows(TQManagedObject* object, const TQRelationshipDescription& relationship,
                               const QList<QSqlRecord>& records);
    bool loadBothSides(TQManagedObject* object, const TQRelationshipDescription& relationship,
                       TQManagedObject* other, const TQRelationshipDescription& inverse);
    // Keeps a change refused because what it changes could not be read; the next save fails with it.
    void refuseChange(const TQError& error);
    bool isLinked(TQManagedObject* object, const TQRelationshipDescription& relationship,
                  TQManagedObject* other) const;
    void markUpdated(TQManagedObject* object);
    void scheduleProcessing();

    TQManagedObject* objectForKey(const TQEntityDescription& entity, qint64 key, TQError* error = nullptr);
    TQManagedObject* materialize(const TQEntityDescription& entity, const QSqlRecord& record);
    TQManagedObject* registerObject(const TQEntityDescription& entity, qint64 key);
    bool validate(TQError* error) const;
    // Hands every pending change to the row store; false once one was not written.
    bool writeChanges();

    std::shared_ptr<TQPersistentStoreCoordinator> m_coordinator;
    TQRowStore m_rows;
    TQUndoManager* m_undoManager;
    QHash<qint64, TQManagedObject*> m_objects;
    QHash<QString, QSet<TQManagedObject*>> m_objectsByEntity;
    QSet<TQManagedObject*> m_inserted;
    QSet<TQManagedObject*> m_updated;
    QSet<TQManagedObject*> m_deleted;
    QSet<TQManagedObject*> m_pendingInserted;
    QSet<TQManagedObject*> m_pendingUpdated;
    QSet<TQManagedObject*> m_pendingDeleted;
    qint64 m_rowsWrittenByLastSave = 0;
    quint64 m_changeCount = 0;
    bool m_processingScheduled = false;
    TQError m_refusedChange;
};
