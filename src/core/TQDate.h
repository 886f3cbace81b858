// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Date and time strings in the user's locale, with the project's chosen styles.
namespace TQDate {

QString dateStringWithStyle(const QDateTime& dateTime, QLocale::FormatType style);
QString timeStringWithStyle(const QDateTime& dateTime, QLocale::FormatType style);
QString dateStringWithProjectStyle(const QDateTime& dateTime);
QString timeStringWithProjectStyle(const QDateTime& dateTime);
QString dateTimeStringWithProjectStyle(const QDateTime& dateTime);
// The moment in local time with its offset, e.g. "2026-12-15 09:30:00 +0100", for log lines.
QString logString(const QDateTime& dateTime);

} // namespace TQDate
