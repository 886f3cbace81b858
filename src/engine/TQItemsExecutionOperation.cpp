// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemsExecutionOperation.h"

#include <QDateTime>

#include "core/TQConveniences.h"
#include "core/TQError.h"
#include "core/TQKeyboardState.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "core/TQRunningChecks.h"
#include "core/TQWorkspace.h"
#include "engine/TQItemWaits.h"
#include "engine/TQItemsNotifications.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"

// Runs one group's items in order on a worker thread and reports progress through notifications
// delivered on the main thread. The thread builds its own provider and controllers on first use
// from the seed taken at construction, and finds the group there by its ID. Each item goes through
// its waits, then its startup conditions, then its start, with cancellation checked between these
// stages. The group ID must be set before the operation starts; every way out of run posts
// ExecutionDidEnd, and main releases the thread's objects afterwards.
TQ_DEFINE_LOGGER(TQItemsExecutionOperation)

using namespace TQItemsNotifications;

TQItemsExecutionOperation::TQItemsExecutionOperation(TQDatabaseProvider* mainProvider)
    : m_mainProvider(mainProvider)
    // Taken here, on the main thread: the main provider opens lazily and without locks, so the worker
    // never asks it for anything.
    , m_bareSeed(mainProvider ? mainProvider->bareSeed() : TQDatabaseProvider::BareSeed()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQItemsExecutionOperation::~TQItemsExecutionOperation() {
    invalidate();
}

void TQItemsExecutionOperation::invalidate() {
    // With neither a provider nor a group ID left there is nothing to do, so the destructor can
    // call this again after a finished run. Clearing the ID also means the operation cannot be run
    // a second time without setting it anew.
    if (!m_threadDatabaseProvider && m_executionGroupID.isNull())
        return;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    releaseThreadObjects();
    m_executionGroupID = {};
}

// The thread's provider, context and controllers belong to the worker thread, so they are released there
// at the end of every run, also of the runs that stop early and keep their fields.
void TQItemsExecutionOperation::releaseThreadObjects() {
    // The controllers were built on the provider, so they are invalidated and dropped while it
    // still exists; the provider goes last.
    if (m_threadGroupController)
        m_threadGroupController->invalidate();
    m_threadGroupController.reset();
    if (m_threadConditionsController)
        m_threadConditionsController->invalidate();
    m_threadConditionsController.reset();
    m_threadDatabaseProvider.reset();
}

TQDatabaseProvider* TQItemsExecutionOperation::threadDatabaseProvider() {
    if (!m_threadDatabaseProvider) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing thread database provider..."));
        m_threadDatabaseProvider =
            std::shared_ptr<TQDatabaseProvider>(TQDatabaseProvider::newBareProvider(m_bareSeed));
    }
    return m_threadDatabaseProvider.get();
}

TQLoginItemsController* TQItemsExecutionOperation::threadGroupController() {
    if (!m_threadGroupController) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing thread application group controller..."));
        TQDatabaseProvider* provider = threadDatabaseProvider();
        m_threadGroupController = std::make_unique<TQLoginItemsController>(m_threadDatabaseProvider);
        TQManagedObjectContext* context = provider->managedObjectContext();
        // Only the ID crosses from the main thread; the group object is looked up in this thread's
        // own context. If it is not found or is no group, the cast gives null and the controller
        // is left without a group.
        if (context)
            m_threadGroupController->setGroup(
                qobject_cast<DBLoginGroup*>(context->existingObjectWithID(m_executionGroupID)));
    }
    return m_threadGroupController.get();
}

TQStartupConditionsController* TQItemsExecutionOperation::threadConditionsController() {
    if (!m_threadConditionsController) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing thread startup conditions controller..."));
        // Called for its effect: it fills m_threadDatabaseProvider, which the next statement
        // passes on.
        threadDatabaseProvider();
        m_threadConditionsController =
            std::make_unique<TQStartupConditionsController>(m_threadDatabaseProvider);
    }
    return m_threadConditionsController.get();
}

void TQItemsExecutionOperation::postNotificationName(const QString& name, const QVariantMap& userInfo) {
    TQ_LOG_DEBUG(
        QStringLiteral("Posting notification %1 with %2 arguments...").arg(name).arg(userInfo.size()));
    TQNotificationCenter* center = tq::notificationCenter();
    QVariantMap timed = userInfo;
    // The time is stamped here on the worker, so a main thread that is slow to deliver does not
    // shift it.
    timed.insert(TimeKey, TQLaunchNotifications::monotonicNow());
    center->postOnMainThread(TQNotification{name, m_sender, timed});
}

QVariantMap TQItemsExecutionOperation::recordForItem(DBLoginItem* item, const QVariantList& waits) const {
    QVariantMap record = itemRecord(item->objectID(), item->niceDisplayName(), item->fullPath());
    setWaits(record, waits);
    return record;
}

// On true the run is over: the end has been posted and the provider released, so the caller must
// return at once and not touch its item pointers, which came from that provider.
bool TQItemsExecutionOperation::endIfCancelled() {
    if (!isCancelled())
        return false;
    TQ_LOG_INFO(QStringLiteral("Cancelled!"));
    postNotificationName(ExecutionDidEnd);
    invalidate();
    return true;
}

// Stands in for run when it never gets its turn, so that listeners still hear of the end.
void TQItemsExecutionOperation::cancelledBeforeStart() {
    TQ_LOG_INFO(QStringLiteral("Cancelled before it started!"));
    postNotificationName(ExecutionDidEnd);
    releaseThreadObjects();
}

void TQItemsExecutionOperation::main() {
    run();
    releaseThreadObjects();
}

