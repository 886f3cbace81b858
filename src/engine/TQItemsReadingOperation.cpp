// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemsReadingOperation.h"

#include "engine/TQItemsReadingOperationDelegate.h"
#include "engine/TQMainThread.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObjectContext.h"
#include "system/TQApplicationBundle.h"
#include "system/TQItemsProviding.h"

TQ_DEFINE_LOGGER(TQItemsReadingOperation)

struct TQItemsReadingOperation::Pass {
    QList<TQReadingReport> reports;
    QList<TQError> errors;
    // Set by decide() and kept for the rest of the pass, unlike ownEntryMarked, which starts over
    // with each provider.
    bool ownEntrySeen = false;
    bool firstProvider = true;
    bool ownEntryMarked = false;
};

TQItemsReadingOperation::TQItemsReadingOperation(TQDatabaseProvider* mainProvider)
    : m_mainProvider(mainProvider)
    // Taken here, on the main thread: the main provider opens lazily and without locks, so the worker
    // never asks it for anything.
    , m_bareSeed(mainProvider ? mainProvider->bareSeed() : TQDatabaseProvider::BareSeed()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQItemsReadingOperation::~TQItemsReadingOperation() = default;

void TQItemsReadingOperation::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // The cached lists hold pointers obtained through the provider's context, so they are dropped
    // before the provider.
    m_threadIgnoreGroupItems.reset();
    m_threadApplicationGroupItems.reset();
    m_threadDatabaseProvider.reset();
    m_ignoreGroupItemIDs.clear();
    m_applicationGroupItemIDs.clear();
    m_delegate = nullptr;
}

TQDatabaseProvider* TQItemsReadingOperation::threadDatabaseProvider() {
    if (!m_threadDatabaseProvider) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing thread database provider..."));
        m_threadDatabaseProvider = TQDatabaseProvider::newBareProvider(m_bareSeed);
    }
    return m_threadDatabaseProvider.get();
}

// Keeps the order of the IDs. The pointers belong to this thread's context and must not be used
// once invalidate() has run.
QList<DBLoginItem*> TQItemsReadingOperation::itemsForIDs(const QList<TQObjectID>& ids) {
    QList<DBLoginItem*> items;
    TQManagedObjectContext* context = threadDatabaseProvider()->managedObjectContext();
    if (!context)
        return items;
    for (const TQObjectID& id : ids) {
        // An item deleted since the pass was set up is simply no longer there.
        if (auto* item = qobject_cast<DBLoginItem*>(context->existingObjectWithID(id)))
            items.append(item);
    }
    return items;
}

bool TQItemsReadingOperation::isSystemItemPartOfLoginItemsArray(const TQSystemItem& item,
                                                                const QList<DBLoginItem*>& items) {
    for (const DBLoginItem* stored : items) {
        // Either match is enough: an entry "Mail" at /opt/mail matches a stored "Mail" at
        // /usr/bin/mail, and a renamed entry still matches by its path.
        if (stored->displayName() == item.displayName() || stored->fullPath() == item.fullPath())
            return true;
    }
    return false;
}

TQReadingReport TQItemsReadingOperation::createReportDataForItem(const TQSystemItem& item,
                                                                 TQReadingAction action) {
    return TQReadingReport{item, action};
}

void TQItemsReadingOperation::main() {
    Q_ASSERT_X(m_mainProvider, "TQItemsReadingOperation",
               "A database provider must be given before reading starts!");
    if (!m_canRun) {
        TQ_LOG_WARN(QStringLiteral("Reading items is prevented by debugging options settings!"));
        // Nothing was read, so nothing needs a decision; the pass still ends for whoever waits for it.
        finish({}, {});
        return;
    }
    Pass pass;
    // The order of the providers matters, because a missing own entry is added to the first one
    // only.
    for (TQItemsProviding* provider : std::as_const(m_itemsProviders))
        readProvider(provider, pass);
    finish(pass.reports, pass.errors);
    // Must follow finish(), as it clears the delegate that receives the result.
    invalidate();
}

