// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQEntryChange.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "engine/TQApplicationItemsHandler.h"
#include "store/TQUndoManager.h"
#include "system/TQItemsProviding.h"

namespace {

// Replays changes to the autostart list from the undo manager. Each recorded change puts a closure
// on the manager; when it runs, the opposite change is made through the items handler or the
// entry's provider, and what then stands is recorded in turn, so the next replay goes the other
// way. Such a closure has no caller to hand an error to, so the first failure is kept in one
// static until takeReplayFailure fetches and clears it.
TQError& replayFailure() {
    static TQError failure;
    return failure;
}

// The entry as its own file in the autostart folder: adding it rewrites that file in place.
TQSystemItem entryFile(const TQSystemItem& entry) {
    TQSystemItem file = entry;
    file.setFullPath(QFile::decodeName(entry.reference()));
    // The copied entry may be older than the folder, so whether the file is missing is looked up
    // afresh.
    file.setIsMissing(!QFileInfo::exists(file.fullPath()));
    return file;
}

} // namespace

TQEntryChange::TQEntryChange(Kind kind, TQSystemItem entry)
    : m_kind(kind)
    , m_entry(std::move(entry)) {}

void TQEntryChange::record(TQUndoManager* manager, TQApplicationItemsHandler* handler) const {
    if (!manager)
        return;
    // The closure holds a copy of the change, since the recorded object may be gone by the replay,
    // and a QPointer, which reads as null once the handler is deleted.
    manager->registerUndo([change = *this, handler = QPointer<TQApplicationItemsHandler>(handler), manager] {
        TQError error;
        const TQEntryChange inverse = change.carryOutInverse(handler, &error);
        if (!error.isNull() && replayFailure().isNull())
            replayFailure() = error;
        inverse.record(manager, handler);
    });
}

TQError TQEntryChange::takeReplayFailure() {
    return std::exchange(replayFailure(), TQError());
}

TQEntryChange TQEntryChange::carryOutInverse(TQApplicationItemsHandler* handler, TQError* error) const {
    TQItemsProviding* provider = m_entry.provider();
    if (!handler || !provider) {
        *error = TQError::errorWithCode(
            TQError::SynchronizeFailed,
            QCoreApplication::translate("TQEntryChange", "There is no autostart list to change."));
        // Nothing was done, so the same change is recorded again rather than its opposite.
        return *this;
    }
    switch (m_kind) {
    case Hidden:
        handler->addItem(entryFile(m_entry), provider, error);
        return {Shown, m_entry};
    case Shown:
        handler->takeOverItem(m_entry, provider, error);
        return {Hidden, m_entry};
    case Written:
        provider->deleteSystemItem(m_entry, error);
        return {Deleted, m_entry};
    case Deleted:
        break;
    }
    TQItemsProviding::Addition addition;
    TQSystemItem written = m_entry;
    // The new file may have another name than the deleted one, so its reference replaces the old
    // one; otherwise a later undo would delete by a stale reference. If an entry already existed,
    // the result is Shown, and undoing it hides that entry instead of deleting it.
    if (handler->addItem(m_entry, provider, error, &addition))
        written.setReference(addition.reference);
    return {addition.existed ? Shown : Written, written};
}
