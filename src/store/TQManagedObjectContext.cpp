// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQManagedObjectContext.h"

#include <algorithm>

#include <QSqlError>
#include <QThread>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "store/TQEntityDescription.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"
#include "store/TQRowStore.h"
#include "store/TQStoreError.h"
#include "store/TQUndoManager.h"

// Keeps stored objects in memory, one instance per key, and collects changes to them until a save
// writes them out. A change alters the objects at once, registers its opposite with the undo
// manager and queues processPendingChanges, which announces a whole round together. Two groups of
// sets track this: m_inserted, m_updated and m_deleted last until a successful save, the pending
// ones until the next round. Relationships are read on first use through ensureLoaded; a change
// that needs an unreadable one is dropped and makes the next save fail. The coordinator has to be
// set before objects are registered.
TQ_DEFINE_LOGGER(TQManagedObjectContext)

namespace {

QList<TQManagedObject*> toList(const QSet<TQManagedObject*>& set) {
    return QList<TQManagedObject*>(set.cbegin(), set.cend());
}

} // namespace

TQManagedObjectContext::TQManagedObjectContext(QObject* parent)
    : QObject(parent)
    , m_undoManager(new TQUndoManager(this)) {
    // Processing before an undo closes the implicit group and announces what was still pending, so
    // earlier changes don't mix with those the undo makes. Processing after it announces the
    // undo's own changes at once instead of waiting for the event loop.
    connect(m_undoManager, &TQUndoManager::willUndoOrRedo, this,
            &TQManagedObjectContext::processPendingChanges);
    connect(m_undoManager, &TQUndoManager::didUndoOrRedo, this,
            &TQManagedObjectContext::processPendingChanges);
}

TQManagedObjectContext::~TQManagedObjectContext() {
    // Undo actions capture raw object pointers, so they go before the objects do. The undo manager
    // itself is a child and would be destroyed only after this body has run. Deleted objects are
    // still in m_objects and are freed here too.
    m_undoManager->removeAllActions();
    qDeleteAll(m_objects);
    Q_ASSERT_X(!m_rows.isOpen() || QThread::currentThread() == thread(), "~TQManagedObjectContext",
               "a context must end on its own thread");
}

void TQManagedObjectContext::setPersistentStoreCoordinator(
    std::shared_ptr<TQPersistentStoreCoordinator> coordinator) {
    Q_ASSERT_X(m_objects.isEmpty(), "TQManagedObjectContext", "the coordinator is set before any use");
    m_coordinator = std::move(coordinator);
    m_rows.setCoordinator(m_coordinator);
}

// Fills in the fields the object's constructor leaves null, so this has to happen before the
// object is used. m_objects is keyed by the number alone, without the entity, which requires keys
// that are unique across the entities of the store.
TQManagedObject* TQManagedObjectContext::registerObject(const TQEntityDescription& entity, qint64 key) {
    TQManagedObject* object = entity.instantiate();
    object->m_entity = &entity;
    object->m_context = this;
    object->m_id = TQObjectID(m_coordinator->storeIdentifier(), entity.name(), key);
    m_objects.insert(key, object);
    m_objectsByEntity[entity.name()].insert(object);
    return object;
}

TQManagedObject* TQManagedObjectContext::insertNewObject(const QString& entityName) {
    const TQEntityDescription* entity = m_coordinator ? m_coordinator->model()->entity(entityName) : nullptr;
    if (!entity || !m_coordinator->hasStore())
        return nullptr;
    TQManagedObject* object = registerObject(*entity, m_coordinator->newObjectKey());
    // A new object has no rows to read. Counting its relationships as loaded and empty keeps the
    // first use of one from querying the store.
    for (const TQRelationshipDescription& relationship : entity->relationships())
        object->markLoaded(relationship.name);
    m_inserted.insert(object);
    m_pendingInserted.insert(object);
    ++m_changeCount;
    m_undoManager->registerUndo([this, object] { setDeleted(object, true); });
    scheduleProcessing();
    // Called last, when the object is already registered and counts as inserted: defaults set in
    // it go through the context like other changes and register undo actions of their own, after
    // the insertion's.
    object->awakeFromInsert();
    return object;
}