void TQItemsReadingOperation::readProvider(TQItemsProviding* provider, Pass& pass) {
    TQ_LOG_DEBUG(QStringLiteral("Reading items from %1...").arg(provider->description()));
    TQError error;
    QList<TQSystemItem> items = provider->systemItemsByReadingFromList(&error);
    if (!error.isNull()) {
        TQ_LOG_ERROR(QStringLiteral("Reading items from %1 resulted in error %2!")
                         .arg(provider->description(), error.localizedDescription()));
        pass.errors.append(error);
        // A partial list is still judged despite the error. An empty one is not, or an unreadable
        // list would pass for one that lacks Dawnly's entry. As firstProvider stays true here, the
        // next provider takes that role.
        if (items.isEmpty())
            return;
    }
    TQ_LOG_VERBOSE(
        QStringLiteral("%1 items were reported, validating list against database...").arg(items.size()));
    pass.ownEntryMarked = false;
    // Taken by reference because decide() may set the entry's action, which has to be there before
    // the entry goes into its report.
    for (TQSystemItem& item : items) {
        if (const std::optional<TQReadingAction> action = decide(item, pass))
            pass.reports.append(createReportDataForItem(item, *action));
        // Other entries yield no report in this mode, so the scan ends at the first own entry; the
        // remaining providers are still read.
        if (m_removeDawnlyMode && pass.ownEntryMarked)
            break;
    }
    // With two readable lists and Dawnly in neither, only the first gets an add report. It is put
    // in front, ahead of the reports for the entries just read.
    if (pass.firstProvider && !pass.ownEntrySeen && !m_removeDawnlyMode) {
        TQ_LOG_DEBUG(
            QStringLiteral("Dawnly is not yet registered in user's autostart list, needs to be added..."));
        const TQSystemItem own(provider, TQApplicationBundle::path(), TQApplicationBundle::displayName());
        pass.reports.prepend(createReportDataForItem(own, TQReadingActionAddToSystemList));
    }
    pass.firstProvider = false;
}

// No value means the entry gets no report at all. The order of the checks decides: the own entry
// comes first, and an entry found in both groups counts as ignored, not as one to remove.
std::optional<TQReadingAction> TQItemsReadingOperation::decide(TQSystemItem& item, Pass& pass) {
    const QString name = item.displayName();
    if (item.isDawnly()) {
        pass.ownEntrySeen = true;
        if (!m_removeDawnlyMode) {
            TQ_LOG_DEBUG(QStringLiteral("%1 is dawnly, ignoring...").arg(name));
            return std::nullopt;
        }
        TQ_LOG_DEBUG(QStringLiteral("%1 is dawnly, marking for removal!").arg(name));
        pass.ownEntryMarked = true;
        return TQReadingActionRemoveFromSystemList;
    }
    if (m_removeDawnlyMode)
        return std::nullopt;
    // The optional tells a group not yet loaded from one that is loaded but empty, so an empty
    // group is not fetched again for each entry.
    if (!m_threadIgnoreGroupItems) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing cached ignore group items from %1 IDs...")
                         .arg(m_ignoreGroupItemIDs.size()));
        m_threadIgnoreGroupItems = itemsForIDs(m_ignoreGroupItemIDs);
    }
    if (isSystemItemPartOfLoginItemsArray(item, *m_threadIgnoreGroupItems)) {
        TQ_LOG_DEBUG(QStringLiteral("%1 is already handled by system, ignoring...").arg(name));
        return TQReadingActionIgnored;
    }
    // Loaded only once an entry is found that the ignore group does not cover.
    if (!m_threadApplicationGroupItems) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing cached application group items from %1 IDs...")
                         .arg(m_applicationGroupItemIDs.size()));
        m_threadApplicationGroupItems = itemsForIDs(m_applicationGroupItemIDs);
    }
    if (isSystemItemPartOfLoginItemsArray(item, *m_threadApplicationGroupItems)) {
        TQ_LOG_DEBUG(
            QStringLiteral("%1 is already handled by application, needs to be removed from autostart list...")
                .arg(name));
        return TQReadingActionRemoveFromSystemList;
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 detected, requires user attention...").arg(name));
    item.setAction(TQSystemItemActionImport);
    return TQReadingActionRequiresAttention;
}

void TQItemsReadingOperation::finish(const QList<TQReadingReport>& reports, const QList<TQError>& errors) {
    TQItemsReadingOperationDelegate* delegate = m_delegate;
    if (!delegate)
        return;
    const std::optional<QList<TQError>> reported = errors.isEmpty() ? std::nullopt : std::optional(errors);
    TQMainThread::invokeAndWait([&] { delegate->readingOperationFinished(this, reports, reported); }, this);
}
