// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "store/TQManagedObject.h"
class TQManagedObjectContext;
class TQEntityDescription;
class DBStartupCondition;
class DBNetworkConditionData;
// The stored fields of a "NetworkConditionData" and their typed accessors; DBNetworkConditionData adds the
// behaviour.
class _DBNetworkConditionData : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBNetworkConditionData* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    std::optional<qint32> networkRule() const;
    void setNetworkRule(std::optional<qint32> value);
    qint32 networkRuleValue() const;
    void setNetworkRuleValue(qint32 value);
    QString networkNames() const;
    void setNetworkNames(const QString& value);
    DBStartupCondition* startupCondition() const;
    void setStartupCondition(DBStartupCondition* object);
};
