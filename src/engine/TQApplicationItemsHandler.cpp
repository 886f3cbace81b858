// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQApplicationItemsHandler.h"

#include <chrono>
#include <thread>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "engine/TQItemsExecutionOperation.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQOperationQueue.h"
#include "engine/TQSystemItemConverter.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQItemsProviding.h"

// Runs the background work around autostart entries, reading the providers' lists and executing
// the application group's items, on one queue created at first use. A provider's change notice or
// checkForItemsRequiringUserAttention() queues a reading pass. Its reports arrive in
// readingOperationFinished(), which caches ignored entries and those needing attention, acts on
// the others through addItem() and hideItem(), and posts ApplicationItemsDidChange. Items that
// carry an import or ignore action enter the database through
// updateDatabaseWithSystemItemsFromArray(). Register providers before asking for a pass, since
// each pass is given the list as it stands then.
TQ_DEFINE_LOGGER(TQApplicationItemsHandler)

using namespace TQItemsNotifications;

namespace {

// A missing controller and a controller without a list both give an empty result, so the caller
// cannot tell them from an empty group. IDs are returned instead of DBLoginItem pointers, so the
// reading pass gets no model objects from this side.
QList<TQObjectID> itemIDs(const std::shared_ptr<TQLoginItemsController>& controller) {
    QList<TQObjectID> ids;
    if (!controller)
        return ids;
    for (const DBLoginItem* item : controller->items().value_or(QList<DBLoginItem*>()))
        ids.append(item->objectID());
    return ids;
}

// Looked up again at each use and dereferenced without a check by the callers below, so the model
// controller has to exist before a pass or a run is asked for.
TQModelController* model() {
    return tq::modelController();
}

} // namespace

// Only the recorder is made here. The queue waits for its first operation and the providers arrive
// through registration. m_recorder stays set until takeFollowingRecorder() hands it out, so it may
// be null later in this object's life.
TQApplicationItemsHandler::TQApplicationItemsHandler(QObject* parent)
    : QObject(parent)
    , m_recorder(std::make_unique<TQLoginRunRecorder>(this, TQLoginReport::defaultPath())) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQApplicationItemsHandler::~TQApplicationItemsHandler() {
    invalidate();
}

// The queue goes first, so that its operations are cancelled before the providers they were given
// are unregistered. A second call, such as the destructor's after an explicit one, finds neither
// queue nor providers and does nothing.
void TQApplicationItemsHandler::invalidate() {
    if (m_operationQueue) {
        cancelItemsOperations();
        m_operationQueue.reset();
    }
    if (m_providers.isEmpty())
        return;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Iterates over a copy, because unregisterItemsProvider() removes from m_providers while the
    // loop runs.
    for (TQItemsProviding* provider : QList<TQItemsProviding*>(m_providers))
        unregisterItemsProvider(provider);
}

// Null and already registered providers are ignored, so a provider is observed once. The order of
// registration matters: the first one becomes defaultProvider(). The pointers are kept but never
// deleted here, so a provider must be unregistered before it is destroyed.
void TQApplicationItemsHandler::registerItemsProvider(TQItemsProviding* provider) {
    if (!provider || m_providers.contains(provider))
        return;
    TQ_LOG_INFO(QStringLiteral("Registering items provider %1...").arg(provider->description()));
    m_providers.append(provider);
    observeProvider(provider);
}

void TQApplicationItemsHandler::observeProvider(TQItemsProviding* provider) {
    tq::notificationCenter()->addObserver(
        this, LoginItemsDidChange, provider, [this, provider](const TQNotification&) {
            // Asked at the time of the notification, not at registration, so turning Dawnly off or
            // on takes effect without registering the providers again.
            if (!tq::userDefaults().enableDawnly())
                return;
            TQ_LOG_DEBUG(QStringLiteral("Handling items did change notification for %1...")
                             .arg(provider->description()));
            // The result is not needed: when the queue already holds a pass, no second one is
            // added for this change, so a burst of notifications does not pile up passes.
            startReadingSystemItems(false);
        });
}

