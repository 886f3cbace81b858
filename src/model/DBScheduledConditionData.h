#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBScheduledConditionData.h"

// A schedule rule: a day or range of days and a window of hours and minutes.
class DBScheduledConditionData : public _DBScheduledConditionData {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBScheduledConditionData();

    // "mon" … "sun", "mon-fri", "sat-sun", "mon-sun"; "unknown" for any other value.
    static QString dayName(qint32 day);
    // The day the rule's times are built on: 1 October 2006 at `hour`:00 in the current calendar.
    static QDateTime referenceTime(int hour);

    void awakeFromInsert() override;
    QString logDescription() const override;
};
