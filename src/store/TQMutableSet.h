// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

#include "store/TQManagedObject.h"

// The mutable form of a to-many relationship: every change goes through the owner, so the inverse,
// observers and undo follow.
template<class T>
class TQMutableSet {
public:
    TQMutableSet(TQManagedObject* owner, QString key)
        : m_owner(owner)
        , m_key(std::move(key)) {}

    // Returns a copy that later changes don't reach. The cast is unchecked, so T must be the class
    // of the relationship's destination objects.
    QSet<T*> values() const {
        QSet<T*> result;
        for (TQManagedObject* object : m_owner->objects(m_key))
            result.insert(static_cast<T*>(object));
        return result;
    }
    qsizetype count() const { return m_owner->objects(m_key).size(); }
    bool isEmpty() const { return count() == 0; }
    bool contains(T* object) const { return m_owner->objects(m_key).contains(object); }
    void add(T* object) { m_owner->addObject(m_key, object); }
    void remove(T* object) { m_owner->removeObject(m_key, object); }
    void removeAll() { m_owner->setObjects(m_key, {}); }
    void setValues(const QSet<T*>& objects) {
        m_owner->setObjects(m_key, QSet<TQManagedObject*>(objects.cbegin(), objects.cend()));
    }

private:
    TQManagedObject* m_owner;
    QString m_key;
};
