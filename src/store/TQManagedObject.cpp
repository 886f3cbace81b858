// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQManagedObject.h"

#include <algorithm>

#include <QDateTime>

#include "store/TQEntityDescription.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQStoreError.h"

// Holds one object's attribute values and links and checks what callers pass in, while the context
// carries out the changes. Reads answer from m_values, m_toOne and m_toMany, with a relationship
// first loaded through the context's ensureLoaded. Writes end in the context's changeValue, link
// or unlink, which call announceWillChange and announceDidChange here around the change. The
// context's registerObject fills in m_entity and m_context, which many methods dereference
// unchecked, so an object built by hand is unusable before that.
TQManagedObject::TQManagedObject() = default;

bool TQManagedObject::isInserted() const {
    return m_context && m_context->m_inserted.contains(const_cast<TQManagedObject*>(this));
}

bool TQManagedObject::isUpdated() const {
    return m_context && m_context->m_updated.contains(const_cast<TQManagedObject*>(this));
}

QVariant TQManagedObject::value(const QString& key) const {
    Q_ASSERT_X(m_entity->attribute(key), "TQManagedObject::value", qPrintable(key));
    return m_values.value(key);
}

void TQManagedObject::setValue(const QString& key, const QVariant& value) {
    // The call stands outside the assertion because Q_ASSERT_X evaluates nothing when assertions
    // are compiled out; the value would then not be set at all.
    const bool ok = setValueForKey(key, value);
    Q_ASSERT_X(ok, "TQManagedObject::setValue", qPrintable(key));
    Q_UNUSED(ok)
}

const TQRelationshipDescription& TQManagedObject::relationshipNamed(const QString& key, bool toMany) const {
    const TQRelationshipDescription* relationship = m_entity->relationship(key);
    Q_ASSERT_X(relationship && relationship->isToMany == toMany, "TQManagedObject", qPrintable(key));
    return *relationship;
}

TQManagedObject* TQManagedObject::object(const QString& key) const {
    const TQRelationshipDescription& relationship = relationshipNamed(key, false);
    // A getter may have to fill the caches on first use, hence the const_cast. No error is passed
    // on, so a relationship that could not be read looks empty to the caller, and the next call
    // tries the read again.
    m_context->ensureLoaded(const_cast<TQManagedObject*>(this), relationship);
    return m_toOne.value(key);
}

void TQManagedObject::setObject(const QString& key, TQManagedObject* object) {
    const TQRelationshipDescription& relationship = relationshipNamed(key, false);
    TQManagedObject* old = this->object(key);
    if (old == object)
        return;
    if (object)
        m_context->link(this, relationship, object);
    else
        m_context->unlink(this, relationship, old);
}

QSet<TQManagedObject*> TQManagedObject::objects(const QString& key) const {
    const TQRelationshipDescription& relationship = relationshipNamed(key, true);
    m_context->ensureLoaded(const_cast<TQManagedObject*>(this), relationship);
    return m_toMany.value(key);
}

void TQManagedObject::addObject(const QString& key, TQManagedObject* object) {
    Q_ASSERT_X(object, "TQManagedObject::addObject", "Invalid parameter not satisfying: object != nil");
    m_context->link(this, relationshipNamed(key, true), object);
}

void TQManagedObject::removeObject(const QString& key, TQManagedObject* object) {
    Q_ASSERT_X(object, "TQManagedObject::removeObject", "Invalid parameter not satisfying: object != nil");
    m_context->unlink(this, relationshipNamed(key, true), object);
}

void TQManagedObject::setObjects(const QString& key, const QSet<TQManagedObject*>& objects) {
    // A snapshot, since removing and adding change the set behind it. Going from {a, b} to {b, c}
    // unlinks a and links c; b is left alone and gets no announcement and no undo action.
    const QSet<TQManagedObject*> current = this->objects(key);
    for (TQManagedObject* object : current) {
        if (!objects.contains(object))
            removeObject(key, object);
    }
    for (TQManagedObject* object : objects) {
        if (!current.contains(object))
            addObject(key, object);
    }
}

