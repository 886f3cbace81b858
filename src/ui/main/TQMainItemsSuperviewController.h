// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/TQLogger.h"
#include "ui/framework/TQViewControllerBase.h"

class DBLoginItem;
class TQMainItemsEmptyViewController;
class TQMainItemsViewController;

// The main window's content: the items list while the application group has items, the empty view while
// it has none, decided again after every change of the store.
class TQMainItemsSuperviewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQMainItemsSuperviewController(TQWindowControllerBase* windowController);

    TQMainItemsViewController* itemsViewController();
    TQMainItemsEmptyViewController* emptyViewController();
    QList<DBLoginItem*> selectedItems() const;

    void changeContentViewAndActivateBasedOnItemsCount();
    void controllerWillBecomeActive() override;

    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

Q_SIGNALS:
    void selectedItemsChanged();

private:
    TQMainItemsViewController* m_itemsViewController = nullptr;
    TQMainItemsEmptyViewController* m_emptyViewController = nullptr;
};
