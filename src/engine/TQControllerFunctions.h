// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "engine/TQItemOpener.h"
#include "engine/TQItemSettingsFunctions.h"
#include "system/TQSystemItem.h"

class DBLoginItem;
class QMimeData;
class TQApplicationItemsHandler;
class TQLoginItemsController;
class TQUndoManager;
class TQUndoStep;

// The item operations a user triggers from a window or the command line. Each changes the stored groups,
// lets the system list follow through the items handler and records one named undo step per user action.
// Each returns false when its change failed. A caller that passes `error` gets the reason there and
// presents it itself; otherwise a failure of the autostart list is presented here, and a failed save
// reaches the user through the database provider's delegate. Main thread only.
class TQControllerFunctions {
    Q_DECLARE_TR_FUNCTIONS(TQControllerFunctions)
    TQ_DECLARE_LOGGER
    friend class TQItemSettingsFunctions;

public:
    // The undo name for a count of items (a TQStrings operation), or none for no undo step of its own.
    using UndoNameFunction = QString (*)(qsizetype count);

    // Made on the first call, under a lock, and never destroyed.
    static TQControllerFunctions* sharedTQControllerFunctions();

    TQControllerFunctions(const TQControllerFunctions&) = delete;
    TQControllerFunctions& operator=(const TQControllerFunctions&) = delete;

    // The handler the application delegate owns; operations that need the system list fail without one.
    TQApplicationItemsHandler* applicationItemsHandler() const { return m_handler; }
    void setApplicationItemsHandler(TQApplicationItemsHandler* handler) { m_handler = handler; }
    // The main store context's undo manager.
    TQUndoManager* undoManager() const;

    // Paths, file URLs or system items.
    bool createApplicationItemsWithDataFromArray(const QVariantList& array, TQError* error = nullptr);
    bool createApplicationItemsByImportingSystemItemsFromArray(const QList<TQSystemItem>& items,
                                                               TQError* error = nullptr);
    bool createApplicationItemsFromFinderDataFromPasteboard(const QMimeData* pasteboard, qint64 index,
                                                            TQError* error = nullptr);
    bool moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(const QMimeData* pasteboard, qint64 index,
                                                                 TQError* error = nullptr);
    bool moveApplicationItemsFromPasteboardToIndex(const QMimeData* pasteboard, qint64 index,
                                                   TQError* error = nullptr);
    bool moveApplicationItemsToIgnoredGroup(const QList<DBLoginItem*>& items, TQError* error = nullptr);
    bool moveApplicationItemsToSystemPreferences(const QList<DBLoginItem*>& items, TQError* error = nullptr);
    bool deleteApplicationItems(const QList<DBLoginItem*>& items, TQError* error = nullptr);
    bool createIgnoredItemsByImportingSystemItemsFromArray(const QList<TQSystemItem>& items,
                                                           TQError* error = nullptr);
    bool createIgnoredItemsFromFinderDataFromPasteboard(const QMimeData* pasteboard, qint64 index,
                                                        TQError* error = nullptr);
    bool moveIgnoredItemsFromPasteboardToApplicationItemsAtIndex(const QMimeData* pasteboard, qint64 index,
                                                                 TQError* error = nullptr);
    // Not undoable.
    bool moveIgnoredItemsFromPasteboardToIndex(const QMimeData* pasteboard, qint64 index,
                                               TQError* error = nullptr);
    bool moveIgnoredItemsToApplicationGroup(const QList<DBLoginItem*>& items, TQError* error = nullptr);
    bool deleteIgnoredItems(const QList<DBLoginItem*>& items, TQError* error = nullptr);
    bool moveSystemItemsFromPasteboardToApplicationItemsAtIndex(const QMimeData* pasteboard, qint64 index,
                                                                TQError* error = nullptr);
    bool moveSystemItemsFromPasteboardToIgnoredItemsAtIndex(const QMimeData* pasteboard, qint64 index,
                                                            TQError* error = nullptr);
    // Removes entries from the system list; the store is not touched and nothing is recorded for undo.
    bool deleteSystemItems(const QList<TQSystemItem>& items, TQError* error = nullptr);
    // Opening by hand; see TQItemOpener. The failures' notifications name these functions as the sender.
    bool openItems(const QList<DBLoginItem*>& items) { return m_opener.openItems(items); }
    bool revealPathInFinder(const QString& path) { return m_opener.revealPathInFinder(path); }
    // The items' launch settings; see TQItemSettingsFunctions.
    bool setStartupModeForItems(const QList<DBLoginItem*>& items, qint32 mode, TQError* error = nullptr) {
        return m_settings.setStartupModeForItems(items, mode, error);
    }
    bool setStartupDelayForItems(const QList<DBLoginItem*>& items, qint32 seconds, TQError* error = nullptr) {
        return m_settings.setStartupDelayForItems(items, seconds, error);
    }
    bool setWaitsForItems(const QList<DBLoginItem*>& items, qint32 waits, qint32 limitSeconds,
                          TQError* error = nullptr) {
        return m_settings.setWaitsForItems(items, waits, limitSeconds, error);
    }
    bool setWaitForItems(const QList<DBLoginItem*>& items, qint32 wait, bool on, TQError* error = nullptr) {
        return m_settings.setWaitForItems(items, wait, on, error);
    }
    bool setWaitLimitForItems(const QList<DBLoginItem*>& items, qint32 limitSeconds,
                              TQError* error = nullptr) {
        return m_settings.setWaitLimitForItems(items, limitSeconds, error);
    }
    bool setArgumentsForItems(const QList<DBLoginItem*>& items, const QStringList& arguments,
                              TQError* error = nullptr) {
        return m_settings.setArgumentsForItems(items, arguments, error);
    }
    bool changeEnvironmentForItems(const QList<DBLoginItem*>& items, const QStringList& set,
                                   const QStringList& unset, TQError* error = nullptr) {
        return m_settings.changeEnvironmentForItems(items, set, unset, error);
    }
    bool setWorkingFolderForItems(const QList<DBLoginItem*>& items, const QString& folder,
                                  TQError* error = nullptr) {
        return m_settings.setWorkingFolderForItems(items, folder, error);
    }
    // Takes the last step back, or does again the last one taken back: store and autostart folder
    // together, saved at once. When that cannot be done whole, nothing of it is done.
    bool undo(TQError* error = nullptr);
    bool redo(TQError* error = nullptr);