void TQApplicationItemsHandler::registerItemsProviders(const QList<TQItemsProviding*>& providers) {
    TQ_LOG_INFO(QStringLiteral("Registering %1 items providers...").arg(providers.size()));
    for (TQItemsProviding* provider : providers)
        registerItemsProvider(provider);
}

void TQApplicationItemsHandler::unregisterItemsProvider(TQItemsProviding* provider) {
    if (!m_providers.contains(provider))
        return;
    TQ_LOG_INFO(QStringLiteral("Unregistering items provider %1...").arg(provider->description()));
    // Observations are removed by name, so the remaining providers are observed again.
    tq::notificationCenter()->removeObserver(this, LoginItemsDidChange);
    // The provider has to be out of the list before the loop below, or it would be observed again
    // along with the others.
    m_providers.removeAll(provider);
    for (TQItemsProviding* other : std::as_const(m_providers))
        observeProvider(other);
}

// Creates the queue on demand, also after invalidate() has dropped it. Code that only wants to
// look, such as isOperationRunning() and cancelItemsOperations(), tests m_operationQueue instead,
// so that a question does not create a queue.
TQOperationQueue* TQApplicationItemsHandler::operationQueue() {
    if (!m_operationQueue) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing background handling queue..."));
        m_operationQueue = std::make_unique<TQOperationQueue>();
        // Wakes a wait for the queue on this object's thread (waitUntilOperationsAreFinished); the
        // dispatcher is looked up each time, as it goes away with the thread's event loop.
        QThread* const owner = thread();
        // The handler captures the thread and not this object, so it touches no member of the
        // handler when the queue runs empty.
        m_operationQueue->setIdleHandler([owner] {
            if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(owner))
                dispatcher->wakeUp();
        });
    }
    return m_operationQueue.get();
}

TQItemsProviding* TQApplicationItemsHandler::defaultProvider() const {
    return m_providers.isEmpty() ? nullptr : m_providers.first();
}

void TQApplicationItemsHandler::post(const QString& name, const QVariantMap& userInfo) {
    tq::notificationCenter()->post(name, this, userInfo);
}

// True means that a pass was queued, not that anything has been read; the outcome arrives later in
// readingOperationFinished(). False means that an ordinary pass was already held by the queue, or
// that the queue did not accept the new one.
bool TQApplicationItemsHandler::startReadingSystemItems(bool removeDawnlyMode) {
    // A removal is never dropped behind a pending pass: it runs after it and has the last word.
    if (!removeDawnlyMode && isOperationRunning(TQItemsReadingOperation::Kind)) {
        TQ_LOG_VERBOSE(QStringLiteral("A reading pass is already queued, not starting another."));
        return false;
    }
    TQ_LOG_VERBOSE(QStringLiteral("Starting reading system items..."));
    std::shared_ptr<TQItemsReadingOperation> operation = newReadingOperation(removeDawnlyMode);
    // Set before the operation is queued, since it may start as soon as the queue has it and its
    // results come back through this delegate.
    operation->setDelegate(this);
    if (!operationQueue()->addOperation(operation)) {
        TQ_LOG_ERROR(QStringLiteral("Couldn't start reading system items: no background thread!"));
        return false;
    }
    return true;
}

// Gathers everything the pass needs from the model, the options and the providers while still on
// the caller's side. The ID lists are taken at this moment, so an item stored after the pass was
// queued is not in them.
std::shared_ptr<TQItemsReadingOperation>
TQApplicationItemsHandler::newReadingOperation(bool removeDawnlyMode) {
    auto operation = std::make_shared<TQItemsReadingOperation>(model()->databaseProvider());
    operation->setCanRun(tq::serviceProvider()->debuggingOptions().canReadSystemItems());
    operation->setRemoveDawnlyMode(removeDawnlyMode);
    operation->setItemsProviders(m_providers);
    operation->setIgnoreGroupItemIDs(itemIDs(model()->ignoreGroupController()));
    operation->setApplicationGroupItemIDs(itemIDs(model()->applicationGroupController()));
    return operation;
}

