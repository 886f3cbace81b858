// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

#include <QList>
#include <QString>

#include "core/TQError.h"

class TQDatabaseProvider;
class TQUndoManager;

// One user action's changes as one named undo step, stored whole: the outermost step holds the store's
// saves back while the action runs and writes them in one transaction when it closes. An action that
// failed, or whose save failed, is taken back whole (store and autostart folder), so what the windows
// show stays what is stored. Without a name the changes join the caller's step.
class TQUndoStep {
public:
    // The undo name for a count of elements (a TQStrings operation).
    using NameFunction = QString (*)(qsizetype count);

    TQUndoStep(NameFunction name, TQUndoManager* manager);
    ~TQUndoStep();
    TQUndoStep(const TQUndoStep&) = delete;
    TQUndoStep& operator=(const TQUndoStep&) = delete;

    void setCount(qsizetype count) { m_count = count; }
    // The action could not be carried out completely: closing takes back what it did. The first reason
    // given is the one reported.
    void fail(const TQError& error);
    // Work that must follow the save, such as hiding an entry from the session: were the program to end
    // between the two, the store would still say who starts the entry, and the next reading of the list
    // hides it. A failure of the work takes the whole action back. Inside another step the work waits
    // for the outermost one.
    void afterSave(std::function<bool(TQError*)> work);
    // False, with the reason, when the action failed or could not be saved and was taken back. A step
    // inside another one leaves both to the outermost.
    bool close(TQError* error = nullptr);
    // Whether the store had refused to save this step; the store's delegate has told the user then.
    bool saveFailed() const { return m_saveFailed; }
    // Whether this step is a whole user action rather than a part of one.
    bool isOutermost() const { return m_outermost; }

private:
    void finishAction();
    void takeBack();

    static TQUndoStep* s_outermost;

    NameFunction m_name;
    TQUndoManager* m_manager;
    TQDatabaseProvider* m_provider = nullptr;
    qsizetype m_count = 0;
    int m_stepsBefore = 0;
    TQError m_failure;
    bool m_saveFailed = false;
    bool m_outermost = false;
    QList<std::function<bool(TQError*)>> m_afterSave;
};
