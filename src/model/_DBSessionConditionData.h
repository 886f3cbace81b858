// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "store/TQManagedObject.h"
class TQManagedObjectContext;
class TQEntityDescription;
class DBStartupCondition;
class DBSessionConditionData;
// The stored fields of a "SessionConditionData" and their typed accessors; DBSessionConditionData adds the
// behaviour.
class _DBSessionConditionData : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBSessionConditionData* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    std::optional<qint32> sessionType() const;
    void setSessionType(std::optional<qint32> value);
    qint32 sessionTypeValue() const;
    void setSessionTypeValue(qint32 value);
    QString desktopName() const;
    void setDesktopName(const QString& value);
    DBStartupCondition* startupCondition() const;
    void setStartupCondition(DBStartupCondition* object);
};
