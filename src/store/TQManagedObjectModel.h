// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "store/TQEntityDescription.h"

// The entities of a store and its schema version, with the statements that bring an older file up to it.
class TQManagedObjectModel {
public:
    // Checks that every relationship has a matching inverse and decides where each link is kept.
    TQManagedObjectModel(int version, QList<TQEntityDescription> entities);

    int version() const { return m_version; }
    const QList<TQEntityDescription>& entities() const { return m_entities; }
    // None for a name that the model lacks.
    const TQEntityDescription* entity(const QString& name) const;

    // Statements that turn a file of `fromVersion` into one of `fromVersion + 1`.
    void addMigration(int fromVersion, const QStringList& statements);
    QStringList migrationStatements(int fromVersion) const { return m_migrations.value(fromVersion); }
    bool hasMigration(int fromVersion) const { return m_migrations.contains(fromVersion); }

private:
    int m_version;
    QList<TQEntityDescription> m_entities;
    QMap<int, QStringList> m_migrations;
};