void TQManagedObjectContext::deleteObject(TQManagedObject* object) {
    Q_ASSERT_X(object && object->m_context == this, "TQManagedObjectContext::deleteObject",
               "Invalid parameter not satisfying: object in this context");
    if (object->m_isDeleted)
        return;
    // Every relationship is read first: a deletion that cannot reach all of them is refused whole.
    for (const TQRelationshipDescription& relationship : object->entity().relationships()) {
        TQError error;
        if (!ensureLoaded(object, relationship, &error)) {
            refuseChange(error);
            return;
        }
    }
    QList<TQManagedObject*> cascade;
    for (const TQRelationshipDescription& relationship : object->entity().relationships()) {
        // Copied into a list because unlink below removes from the very set being walked. An empty
        // to-one relationship gives a list holding one null, which the loop skips.
        const QList<TQManagedObject*> others =
            relationship.isToMany ? toList(object->m_toMany.value(relationship.name))
                                  : QList<TQManagedObject*>{object->m_toOne.value(relationship.name)};
        for (TQManagedObject* other : others) {
            if (!other)
                continue;
            unlink(object, relationship, other);
            if (relationship.cascadesOnDelete)
                cascade.append(other);
        }
    }
    // Marked only after the links are gone. Undone from last to first, the object comes back to
    // life before link restores its relationships, and link asserts that neither end is deleted.
    setDeleted(object, true);
    // The recursion ends even where objects cascade to one another: the links back to this object
    // are already gone, and an object reached twice returns at the m_isDeleted check.
    for (TQManagedObject* other : std::as_const(cascade))
        deleteObject(other);
}

void TQManagedObjectContext::setDeleted(TQManagedObject* object, bool deleted) {
    if (object->m_isDeleted == deleted)
        return;
    object->m_isDeleted = deleted;
    ++m_changeCount;
    // The set a save will act on. For a stored object that is m_deleted, which gains it on
    // deletion and loses it on revival; for an unstored one it is m_inserted, the other way round.
    // An unsaved insertion that is deleted thus writes nothing. After a saved deletion
    // m_isPersisted is false, so undoing it puts the object in m_inserted and the next save
    // inserts the row again.
    QSet<TQManagedObject*>& live = object->m_isPersisted ? m_deleted : m_inserted;
    if (deleted == object->m_isPersisted)
        live.insert(object);
    else
        live.remove(object);
    if (deleted) {
        m_updated.remove(object);
        m_pendingUpdated.remove(object);
        // Opposite changes within one round cancel out. An object inserted and deleted before
        // processing is announced as neither, and one deleted and revived is likewise dropped from
        // both sets.
        if (!m_pendingInserted.remove(object))
            m_pendingDeleted.insert(object);
    } else if (!m_pendingDeleted.remove(object)) {
        m_pendingInserted.insert(object);
    }
    m_undoManager->registerUndo([this, object, deleted] { setDeleted(object, !deleted); });
    scheduleProcessing();
}

void TQManagedObjectContext::changeValue(TQManagedObject* object, const QString& key, const QVariant& value) {
    const QVariant old = object->m_values.value(key);
    if (old == value && old.isNull() == value.isNull())
        return;
    object->announceWillChange(key);
    if (value.isNull())
        object->m_values.remove(key);
    else
        object->m_values.insert(key, value);
    markUpdated(object);
    // The action goes through changeValue again, which registers the reverse in turn, so the step
    // can be taken back once more. old may be null, in which case undoing removes the entry.
    m_undoManager->registerUndo([this, object, key, old] { changeValue(object, key, old); });
    object->announceDidChange(key);
}

bool TQManagedObjectContext::loadBothSides(TQManagedObject* object,
                                           const TQRelationshipDescription& relationship,
                                           TQManagedObject* other, const TQRelationshipDescription& inverse) {
    TQError error;
    // Both sides must be read before either is edited. A side still marked unread would be read
    // later, and adoptRelationshipRows would then replace the edited set with one built afresh.
    // The second read is skipped when the first fails, so error describes the failure that stopped
    // the change.
    if (ensureLoaded(object, relationship, &error) && ensureLoaded(other, inverse, &error))
        return true;
    refuseChange(error);
    return false;
}

