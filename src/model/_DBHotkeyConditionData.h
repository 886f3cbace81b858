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
class DBStartupCondition;
class DBHotkeyConditionData;
// The stored fields of a "HotkeyConditionData" and their typed accessors; DBHotkeyConditionData adds the
// behaviour.
class _DBHotkeyConditionData : public TQManagedObject {
    Q_OBJECT

public:
    static QString entityName();
    // A new object of the entity in `context`, which must be given.
    static DBHotkeyConditionData* insertInManagedObjectContext(TQManagedObjectContext* context);
    static const TQEntityDescription* entityInManagedObjectContext(TQManagedObjectContext* context);

    std::optional<qint32> hotkeyCombination() const;
    void setHotkeyCombination(std::optional<qint32> value);
    qint32 hotkeyCombinationValue() const;
    void setHotkeyCombinationValue(qint32 value);
    std::optional<qint32> hotkeyStatus() const;
    void setHotkeyStatus(std::optional<qint32> value);
    qint32 hotkeyStatusValue() const;
    void setHotkeyStatusValue(qint32 value);
    DBStartupCondition* startupCondition() const;
    void setStartupCondition(DBStartupCondition* object);
};
