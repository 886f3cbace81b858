#include "engine/TQUndoStep.h"

#include "core/TQConveniences.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelConveniences.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

TQUndoStep::TQUndoStep(NameFunction name, TQUndoManager* manager)
    : m_name(name)
    , m_manager(name ? manager : nullptr) {
    if (!m_manager)
        return;
    // Changes made before this action are closed as a step of their own rather than joining it.
    if (TQManagedObjectContext* context = tq::databaseProvider()->managedObjectContext())
        context->processPendingChanges();
    m_manager->beginUndoGrouping();
}

TQUndoStep::~TQUndoStep() {
    close();
}

void TQUndoStep::close() {
    if (!m_manager)
        return;
    m_manager->setActionName(m_name(m_count));
    m_manager->endUndoGrouping();
    m_manager = nullptr;
}
