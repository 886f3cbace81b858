// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QString>

class TQManagedObject;

enum class TQAttributeType { String, Integer32, DateTime };

// One stored field of an entity.
struct TQAttributeDescription {
    QString name;
    TQAttributeType type = TQAttributeType::String;
    bool isOptional = true;
};

// One side of a relationship between two entities; every relationship has an inverse.
struct TQRelationshipDescription {
    // Where the link is kept: a column of this entity's table, the inverse's column in the destination
    // table, or a join table shared by both sides.
    enum class Storage { Column, InverseColumn, JoinTable };

    QString name;
    QString destinationEntity;
    QString inverseName;
    bool isToMany = false;
    // Deleting the object deletes the destination objects too.
    bool cascadesOnDelete = false;
    // Filled in by the model.
    Storage storage = Storage::Column;
    QString joinTable;
    // For a join table: whether this side's key is the table's "lhs" column.
    bool isJoinLeftSide = false;
};

// An entity declared in code: its name, attributes, relationships and the class of its objects.
class TQEntityDescription {
public:
    using Factory = std::function<TQManagedObject*()>;

    explicit TQEntityDescription(QString name, Factory factory = {});

    TQEntityDescription& addAttribute(const QString& name, TQAttributeType type, bool isOptional = true);
    TQEntityDescription& addToOne(const QString& name, const QString& destination, const QString& inverse,
                                  bool cascadesOnDelete = false);
    TQEntityDescription& addToMany(const QString& name, const QString& destination, const QString& inverse,
                                   bool cascadesOnDelete = false);

    QString name() const { return m_name; }
    const QList<TQAttributeDescription>& attributes() const { return m_attributes; }
    const QList<TQRelationshipDescription>& relationships() const { return m_relationships; }
    QList<TQRelationshipDescription>& relationships() { return m_relationships; }
    const TQAttributeDescription* attribute(const QString& name) const;
    const TQRelationshipDescription* relationship(const QString& name) const;

    // A new, unregistered object of the entity's class.
    TQManagedObject* instantiate() const;

private:
    QString m_name;
    Factory m_factory;
    QList<TQAttributeDescription> m_attributes;
    QList<TQRelationshipDescription> m_relationships;
};
