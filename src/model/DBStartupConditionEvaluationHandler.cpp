/*
 * Holds just the out-of-line destructor of an otherwise abstract interface.
 */
#include "model/DBStartupConditionEvaluationHandler.h"

DBStartupConditionEvaluationHandler::~DBStartupConditionEvaluationHandler() = default;
