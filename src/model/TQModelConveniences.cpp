// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQModelConveniences.h"

#include "model/TQModelController.h"

namespace tq {

// Forwards to the process-wide model controller and its main database provider, either made on
// first use.
TQModelController* modelController() {
    return TQModelController::sharedTQModelController();
}

TQDatabaseProvider* databaseProvider() {
    return modelController()->databaseProvider();
}

} // namespace tq
