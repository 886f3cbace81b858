#include "model/DBScheduledConditionData.h"

#include "core/TQDate.h"

#include <QTimeZone>

TQ_DEFINE_LOGGER(DBScheduledConditionData)

DBScheduledConditionData::DBScheduledConditionData() = default;

QString DBScheduledConditionData::dayName(qint32 day) {
    static const char* const names[] = {"mon", "tue", "wed",     "thu",     "fri",
                                        "sat", "sun", "mon-fri", "sat-sun", "mon-sun"};
    if (day < 0 || day > TQScheduleDayEveryDay)
        return QStringLiteral("unknown");
    return QString::fromLatin1(names[day]);
}

QDateTime DBScheduledConditionData::referenceTime(int hour) {
    return QDateTime(QDate(2006, 10, 1), QTime(hour, 0), QTimeZone::systemTimeZone());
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
