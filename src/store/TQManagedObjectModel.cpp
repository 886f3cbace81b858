// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQManagedObjectModel.h"

namespace {

QString columnType(TQAttributeType type) {
    return type == TQAttributeType::String ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
}

} // namespace

QString TQManagedObjectModel::quoted(const QString& identifier) {
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

TQManagedObjectModel::TQManagedObjectModel(int version, QList<TQEntityDescription> entities)
    : m_version(version)
    , m_entities(std::move(entities)) {
    Q_ASSERT(version >= 1);
    for (TQEntityDescription& entity : m_entities) {
        for (TQRelationshipDescription& relationship : entity.relationships()) {
            const TQEntityDescription* destination = this->entity(relationship.destinationEntity);
            Q_ASSERT_X(destination, "TQManagedObjectModel", "relationship to an unknown entity");
            const TQRelationshipDescription* inverse = destination->relationship(relationship.inverseName);
            Q_ASSERT_X(inverse && inverse->inverseName == relationship.name &&
                           inverse->destinationEntity == entity.name(),
                       "TQManagedObjectModel", "relationship without a matching inverse");
            // The link lives on the to-one side; a one-to-one keeps it on the side whose name sorts later, a
            // many-to-many in a join table named after the side whose name sorts first.
            const QString self = entity.name() + QLatin1Char('.') + relationship.name;
            const QString other = destination->name() + QLatin1Char('.') + inverse->name;
            if (relationship.isToMany && inverse->isToMany) {
                relationship.storage = TQRelationshipDescription::Storage::JoinTable;
                relationship.isJoinLeftSide = self < other;
                QString joinTable = self < other ? self : other;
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

const TQEntityDescription* TQManagedObjectModel::entity(const QString& name) const {
    for (const TQEntityDescription& entity : m_entities) {
        if (entity.name() == name)
            return &entity;
    }
    return nullptr;
}

void TQManagedObjectModel::addMigration(int fromVersion, const QStringList& statements) {
    m_migrations.insert(fromVersion, statements);
}

QStringList TQManagedObjectModel::schemaStatements() const {
    // Links are checked at commit, so one save may insert objects that refer to each other in any order.
    const QString deferred = QStringLiteral(" DEFERRABLE INITIALLY DEFERRED");
    QStringList statements;
    for (const TQEntityDescription& entity : m_entities) {
        QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY")};
        for (const TQAttributeDescription& attribute : entity.attributes())
            columns.append(quoted(attribute.name) + QLatin1Char(' ') + columnType(attribute.type));
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage != TQRelationshipDescription::Storage::Column)
                continue;
            columns.append(quoted(relationship.name) + QStringLiteral(" INTEGER REFERENCES ") +
                           quoted(relationship.destinationEntity) +
                           QStringLiteral("(id) ON DELETE SET NULL") + deferred);
        }
        statements.append(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(entity.name()), columns.join(u", ")));
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage == TQRelationshipDescription::Storage::Column) {
                statements.append(QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                                      .arg(quoted(entity.name() + QLatin1Char('_') + relationship.name),
                                           quoted(entity.name()), quoted(relationship.name)));
            } else if (relationship.storage == TQRelationshipDescription::Storage::JoinTable &&
                       relationship.isJoinLeftSide) {
                const QString& left = entity.name();
                const QString& right = relationship.destinationEntity;
                statements.append(
                    QStringLiteral(
                        "CREATE TABLE %1 (lhs INTEGER NOT NULL REFERENCES %2(id) ON DELETE CASCADE%4, "
                        "rhs INTEGER NOT NULL REFERENCES %3(id) ON DELETE CASCADE%4, "
                        "PRIMARY KEY (lhs, rhs))")
                        .arg(quoted(relationship.joinTable), quoted(left), quoted(right), deferred));
                statements.append(QStringLiteral("CREATE INDEX %1 ON %2(rhs)")
                                      .arg(quoted(relationship.joinTable + QStringLiteral("_rhs")),
                                           quoted(relationship.joinTable)));
            }
        }
    }
    return statements;
}

QMap<QString, QStringList> TQManagedObjectModel::expectedTables() const {
    QMap<QString, QStringList> tables;
    for (const TQEntityDescription& entity : m_entities) {
        QStringList columns{QStringLiteral("id")};
        for (const TQAttributeDescription& attribute : entity.attributes())
            columns.append(attribute.name);
        for (const TQRelationshipDescription& relationship : entity.relationships()) {
            if (relationship.storage == TQRelationshipDescription::Storage::Column)
                columns.append(relationship.name);
            else if (relationship.storage == TQRelationshipDescription::Storage::JoinTable &&
                     relationship.isJoinLeftSide)
                tables.insert(relationship.joinTable, {QStringLiteral("lhs"), QStringLiteral("rhs")});
        }
        tables.insert(entity.name(), columns);
    }
    return tables;
}
