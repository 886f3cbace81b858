// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQManagedObjectModel.h"

// Settles where each relationship is stored while the model is built, and answers lookups of
// entities and migration statements afterwards. The constructor walks the model's own copies of
// the entities, asserts that both ends of a relationship name each other, and writes the storage
// choice into each end. The two ends are handled separately, yet agree because both choices rest
// on the same pair of names.
TQManagedObjectModel::TQManagedObjectModel(int version, QList<TQEntityDescription> entities)
    : m_version(version)
    , m_entities(std::move(entities)) {
    Q_ASSERT(version >= 1);
    for (TQEntityDescription& entity : m_entities) {
        for (TQRelationshipDescription& relationship : entity.relationships()) {
            // The loop variable hides the method of the same name, hence the explicit this.
            const TQEntityDescription* destination = this->entity(relationship.destinationEntity);
            Q_ASSERT_X(destination, "TQManagedObjectModel", "relationship to an unknown entity");
            const TQRelationshipDescription* inverse = destination->relationship(relationship.inverseName);
            Q_ASSERT_X(inverse && inverse->inverseName == relationship.name &&
                           inverse->destinationEntity == entity.name(),
                       "TQManagedObjectModel", "relationship without a matching inverse");
            // The link lives on the to-one side; a one-to-one keeps it on the side whose name sorts later, a
            // many-to-many in a join table named after the side whose name sorts first.
            const QString self = entity.name() + QLatin1Char('.') + relationship.name;
            // With A.b and B.a both to-one, "B.a" sorts later, so B.a gets Column and A.b gets
            // InverseColumn.
            const QString other = destination->name() + QLatin1Char('.') + inverse->name;
            if (relationship.isToMany && inverse->isToMany) {
                relationship.storage = TQRelationshipDescription::Storage::JoinTable;
                relationship.isJoinLeftSide = self < other;
                QString joinTable = self < other ? self : other;
                // Note.tags and Tag.notes, both to-many, come to "Note_tags" from either end.
                relationship.joinTable = joinTable.replace(QLatin1Char('.'), QLatin1Char('_'));
            } else if (relationship.isToMany) {
                relationship.storage = TQRelationshipDescription::Storage::InverseColumn;
            } else if (inverse->isToMany) {
                relationship.storage = TQRelationshipDescription::Storage::Column;
            } else {
                relationship.storage = self > other ? TQRelationshipDescription::Storage::Column
                                                    : TQRelationshipDescription::Storage::InverseColumn;
            }
        }
    }
}

// The result points into the model's own list, so it must not outlive the model.
const TQEntityDescription* TQManagedObjectModel::entity(const QString& name) const {
    for (const TQEntityDescription& entity : m_entities) {
        if (entity.name() == name)
            return &entity;
    }
    return nullptr;
}

void TQManagedObjectModel::addMigration(int fromVersion, const QStringList& statements) {
    // A second call for the same version replaces the earlier statements.
    m_migrations.insert(fromVersion, statements);
}
