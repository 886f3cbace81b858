// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "store/TQManagedObject.h"
class TQManagedObjectContext;
class TQEntityDescription;
class DBStartupCondition;
class DBPowerConditionData;
// The stored fields of a "PowerConditionData" and their typed accessors; DBPowerConditionData adds the
// behaviour.
class _DBPowerConditionData : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBPowerConditionData* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    std::optional<qint32> powerSource() const;
    void setPowerSource(std::optional<qint32> value);
    qint32 powerSourceValue() const;
    void setPowerSourceValue(qint32 value);
    DBStartupCondition* startupCondition() const;
    void setStartupCondition(DBStartupCondition* object);
};