    // The building blocks; with an undo name each is one undo step, without one it joins the caller's.
    bool createLoginItemsFromSystemItems(QList<TQSystemItem> items, qint64 action, qint64 index,
                                         UndoNameFunction undoName, TQError* error = nullptr);
    bool moveLoginItemsToSystemItems(const QList<DBLoginItem*>& items, TQLoginItemsController* from,
                                     TQLoginItemsController* addTo, UndoNameFunction undoName,
                                     TQError* error = nullptr);
    bool moveLoginItemsFromPasteboard(const QMimeData* pasteboard, const QString& dataType,
                                      TQLoginItemsController* from, TQLoginItemsController* to, qint64 index,
                                      UndoNameFunction undoName, TQError* error = nullptr);
    bool moveLoginItems(const QList<DBLoginItem*>& items, TQLoginItemsController* from,
                        TQLoginItemsController* to, qint64 index, UndoNameFunction undoName,
                        TQError* error = nullptr);
    bool deleteLoginItems(const QList<DBLoginItem*>& items, TQLoginItemsController* from,
                          TQLoginItemsController* addTo, UndoNameFunction undoName, TQError* error = nullptr);
    // The application group's controller for an import, the ignore group's for an ignore; none otherwise.
    TQLoginItemsController* loginItemsControllerForSystemItemAction(qint64 action) const;

private:
    TQControllerFunctions() = default;

    bool createItemsFromFileNames(const QMimeData* pasteboard, qint64 action, qint64 index,
                                  UndoNameFunction undoName, TQError* error = nullptr);
    // Hides the listed entries the items stand for from the session, recorded for undo.
    bool takeOverEntries(const QList<TQSystemItem>& items, TQError* error);
    // Gives the items to the session's list, recorded for undo.
    bool handBackEntries(const QList<TQSystemItem>& items, TQError* error);
    // Closes a user action's step; a failure goes to the caller when it asked for it, else to the user.
    bool closeStep(TQUndoStep& step, TQError* error) const;
    void presentFailure(const TQError& failure) const;
    bool replayStep(bool undo, TQError* error);
    // Hands `failure` to the caller when it asked for it, and presents it otherwise.
    void fail(const TQError& failure, TQError* error) const;

    QPointer<TQApplicationItemsHandler> m_handler;
    TQItemSettingsFunctions m_settings{*this};
    TQItemOpener m_opener{this};
};