void TQApplicationItemsHandler::checkForItemsRequiringUserAttention() {
    if (!tq::userDefaults().enableDawnly())
        return;
    // A pass reads the store on its own thread, so it waits until the action asking for it is saved.
    TQDatabaseProvider* provider = model()->databaseProvider();
    if (provider && provider->isHoldingSaves()) {
        // The flag keeps it to one callback per hold: three requests while saves are held lead to
        // a single check afterwards.
        if (!m_readingAfterAction) {
            m_readingAfterAction = true;
            // The QPointer turns null when this object is destroyed, so a callback that outlives
            // the handler returns without touching it.
            provider->afterSavesReleased([handler = QPointer<TQApplicationItemsHandler>(this)] {
                if (!handler)
                    return;
                // Cleared before asking again, because the new check may find saves held once more
                // and must then be able to register another callback. The repeated check also asks
                // again whether Dawnly is enabled, which may have changed during the wait.
                handler->m_readingAfterAction = false;
                handler->checkForItemsRequiringUserAttention();
            });
        }
        return;
    }
    TQ_LOG_INFO(QStringLiteral("Checking for items requiring user attention..."));
    startReadingSystemItems(false);
}

// Success means that the removal pass is queued. A failure of the removal itself does not reach
// this error parameter; it is collected in readingOperationFinished() and read through
// itemsRequiringUserAttention() or ignoredItems().
bool TQApplicationItemsHandler::removeDawnlyFromSystemItems(TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Removing Dawnly from autostart list..."));
    if (startReadingSystemItems(true))
        return true;
    if (error)
        *error = TQError::errorWithCode(TQError::RemoveSystemItemsFailed,
                                        tr("Failed removing Dawnly from Autostart."),
                                        tr("The list is being read; try again when it is done."));
    return false;
}

// A run that is already held by the queue counts as started, so asking twice gives true twice and
// one run. False means there is nothing to run or the queue refused the operation.
bool TQApplicationItemsHandler::startExecutingItems() {
    if (isOperationRunning(TQItemsExecutionOperation::Kind))
        return true;
    const std::shared_ptr<TQLoginItemsController> group = model()->applicationGroupController();
    // An item list that is not available is treated like an empty one and ends the attempt here. A
    // missing group passes this test and is turned down in startExecutingItemsWithoutReading(),
    // which logs its own reason.
    if (group && group->items().value_or(QList<DBLoginItem*>()).isEmpty()) {
        TQ_LOG_VERBOSE(QStringLiteral("No item in the database, execution cancelled."));
        return false;
    }
    return startExecutingItemsWithoutReading();
}

// Skips the look at the group's items that startExecutingItems() takes first, so a run can be
// queued here for a group that turns out to be empty. The group itself still has to exist, as the
// operation is given its ID.
bool TQApplicationItemsHandler::startExecutingItemsWithoutReading() {
    if (isOperationRunning(TQItemsExecutionOperation::Kind))
        return true;
    TQ_LOG_VERBOSE(QStringLiteral("Starting executing application items..."));
    if (!model()->applicationGroupController()) {
        TQ_LOG_VERBOSE(QStringLiteral("No application group in the database, execution cancelled."));
        return false;
    }
    auto operation = std::make_shared<TQItemsExecutionOperation>(model()->databaseProvider());
    // A debugging option that forbids execution does not stop the operation from being queued; it
    // is only told so, and this method still returns true.
    operation->setCanRun(tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems());
    operation->setExecutionGroupID(model()->applicationGroupID());
    operation->setNotificationSender(this);
    if (!operationQueue()->addOperation(operation)) {
        TQ_LOG_ERROR(QStringLiteral("Couldn't start executing application items: no background thread!"));
        return false;
    }
    return true;
}

// Leaves the queue in place, so new operations can be added afterwards; only invalidate() drops
// it.
void TQApplicationItemsHandler::cancelItemsOperations() {
    if (!m_operationQueue || m_operationQueue->operationCount() == 0)
        return;
    TQ_LOG_INFO(QStringLiteral("Cancelling %1 operations...").arg(m_operationQueue->operationCount()));
    m_operationQueue->cancelAllOperations();
}

