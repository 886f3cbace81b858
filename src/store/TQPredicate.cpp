// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQPredicate.h"

#include "store/TQManagedObject.h"

// Holds a relationship name and an object pointer it does not own, and renders them as text, nil
// for null.
TQPredicate::TQPredicate(QString key, const TQManagedObject* object)
    : m_key(std::move(key))
    , m_object(object) {}

QString TQPredicate::predicateFormat() const {
    return QStringLiteral("%1 == %2")
        .arg(m_key, m_object ? m_object->objectID().uriRepresentation() : QStringLiteral("nil"));
}
