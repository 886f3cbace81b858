// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTime>

// The values of one schedule rule as a user gives them: a TQScheduleDay and a window of hours and minutes.
struct TQScheduleRule {
    qint32 day = 0;
    QTime from;
    QTime to;

    bool operator==(const TQScheduleRule& other) const = default;
};
