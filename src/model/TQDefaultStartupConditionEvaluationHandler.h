// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "model/DBStartupConditionEvaluationHandler.h"

// The rules every condition follows unless it is given another handler: a scheduled condition allows when
// one of its rules covers the moment, a hotkey condition when its key is in the required state. Stateless,
// so one instance serves any number of conditions on any thread.
class TQDefaultStartupConditionEvaluationHandler : public DBStartupConditionEvaluationHandler {
    TQ_DECLARE_LOGGER

public:
    static std::shared_ptr<TQDefaultStartupConditionEvaluationHandler> evaluationHandler();

    bool isConditionAllowedForDate(DBStartupCondition* condition, const QDateTime& date) override;
};