bool TQManagedObjectContext::isLinked(TQManagedObject* object, const TQRelationshipDescription& relationship,
                                      TQManagedObject* other) const {
    return relationship.isToMany ? object->m_toMany.value(relationship.name).contains(other)
                                 : object->m_toOne.value(relationship.name) == other;
}

void TQManagedObjectContext::link(TQManagedObject* object, const TQRelationshipDescription& relationship,
                                  TQManagedObject* other) {
    Q_ASSERT_X(other->m_context == this, "TQManagedObjectContext",
               "objects of different contexts can't be related");
    Q_ASSERT_X(other->entity().name() == relationship.destinationEntity, "TQManagedObjectContext",
               "wrong destination entity");
    Q_ASSERT_X(!object->m_isDeleted && !other->m_isDeleted, "TQManagedObjectContext", "a deleted object");
    // Dereferenced unchecked, here and in unlink: the model must give each relationship an inverse
    // that exists on its destination entity.
    const TQRelationshipDescription& inverse = *other->entity().relationship(relationship.inverseName);
    if (!loadBothSides(object, relationship, other, inverse) || isLinked(object, relationship, other))
        return;
    // A to-one side gives up its current destination first, so both sides always agree.
    if (!relationship.isToMany) {
        if (TQManagedObject* old = object->m_toOne.value(relationship.name))
            unlink(object, relationship, old);
    }
    // In a one-to-one relationship both blocks can run. With a-b and c-d linked, linking a to d
    // first parts a from b, then d from c, and only then joins a and d.
    if (!inverse.isToMany) {
        if (TQManagedObject* old = other->m_toOne.value(inverse.name))
            unlink(other, inverse, old);
    }
    // Both sides are announced before either is altered, and again after both are, so an observer
    // of these signals doesn't find one side linked and the other not.
    object->announceWillChange(relationship.name);
    other->announceWillChange(inverse.name);
    auto attach = [](TQManagedObject* from, const TQRelationshipDescription& side, TQManagedObject* to) {
        if (side.isToMany)
            from->m_toMany[side.name].insert(to);
        else
            from->m_toOne.insert(side.name, to);
    };
    attach(object, relationship, other);
    attach(other, inverse, object);
    markUpdated(object);
    markUpdated(other);
    // One action covers both sides, since unlink undoes both. Capturing relationship by reference
    // captures the description it refers to, not the parameter, so that description has to belong
    // to the model and outlive the undo actions; a local copy must not be passed in.
    m_undoManager->registerUndo(
        [this, object, &relationship, other] { unlink(object, relationship, other); });
    object->announceDidChange(relationship.name);
    other->announceDidChange(inverse.name);
}

void TQManagedObjectContext::unlink(TQManagedObject* object, const TQRelationshipDescription& relationship,
                                    TQManagedObject* other) {
    const TQRelationshipDescription& inverse = *other->entity().relationship(relationship.inverseName);
    if (!loadBothSides(object, relationship, other, inverse) || !isLinked(object, relationship, other))
        return;
    object->announceWillChange(relationship.name);
    other->announceWillChange(inverse.name);
    auto detach = [](TQManagedObject* from, const TQRelationshipDescription& side, TQManagedObject* to) {
        if (side.isToMany)
            from->m_toMany[side.name].remove(to);
        else
            from->m_toOne.remove(side.name);
    };
    detach(object, relationship, other);
    detach(other, inverse, object);
    markUpdated(object);
    markUpdated(other);
    // When link replaces a destination, this action is registered before link's own. Replacing b
    // with d and undoing from last to first therefore unlinks d, then links b again.
    m_undoManager->registerUndo([this, object, &relationship, other] { link(object, relationship, other); });
    object->announceDidChange(relationship.name);
    other->announceDidChange(inverse.name);
}

