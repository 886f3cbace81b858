// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

class DBStartupCondition;

// Decides whether one startup condition allows execution at one moment; conditions can be given another.
class DBStartupConditionEvaluationHandler {
public:
    virtual ~DBStartupConditionEvaluationHandler();

    virtual bool isConditionAllowedForDate(DBStartupCondition* condition, const QDateTime& date) = 0;
};
