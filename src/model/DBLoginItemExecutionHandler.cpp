#include "model/DBLoginItemExecutionHandler.h"

DBLoginItemExecutionHandler::~DBLoginItemExecutionHandler() = default;
