#include "core/TQDate.h"

namespace TQDate {

QString dateStringWithStyle(const QDateTime& dateTime, QLocale::FormatType style) {
    return QLocale().toString(dateTime.date(), style);
}

QString timeStringWithStyle(const QDateTime& dateTime, QLocale::FormatType style) {
    return QLocale().toString(dateTime.time(), style);
}

// QLocale has no medium style; its short date is the closest to a medium one without the weekday.
QString dateStringWithProjectStyle(const QDateTime& dateTime) {
    return dateStringWithStyle(dateTime, QLocale::ShortFormat);
}

QString timeStringWithProjectStyle(const QDateTime& dateTime) {
    return timeStringWithStyle(dateTime, QLocale::ShortFormat);
}

QString dateTimeStringWithProjectStyle(const QDateTime& dateTime) {
    return QStringLiteral("%1 %2").arg(dateStringWithProjectStyle(dateTime),
                                       timeStringWithProjectStyle(dateTime));
}

} // namespace TQDate