void TQManagedObjectContext::markUpdated(TQManagedObject* object) {
    ++m_changeCount;
    // Unstored objects stay out of m_updated because a save writes them whole from m_inserted.
    // Deleted ones stay out because there will be no row left to update.
    if (object->m_isPersisted && !object->m_isDeleted) {
        m_updated.insert(object);
        m_pendingUpdated.insert(object);
    }
    scheduleProcessing();
}

void TQManagedObjectContext::scheduleProcessing() {
    if (m_processingScheduled)
        return;
    // Further changes before the queued call runs find the flag set, so setting three values in a
    // row on a stored object leads to one announcement, not three.
    m_processingScheduled = true;
    QMetaObject::invokeMethod(this, &TQManagedObjectContext::processPendingChanges, Qt::QueuedConnection);
}

void TQManagedObjectContext::processPendingChanges() {
    // Cleared first, so that a change made by a listener below queues a new round. When a direct
    // call got here before the queued one, the latter usually finds nothing pending and returns.
    m_processingScheduled = false;
    // Done before the check for pending objects because a round can have undo actions and nothing
    // to announce: editing an object that is not saved yet, for example, leaves the pending sets
    // empty.
    m_undoManager->closeImplicitGroup();
    if (m_pendingInserted.isEmpty() && m_pendingUpdated.isEmpty() && m_pendingDeleted.isEmpty())
        return;
    const QSet<TQManagedObject*> inserted = std::exchange(m_pendingInserted, {});
    QSet<TQManagedObject*> updated = std::exchange(m_pendingUpdated, {});
    const QSet<TQManagedObject*> deleted = std::exchange(m_pendingDeleted, {});
    // A stored object whose deletion was already announced comes back through m_pendingInserted,
    // and relinking it marks it updated as well. It is then reported as inserted alone.
    updated.subtract(inserted);
    Q_EMIT objectsDidChange(inserted, updated, deleted);
    tq::notificationCenter()->post(ObjectsDidChangeNotification, this,
                                   {{InsertedObjectsKey, QVariant::fromValue(toList(inserted))},
                                    {UpdatedObjectsKey, QVariant::fromValue(toList(updated))},
                                    {DeletedObjectsKey, QVariant::fromValue(toList(deleted))}});
}

bool TQManagedObjectContext::hasChanges() const {
    return !m_inserted.isEmpty() || !m_updated.isEmpty() || !m_deleted.isEmpty();
}

TQManagedObject* TQManagedObjectContext::materialize(const TQEntityDescription& entity,
                                                     const QSqlRecord& record) {
    const qint64 key = TQRowStore::rowKey(record);
    // Objects this context holds keep their state: changes saved elsewhere are not merged in.
    if (TQManagedObject* known = m_objects.value(key))
        return known;
    TQManagedObject* object = registerObject(entity, key);
    object->m_isPersisted = true;
    object->m_values.reserve(entity.attributes().size());
    for (const TQAttributeDescription& attribute : entity.attributes()) {
        const QVariant value = TQRowStore::attributeValue(record, attribute);
        if (!value.isNull())
            object->m_values.insert(attribute.name, value);
    }
    // An object keeps what the store gave it for long, and most leave several attributes empty.
    object->m_values.squeeze();
    for (const TQRelationshipDescription& relationship : entity.relationships()) {
        if (relationship.storage != TQRelationshipDescription::Storage::Column)
            continue;
        const std::optional<qint64> target = TQRowStore::columnKey(record, relationship);
        // A null column is a full answer: the relationship is known to be empty and needs no later
        // read.
        if (!target) {
            object->markLoaded(relationship.name);
            continue;
        }
        // loadToOneColumn takes the key from m_unreadKeys, and it stays there if the read fails,
        // so ensureLoaded can try again on a later use. Reading a destination follows its own
        // columns in turn. Rows that point at each other don't loop, because this object is
        // already in m_objects and is found there.
        object->m_unreadKeys.insert(relationship.name, *target);
        loadToOneColumn(object, relationship, nullptr);
    }
    return object;
}

