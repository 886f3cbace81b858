// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQStrandedImports.h"

#include "engine/TQSystemItemConverter.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"

// Looks up each stranded entry among the stored login items by the values an item for it would
// have, and regroups in place those that have a match; without an item group the list stays as it
// is.
void TQStrandedImports::markImported(QList<TQSystemWideEntries::Entry>& entries) {
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    if (!group)
        return;
    for (TQSystemWideEntries::Entry& entry : entries) {
        if (entry.group != TQSystemWideEntries::Group::Stranded)
            continue;
        // The target is preferred; the entry's own path stands in when it is empty.
        const TQSystemItem started(nullptr, entry.target.isEmpty() ? entry.path : entry.target, entry.name);
        const TQSystemItemValues values = TQSystemItemConverter::values(started);
        if (group->itemRepresentingSystemItem(&values)) {
            entry.group = TQSystemWideEntries::Group::TakenOver;
            entry.reason = QStringLiteral("imported");
        }
    }
}
