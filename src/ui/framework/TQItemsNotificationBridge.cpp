// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQItemsNotificationBridge.h"

#include <QThread>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsNotifications.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectContext.h"
#include "ui/framework/TQItemsNotificationReceiver.h"

// Turns loosely typed notifications into typed calls on a list of receivers. The constructor
// subscribes one private method per notification name; each method unpacks what it needs from
// userInfo, logs it and hands a lambda to tell(), which runs it for each receiver. Most events
// carry their data with them, but after an items change the handler itself is asked for the
// current lists. Handler and receivers are borrowed pointers, so invalidate() has to run before
// any of them is destroyed while the bridge lives on.
TQ_DEFINE_LOGGER(TQItemsNotificationBridge)

namespace Items = TQItemsNotifications;

namespace {

QString number(qsizetype n) {
    return QString::number(n);
}

// A missing key, or a value that does not convert to this list type, yields an empty list, so
// callers need no check of their own.
QList<TQManagedObject*> objectsFor(const TQNotification& notification, const QString& key) {
    return notification.userInfo.value(key).value<QList<TQManagedObject*>>();
}

} // namespace

TQItemsNotificationBridge::TQItemsNotificationBridge(TQApplicationItemsHandler* handler, QObject* parent)
    : QObject(parent)
    , m_handler(handler) {
    observe(TQManagedObjectContext::ObjectsDidChangeNotification,
            &TQItemsNotificationBridge::objectsDidChange);
    observe(Items::ApplicationItemsDidChange, &TQItemsNotificationBridge::itemsDidChange);
    observe(Items::ApplicationItemsDidUpdate, &TQItemsNotificationBridge::itemsDidUpdate);
    observe(Items::ExecutionWillStart, &TQItemsNotificationBridge::executionWillStart);
    observe(Items::ExecutionDidEnd, &TQItemsNotificationBridge::executionDidEnd);
    observe(Items::ExecutionDidFail, &TQItemsNotificationBridge::executionDidFail);
    observe(Items::ItemExecutionWillStart, &TQItemsNotificationBridge::itemExecutionWillStart);
    observe(Items::ItemExecutionDidEnd, &TQItemsNotificationBridge::itemExecutionDidEnd);
    observe(Items::ItemExecutionDidFail, &TQItemsNotificationBridge::itemExecutionDidFail);
    observe(Items::ControllerItemExecutionDidFail, &TQItemsNotificationBridge::manualItemExecutionDidFail);
}

TQItemsNotificationBridge::~TQItemsNotificationBridge() {
    // The registered lambdas capture `this`, so they must be gone from the notification centre
    // before the object is.
    invalidate();
}

void TQItemsNotificationBridge::addReceiver(TQItemsNotificationReceiver* receiver) {
    // Duplicates are kept: a receiver added twice is told twice. The pointer must not be null, as
    // the lambdas given to tell() use it unchecked.
    m_receivers.append(receiver);
}

// May be called more than once; the destructor calls it again after an explicit call, when there
// is nothing left to clear.
void TQItemsNotificationBridge::invalidate() {
    tq::notificationCenter()->removeObserver(this);
    m_receivers.clear();
    m_handler = nullptr;
}

// `this` is both the observer that invalidate() removes by and the object the member pointer is
// called on, so that single removal ends all subscriptions made here.
void TQItemsNotificationBridge::observe(const QString& name,
                                        void (TQItemsNotificationBridge::*handler)(const TQNotification&)) {
    tq::notificationCenter()->addObserver(this, name, nullptr,
                                          [this, handler](const TQNotification& n) { (this->*handler)(n); });
}

template<typename Call>
void TQItemsNotificationBridge::tell(Call call) {
    // The loop runs over a copy, so a receiver may cause addReceiver() or invalidate() while being
    // told. With receivers A and B, if A triggers invalidate(), B is still called in this round,
    // and receivers must therefore live until the round is over. One added meanwhile is first told
    // at the next event.
    for (TQItemsNotificationReceiver* receiver : QList<TQItemsNotificationReceiver*>(m_receivers))
        call(receiver);
}

void TQItemsNotificationBridge::itemsDidChange(const TQNotification&) {
    // Without a handler there is nobody to ask for the lists, so receivers hear nothing at all.
    if (!m_handler)
        return;
    TQError error;
    // Both lists are fetched once, before the loop, so all receivers get the same answer. Only
    // this call can fill `error`; ignoredItems() has no way to report one here.
    const auto attention = m_handler->itemsRequiringUserAttention(&error);
    const auto ignored = m_handler->ignoredItems();
    TQ_LOG_VERBOSE(
        QStringLiteral(
            "Application items handler reported %1 items requiring user attention, %2 ignored items...")
            .arg(number(attention ? attention->size() : 0), number(ignored ? ignored->size() : 0)));
    // The optionals go on as they are, so receivers can tell a missing list from an empty one,
    // while the log line shows 0 for both.
    tell([&](TQItemsNotificationReceiver* r) {
        r->itemsHandlerItemsRequireAttention(m_handler, attention, ignored, error);
    });
}

