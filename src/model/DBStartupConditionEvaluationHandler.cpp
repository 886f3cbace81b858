// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBStartupConditionEvaluationHandler.h"

// Keeps the handler interface's virtual destructor out of line, in one place.
DBStartupConditionEvaluationHandler::~DBStartupConditionEvaluationHandler() = default;
