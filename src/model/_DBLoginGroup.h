// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QSet>
#include <QString>

#include "store/TQManagedObject.h"
#include "store/TQMutableSet.h"
class TQManagedObjectContext;
class TQEntityDescription;
class DBLoginItem;
class DBLoginGroup;
// The stored fields of a "LoginGroup" and their typed accessors; DBLoginGroup adds the behaviour.
class _DBLoginGroup : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBLoginGroup* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    QString displayName() const;
    void setDisplayName(const QString& value);
    std::optional<qint32> groupType() const;
    void setGroupType(std::optional<qint32> value);
    qint32 groupTypeValue() const;
    void setGroupTypeValue(qint32 value);
    QSet<DBLoginItem*> loginItems() const;
    void setLoginItems(const QSet<DBLoginItem*>& objects);
    TQMutableSet<DBLoginItem> loginItemsSet();
};
