// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQModelTestStore.h"

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "support/TQTestFiles.h"

namespace TQModelTestStore {

QString newStorePath() {
    static int counter = 0;
    return TQTestFiles::root() + QStringLiteral("/store-%1.data").arg(++counter);
}

std::shared_ptr<TQDatabaseProvider> useFreshStore() {
    TQModelController* controller = tq::modelController();
    // Options are reset before the provider is made, so an earlier forbidAdding() or
    // forbidRemoving() does not carry over.
    controller->serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap()));
    auto provider = std::make_shared<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType, newStorePath());
    controller->setDatabaseProvider(provider);
    return provider;
}

namespace {
// Edits a copy of the current options and hands it back, which leaves the other options as they
// were. The sense is inverted: forbidAdding(true) calls its setter with false.
void change(bool forbid, void (DebuggingOptions::*setter)(bool)) {
    DebuggingOptions options = tq::serviceProvider()->debuggingOptions();
    (options.*setter)(!forbid);
    tq::serviceProvider()->setDebuggingOptions(options);
}
} // namespace

void forbidAdding(bool forbid) {
    change(forbid, &DebuggingOptions::setCanAddObjectsToDatabase);
}

void forbidRemoving(bool forbid) {
    change(forbid, &DebuggingOptions::setCanRemoveObjectsFromDatabase);
}

} // namespace TQModelTestStore