// An update that changed nothing is not worth a reload.
void TQItemsNotificationBridge::itemsDidUpdate(const TQNotification& notification) {
    const QList<DBLoginItem*> items = Items::updatedItems(notification.userInfo);
    TQ_LOG_VERBOSE(
        QStringLiteral("Application items handler reported %1 updated items...").arg(number(items.size())));
    if (items.isEmpty())
        return;
    tell([&](TQItemsNotificationReceiver* r) { r->itemsHandlerUpdatedItems(m_handler, items); });
}

void TQItemsNotificationBridge::executionWillStart(const TQNotification&) {
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler will start executing items..."));
    tell([&](TQItemsNotificationReceiver* r) { r->itemsHandlerWillStartExecution(m_handler); });
}

void TQItemsNotificationBridge::executionDidEnd(const TQNotification&) {
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did end executing items..."));
    tell([&](TQItemsNotificationReceiver* r) { r->itemsHandlerDidEndExecution(m_handler); });
}

void TQItemsNotificationBridge::executionDidFail(const TQNotification& notification) {
    // Unpacked once and shared by reference; a receiver that needs the failures after its call
    // returns has to keep a copy.
    const QVariantList failures = Items::failures(notification.userInfo);
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did fail executing %1 items...")
                       .arg(number(failures.size())));
    tell([&](TQItemsNotificationReceiver* r) {
        r->itemsHandlerExecutionFailedWithErrors(m_handler, failures);
    });
}

// Receivers get the item's ID and display name, both read from userInfo, rather than a DBLoginItem
// pointer as in itemsDidUpdate().
void TQItemsNotificationBridge::itemExecutionWillStart(const TQNotification& notification) {
    const QString name = Items::itemDisplayName(notification.userInfo);
    const TQObjectID id = Items::itemID(notification.userInfo);
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler will start executing item %1...").arg(name));
    tell([&](TQItemsNotificationReceiver* r) { r->itemsHandlerWillStartExecutingItem(m_handler, id, name); });
}

void TQItemsNotificationBridge::itemExecutionDidEnd(const TQNotification& notification) {
    const QString name = Items::itemDisplayName(notification.userInfo);
    const TQObjectID id = Items::itemID(notification.userInfo);
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did end executing item %1...").arg(name));
    tell([&](TQItemsNotificationReceiver* r) { r->itemsHandlerDidEndExecutingItem(m_handler, id, name); });
}

void TQItemsNotificationBridge::itemExecutionDidFail(const TQNotification& notification) {
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did fail executing item %1...")
                       .arg(Items::itemDisplayName(notification.userInfo)));
    // Passing the handler marks this as a failure of its own run; manualItemExecutionDidFail()
    // takes the same path with null.
    tellFailure(notification, m_handler);
}

// An item the user opened by hand: no handler ran it.
void TQItemsNotificationBridge::manualItemExecutionDidFail(const TQNotification& notification) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Item %1 execution did fail...").arg(Items::itemDisplayName(notification.userInfo)));
    tellFailure(notification, nullptr);
}

// Uses the `handler` argument and not m_handler, because null has a meaning of its own to the
// receivers.
void TQItemsNotificationBridge::tellFailure(const TQNotification& notification,
                                            TQApplicationItemsHandler* handler) {
    const QString name = Items::itemDisplayName(notification.userInfo);
    const TQObjectID id = Items::itemID(notification.userInfo);
    const TQError error = Items::error(notification.userInfo);
    tell([&](TQItemsNotificationReceiver* r) {
        r->itemsHandlerFailedExecutingItem(handler, id, name, error);
    });
}

// Only the main context's changes are the windows' business; background contexts only read.
void TQItemsNotificationBridge::objectsDidChange(const TQNotification& notification) {
    // thread() is the thread this object belongs to, so the bridge has to live on the main thread
    // for this test to pick the main context's changes. The return comes before the object lists
    // are read, so a change arriving on another thread reaches no receiver.
    if (QThread::currentThread() != thread())
        return;
    const QList<TQManagedObject*> updated =
        objectsFor(notification, TQManagedObjectContext::UpdatedObjectsKey);
    const QList<TQManagedObject*> inserted =
        objectsFor(notification, TQManagedObjectContext::InsertedObjectsKey);
    const QList<TQManagedObject*> deleted =
        objectsFor(notification, TQManagedObjectContext::DeletedObjectsKey);
    TQ_LOG_VERBOSE(
        QStringLiteral(
            "Managed object context objects did change with %1 updated, %2 inserted and %3 deleted...")
            .arg(number(updated.size()), number(inserted.size()), number(deleted.size())));
    // Unlike itemsDidUpdate(), this also tells the receivers when all three lists are empty.
    tell([&](TQItemsNotificationReceiver* r) {
        r->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    });
}
