// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QSet>
#include <QString>

#include "store/TQManagedObject.h"
#include "store/TQMutableSet.h"
// Declares the typed face of a startup condition: its own attributes, one optional link per kind
// of condition data, and two to-many links, to schedules and to login items. Forward declarations
// are enough because the signatures use pointers to these classes; the source file includes the
// full definitions its casts need.
class TQManagedObjectContext;
class TQEntityDescription;
class DBHotkeyConditionData;
class DBNetworkConditionData;
class DBPowerConditionData;
class DBSessionConditionData;
class DBLoginItem;
class DBScheduledConditionData;
class DBStartupCondition;
// The stored fields of a "StartupCondition" and their typed accessors; DBStartupCondition adds the behaviour.
class _DBStartupCondition : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBStartupCondition* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    QString displayName() const;
    void setDisplayName(const QString& value);
    std::optional<qint32> sortIndex() const;
    void setSortIndex(std::optional<qint32> value);
    // Returns 0 when no value is stored.
    qint32 sortIndexValue() const;
    void setSortIndexValue(qint32 value);
    std::optional<qint32> conditionType() const;
    // The one virtual setter here: a subclass can react to a change of type, and
    // setConditionTypeValue() reaches the override too. An override has to call this version for
    // the value to be stored.
    virtual void setConditionType(std::optional<qint32> value);
    qint32 conditionTypeValue() const;
    void setConditionTypeValue(qint32 value);
    QSet<DBScheduledConditionData*> schedules() const;
    void setSchedules(const QSet<DBScheduledConditionData*>& objects);
    // For changing the relationship itself, whereas schedules() returns a detached copy.
    TQMutableSet<DBScheduledConditionData> schedulesSet();
    DBHotkeyConditionData* hotkey() const;
    void setHotkey(DBHotkeyConditionData* object);
    DBPowerConditionData* power() const;
    void setPower(DBPowerConditionData* object);
    DBNetworkConditionData* network() const;
    void setNetwork(DBNetworkConditionData* object);
    DBSessionConditionData* session() const;
    void setSession(DBSessionConditionData* object);
    QSet<DBLoginItem*> items() const;
    void setItems(const QSet<DBLoginItem*>& objects);
    TQMutableSet<DBLoginItem> itemsSet();
};
