// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQDate.h"

namespace TQDate {

// Uses the application's default locale and takes the date as `dateTime` itself expresses it: a
// UTC value gives the UTC date, since only logString converts to local time.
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

QString logString(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return QStringLiteral("(no date)");
    const QDateTime local = dateTime.toLocalTime();
    // Seconds become whole minutes: 19800 gives 330, printed as +0530.
    const int offset = local.offsetFromUtc() / 60;
    // The sign is printed apart, so the hours and minutes must come from a positive number. An
    // offset of -210 gives 210, then 3 and 30, printed as -0330; dividing -210 directly would put
    // a minus into both fields.
    const int magnitude = offset < 0 ? -offset : offset;
    return QStringLiteral("%1 %2%3%4")
        .arg(local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

} // namespace TQDate
