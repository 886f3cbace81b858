// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQUndoStep.h"

#include <QCoreApplication>

#include "core/TQConveniences.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelConveniences.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

// Groups the changes of one action into a single undo step and saves them together when it closes.
// Only a step opened outside any group, undo or redo becomes the outermost: it holds saves back
// and collects work to run after the save. A nested step only adds its group and hands such work
// to the outermost. If the outermost step's save or that work fails, its changes are rolled back.
// Without a name function or manager nothing is grouped.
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
        s_outermost = this;
        m_provider->holdSaves();
        m_stepsBefore = m_manager->undoStepCount();
    }
    m_manager->beginUndoGrouping();
}

TQUndoStep* TQUndoStep::s_outermost = nullptr;

TQUndoStep::~TQUndoStep() {
    close();
}

void TQUndoStep::fail(const TQError& error) {
    // The first failure is kept, since later ones are often its consequences; a null error still
    // counts as a failure and gets a general text.
    if (m_failure.isNull())
        m_failure = !error.isNull()
                        ? error
                        : TQError::errorWithCode(TQError::SynchronizeFailed,
                                                 QCoreApplication::translate(
                                                     "TQUndoStep", "The change could not be completed."));
}

bool TQUndoStep::close(TQError* error) {
    if (m_provider) {
        finishAction();
    } else if (m_manager) {
        m_manager->setActionName(m_name(m_count));
        m_manager->endUndoGrouping();
    }
    // Cleared so that a second close(), such as the destructor's, finishes nothing twice and just
    // repeats the result.
    m_manager = nullptr;
    m_provider = nullptr;
    if (m_failure.isNull())
        return true;
    if (error)
        *error = m_failure;
    return false;
}

void TQUndoStep::afterSave(std::function<bool(TQError*)> work) {
    if (m_provider) {
        m_afterSave.append(std::move(work));
    } else if (s_outermost) {
        s_outermost->afterSave(std::move(work));
    } else {
        TQError failure;
        if (!work(&failure))
            fail(failure);
    }
}

void TQUndoStep::finishAction() {
    // Cleared before the work runs, so a nested step opened by that work runs its own afterSave()
    // work at once.
    s_outermost = nullptr;
    TQError failure;
    const bool saved = m_failure.isNull() && m_provider->saveHeldChanges(&failure);
    if (m_failure.isNull() && !saved) {
        m_failure = failure;
        m_saveFailed = true;
    }
    for (const std::function<bool(TQError*)>& work : std::as_const(m_afterSave)) {
        if (m_failure.isNull() && !work(&failure))
            fail(failure);
    }
    m_manager->setActionName(m_name(m_count));
    m_manager->endUndoGrouping();
    if (!m_failure.isNull()) {
        takeBack();
        // What was saved already is taken back in the store too.
        if (saved)
            m_provider->saveHeldChanges();
    }
    m_provider->releaseSaves();
}

void TQUndoStep::takeBack() {
    // If the action added no step, say 4 before and 4 now, rolling back would undo an earlier
    // action instead.
    if (m_manager->undoStepCount() > m_stepsBefore)
        m_manager->rollBackLastStep();
}
