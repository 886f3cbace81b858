// SPDX-License-Identifier: GPL-3.0-or-later
// A store file made of arbitrary bytes, opened the way Dawnly opens its data file and, when it opens,
// read through every entity and relationship.

#include <cstddef>
#include <cstdint>

#include <QFile>
#include <QSet>

#include "FuzzSupport.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

namespace {

// Builds a database file from each input, opens it through the provider and checks one of two
// outcomes: a store that opens must give consistent objects, keys and relationships, and one that
// is refused must keep its bytes. The path is set once and reused, so each run clears the files
// before writing and again at the end.
QString storePath;

void removeStoreFiles() {
    // SQLite keeps its log, shared memory and rollback journal beside the database; one left from
    // an earlier input could be applied to the next. Removing a file that does not exist merely
    // returns false.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(storePath + QLatin1String(suffix));
}

void writeStore(const QByteArray& bytes) {
    removeStoreFiles();
    QFile file(storePath);
    fuzz::check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                "the store file can be written");
}

// Reads every value and follows every relationship of the fetched objects.
void readEverything(const TQEntityDescription& entity, const QList<TQManagedObject*>& objects) {
    for (TQManagedObject* object : objects) {
        fuzz::check(object != nullptr, "a fetch gives objects");
        fuzz::check(object->entity().name() == entity.name(), "a fetch gives objects of its entity");
        // The value is dropped: reading it is the test, as stored bytes may not fit the
        // attribute's type.
        for (const TQAttributeDescription& attribute : entity.attributes())
            object->value(attribute.name);
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.isToMany) {
                for (TQManagedObject* other : object->objects(relationship.name))
                    fuzz::check(other && other->entity().name() == relationship.destinationEntity,
                                "a to-many relationship leads to its destination entity");
            } else if (TQManagedObject* other = object->object(relationship.name)) {
                // A null to-one relationship is simply unset and is skipped, whereas a null inside
                // a to-many list fails the check above.
                fuzz::check(other->entity().name() == relationship.destinationEntity,
                            "a to-one relationship leads to its destination entity");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString home = fuzz::setUpPrivateHome();
    fuzz::ensureApplication();
    QDir().mkpath(home + QStringLiteral("/store"));
    storePath = home + QStringLiteral("/store/Dawnly.data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    writeStore(bytes);
    {
        // The inner block destroys the provider before the files are removed below, so they are
        // not deleted under an open database.
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, storePath);
        if (provider.managedObjectContext()) {
            const std::shared_ptr<TQPersistentStoreCoordinator> coordinator =
                provider.persistentStoreCoordinator();
            fuzz::check(coordinator && coordinator->hasStore(), "an open context has its store");
            qint64 largestKey = 0;
            for (const TQEntityDescription& entity : provider.managedObjectModel()->entities()) {
                std::optional<QList<TQManagedObject*>> objects =
                    provider.objectsForEntityName(entity.name(), std::nullopt, std::nullopt);
                // A damaged file can open and still fail on a fetch, so a missing list is accepted
                // and the next entity is tried.
                if (!objects)
                    continue;
                readEverything(entity, *objects);
                // Starts empty for each entity, while largestKey runs across them all: key 3 may
                // occur in two entities, but not twice in one.
                QSet<qint64> keys;
                for (TQManagedObject* object : *objects) {
                    const qint64 key = object->objectID().key();
                    fuzz::check(key > 0, "a stored object has a key");
                    fuzz::check(!keys.contains(key), "keys are unique within an entity");
                    keys.insert(key);
                    largestKey = qMax(largestKey, key);
                }
                // Only entities that have the sort attribute can be fetched in that order. The
                // sorted fetch may fail, but must not lose or repeat rows.
                if (entity.attribute(provider.sortIndexSortDescriptor().key)) {
                    const std::optional<QList<TQManagedObject*>> sorted = provider.objectsForEntityName(
                        entity.name(), std::nullopt, provider.sortIndexSortDescriptor());
                    fuzz::check(!sorted || sorted->size() == objects->size(), "sorting keeps every object");
                }
            }
            // With keys 2 and 9 in one entity and 4 in another, the new key must be at least 10.
            // If nothing was read, the bound is 0.
            fuzz::check(coordinator->newObjectKey() > largestKey, "a new key is never a stored one");
        } else {
            // A file that is not opened is left exactly as it was.
            QFile file(storePath);
            fuzz::check(file.open(QIODevice::ReadOnly) && file.readAll() == bytes,
                        "a refused store is left alone");
        }
    }
    removeStoreFiles();
    return 0;
}
