// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQUndoManager.h"

TQUndoManager::TQUndoManager(QObject* parent)
    : QObject(parent) {}

void TQUndoManager::registerUndo(Action action) {
    if (!isUndoRegistrationEnabled())
        return;
    // The implicit group holds level 1, so a later beginUndoGrouping() nests at 2 and its end
    // returns to 1, leaving the group open for closeImplicitGroup().
    if (m_level == 0) {
        m_level = 1;
        m_implicitOpen = true;
    }
    m_open.actions.append(std::move(action));
}

void TQUndoManager::beginUndoGrouping() {
    ++m_level;
}

void TQUndoManager::endUndoGrouping() {
    Q_ASSERT_X(m_level > 0, "TQUndoManager::endUndoGrouping", "no undo group is open");
    if (m_level == 0)
        return;
    if (--m_level == 0)
        closeGroup();
}

void TQUndoManager::closeImplicitGroup() {
    if (m_implicitOpen && m_level == 1) {
        m_level = 0;
        closeGroup();
    }
}

void TQUndoManager::closeGroup() {
    m_implicitOpen = false;
    Group group = std::move(m_open);
    m_open = Group();
    if (group.actions.isEmpty() || m_mode == Mode::RollingBack)
        return;
    if (m_mode == Mode::Undoing) {
        m_redoStack.append(std::move(group));
    } else {
        m_undoStack.append(std::move(group));
        if (m_mode == Mode::Normal)
            m_redoStack.clear();
    }
    Q_EMIT stateChanged();
}

void TQUndoManager::mergeLastSteps(int count) {
    if (count < 2 || count > m_undoStack.size())
        return;
    Group merged;
    // Joined oldest first, because replay() runs actions from the end: for steps A then B, B is
    // still taken back before A.
    for (qsizetype i = m_undoStack.size() - count; i < m_undoStack.size(); ++i) {
        Group& step = m_undoStack[i];
        if (merged.actionName.isEmpty())
            merged.actionName = step.actionName;
        merged.actions.append(step.actions);
    }
    m_undoStack.remove(m_undoStack.size() - count, count);
    m_undoStack.append(std::move(merged));
    Q_EMIT stateChanged();
}

void TQUndoManager::setActionName(const QString& name) {
    if (m_level > 0)
        m_open.actionName = name;
    else if (!m_undoStack.isEmpty())
        m_undoStack.last().actionName = name;
    Q_EMIT stateChanged();
}

QString TQUndoManager::undoActionName() const {
    if (!m_open.actions.isEmpty())
        return m_open.actionName;
    return m_undoStack.isEmpty() ? QString() : m_undoStack.last().actionName;
}

QString TQUndoManager::redoActionName() const {
    return m_redoStack.isEmpty() ? QString() : m_redoStack.last().actionName;
}

void TQUndoManager::disableUndoRegistration() {
    ++m_disabled;
}

void TQUndoManager::enableUndoRegistration() {
    Q_ASSERT_X(m_disabled > 0, "TQUndoManager::enableUndoRegistration", "registration is not disabled");
    if (m_disabled > 0)
        --m_disabled;
}

bool TQUndoManager::canUndo() const {
    return !m_undoStack.isEmpty() || !m_open.actions.isEmpty();
}

void TQUndoManager::undo() {
    Q_ASSERT_X(m_level == 0 || m_implicitOpen, "TQUndoManager::undo", "an explicit undo group is still open");
    closeImplicitGroup();
    if (m_level == 0 && !m_undoStack.isEmpty())
        replay(m_undoStack, Mode::Undoing);
}

void TQUndoManager::redo() {
    Q_ASSERT_X(m_level == 0 || m_implicitOpen, "TQUndoManager::redo", "an explicit undo group is still open");
    closeImplicitGroup();
    if (m_level == 0 && !m_redoStack.isEmpty())
        replay(m_redoStack, Mode::Redoing);
}

void TQUndoManager::rollBackLastStep() {
    closeImplicitGroup();
    if (m_level == 0 && !m_undoStack.isEmpty())
        replay(m_undoStack, Mode::RollingBack);
}

void TQUndoManager::replay(QList<Group>& from, Mode mode) {
    Q_EMIT willUndoOrRedo();
    Group group = from.takeLast();
    m_mode = mode;
    // The actions register their own inverses, which become the opposite step under the same name.
    m_level = 1;
    m_open.actionName = group.actionName;
    // Last registered, first undone. Not a reversed range: clang-tidy's parser cannot read libstdc++ 12's.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto it = group.actions.crbegin(); it != group.actions.crend(); ++it)
        (*it)();
    m_level = 0;
    // Must run before the mode is reset: in normal mode the inverses of an undo would land on the
    // undo stack and the redo steps would be cleared.
    closeGroup();
    m_mode = Mode::Normal;
    Q_EMIT didUndoOrRedo();
    Q_EMIT stateChanged();
}

void TQUndoManager::removeAllActions() {
    m_undoStack.clear();
    m_redoStack.clear();
    m_open = Group();
    m_level = 0;
    m_implicitOpen = false;
    Q_EMIT stateChanged();
}