bool TQApplicationItemsHandler::isOperationRunning(const QString& kind) const {
    return m_operationQueue && m_operationQueue->holdsOperationOfKind(kind);
}

void TQApplicationItemsHandler::waitUntilOperationsAreFinished() {
    // On this object's thread the queue wakes the event loop when it runs empty, so the wait sleeps until
    // an event (an operation's notification or call) or the end arrives; elsewhere it polls.
    const bool woken = QThread::currentThread() == thread() && QAbstractEventDispatcher::instance();
    // The pointer is tested in each round, not just once: the events processed inside the loop may
    // call invalidate(), which resets the queue.
    while (m_operationQueue && m_operationQueue->operationCount() > 0) {
        if (woken) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        // Handles events for at most about 20 ms, and the sleep of 1 ms below keeps the loop from
        // spinning when there are none. Nothing wakes this path, so the end of the queue is
        // noticed at the next round.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Notifications scheduled by the last operation are delivered before this returns.
    QCoreApplication::processEvents();
}

// Each pass replaces the caches of the one before, even when it reports nothing. A list without
// entries is left as std::nullopt, so readers see no difference between no pass yet and a pass
// that found none. The caches and the error are set before the notification goes out, so an
// observer that asks at once gets the new state.
void TQApplicationItemsHandler::readingOperationFinished(TQItemsReadingOperation*,
                                                         const QList<TQReadingReport>& reports,
                                                         const std::optional<QList<TQError>>& errors) {
    TQ_LOG_VERBOSE(QStringLiteral("Reading operation reported %1 items, %2 errors.")
                       .arg(reports.size())
                       .arg(errors ? errors->size() : 0));
    m_itemsRequiringAttention.reset();
    m_ignoredItems.reset();
    m_itemsError = TQError();
    QList<TQSystemItem> attention;
    QList<TQSystemItem> ignored;
    QList<TQError> collected = errors.value_or(QList<TQError>());
    for (const TQReadingReport& report : reports) {
        if (report.action == TQReadingActionIgnored) {
            TQ_LOG_DEBUG(QStringLiteral("%1 is ignored.").arg(report.item.displayName()));
            ignored.append(report.item);
        } else if (report.action == TQReadingActionRequiresAttention) {
            TQ_LOG_DEBUG(QStringLiteral("%1 requires user attention.").arg(report.item.displayName()));
            attention.append(report.item);
        } else {
            // Failures are added to the same list as the pass's own errors, which is why
            // m_itemsError is built only after the loop. One error from the pass and one failed
            // addition give a single SynchronizeFailed with two details.
            carryOutReport(report, collected);
        }
    }
    TQ_LOG_DEBUG(QStringLiteral("Posting items changed notification"));
    if (!attention.isEmpty())
        m_itemsRequiringAttention = attention;
    if (!ignored.isEmpty())
        m_ignoredItems = ignored;
    if (!collected.isEmpty())
        m_itemsError = TQError::detailedErrorWithCode(TQError::SynchronizeFailed,
                                                      tr("Failed importing login items from Autostart."),
                                                      QString(), collected);
    post(ApplicationItemsDidChange);
}

// Acts on one report and appends to errors only what went wrong. addItem() and hideItem() also
// return false without an error when they decline, for example because of a debugging option, and
// such a case is not collected.
void TQApplicationItemsHandler::carryOutReport(const TQReadingReport& report, QList<TQError>& errors) {
    const TQSystemItem& item = report.item;
    const QString providerName = item.provider() ? item.provider()->description() : QString();
    TQError error;
    if (report.action == TQReadingActionAddToSystemList) {
        // A pass that started before the user disabled Dawnly must not register it again.
        if (!tq::userDefaults().enableDawnly()) {
            TQ_LOG_INFO(QStringLiteral("Dawnly is disabled; %1 is not added to %2.")
                            .arg(item.displayName(), providerName));
            return;
        }
        TQ_LOG_DEBUG(QStringLiteral("%1 needs to be added to %2.").arg(item.displayName(), providerName));
        if (!addItem(item, item.provider(), &error) && !error.isNull()) {
            TQ_LOG_ERROR(QStringLiteral("Failed adding %1 to %2, error was %3!")
                             .arg(item.displayName(), providerName, error.localizedDescription()));
            errors.append(error);
        }
    } else if (report.action == TQReadingActionRemoveFromSystemList) {
        TQ_LOG_DEBUG(QStringLiteral("%1 needs to be removed from %2.").arg(item.displayName(), providerName));
        // Only Dawnly's own entry leaves the list without Dawnly starting it instead.
        const bool removed = item.isDawnly() ? removeItem(item, item.provider(), &error)
                                             : takeOverItem(item, item.provider(), &error);
        if (!removed && !error.isNull()) {
            TQ_LOG_ERROR(QStringLiteral("Failed removing %1 from %2, error was %3!")
                             .arg(item.displayName(), providerName, error.localizedDescription()));
            errors.append(error);
        }
    } else {
        TQ_LOG_ERROR(
            QStringLiteral("%1 has unknown action %2 assigned!").arg(item.displayName()).arg(report.action));
    }
}

// Writes error on every call, a null one included, so an earlier value in the caller's variable
// does not survive. The error is that of the whole last pass and is the same one ignoredItems()
// gives; it can be set while a list is returned too.
std::optional<QList<TQSystemItem>>
TQApplicationItemsHandler::itemsRequiringUserAttention(TQError* error) const {
    if (error)
        *error = m_itemsError;
    if (!m_itemsRequiringAttention)
        return std::nullopt;
    TQ_LOG_VERBOSE(QStringLiteral("Preparing cached items requiring user attention list copy..."));
    QList<TQSystemItem> copies;
    for (const TQSystemItem& item : *m_itemsRequiringAttention)
        copies.append(item.copy());
    return copies;
}

// Finds the entry that belongs to an item known perhaps only by its path. An item with both
// provider and reference is already complete and comes back as it is. Otherwise the first match by
// fullPath() wins: entries requiring attention, then ignored ones, then each provider in the order
// of registration.
std::optional<TQSystemItem> TQApplicationItemsHandler::listedSystemItem(const TQSystemItem& item) const {
    if (item.provider() && !item.reference().isEmpty())
        return item;
    for (const std::optional<QList<TQSystemItem>>* list : {&m_itemsRequiringAttention, &m_ignoredItems}) {
        for (const TQSystemItem& listed : list->value_or(QList<TQSystemItem>())) {
            if (listed.provider() && listed.fullPath() == item.fullPath())
                return listed;
        }
    }
    // An entry the last pass has not seen yet, such as one just given back, is read at once.
    for (TQItemsProviding* provider : m_providers) {
        if (std::optional<TQSystemItem> entry = provider->systemItemAtPath(item.fullPath()))
            return entry;
    }
    return std::nullopt;
}

std::optional<QList<TQSystemItem>> TQApplicationItemsHandler::ignoredItems(TQError* error) const {
    if (error)
        *error = m_itemsError;
    if (!m_ignoredItems)
        return std::nullopt;
    TQ_LOG_VERBOSE(QStringLiteral("Preparing cached ignored items list copy..."));
    QList<TQSystemItem> copies;
    for (const TQSystemItem& item : *m_ignoredItems)
        copies.append(item.copy());
    return copies;
}

// Shared by adding and removing, which differ only in the code. addItem() returns no error of its
// own when no provider is there, so the batch methods need this one to report the case as a
// failure.
TQError TQApplicationItemsHandler::noListError(int code) {
    return TQError::errorWithCode(code, tr("There is no autostart list to change."));
}

// Works through all items even after a failure. The result is false exactly when errors holds
// something, and error is written only then: with three items of which one fails, two are added
// and error carries one detail. An empty list gives true and leaves error alone.
bool TQApplicationItemsHandler::addItemsToSystemItems(const QList<TQSystemItem>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Adding %1 items to autostart list...").arg(items.size()));
    bool result = true;
    QList<TQError> errors;
    for (const TQSystemItem& item : items) {
        TQItemsProviding* provider = item.provider();
        if (provider) {
            TQ_LOG_VERBOSE(
                QStringLiteral("Adding %1 to %2...").arg(item.displayName(), provider->description()));
        } else if (!defaultProvider()) {
            TQ_LOG_ERROR(QStringLiteral("Can't add %1 because no items provider is registered!")
                             .arg(item.displayName()));
            result = false;
            errors.append(noListError(TQError::AddSystemItemsFailed));
            continue;
        } else {
            provider = defaultProvider();
            TQ_LOG_DEBUG(QStringLiteral("Adding %1 to default provider %2...")
                             .arg(item.displayName(), provider->description()));
        }
        // An entry skipped for a missing file or a debugging option is no failure of the whole.
        TQError itemError;
        if (!addItem(item, provider, &itemError) && !itemError.isNull()) {
            result = false;
            errors.append(itemError);
        }
    }
    if (error && !errors.isEmpty())
        *error = TQError::detailedErrorWithCode(TQError::AddSystemItemsFailed,
                                                tr("Failed adding items to Autostart."), QString(), errors);
    return result;
}

// The provider given wins, then the item's own, then the first one registered. False with a null
// error means that nothing was attempted: no provider, a debugging option or a missing file.
// Callers rely on this to tell a skipped item from a failed one, so a new early return should keep
// to it.
bool TQApplicationItemsHandler::addItem(const TQSystemItem& item, TQItemsProviding* provider, TQError* error,
                                        TQItemsProviding::Addition* addition) {
    TQItemsProviding* target = provider ? provider : (item.provider() ? item.provider() : defaultProvider());
    TQ_LOG_DEBUG(QStringLiteral("Adding %1 to %2...")
                     .arg(item.displayName(), target ? target->description() : QString()));
    if (!target) {
        TQ_LOG_ERROR(QStringLiteral("Failed adding %1 to providers because no provider is registered!")
                         .arg(item.displayName()));
        return false;
    }
    if (!tq::serviceProvider()->debuggingOptions().canAddItemsToSystemList()) {
        TQ_LOG_WARN(QStringLiteral("Adding items to autostart list is prevented by debugging options!"));
        return false;
    }
    if (item.isMissing()) {
        TQ_LOG_INFO(QStringLiteral("Not adding %1 because its file is missing.").arg(item.displayName()));
        return false;
    }
    return target->addSystemItem(item, error, addition);
}

// An item that knows its provider is removed from that one alone. Otherwise the providers are
// tried in order until one settles the matter. With three providers, if the first reports an error
// and the second removes the item, the third is not asked, the first one's error is dropped and
// the item counts as removed.
bool TQApplicationItemsHandler::removeItemsFromSystemItems(const QList<TQSystemItem>& items, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Removing %1 items from autostart list...").arg(items.size()));
    bool result = true;
    QList<TQError> errors;
    for (const TQSystemItem& item : items) {
        if (item.provider()) {
            TQ_LOG_VERBOSE(QStringLiteral("Removing %1 from %2...")
                               .arg(item.displayName(), item.provider()->description()));
            TQError itemError;
            if (!removeItem(item, item.provider(), &itemError) && !itemError.isNull()) {
                result = false;
                errors.append(itemError);
            }
            continue;
        }
        if (m_providers.isEmpty()) {
            TQ_LOG_ERROR(QStringLiteral("Can't remove %1 because no items provider is registered!")
                             .arg(item.displayName()));
            result = false;
            errors.append(noListError(TQError::RemoveSystemItemsFailed));
            continue;
        }
        QList<TQError> itemErrors;
        bool removed = false;
        for (TQItemsProviding* provider : std::as_const(m_providers)) {
            TQError itemError;
            const bool done = removeItem(item, provider, &itemError);
            // False without an error means the entry was left on purpose. That ends the search and
            // counts as settled, so no failure is reported for this item.
            if (!done && itemError.isNull()) {
                TQ_LOG_DEBUG(
                    QStringLiteral("%1 was left in %2.").arg(item.displayName(), provider->description()));
                removed = true;
                break;
            }
            if (done) {
                TQ_LOG_VERBOSE(QStringLiteral("%1 was removed from %2.")
                                   .arg(item.displayName(), provider->description()));
                removed = true;
                break;
            }
            TQ_LOG_DEBUG(QStringLiteral("%1 was unsuccessfully removed from %2!")
                             .arg(item.displayName(), provider->description()));
            if (!itemError.isNull())
                itemErrors.append(itemError);
        }
        // Reached with false only when every provider reported an error, so itemErrors is not
        // empty and the caller gets one detail per provider.
        if (!removed) {
            result = false;
            errors.append(itemErrors);
        }
    }
    if (error && !errors.isEmpty())
        *error = TQError::detailedErrorWithCode(
            TQError::RemoveSystemItemsFailed, tr("Failed removing items from Autostart."), QString(), errors);
    return result;
}

bool TQApplicationItemsHandler::removeItem(const TQSystemItem& item, TQItemsProviding* provider,
                                           TQError* error) {
    return hideItem(item, provider, false, error);
}

bool TQApplicationItemsHandler::takeOverItem(const TQSystemItem& item, TQItemsProviding* provider,
                                             TQError* error) {
    return hideItem(item, provider, true, error);
}

// The common path of removeItem() and takeOverItem(), so the debugging option guards both. The two
// early returns leave error untouched, which the callers read as a refusal and not as a failure;
// takeOver only chooses the provider's method.
bool TQApplicationItemsHandler::hideItem(const TQSystemItem& item, TQItemsProviding* provider, bool takeOver,
                                         TQError* error) {
    TQ_LOG_DEBUG(QStringLiteral("Removing %1 from %2...")
                     .arg(item.displayName(), provider ? provider->description() : QString()));
    if (!tq::serviceProvider()->debuggingOptions().canRemoveItemsFromSystemList()) {
        TQ_LOG_WARN(QStringLiteral("Removing items from autostart list is prevented by debugging options!"));
        return false;
    }
    if (!provider)
        return false;
    return takeOver ? provider->takeOverSystemItem(item, error) : provider->removeSystemItem(item, error);
}

// Accepts paths, local file URLs and ready TQSystemItem values, mixed as they come. Anything else,
// a remote URL included, is logged and skipped, so the result may be shorter than the input: a
// path and a number give one item. std::nullopt stands for an empty input, while an input with
// nothing usable gives an empty list.
std::optional<QList<TQSystemItem>>
TQApplicationItemsHandler::createSystemItemsFromDataFromArray(const QVariantList& array) {
    if (array.isEmpty())
        return std::nullopt;
    TQ_LOG_DEBUG(QStringLiteral("Creating system items from %1 array items...").arg(array.size()));
    QList<TQSystemItem> items;
    for (const QVariant& element : array) {
        if (element.typeId() == QMetaType::QString)
            items.append(TQSystemItem(nullptr, element.toString()));
        else if (element.typeId() == QMetaType::QUrl && element.toUrl().isLocalFile())
            items.append(TQSystemItem(nullptr, element.toUrl().toLocalFile()));
        else if (element.canConvert<TQSystemItem>() && element.typeId() == qMetaTypeId<TQSystemItem>())
            items.append(element.value<TQSystemItem>());
        else
            TQ_LOG_ERROR(QStringLiteral("Failed creating login item from %1 because class is not supported!")
                             .arg(QString::fromLatin1(element.typeName())));
    }
    return items;
}

// Items already stored in either group are updated or moved one by one; the unknown ones are
// gathered and created in one call per group. The result therefore does not follow the input
// order: stored items first, then new ignored ones, then new application items. Of two stored
// imports, one new import, one new ignore and one "later", four end up in the result if creation
// succeeds.
QList<DBLoginItem*>
TQApplicationItemsHandler::updateDatabaseWithSystemItemsFromArray(const QList<TQSystemItem>& items,
                                                                  TQError* error) {
    TQ_LOG_VERBOSE(QStringLiteral("Updating database with %1 items...").arg(items.size()));
    TQLoginItemsController* application = model()->applicationGroupController().get();
    TQLoginItemsController* ignore = model()->ignoreGroupController().get();
    QList<DBLoginItem*> result;
    QList<TQSystemItemValues> newApplication;
    QList<TQSystemItemValues> newIgnore;
    for (const TQSystemItem& item : items) {
        if (item.action() == TQSystemItemActionImport) {
            if (DBLoginItem* stored = moveAndUpdateLoginItemFromItem(item, application, ignore, error))
                result.append(stored);
            else
                newApplication.append(TQSystemItemConverter::values(item));
        } else if (item.action() == TQSystemItemActionIgnore) {
            if (DBLoginItem* stored = moveAndUpdateLoginItemFromItem(item, ignore, application, error))
                result.append(stored);
            else
                newIgnore.append(TQSystemItemConverter::values(item));
        } else if (item.action() == TQSystemItemActionLater) {
            TQ_LOG_DEBUG(
                QStringLiteral("Ignoring %1 at this point, will ask later..").arg(item.displayName()));
        } else {
            TQ_LOG_ERROR(QStringLiteral("Invalid action %1 was found when updating database with %2!")
                             .arg(item.action())
                             .arg(item.displayName()));
        }
    }
    // Without the group's controller there is nowhere to create the items, and they are left out
    // of the result.
    if (!newIgnore.isEmpty() && ignore) {
        TQ_LOG_DEBUG(
            QStringLiteral("Creating %1 new ignore items and saving database...").arg(newIgnore.size()));
        result.append(
            ignore->createItemsWithSystemItemsFromArray(newIgnore, error).value_or(QList<DBLoginItem*>()));
    }
    if (!newApplication.isEmpty() && application) {
        TQ_LOG_DEBUG(QStringLiteral("Creating %1 new application items and saving database...")
                         .arg(newApplication.size()));
        result.append(application->createItemsWithSystemItemsFromArray(newApplication, error)
                          .value_or(QList<DBLoginItem*>()));
    }
    // Posted once for the whole batch, and not at all when no item was stored, moved or created.
    if (!result.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("Posting application items did update notification..."));
        post(ApplicationItemsDidUpdate, updatedItemsInfo(result));
    }
    return result;
}

