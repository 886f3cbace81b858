// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQItemsNotificationReceiver.h"

#include <typeinfo>

// Passes each event down a tree of receivers. Every operation here has the same shape: it builds a
// log line and gives forward() a lambda that repeats the same call, with the same arguments, on
// each registered receiver. As the call is virtual, a child's override runs first and reaches its
// own children through the base version. With B and C registered in A, and D in B, an event given
// to A visits A, B, D, C if each override does its work before calling the base.
TQ_DEFINE_LOGGER(TQItemsNotificationReceiver)

namespace {

QString count(qsizetype n) {
    return QString::number(n);
}

} // namespace

TQItemsNotificationReceiver::~TQItemsNotificationReceiver() = default;

void TQItemsNotificationReceiver::registerControllerForNotifications(TQItemsNotificationReceiver* receiver) {
    // typeid of the dereferenced pointer gives the receiver's actual class, not this base, so the
    // log names the concrete window. With GCC and Clang the name is the mangled one. `receiver`
    // must not be null.
    TQ_LOG_VERBOSE(QStringLiteral("Registering %1 for notifications...")
                       .arg(QString::fromLatin1(typeid(*receiver).name())));
    // The pointer is borrowed, so the receiver has to outlive its registration. Registrations must
    // not form a circle: if A held B and B held A, one event would pass between them without end.
    m_receivers.append(receiver);
}

template<typename Call>
void TQItemsNotificationReceiver::forward(const QString& line, Call call) {
    TQ_LOG_VERBOSE(line);
    // Iterating over a copy lets a receiver register others or clear the list during its call.
    // Those already in the copy are still called in this round, so they must not be destroyed
    // before it ends.
    for (TQItemsNotificationReceiver* receiver : QList<TQItemsNotificationReceiver*>(m_receivers))
        call(receiver);
}

// An absent list is counted as 0 in the log only; the receivers get the optional itself and can
// tell it from an empty list.
void TQItemsNotificationReceiver::itemsHandlerItemsRequireAttention(
    TQApplicationItemsHandler* handler, const std::optional<QList<TQSystemItem>>& attention,
    const std::optional<QList<TQSystemItem>>& ignored, const TQError& error) {
    forward(QStringLiteral("Handling items requiring user attention for %1 attention and %2 ignored items...")
                .arg(count(attention ? attention->size() : 0), count(ignored ? ignored->size() : 0)),
            [&](TQItemsNotificationReceiver* r) {
                r->itemsHandlerItemsRequireAttention(handler, attention, ignored, error);
            });
}

void TQItemsNotificationReceiver::itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                                           const QList<DBLoginItem*>& items) {
    forward(QStringLiteral("Handling items updated for %1 items...").arg(count(items.size())),
            [&](TQItemsNotificationReceiver* r) { r->itemsHandlerUpdatedItems(handler, items); });
}

void TQItemsNotificationReceiver::itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler) {
    forward(QStringLiteral("Handling items will start execution..."),
            [&](TQItemsNotificationReceiver* r) { r->itemsHandlerWillStartExecution(handler); });
}

void TQItemsNotificationReceiver::itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) {
    forward(QStringLiteral("Handling items did end execution..."),
            [&](TQItemsNotificationReceiver* r) { r->itemsHandlerDidEndExecution(handler); });
}

void TQItemsNotificationReceiver::itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                                                        const QVariantList& failures) {
    forward(
        QStringLiteral("Handling items execution failed for %1 items...").arg(count(failures.size())),
        [&](TQItemsNotificationReceiver* r) { r->itemsHandlerExecutionFailedWithErrors(handler, failures); });
}

void TQItemsNotificationReceiver::itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler,
                                                                     const TQObjectID& itemID,
                                                                     const QString& displayName) {
    forward(QStringLiteral("Handling item execution will start for %1...").arg(displayName),
            [&](TQItemsNotificationReceiver* r) {
                r->itemsHandlerWillStartExecutingItem(handler, itemID, displayName);
            });
}

void TQItemsNotificationReceiver::itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler,
                                                                  const TQObjectID& itemID,
                                                                  const QString& displayName) {
    forward(QStringLiteral("Handling item execution did end for %1...").arg(displayName),
            [&](TQItemsNotificationReceiver* r) {
                r->itemsHandlerDidEndExecutingItem(handler, itemID, displayName);
            });
}

// `handler` may be null here, so it is only passed on and never dereferenced; overrides have to
// allow for that too.
void TQItemsNotificationReceiver::itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler,
                                                                  const TQObjectID& itemID,
                                                                  const QString& displayName,
                                                                  const TQError& error) {
    forward(QStringLiteral("Handling item execution failed for %1...").arg(displayName),
            [&](TQItemsNotificationReceiver* r) {
                r->itemsHandlerFailedExecutingItem(handler, itemID, displayName, error);
            });
}

// TQItemsNotificationBridge does not send this event, so it has to be raised by another caller on
// the topmost receiver that should hear it.
void TQItemsNotificationReceiver::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    forward(QStringLiteral("Handling application errors did update..."),
            [&](TQItemsNotificationReceiver* r) { r->applicationErrorsDidUpdate(errors); });
}

// The lists are references that go down the whole tree uncopied. They are sure to last only for
// this call, so an override that works on them later has to copy them first.
void TQItemsNotificationReceiver::managedObjectContextObjectsDidUpdate(
    const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
    const QList<TQManagedObject*>& deleted) {
    forward(QStringLiteral("Handling managed objects did update notification..."),
            [&](TQItemsNotificationReceiver* r) {
                r->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
            });
}
