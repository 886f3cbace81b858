// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "core/TQError.h"
#include "core/TQLogger.h"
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
    // Opens each item at once, without the enabled, condition and running checks; each failure is posted
    // as "TQControllerItemExecutionDidFailNotification". False when any failed.
    bool openItems(const QList<DBLoginItem*>& items);
    // Shows the file selected in a file browser window, or else opens its folder.
    bool revealPathInFinder(const QString& path);
    // Gives the items a startup mode (a TQStartupMode) as one undo step, saved.
    bool setStartupModeForItems(const QList<DBLoginItem*>& items, qint32 mode, TQError* error = nullptr);
    // Seconds, 0 to DBLoginItem::MaxStartupDelay; another value changes nothing.
    bool setStartupDelayForItems(const QList<DBLoginItem*>& items, qint32 seconds, TQError* error = nullptr);
    // TQItemWait bits and the limit in seconds (1 to DBLoginItem::MaxWaitLimit); other values change nothing.
    bool setWaitsForItems(const QList<DBLoginItem*>& items, qint32 waits, qint32 limitSeconds,
                          TQError* error = nullptr);
    // One TQItemWait bit turned on or off, each item keeping its other waits: what one check box of a
    // selection whose items differ changes.
    bool setWaitForItems(const QList<DBLoginItem*>& items, qint32 wait, bool on, TQError* error = nullptr);
    // The wait limit alone, 1 to DBLoginItem::MaxWaitLimit seconds; another value changes nothing.
    bool setWaitLimitForItems(const QList<DBLoginItem*>& items, qint32 limitSeconds,
                              TQError* error = nullptr);
    // The arguments the items' programs get after their own, as one undo step; a document takes none
    // (it is opened by its application), and an empty list takes them away.
    bool setArgumentsForItems(const QList<DBLoginItem*>& items, const QStringList& arguments,
                              TQError* error = nullptr);
    // Sets (`set`, "NAME=value" each) and takes away (`unset`, names) variables of the items' programs,
    // each item keeping its others; a name that is no variable name changes nothing.
    bool changeEnvironmentForItems(const QList<DBLoginItem*>& items, const QStringList& set,
                                   const QStringList& unset, TQError* error = nullptr);
    // An absolute folder, or empty for none; it need not exist yet, the item fails at its turn without it.
    bool setWorkingFolderForItems(const QList<DBLoginItem*>& items, const QString& folder,
                                  TQError* error = nullptr);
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
    static bool takesLaunchSettings(const DBLoginItem* item);
    // `variables` with those of `set` ("NAME=value") replacing or added and the names of `unset` gone.
    static QStringList changedEnvironment(QStringList variables, const QStringList& set,
                                          const QStringList& unset);
    // Closes a user action's step; a failure goes to the caller when it asked for it, else to the user.
    bool closeStep(TQUndoStep& step, TQError* error) const;
    void presentFailure(const TQError& failure) const;
    bool replayStep(bool undo, TQError* error);
    // Hands `failure` to the caller when it asked for it, and presents it otherwise.
    void fail(const TQError& failure, TQError* error) const;

    QPointer<TQApplicationItemsHandler> m_handler;
};
