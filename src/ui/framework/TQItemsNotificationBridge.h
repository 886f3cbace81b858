// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/TQLogger.h"

class TQApplicationItemsHandler;
class TQItemsNotificationReceiver;
struct TQNotification;

// The one place that hears the items engine's notifications and the main store's changes and tells them
// to the receivers, in the order they were added, through the receiver's typed operations.
class TQItemsNotificationBridge : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // `handler` answers what needs the user after a reading pass and is named to the receivers.
    explicit TQItemsNotificationBridge(TQApplicationItemsHandler* handler, QObject* parent = nullptr);
    ~TQItemsNotificationBridge() override;

    void addReceiver(TQItemsNotificationReceiver* receiver);
    // Stops hearing anything; the receivers may be destroyed afterwards.
    void invalidate();

private:
    void observe(const QString& name, void (TQItemsNotificationBridge::*handler)(const TQNotification&));
    template<typename Call>
    void tell(Call call);
    void itemsDidChange(const TQNotification& notification);
    void itemsDidUpdate(const TQNotification& notification);
    void executionWillStart(const TQNotification& notification);
    void executionDidEnd(const TQNotification& notification);
    void executionDidFail(const TQNotification& notification);
    void itemExecutionWillStart(const TQNotification& notification);
    void itemExecutionDidEnd(const TQNotification& notification);
    void itemExecutionDidFail(const TQNotification& notification);
    void manualItemExecutionDidFail(const TQNotification& notification);
    void tellFailure(const TQNotification& notification, TQApplicationItemsHandler* handler);
    void objectsDidChange(const TQNotification& notification);

    TQApplicationItemsHandler* m_handler;
    QList<TQItemsNotificationReceiver*> m_receivers;
};