void TQItemsExecutionOperation::run() {
    Q_ASSERT_X(!m_executionGroupID.isNull(), "TQItemsExecutionOperation",
               "Original execution group ID must be set prior than starting execution operation!");
    TQ_LOG_INFO(QStringLiteral("Starting execution of application items..."));
    // Start and end are still posted as a pair, though no item is read or started.
    if (!m_canRun) {
        TQ_LOG_WARN(QStringLiteral("Items execution is prevented by debugging options settings!"));
        postNotificationName(ExecutionWillStart);
        postNotificationName(ExecutionDidEnd);
        return;
    }
    // No value means the read failed, while an empty list means there are no items. Both end the
    // run below, but only the failed read attaches an error to the end notification.
    const std::optional<QList<DBLoginItem*>> fetched = threadGroupController()->items();
    const QList<DBLoginItem*> items = fetched.value_or(QList<DBLoginItem*>());
    // Whoever waits for the run's end hears of it however the run ends.
    if (items.isEmpty()) {
        TQ_LOG_VERBOSE(QStringLiteral("No application item found in database, stopping..."));
        postNotificationName(ExecutionDidEnd,
                             fetched
                                 ? QVariantMap()
                                 : TQItemsNotifications::readErrorInfo(TQError::errorWithCode(
                                       TQError::FetchFailed, QStringLiteral("Couldn't read the items."))));
        return;
    }
    DBLoginItem::prefetchStartupConditions(items);
    QList<TQObjectID> started;
    QVariantList failures;
    TQ_LOG_VERBOSE(QStringLiteral("Executing %1 items...").arg(items.size()));
    // Cancelled here, the run posts its end without ever having announced a start.
    if (endIfCancelled())
        return;
    QStringList names;
    names.reserve(items.size());
    for (DBLoginItem* item : items)
        names.append(item->niceDisplayName());
    postNotificationName(ExecutionWillStart, TQItemsNotifications::itemDisplayNamesInfo(names));
    const TQRunningChecks runningChecks;
    bool saidKeysUnread = false;
    for (DBLoginItem* item : items) {
        if (endIfCancelled())
            return;
        TQ_LOG_VERBOSE(QStringLiteral("Handling %1...").arg(item->displayName()));
        // The delay and the waits come before the conditions, so that they see the session as it is when
        // the item would start.
        QVariantList waits;
        // Without waits the later conditions are not evaluated and `waits` stays empty. When
        // waitForItem returns false through cancelling, endIfCancelled posts the end and the run
        // stops before this item's conditions are looked at.
        if (TQItemWaits::hasWaits(item) &&
            !TQItemWaits::waitForItem(
                item, [this] { return isCancelled(); }, &waits) &&
            endIfCancelled())
            return;
        // The refusal does not tell whether the keys could be read, so the counter is compared
        // around the check: 3 before and 4 after means this item met an unread key. The warning is
        // given once per run.
        const quint64 unreadBefore = DBHotkeyConditionData::unreadKeyCount();
        // In UTC: the conditions that need the local time convert it, and the others cost no look at the
        // time zone per item.
        const TQExecutionRefusal refusal = item->executionRefusalAtDate(QDateTime::currentDateTimeUtc());
        if (!saidKeysUnread && DBHotkeyConditionData::unreadKeyCount() != unreadBefore) {
            saidKeysUnread = true;
            TQ_LOG_WARN(
                QStringLiteral("The modifier keys could not be read in this session (source: %1): key "
                               "conditions read them as not held, first for %2.")
                    .arg(TQKeyboardState::sourceName(TQKeyboardState::current()->source()),
                         item->displayName()));
        }
        if (refusal) {
            TQ_LOG_DEBUG(QStringLiteral("Skipping %1 due to startup conditions...").arg(item->displayName()));
            // A skipped item gets this one notification instead of a start and an end; its record
            // still carries the waits, which were served before the conditions refused it.
            QVariantMap skipped = recordForItem(item, waits);
            setRefusal(skipped, refusal);
            postNotificationName(ItemExecutionWasSkipped, skipped);
            continue;
        }
        // The last chance to cancel before the item is announced and started.
        if (endIfCancelled())
            return;
        const QVariantMap record = recordForItem(item, waits);
        postNotificationName(ItemExecutionWillStart, record);
        // Counts attempts, failed ones included: with five items, one skipped and one failing, the
        // closing log line says 4/5 with 1 error.
        started.append(item->objectID());
        TQError error;
        if (!item->execute(&error)) {
            TQ_LOG_WARN(QStringLiteral("Failed starting %1, error was %2")
                            .arg(item->displayName(), error.localizedDescription()));
            // A copy, so the error stays out of `record`, which the end notification below still
            // uses.
            QVariantMap failure = record;
            setError(failure, error);
            failures.append(failure);
            postNotificationName(ItemExecutionDidFail, failure);
        }
        // Cancelled at this point, the item was already started but gets no end notification of
        // its own; the run's end follows directly.
        if (endIfCancelled())
            return;
        postNotificationName(ItemExecutionDidEnd, record);
    }
    TQ_LOG_INFO(QStringLiteral("Finished executing %1/%2 items with %3 errors.")
                    .arg(started.size())
                    .arg(items.size())
                    .arg(failures.size()));
    // Posted before the end, so a listener already has the collected failures when it hears that
    // the run is over. An item that failed has by then posted both its failure and its end.
    if (!failures.isEmpty())
        postNotificationName(ExecutionDidFail, failuresInfo(failures));
    postNotificationName(ExecutionDidEnd);
    invalidate();
}
