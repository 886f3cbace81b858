// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every object of the model and above reaches the same way: the model controller and its main
// database provider.

class TQDatabaseProvider;
class TQModelController;

namespace tq {

TQModelController* modelController();
TQDatabaseProvider* databaseProvider();

} // namespace tq
