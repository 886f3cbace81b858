// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QVariantList>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "store/TQObjectID.h"
#include "system/TQSystemItem.h"

class DBLoginItem;
class TQApplicationItemsHandler;
class TQManagedObject;

// How the application's events reach the windows: the items handler's reports, the errors list and the
// store's changes. Every operation passes the event on to the receivers registered with this one, in the
// order they registered (one registered twice hears everything twice); a window that overrides an
// operation calls the base to keep its children informed.
class TQItemsNotificationReceiver {
    TQ_DECLARE_LOGGER

public:
    virtual ~TQItemsNotificationReceiver();

    void registerControllerForNotifications(TQItemsNotificationReceiver* receiver);
    QList<TQItemsNotificationReceiver*> notificationViewControllers() const { return m_receivers; }

    virtual void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                                   const std::optional<QList<TQSystemItem>>& attention,
                                                   const std::optional<QList<TQSystemItem>>& ignored,
                                                   const TQError& error);
    virtual void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                          const QList<DBLoginItem*>& items);
    virtual void itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler);
    virtual void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler);
    // Each failure is a map with the item's identifier, display name and error.
    virtual void itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                                       const QVariantList& failures);
    virtual void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler,
                                                    const TQObjectID& itemID, const QString& displayName);
    virtual void itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                                 const QString& displayName);
    // `handler` is null for an item the user opened by hand.
    virtual void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                                 const QString& displayName, const TQError& error);
    virtual void applicationErrorsDidUpdate(const QList<TQError>& errors);
    virtual void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                                      const QList<TQManagedObject*>& inserted,
                                                      const QList<TQManagedObject*>& deleted);

protected:
    void clearNotificationReceivers() { m_receivers.clear(); }

private:
    template<typename Call>
    void forward(const QString& line, Call call);

    QList<TQItemsNotificationReceiver*> m_receivers;
};
