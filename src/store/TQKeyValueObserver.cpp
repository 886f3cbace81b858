// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQKeyValueObserver.h"

#include "store/TQEntityDescription.h"
#include "store/TQManagedObject.h"

// Watches a dotted key path from a root object and runs the callback when a step along it changes.
// Construction connects to the objects on the path without calling back.
TQKeyValueObserver::TQKeyValueObserver(TQManagedObject* object, const QString& keyPath, Callback callback,
                                       QObject* parent)
    : QObject(parent)
    , m_root(object)
    , m_keys(keyPath.split(QLatin1Char('.')))
    , m_callback(std::move(callback)) {
    Q_ASSERT_X(object, "TQKeyValueObserver", "Invalid parameter not satisfying: object != nil");
    attach();
}

TQKeyValueObserver::~TQKeyValueObserver() {
    detach();
}

void TQKeyValueObserver::invalidate() {
    detach();
    // With no root, a later attach() connects nothing.
    m_root = nullptr;
}

void TQKeyValueObserver::attach() {
    TQManagedObject* object = m_root;
    // For "a.b" this watches "a" on the root and "b" on the object "a" leads to. If "a" is null
    // the loop ends there, and a later change of "a" attaches the rest.
    for (int i = 0; object && i < m_keys.size(); ++i) {
        const QString key = m_keys.at(i);
        const bool isLast = i == m_keys.size() - 1;
        m_connections.append(connect(object, &TQManagedObject::didChangeValueForKey, this,
                                     [this, key, isLast](const QString& changed) {
                                         if (changed != key)
                                             return;
                                         // A step of the path changed: follow it to its new destination.
                                         if (!isLast) {
                                             // Rewiring comes before the callback, so the callback
                                             // already finds the new destination watched.
                                             detach();
                                             attach();
                                         }
                                         m_callback();
                                     }));
        if (isLast)
            break;
        const TQRelationshipDescription* relationship = object->entity().relationship(key);
        Q_ASSERT_X(relationship && !relationship->isToMany, "TQKeyValueObserver",
                   "inner steps of a key path are to-one relationships");
        // A null destination ends the walk, as does a key that is not a to-one relationship where
        // assertions are compiled out.
        object = relationship && !relationship->isToMany ? object->object(key) : nullptr;
    }
}

void TQKeyValueObserver::detach() {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}
