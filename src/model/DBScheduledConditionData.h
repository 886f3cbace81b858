// SPDX-License-Identifier: GPL-3.0-or-later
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

    // "mon" … "sun", "mon-fri", "sat-sun", "every-day"; "unknown" for any other value.
    static QString dayName(qint32 day);
    // The day the rule's times are built on: 1 October 2006 at `hour`:00 in the current calendar.
    static QDateTime referenceTime(int hour);

    // Whether the rule's window, then its days, cover `date`; both ends of the window are inclusive and a
    // window never wraps past midnight.
    bool isAllowedForDate(const QDateTime& date) const;
    // Hour × 60 + minute of `date` in the current time zone, read now; seconds are dropped. A missing time
    // counts as midnight.
    static int timeAsMinutesFromMidnight(const QDateTime& date);
    // The weekday of `date` in the current time zone, Sunday = 1 … Saturday = 7.
    static int weekdayOfDate(const QDateTime& date);
    // Whether the rule's day value includes weekday `weekday` (Sunday = 1 … Saturday = 7).
    static bool isScheduleDayMatchingWeekday(qint32 scheduleDay, int weekday);

    void awakeFromInsert() override;
    QString logDescription() const override;
};
