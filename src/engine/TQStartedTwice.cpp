// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQStartedTwice.h"

#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"

// Collects starters from three sources into one list, the stored items with the program
// TQLoginStarters finds for their file, and has TQLoginStarters pick out the programs they share.
QList<QList<TQLoginStarters::Starter>> TQStartedTwice::programs() {
    QList<TQLoginStarters::Starter> starters;
    if (const std::shared_ptr<TQLoginItemsController> group =
            tq::modelController()->applicationGroupController()) {
        // Without an item list the loop runs over an empty one, so session entries and units are
        // still compared.
        for (const DBLoginItem* item : group->items().value_or(QList<DBLoginItem*>()))
            starters.append({TQLoginStarters::Kind::Item, item->displayName(), item->fullPath(),
                             TQLoginStarters::programOfFile(item->fullPath())});
    }
    starters += TQLoginStarters::sessionEntries();
    starters += TQLoginStarters::enabledUserUnits();
    return TQLoginStarters::sharedPrograms(starters);
}
