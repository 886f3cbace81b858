// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "store/TQFlatMap.h"
#include "store/TQObjectID.h"

class TQEntityDescription;
class TQError;
class TQManagedObjectContext;
struct TQRelationshipDescription;

// A stored object: its attribute values and relationships as one context sees them.
//
// Every change goes through the context, which keeps the inverse relationship right at once, records the
// change for saving and undo, and announces it with willChangeValueForKey/didChangeValueForKey. Objects
// belong to their context and are used on its thread only.
class TQManagedObject : public QObject {
    Q_OBJECT

public:
    TQManagedObject();

    const TQEntityDescription& entity() const { return *m_entity; }
    TQObjectID objectID() const { return m_id; }
    TQManagedObjectContext* managedObjectContext() const { return m_context; }

    bool isInserted() const;
    bool isUpdated() const;
    bool isDeleted() const { return m_isDeleted; }

    // Attributes: a string, a 32-bit integer or a date-time; an absent value is a null QVariant.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // To-one relationships.
    TQManagedObject* object(const QString& key) const;
    void setObject(const QString& key, TQManagedObject* object);
    // To-many relationships, unordered.
    QSet<TQManagedObject*> objects(const QString& key) const;
    void addObject(const QString& key, TQManagedObject* object);
    void removeObject(const QString& key, TQManagedObject* object);
    void setObjects(const QString& key, const QSet<TQManagedObject*>& objects);

    // Sets an attribute or a relationship (a QVariant holding a TQManagedObject*, or a set of them) by key;
    // false for an unknown key or a value of the wrong type.
    bool setValueForKey(const QString& key, const QVariant& value);

    // Runs once, right after the object was inserted into its context; subclasses set their defaults.
    virtual void awakeFromInsert() {}
    // Further keys whose value depends on `key`, announced together with it.
    virtual QStringList keysAffectedByKey(const QString& key) const;
    virtual QString logDescription() const;
    // Adds a failure for every attribute that must have a value and has none.
    void collectValidationFailures(QList<TQError>* failures) const;

Q_SIGNALS:
    void willChangeValueForKey(const QString& key);
    void didChangeValueForKey(const QString& key);

private:
    friend class TQManagedObjectContext;

    void announceWillChange(const QString& key);
    void announceDidChange(const QString& key);
    const TQRelationshipDescription& relationshipNamed(const QString& key, bool toMany) const;
    // After a prefetch: `objects` whose links under `relationship` are equal hold one shared set.
    static void shareEqualLinks(const QList<TQManagedObject*>& objects, const QString& relationship);

    void markLoaded(const QString& relationship) {
        if (!m_loaded.contains(relationship))
            m_loaded.append(relationship);
    }

    const TQEntityDescription* m_entity = nullptr;
    TQManagedObjectContext* m_context = nullptr;
    TQObjectID m_id;
    TQFlatMap<QString, QVariant> m_values;
    TQFlatMap<QString, TQManagedObject*> m_toOne;
    TQFlatMap<QString, QSet<TQManagedObject*>> m_toMany;
    // Relationships whose state was read from the store or built here (the rest is read on first use).
    QStringList m_loaded;
    // The stored destination keys of to-one columns whose destination could not be read yet; a save writes
    // them back unchanged.
    TQFlatMap<QString, qint64> m_unreadKeys;
    bool m_isPersisted = false;
    bool m_isDeleted = false;
};

Q_DECLARE_METATYPE(TQManagedObject*)