bool TQManagedObjectContext::loadToOneColumn(TQManagedObject* object,
                                             const TQRelationshipDescription& relationship, TQError* error) {
    const TQEntityDescription* destination = m_coordinator->model()->entity(relationship.destinationEntity);
    TQError readError;
    TQManagedObject* other =
        objectForKey(*destination, object->m_unreadKeys.value(relationship.name), &readError);
    // A destination that is no longer stored leaves the relationship empty; a failed read leaves it unread.
    if (!other && readError.code() != TQStoreError::ObjectNotFound) {
        TQ_LOG_ERROR(QStringLiteral("Couldn't read %1 of %2: %3")
                         .arg(relationship.name, object->logDescription(), readError.logDescription()));
        TQStoreError::set(error, readError);
        return false;
    }
    // Also reached without a destination, when the store answered ObjectNotFound. The stored key
    // is then forgotten, so the next save that writes this row puts a null in the column.
    object->m_unreadKeys.remove(relationship.name);
    object->markLoaded(relationship.name);
    if (other)
        object->m_toOne.insert(relationship.name, other);
    return true;
}

void TQManagedObjectContext::refuseChange(const TQError& error) {
    TQ_LOG_ERROR(
        QStringLiteral("Refusing a change of what could not be read: %1").arg(error.logDescription()));
    // link, unlink and deleteObject return nothing, so the failure waits here for the next save to
    // report it. A second refusal before that replaces the first.
    m_refusedChange = error;
}

TQManagedObject* TQManagedObjectContext::objectForKey(const TQEntityDescription& entity, qint64 key,
                                                      TQError* error) {
    // Answers from memory without asking the store, and returns deleted objects too, which
    // existingObjectWithID filters out. A key held under a different entity gives null and leaves
    // error untouched.
    if (TQManagedObject* known = m_objects.value(key))
        return known->entity().name() == entity.name() ? known : nullptr;
    const std::optional<QSqlRecord> record = m_rows.readRow(entity, key, error);
    if (!record)
        return nullptr;
    return materialize(entity, *record);
}

TQManagedObject* TQManagedObjectContext::existingObjectWithID(const TQObjectID& id, TQError* error) {
    const TQEntityDescription* entity =
        m_coordinator ? m_coordinator->model()->entity(id.entityName()) : nullptr;
    if (!entity || id.storeIdentifier() != m_coordinator->storeIdentifier()) {
        TQStoreError::set(
            error, TQStoreError::error(
                       TQStoreError::ObjectNotFound,
                       QStringLiteral("%1 is not an object of this store.").arg(id.uriRepresentation())));
        return nullptr;
    }
    TQManagedObject* object = objectForKey(*entity, id.key(), error);
    if (object && object->m_isDeleted) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::ObjectNotFound,
                                              QStringLiteral("%1 was deleted.").arg(id.uriRepresentation())));
        return nullptr;
    }
    return object;
}

bool TQManagedObjectContext::ensureLoaded(TQManagedObject* object,
                                          const TQRelationshipDescription& relationship, TQError* error) {
    // The mark is set only once a read has succeeded, so after a failure the next use asks the
    // store again.
    if (object->m_loaded.contains(relationship.name))
        return true;
    if (relationship.storage == TQRelationshipDescription::Storage::Column)
        return loadToOneColumn(object, relationship, error);
    if (!m_rows.open(error))
        return false;
    QList<QSqlRecord> records;
    QSqlError sqlError;
    if (!m_rows.readRelationshipRows(relationship, object->m_id.key(), &records, &sqlError)) {
        const TQError readError = TQStoreError::error(
            TQStoreError::FetchFailed,
            QStringLiteral("Couldn't read %1 of %2.").arg(relationship.name, object->logDescription()),
            sqlError);
        TQ_LOG_ERROR(readError.logDescription());
        TQStoreError::set(error, readError);
        return false;
    }
    adoptRelationshipRows(object, relationship, records);
    return true;
}

