// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QObject>
#include <QVariant>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "engine/TQItemsReadingOperationDelegate.h"
#include "engine/TQLoginRunRecorder.h"
#include "system/TQItemsProviding.h"
#include "system/TQSystemItem.h"

class DBLoginItem;
class TQLoginItemsController;
class TQOperationQueue;
class TQItemsProviding;
class TQItemsReadingOperation;

// Coordinates the stored groups with the login lists: runs one reading or execution at a time in the
// background, carries out reading passes on the main thread, keeps the entries that need the user's
// decision, applies those decisions to the store and announces every event by notification.
class TQApplicationItemsHandler : public QObject, public TQItemsReadingOperationDelegate {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQApplicationItemsHandler(QObject* parent = nullptr);
    ~TQApplicationItemsHandler() override;

    void invalidate();

    void registerItemsProvider(TQItemsProviding* provider);
    void registerItemsProviders(const QList<TQItemsProviding*>& providers);
    void unregisterItemsProvider(TQItemsProviding* provider);
    QList<TQItemsProviding*> itemsProviders() const { return m_providers; }

    bool addItemsToSystemItems(const QList<TQSystemItem>& items, TQError* error = nullptr);
    bool removeItemsFromSystemItems(const QList<TQSystemItem>& items, TQError* error = nullptr);
    // Queues a reading pass that takes Dawnly's own entry out of the list; false, with the reason in
    // `error`, when it could not be queued.
    bool removeDawnlyFromSystemItems(TQError* error = nullptr);
    // False, without an error, when nothing was written because a debugging option forbids it or the
    // item's file is missing. `addition` receives what was written.
    bool addItem(const TQSystemItem& item, TQItemsProviding* provider, TQError* error = nullptr,
                 TQItemsProviding::Addition* addition = nullptr);
    // False, without an error, when a debugging option forbids the removal.
    bool removeItem(const TQSystemItem& item, TQItemsProviding* provider, TQError* error = nullptr);
    // Takes the entry from the list because Dawnly starts it now; false as removeItem.
    bool takeOverItem(const TQSystemItem& item, TQItemsProviding* provider, TQError* error = nullptr);

    // Paths, file URLs or system items, as dropped or chosen; none for no list or an empty one.
    static std::optional<QList<TQSystemItem>> createSystemItemsFromDataFromArray(const QVariantList& array);

    // False when no pass was queued because one is already waiting or running.
    bool startReadingSystemItems(bool removeDawnlyMode);
    // A reading pass over the registered providers and the stored groups as they are now, without a
    // delegate, for callers that want the decisions without carrying them out.
    std::shared_ptr<TQItemsReadingOperation> newReadingOperation(bool removeDawnlyMode);
    void checkForItemsRequiringUserAttention();
    std::optional<QList<TQSystemItem>> itemsRequiringUserAttention(TQError* error = nullptr) const;
    std::optional<QList<TQSystemItem>> ignoredItems(TQError* error = nullptr) const;
    // The entry of the autostart list that `item` stands for, with its provider and reference: the item
    // itself when it was read from the list, else the entry of the last reading pass with its path, else
    // the entry file at its path when the session starts it.
    std::optional<TQSystemItem> listedSystemItem(const TQSystemItem& item) const;

    // The stored items the decisions created, updated or moved; when a save failed, `error` says why and
    // the list holds what was changed in the context all the same.
    QList<DBLoginItem*> updateDatabaseWithSystemItemsFromArray(const QList<TQSystemItem>& items,
                                                               TQError* error = nullptr);
    DBLoginItem* moveAndUpdateLoginItemFromItem(const TQSystemItem& item, TQLoginItemsController* target,
                                                TQLoginItemsController* other, TQError* error = nullptr);

    // What starts the next run, as the login report names it.
    void setNextRunOrigin(TQLoginRunRecorder::Origin origin) {
        if (m_recorder)
            m_recorder->setNextOrigin(origin);
    }
    TQLoginRunRecorder* loginRunRecorder() const { return m_recorder.get(); }
    // Hands over the recorder while it still follows the last run's programs, so that the follow can
    // outlive this handler; none otherwise, and this handler records no further run.
    std::unique_ptr<TQLoginRunRecorder> takeFollowingRecorder();

    // False, with nothing queued, when the group has no items or a run is not possible.
    bool startExecutingItems();
    // The same without reading the items on this thread first: the run reads them on its own thread, and
    // one without items ends at once, with its notifications. False only when a run is not possible.
    bool startExecutingItemsWithoutReading();
    void cancelItemsOperations();
    bool isOperationRunning(const QString& kind) const;
    // Blocks until the background queue is empty, handling main-thread calls meanwhile (tools, tests).
    void waitUntilOperationsAreFinished();

    void readingOperationFinished(TQItemsReadingOperation* operation, const QList<TQReadingReport>& reports,
                                  const std::optional<QList<TQError>>& errors) override;

private:
    TQOperationQueue* operationQueue();
    void observeProvider(TQItemsProviding* provider);
    TQItemsProviding* defaultProvider() const;
    void carryOutReport(const TQReadingReport& report, QList<TQError>& errors);
    bool hideItem(const TQSystemItem& item, TQItemsProviding* provider, bool takeOver, TQError* error);
    void post(const QString& name, const QVariantMap& userInfo = {});
    static TQError noListError(int code);

    QList<TQItemsProviding*> m_providers;
    std::optional<QList<TQSystemItem>> m_itemsRequiringAttention;
    std::optional<QList<TQSystemItem>> m_ignoredItems;
    TQError m_itemsError;
    bool m_readingAfterAction = false;
    std::unique_ptr<TQOperationQueue> m_operationQueue;
    std::unique_ptr<TQLoginRunRecorder> m_recorder;
};