bool TQManagedObject::setValueForKey(const QString& key, const QVariant& value) {
    if (const TQAttributeDescription* attribute = m_entity->attribute(key)) {
        QVariant stored;
        // Null skips the type checks and leaves stored null, which changeValue takes as removing
        // the entry. It is accepted for a non-optional attribute too; the gap shows up when a save
        // validates.
        if (!value.isNull()) {
            bool ok = false;
            switch (attribute->type) {
            case TQAttributeType::String:
                ok = value.typeId() == QMetaType::QString;
                stored = value;
                break;
            case TQAttributeType::Integer32: {
                // Converting to 64 bits first lets the range check catch what the cast would cut
                // off: 2147483648 is refused, 2147483647 is kept. Strings are excluded by type
                // because toLongLong would accept "42".
                const qlonglong number = value.toLongLong(&ok);
                ok = ok && value.typeId() != QMetaType::QString &&
                     number >= std::numeric_limits<qint32>::min() &&
                     number <= std::numeric_limits<qint32>::max();
                stored = QVariant(static_cast<qint32>(number));
                break;
            }
            case TQAttributeType::DateTime:
                ok = value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
                stored = value;
                break;
            }
            if (!ok)
                return false;
        }
        m_context->changeValue(this, key, stored);
        return true;
    }
    const TQRelationshipDescription* relationship = m_entity->relationship(key);
    if (!relationship)
        return false;
    if (relationship->isToMany) {
        if (!value.canConvert<QSet<TQManagedObject*>>())
            return false;
        setObjects(key, value.value<QSet<TQManagedObject*>>());
        return true;
    }
    if (!value.isNull() && !value.canConvert<TQManagedObject*>())
        return false;
    TQManagedObject* object = value.value<TQManagedObject*>();
    if (object && object->entity().name() != relationship->destinationEntity)
        return false;
    setObject(key, object);
    return true;
}

// The announcing methods ask this for the changed key alone, not again for the keys it returns, so
// an override has to list indirect dependents as well. It is asked before and after a change and
// should give the same keys both times.
QStringList TQManagedObject::keysAffectedByKey(const QString&) const {
    return {};
}

QString TQManagedObject::logDescription() const {
    return QStringLiteral("<%1 %2>").arg(m_entity->name(), m_id.uriRepresentation());
}

void TQManagedObject::announceWillChange(const QString& key) {
    Q_EMIT willChangeValueForKey(key);
    for (const QString& affected : keysAffectedByKey(key))
        Q_EMIT willChangeValueForKey(affected);
}

void TQManagedObject::announceDidChange(const QString& key) {
    Q_EMIT didChangeValueForKey(key);
    for (const QString& affected : keysAffectedByKey(key))
        Q_EMIT didChangeValueForKey(affected);
}

void TQManagedObject::collectValidationFailures(QList<TQError>* failures) const {
    for (const TQAttributeDescription& attribute : m_entity->attributes()) {
        // Testing for an entry is enough, because neither changeValue nor the context's
        // materialize stores a null value.
        if (!attribute.isOptional && !m_values.contains(attribute.name)) {
            failures->append(TQStoreError::error(
                TQStoreError::ValidationFailed,
                QStringLiteral("%1 is missing its %2.").arg(m_entity->name(), attribute.name),
                logDescription()));
        }
    }
}

// Many owners link the same few objects (every item the same conditions): owners with equal links share
// one set, which a change copies, instead of each holding a set of its own (~0.6 KiB each). Only the
// first few distinct sets are looked among, so owners that all differ cost little.
void TQManagedObject::shareEqualLinks(const QList<TQManagedObject*>& objects, const QString& relationship) {
    constexpr qsizetype MaxSharedSets = 8;
    QList<QSet<TQManagedObject*>> shared;
    for (TQManagedObject* object : objects) {
        QSet<TQManagedObject*>& linked = object->m_toMany[relationship];
        // At most 8 comparisons per object. Assigning an equal set drops this object's own data in
        // favour of the shared one; a ninth distinct set is still looked up but keeps its own
        // data.
        const auto same = std::find(shared.cbegin(), shared.cend(), linked);
        if (same != shared.cend())
            linked = *same;
        else if (shared.size() < MaxSharedSets)
            shared.append(linked);
    }
}
