// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

// Records the inverse of every change as groups of actions, one context's history of undo and redo steps.
//
// A change registered outside an explicit group opens an implicit group that the owning context closes
// when it processes its pending changes, so one turn of the event loop is one step.
class TQUndoManager : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit TQUndoManager(QObject* parent = nullptr);

    void registerUndo(Action action);

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return m_level; }
    // Closes the implicit group, if that is the one open.
    void closeImplicitGroup();

    // Names the step being recorded (or the last one recorded when none is open).
    void setActionName(const QString& name);
    QString undoActionName() const;
    QString redoActionName() const;

    void disableUndoRegistration();
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return m_disabled == 0; }

    // The steps undo can take back, and the joining of the last ones into one, named after the first of
    // them that has a name: work carried out for someone else is one step however it was recorded.
    int undoStepCount() const { return int(m_undoStack.size()); }
    void mergeLastSteps(int count);

    bool canUndo() const;
    bool canRedo() const { return !m_redoStack.isEmpty(); }
    bool isUndoing() const { return m_mode == Mode::Undoing; }
    bool isRedoing() const { return m_mode == Mode::Redoing; }
    void undo();
    void redo();
    // Takes the last step back without making it a step of redo: for a step that could not be completed.
    void rollBackLastStep();
    void removeAllActions();

Q_SIGNALS:
    void willUndoOrRedo();
    void didUndoOrRedo();
    void stateChanged();

private:
    struct Group {
        QString actionName;
        QList<Action> actions;
    };
    enum class Mode { Normal, Undoing, Redoing, RollingBack };

    void closeGroup();
    void replay(QList<Group>& from, Mode mode);

    QList<Group> m_undoStack;
    QList<Group> m_redoStack;
    Group m_open;
    int m_level = 0;
    bool m_implicitOpen = false;
    int m_disabled = 0;
    Mode m_mode = Mode::Normal;
};
