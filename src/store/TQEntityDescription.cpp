// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQEntityDescription.h"

#include "store/TQManagedObject.h"

// Collects an entity's fields and links through chained add calls, then answers lookups by name
// and creates objects of the entity's class. Lookups walk short lists in the order of declaration.
TQEntityDescription::TQEntityDescription(QString name, Factory factory)
    : m_name(std::move(name))
    , m_factory(std::move(factory)) {}

TQEntityDescription& TQEntityDescription::addAttribute(const QString& name, TQAttributeType type,
                                                       bool isOptional) {
    m_attributes.append({name, type, isOptional});
    return *this;
}

TQEntityDescription& TQEntityDescription::addToOne(const QString& name, const QString& destination,
                                                   const QString& inverse, bool cascadesOnDelete) {
    TQRelationshipDescription relationship;
    relationship.name = name;
    relationship.destinationEntity = destination;
    relationship.inverseName = inverse;
    // Storage, join table and join side keep their defaults here; the model fills them in later.
    relationship.cascadesOnDelete = cascadesOnDelete;
    m_relationships.append(relationship);
    return *this;
}

TQEntityDescription& TQEntityDescription::addToMany(const QString& name, const QString& destination,
                                                    const QString& inverse, bool cascadesOnDelete) {
    // Relies on addToOne() appending at the end: the entry just added is the last one, and only
    // its isToMany flag differs.
    addToOne(name, destination, inverse, cascadesOnDelete);
    m_relationships.last().isToMany = true;
    return *this;
}

// The pointer refers into the list, so a later addAttribute() can invalidate it. An unknown name
// gives null.
const TQAttributeDescription* TQEntityDescription::attribute(const QString& name) const {
    for (const TQAttributeDescription& attribute : m_attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

const TQRelationshipDescription* TQEntityDescription::relationship(const QString& name) const {
    for (const TQRelationshipDescription& relationship : m_relationships) {
        if (relationship.name == name)
            return &relationship;
    }
    return nullptr;
}

TQManagedObject* TQEntityDescription::instantiate() const {
    // Without a factory the object is a plain TQManagedObject, reachable by key but without typed
    // accessors.
    return m_factory ? m_factory() : new TQManagedObject();
}
