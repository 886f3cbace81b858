// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QSet>
#include <QString>

#include "store/TQManagedObject.h"
#include "store/TQMutableSet.h"
// Declares typed access to the stored fields of a login item, over the keyed storage of
// TQManagedObject. Numbers have two forms, an optional one in which unset differs from 0 and a
// Value one in which both read as 0. Links to the group and the conditions are typed pointers, for
// which forward declarations are enough here.
class TQManagedObjectContext;
class TQEntityDescription;
class DBLoginGroup;
class DBStartupCondition;
class DBLoginItem;
// The stored fields of a "LoginItem" and their typed accessors; DBLoginItem adds the behaviour.
class _DBLoginItem : public TQManagedObject {
    Q_OBJECT

public:
    // Static, so that templates such as TQSortIndexes::fetchSorted() can name the entity from the
    // type alone.
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBLoginItem* insertInManagedObjectContext(TQManagedObjectContext* context);
    // Null when the context has no store coordinator.
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    QString displayName() const;
    // A null string unsets the field; an empty one is stored.
    void setDisplayName(const QString& value);
    QString fullPath() const;
    void setFullPath(const QString& value);
    std::optional<qint32> sortIndex() const;
    // Pass std::nullopt to unset the index; setSortIndexValue() can only store a number.
    void setSortIndex(std::optional<qint32> value);
    qint32 sortIndexValue() const;
    void setSortIndexValue(qint32 value);
    std::optional<qint32> startupMode() const;
    void setStartupMode(std::optional<qint32> value);
    qint32 startupModeValue() const;
    void setStartupModeValue(qint32 value);
    std::optional<qint32> startupDelay() const;
    void setStartupDelay(std::optional<qint32> value);
    qint32 startupDelayValue() const;
    void setStartupDelayValue(qint32 value);
    std::optional<qint32> waitFlags() const;
    void setWaitFlags(std::optional<qint32> value);
    qint32 waitFlagsValue() const;
    void setWaitFlagsValue(qint32 value);
    std::optional<qint32> waitLimit() const;
    void setWaitLimit(std::optional<qint32> value);
    qint32 waitLimitValue() const;
    void setWaitLimitValue(qint32 value);
    QString launchArguments() const;
    void setLaunchArguments(const QString& value);
    QString launchEnvironment() const;
    void setLaunchEnvironment(const QString& value);
    QString workingFolder() const;
    void setWorkingFolder(const QString& value);
    DBLoginGroup* loginGroup() const;
    void setLoginGroup(DBLoginGroup* object);
    // A fresh copy; changing it leaves the item as it was.
    QSet<DBStartupCondition*> startupConditions() const;
    void setStartupConditions(const QSet<DBStartupCondition*>& objects);
    // For changes to the relation itself; not const because it works on this object.
    TQMutableSet<DBStartupCondition> startupConditionsSet();
};
