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
    TQDatabaseProvider* provider = tq::databaseProvider();
    // Changes made before this action are closed as a step of their own rather than joining it.
    if (TQManagedObjectContext* context = provider->managedObjectContext())
        context->processPendingChanges();
    if (m_manager->groupingLevel() == 0 && !m_manager->isUndoing() && !m_manager->isRedoing()) {
        m_provider = provider;
        m_outermost = true;
        m_provider->holdSaves();
        m_stepsBefore = m_manager->undoStepCount();
    }
    m_manager->beginUndoGrouping();
}

TQUndoStep::~TQUndoStep() {
    close();
}

void TQUndoStep::fail(const TQError& error) {
    if (m_failure.isNull())
        m_failure = error.isNull() ? TQError::errorWithCode(TQError::SynchronizeFailed, QString()) : error;
}

bool TQUndoStep::close(TQError* error) {
    if (m_manager) {
        m_manager->setActionName(m_name(m_count));
        m_manager->endUndoGrouping();
    }
    if (m_provider) {
        if (!m_failure.isNull())
            takeBack();
        TQError saveError;
        if (!m_provider->saveHeldChanges(&saveError) && m_failure.isNull()) {
            m_failure = saveError;
            m_saveFailed = true;
            takeBack();
        }
        m_provider->releaseSaves();
    }
    m_manager = nullptr;
    m_provider = nullptr;
    if (m_failure.isNull())
        return true;
    if (error)
        *error = m_failure;
    return false;
}

void TQUndoStep::takeBack() {
    if (m_manager->undoStepCount() > m_stepsBefore)
        m_manager->rollBackLastStep();
}