bool TQManagedObjectContext::prefetchRelationship(const QList<TQManagedObject*>& objects, const QString& key,
                                                  TQError* error) {
    QList<TQManagedObject*> unread;
    for (TQManagedObject* object : objects) {
        if (!object->m_loaded.contains(key))
            unread.append(object);
    }
    if (unread.isEmpty())
        return true;
    // The first unread object decides for the whole list, so the objects must share one entity. An
    // unknown key is noticed here, but not when the list is empty.
    const TQRelationshipDescription* relationship = unread.first()->entity().relationship(key);
    if (!relationship || !relationship->isToMany) {
        TQStoreError::set(error, TQStoreError::error(TQStoreError::FetchFailed,
                                                     QStringLiteral("No to-many relationship %1.").arg(key)));
        return false;
    }
    if (!m_rows.open(error))
        return false;
    QHash<qint64, QList<QSqlRecord>> recordsByOwner;
    QSqlError sqlError;
    // The query isn't told which owners are wanted; its rows come back grouped by owner key and
    // the loop below picks from them. An owner without rows gets an empty list and is marked
    // loaded with no links, so it isn't asked about again.
    if (!m_rows.readPrefetchRows(*relationship, &recordsByOwner, &sqlError)) {
        TQStoreError::set(error, TQStoreError::error(TQStoreError::FetchFailed,
                                                     QStringLiteral("Couldn't read %1.").arg(key), sqlError));
        return false;
    }
    for (TQManagedObject* object : std::as_const(unread)) {
        // Read meanwhile through another of the objects (an object may be listed twice).
        if (!object->m_loaded.contains(key))
            adoptRelationshipRows(object, *relationship, recordsByOwner.value(object->m_id.key()));
    }
    TQManagedObject::shareEqualLinks(unread, key);
    return true;
}

void TQManagedObjectContext::adoptRelationshipRows(TQManagedObject* object,
                                                   const TQRelationshipDescription& relationship,
                                                   const QList<QSqlRecord>& records) {
    const TQEntityDescription* destination = m_coordinator->model()->entity(relationship.destinationEntity);
    const TQRelationshipDescription& inverse = *destination->relationship(relationship.inverseName);
    // Marked before the rows are turned into objects, so reading them never asks for this relationship again.
    object->markLoaded(relationship.name);
    QSet<TQManagedObject*> linked;
    // Objects this context holds answer from their own state; only the others come from the store.
    for (TQManagedObject* other : m_objectsByEntity.value(destination->name())) {
        // Where store and memory differ, for instance after another context saved, the loaded side
        // of an object held here wins. If x still points at this object, x is linked even when no
        // row names it; if a row names x but x points elsewhere, the loop below leaves x out.
        if (!other->m_isDeleted && other->m_loaded.contains(inverse.name) && isLinked(other, inverse, object))
            linked.insert(other);
    }
    for (const QSqlRecord& record : records) {
        // Has to be asked before materialize, which registers the object. Asked afterwards it
        // would be true for new objects too, and those whose inverse is a column are often marked
        // loaded already, so they would be skipped and their links lost.
        const bool known = m_objects.contains(TQRowStore::rowKey(record));
        TQManagedObject* other = materialize(*destination, record);
        if (other->m_isDeleted || (known && other->m_loaded.contains(inverse.name)))
            continue;
        linked.insert(other);
    }
    if (relationship.isToMany)
        object->m_toMany.insert(relationship.name, linked);
    else if (!linked.isEmpty())
        object->m_toOne.insert(relationship.name, *linked.cbegin());
}

