// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQItemsNotificationReceiver.h"

TQItemsNotificationReceiver::~TQItemsNotificationReceiver() = default;

void TQItemsNotificationReceiver::itemsHandlerItemsRequireAttention(TQApplicationItemsHandler*,
                                                                    const std::optional<QList<TQSystemItem>>&,
                                                                    const std::optional<QList<TQSystemItem>>&,
                                                                    const TQError&) {}

void TQItemsNotificationReceiver::itemsHandlerUpdatedItems(TQApplicationItemsHandler*,
                                                           const QList<DBLoginItem*>&) {}

void TQItemsNotificationReceiver::itemsHandlerWillStartExecution(TQApplicationItemsHandler*) {}

void TQItemsNotificationReceiver::itemsHandlerDidEndExecution(TQApplicationItemsHandler*) {}

void TQItemsNotificationReceiver::itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler*,
                                                                        const QVariantList&) {}

void TQItemsNotificationReceiver::itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler*,
                                                                     const TQObjectID&, const QString&) {}

void TQItemsNotificationReceiver::itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler*,
                                                                  const TQObjectID&, const QString&) {}

void TQItemsNotificationReceiver::itemsHandlerFailedExecutingItem(TQApplicationItemsHandler*,
                                                                  const TQObjectID&, const QString&,
                                                                  const TQError&) {}

void TQItemsNotificationReceiver::applicationErrorsDidUpdate(const QList<TQError>&) {}

void TQItemsNotificationReceiver::managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>&,
                                                                       const QList<TQManagedObject*>&,
                                                                       const QList<TQManagedObject*>&) {}
