#pragma once

#include <QString>

#include <cstddef>

class TQUndoManager;

// One user action's store changes as one named undo step; without a name the changes join the caller's
// step. The step closes when it goes out of scope, named for the count given last.
class TQUndoStep {
public:
    // The undo name for a count of elements (a TQStrings operation).
    using NameFunction = QString (*)(qsizetype count);

    TQUndoStep(NameFunction name, TQUndoManager* manager);
    ~TQUndoStep();
    TQUndoStep(const TQUndoStep&) = delete;
    TQUndoStep& operator=(const TQUndoStep&) = delete;

    void setCount(qsizetype count) { m_count = count; }
    void close();

private:
    NameFunction m_name;
    TQUndoManager* m_manager;
    qsizetype m_count = 0;
};