std::optional<QList<TQManagedObject*>>
TQManagedObjectContext::executeFetchRequest(const TQFetchRequest& request, TQError* error) {
    const TQEntityDescription* entity =
        m_coordinator ? m_coordinator->model()->entity(request.entityName) : nullptr;
    if (!entity) {
        TQStoreError::set(
            error, TQStoreError::error(TQStoreError::FetchFailed,
                                       QStringLiteral("Entity %1 doesn't exist.").arg(request.entityName)));
        return std::nullopt;
    }
    const TQRelationshipDescription* predicateRelationship = nullptr;
    if (request.predicate) {
        predicateRelationship = entity->relationship(request.predicate->key());
        if (!predicateRelationship || predicateRelationship->isToMany) {
            TQStoreError::set(
                error,
                TQStoreError::error(
                    TQStoreError::FetchFailed,
                    QStringLiteral("Unsupported predicate %1.").arg(request.predicate->predicateFormat())));
            return std::nullopt;
        }
    }
    for (const TQSortDescriptor& sort : request.sortDescriptors) {
        if (!entity->attribute(sort.key)) {
            TQStoreError::set(error, TQStoreError::error(TQStoreError::FetchFailed,
                                                         QStringLiteral("Can't sort by %1.").arg(sort.key)));
            return std::nullopt;
        }
    }
    QList<TQManagedObject*> results;
    const auto materializeRow = [&](const QSqlRecord& record) {
        // Rows of the entity are read without the predicate or the sort order, which are applied
        // below in memory, because unsaved changes may make an object match or not, whatever its
        // row says.
        results.append(materialize(*entity, record));
    };
    if (!m_rows.readRows(*entity, materializeRow, error))
        return std::nullopt;
    // Unsaved inserts count; unsaved deletions do not; the predicate is answered from this context's state,
    // so a fetch whose predicate cannot be read fails rather than answer from half of it.
    QList<TQManagedObject*> inserted;
    for (TQManagedObject* object : std::as_const(m_inserted)) {
        if (object->entity().name() == entity->name())
            inserted.append(object);
    }
    // A QSet has no dependable order. Sorting by key gives the unsaved objects a repeatable one,
    // which also settles ties in the stable sort at the end.
    std::sort(inserted.begin(), inserted.end(),
              [](TQManagedObject* a, TQManagedObject* b) { return a->m_id.key() < b->m_id.key(); });
    results.append(inserted);
    if (predicateRelationship) {
        for (TQManagedObject* object : std::as_const(results)) {
            if (!object->m_isDeleted && !ensureLoaded(object, *predicateRelationship, error))
                return std::nullopt;
        }
    }
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [&](TQManagedObject* object) {
                                     if (object->m_isDeleted)
                                         return true;
                                     if (!predicateRelationship)
                                         return false;
                                     // Comparing pointers works because this context keeps one
                                     // instance per key; an equal object from another context
                                     // would not match. The relationship was loaded above, so
                                     // reading m_toOne directly is enough.
                                     return object->m_toOne.value(predicateRelationship->name) !=
                                            request.predicate->object();
                                 }),
                  results.end());
    if (!request.sortDescriptors.isEmpty()) {
        std::stable_sort(results.begin(), results.end(), [&](TQManagedObject* a, TQManagedObject* b) {
            return TQSortDescriptor::isOrderedBefore(request.sortDescriptors, a, b);
        });
    }
    return results;
}

bool TQManagedObjectContext::validate(TQError* error) const {
    QList<TQError> failures;
    for (const QSet<TQManagedObject*>* set : {&m_inserted, &m_updated}) {
        for (TQManagedObject* object : *set)
            object->collectValidationFailures(&failures);
    }
    if (failures.isEmpty())
        return true;
    // A lone failure is handed over as it is. Two missing attributes, on one object or on two,
    // give one MultipleValidationErrors error with both as details.
    if (failures.size() == 1) {
        TQStoreError::set(error, failures.first());
    } else {
        TQError multiple = TQStoreError::error(TQStoreError::MultipleValidationErrors,
                                               QStringLiteral("Multiple validation errors occurred."));
        multiple.setDetailedErrors(failures);
        TQStoreError::set(error, multiple);
    }
    return false;
}

