// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"
#include "ui/framework/TQItemsNotificationReceiver.h"

// Passes every receiver operation on to the controllers registered with it, in the order they registered;
// a controller registered twice hears everything twice.
class TQNotificationForwarder : public TQItemsNotificationReceiver {
    TQ_DECLARE_LOGGER

public:
    void registerControllerForNotifications(TQItemsNotificationReceiver* receiver);
    // Returns the list by value, so a caller can go through it while receivers are registered or
    // cleared; the pointers in it still lead to the same receivers.
    QList<TQItemsNotificationReceiver*> notificationViewControllers() const { return m_receivers; }

    // Either list may be absent, which is not the same as being present and empty: an
    // implementation has to test each optional before reading it.
    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;
    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    void itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                               const QVariantList& failures) override;
    void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                            const QString& displayName) override;
    void itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName) override;
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName, const TQError& error) override;
    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

protected:
    // Forgets the receivers without deleting them, and is the one way this class declares to take
    // a receiver out again.
    void clearNotificationReceivers() { m_receivers.clear(); }

private:
    // A template, so that the call can be a lambda of any type. Its body is not in the class, so a
    // source file that uses it needs the definition in sight.
    template<typename Call>
    void forward(const QString& line, Call call);

    // Plain pointers, neither owned nor reset when a receiver is deleted: a receiver has to stay
    // alive for as long as it is listed here.
    QList<TQItemsNotificationReceiver*> m_receivers;
};