// Null tells the caller to create the item, as neither group represents it. The target is searched
// first, so an item already there is only updated; one found in the other group is updated and
// then moved, which avoids a second record for the same entry. A moved item is returned whatever
// moveItems() reports through error.
DBLoginItem* TQApplicationItemsHandler::moveAndUpdateLoginItemFromItem(const TQSystemItem& item,
                                                                       TQLoginItemsController* target,
                                                                       TQLoginItemsController* other,
                                                                       TQError* error) {
    if (!target)
        return nullptr;
    const TQSystemItemValues values = TQSystemItemConverter::values(item);
    if (DBLoginItem* stored = target->itemRepresentingSystemItem(&values)) {
        TQ_LOG_DEBUG(QStringLiteral("Updating group %1 item with data from %2...")
                         .arg(target->groupName(), item.displayName()));
        stored->assignValuesFromSystemItem(values);
        return stored;
    }
    DBLoginItem* stored = other ? other->itemRepresentingSystemItem(&values) : nullptr;
    if (!stored)
        return nullptr;
    TQ_LOG_DEBUG(QStringLiteral("Moving %1 from group %2 to %3...")
                     .arg(item.displayName(), other->groupName(), target->groupName()));
    stored->assignValuesFromSystemItem(values);
    TQLoginItemsController::moveItems({stored}, target, error);
    return stored;
}

// Hands over ownership, and only while the recorder is following; otherwise it stays here. The
// move leaves m_recorder null, so a second call returns nullptr, and other code must not count on
// a recorder after this.
std::unique_ptr<TQLoginRunRecorder> TQApplicationItemsHandler::takeFollowingRecorder() {
    if (!m_recorder || !m_recorder->isFollowing())
        return nullptr;
    return std::move(m_recorder);
}