bool TQManagedObjectContext::save(TQError* error) {
    // Listeners run inside this call, before anything is validated or written, so changes they
    // make directly are part of this save.
    processPendingChanges();
    // A refused change means the state in memory is not what the caller asked for, so nothing is
    // written. The refusal is cleared once reported: calling save again writes the changes that
    // did go through.
    if (!m_refusedChange.isNull()) {
        TQStoreError::set(error, m_refusedChange);
        m_refusedChange = TQError();
        return false;
    }
    if (!hasChanges())
        return true;
    if (!validate(error))
        return false;
    if (!m_rows.open(error))
        return false;
    TQ_LOG_DEBUG(QStringLiteral("Saving %1 inserted, %2 updated, %3 deleted objects...")
                     .arg(m_inserted.size())
                     .arg(m_updated.size())
                     .arg(m_deleted.size()));
    if (!m_rows.beginSave(error))
        return false;
    // finishSave learns from the argument whether the writes succeeded. If it returns false, the
    // sets and the m_isPersisted flags below stay as they were, and the next save tries the same
    // changes again.
    if (!m_rows.finishSave(writeChanges(), error))
        return false;
    // From here on, edits to these objects go to m_updated and deleting them goes to m_deleted, as
    // their rows now exist.
    for (TQManagedObject* object : std::as_const(m_inserted))
        object->m_isPersisted = true;
    for (TQManagedObject* object : std::as_const(m_deleted))
        object->m_isPersisted = false;
    m_inserted.clear();
    m_updated.clear();
    m_deleted.clear();
    m_rowsWrittenByLastSave = m_rows.rowsWritten();
    return true;
}

bool TQManagedObjectContext::writeChanges() {
    // A row's values in the order the row store takes them.
    auto valuesOf = [](TQManagedObject* object) {
        QVariantList values;
        for (const TQAttributeDescription& attribute : object->entity().attributes())
            values.append(object->m_values.value(attribute.name));
        for (const TQRelationshipDescription& relationship : object->entity().relationships()) {
            if (relationship.storage != TQRelationshipDescription::Storage::Column)
                continue;
            TQManagedObject* other = object->m_toOne.value(relationship.name);
            // Keeps an unread destination apart from an empty one. With 7 stored and the read
            // failed, m_toOne has no entry, and writing null for it would erase a link that still
            // exists; 7 is written back instead.
            if (!object->m_loaded.contains(relationship.name))
                values.append(object->m_unreadKeys.value(relationship.name));
            else
                values.append(other ? QVariant(other->m_id.key()) : QVariant());
        }
        return values;
    };

    for (TQManagedObject* object : std::as_const(m_deleted)) {
        if (!m_rows.deleteRow(object->entity(), object->m_id.key()))
            return false;
    }
    for (TQManagedObject* object : std::as_const(m_inserted)) {
        if (!m_rows.insertRow(object->entity(), object->m_id.key(), valuesOf(object)))
            return false;
    }
    for (TQManagedObject* object : std::as_const(m_updated)) {
        if (!m_rows.updateRow(object->entity(), object->m_id.key(), valuesOf(object)))
            return false;
    }
    // Join rows come after both loops above, so the rows of newly inserted objects at either end
    // are written by now, whatever order the sets hold them in.
    for (const QSet<TQManagedObject*>* set : {&m_inserted, &m_updated}) {
        for (TQManagedObject* object : *set) {
            for (const TQRelationshipDescription& relationship : object->entity().relationships()) {
                // Only the left side writes, or each link would be stored twice. That loses
                // nothing, since link and unlink mark both ends as updated. An unread relationship
                // is passed over: its set here is empty, and rewriting it would delete rows that
                // were merely not read.
                if (relationship.storage != TQRelationshipDescription::Storage::JoinTable ||
                    !relationship.isJoinLeftSide || !object->m_loaded.contains(relationship.name))
                    continue;
                // The rows are replaced whole instead of compared. Going from {a, b} to {b, c}
                // deletes the rows for a and b, then inserts b and c; an object saved for a
                // changed attribute alone has its loaded links rewritten as well.
                if (!m_rows.deleteJoinRows(relationship, object->m_id.key()))
                    return false;
                for (TQManagedObject* other : object->m_toMany.value(relationship.name)) {
                    if (!m_rows.insertJoinRow(relationship, object->m_id.key(), other->m_id.key()))
                        return false;
                }
            }
        }
    }
    return true;
}
