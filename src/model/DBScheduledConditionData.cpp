// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBScheduledConditionData.h"

#include <QTimeZone>

#include "core/TQDate.h"

TQ_DEFINE_LOGGER(DBScheduledConditionData)

DBScheduledConditionData::DBScheduledConditionData() = default;

QString DBScheduledConditionData::dayName(qint32 day) {
    // The stored day is the index, so this order has to follow the numbering of TQScheduleDay.
    static const char* const names[] = {"mon", "tue", "wed",     "thu",     "fri",
                                        "sat", "sun", "mon-fri", "sat-sun", "every-day"};
    if (day < 0 || day > TQScheduleDayEveryDay)
        return QStringLiteral("unknown");
    return QString::fromLatin1(names[day]);
}

QDateTime DBScheduledConditionData::referenceTime(int hour) {
    return QDateTime(QDate(2006, 10, 1), QTime(hour, 0), QTimeZone::systemTimeZone());
}

bool DBScheduledConditionData::isAllowedForDate(const QDateTime& date) const {
    // With a window from 9:00 to 17:00 the limits are 540 and 1020: 17:00:59 gives 1020 and
    // passes, 17:01 gives 1021 and is refused. From 22:00 to 6:00 the limits are 1320 and 360,
    // which no minute can satisfy.
    const int now = timeAsMinutesFromMidnight(date);
    if (now < timeAsMinutesFromMidnight(scheduleFromTime()) ||
        now > timeAsMinutesFromMidnight(scheduleToTime())) {
        TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution because %2 is outside valid range!")
                         .arg(logDescription(), TQDate::logString(date)));
        return false;
    }
    const int weekday = weekdayOfDate(date);
    if (!isScheduleDayMatchingWeekday(scheduleDayValue(), weekday)) {
        TQ_LOG_DEBUG(QStringLiteral("%1 prevented execution because day %2 doesn't match!")
                         .arg(logDescription())
                         .arg(weekday));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution.").arg(logDescription()));
    return true;
}

int DBScheduledConditionData::timeAsMinutesFromMidnight(const QDateTime& date) {
    if (!date.isValid())
        return 0;
    // Converting on every call reads the zone in force now, not the one of the process's start.
    const QTime time = date.toLocalTime().time();
    return time.hour() * 60 + time.minute();
}

// Rotates Qt's numbering by one day: Sunday is 7 % 7 + 1 = 1, Monday 1 + 1 = 2 and Saturday 6 + 1
// = 7.
int DBScheduledConditionData::weekdayOfDate(const QDateTime& date) {
    // Qt counts Monday = 1 … Sunday = 7.
    return date.toLocalTime().date().dayOfWeek() % 7 + 1;
}

bool DBScheduledConditionData::isScheduleDayMatchingWeekday(qint32 scheduleDay, int weekday) {
    switch (scheduleDay) {
    case TQScheduleDayMonday:
    case TQScheduleDayTuesday:
    case TQScheduleDayWednesday:
    case TQScheduleDayThursday:
    case TQScheduleDayFriday:
    case TQScheduleDaySaturday:
        // Monday is stored as 0 and is weekday 2, so adding 2 aligns the days up to Saturday, 5 +
        // 2 = 7. Sunday would come out as 8 and needs its own case.
        return weekday == scheduleDay + 2;
    case TQScheduleDaySunday:
        return weekday == 1;
    case TQScheduleDayMondayToFriday:
        return weekday >= 2 && weekday <= 6;
    case TQScheduleDaySaturdayAndSunday:
        return weekday == 1 || weekday == 7;
    case TQScheduleDayEveryDay:
        return true;
    default:
        return false;
    }
}

void DBScheduledConditionData::awakeFromInsert() {
    TQ_LOG_DEBUG(QStringLiteral("Awaking from insert..."));
    setScheduleDayValue(TQScheduleDayMondayToFriday);
    setScheduleFromTime(referenceTime(9));
    setScheduleToTime(referenceTime(17));
}

QString DBScheduledConditionData::logDescription() const {
    return QStringLiteral("[Scheduled on %1 from %2 to %3]")
        .arg(dayName(scheduleDayValue()),
             TQDate::timeStringWithStyle(scheduleFromTime(), QLocale::ShortFormat),
             TQDate::timeStringWithStyle(scheduleToTime(), QLocale::ShortFormat));
}
