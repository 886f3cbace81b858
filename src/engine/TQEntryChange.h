// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQError.h"
#include "system/TQSystemItem.h"

class TQApplicationItemsHandler;
class TQUndoManager;

// One change a user action made to the autostart list, recorded in the action's undo step: undoing it
// makes the opposite change and records that in turn, so undo and redo take the folder along with the
// store. The entry carries its provider and, but for a deleted entry, the reference of its file.
class TQEntryChange {
public:
    enum Kind {
        Hidden,  // an existing entry was hidden from the session (taken over)
        Shown,   // an existing entry was given back to the session
        Written, // a new entry file was written for the entry's target
        Deleted, // an entry file Dawnly had written was deleted
    };

    TQEntryChange(Kind kind, TQSystemItem entry);

    Kind kind() const { return m_kind; }
    const TQSystemItem& entry() const { return m_entry; }

    // Records the change in the step open on `manager`.
    void record(TQUndoManager* manager, TQApplicationItemsHandler* handler) const;
    // The first failure of the changes replayed since the last call, and forgets it.
    static TQError takeReplayFailure();

private:
    // Makes the opposite change; the change that then stands, whether or not the folder could be written.
    TQEntryChange carryOutInverse(TQApplicationItemsHandler* handler, TQError* error) const;

    Kind m_kind;
    TQSystemItem m_entry;
};
