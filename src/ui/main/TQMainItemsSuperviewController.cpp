// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainItemsSuperviewController.h"

#include <QVBoxLayout>

#include "ui/framework/TQViewHandler.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsEmptyViewController.h"
#include "ui/main/TQMainItemsViewController.h"

// Switches the main window's content between the list of items and the empty view, depending on
// whether the list's model has rows. Both child controllers are created on first use and kept, so
// switching back finds the same one. Updates from the items handler and the store lead to the same
// check, which does nothing when the right view is already active.
TQ_DEFINE_LOGGER(TQMainItemsSuperviewController)

TQMainItemsSuperviewController::TQMainItemsSuperviewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("mainItemsSuperview"));
    setView(view);
    // The getters create the controllers here, so both are registered before the first choice
    // between them.
    registerControllerForNotifications(itemsViewController());
    registerControllerForNotifications(emptyViewController());
    changeContentViewAndActivateBasedOnItemsCount();
}

TQMainItemsViewController* TQMainItemsSuperviewController::itemsViewController() {
    if (!m_itemsViewController) {
        m_itemsViewController = new TQMainItemsViewController(windowController());
        m_itemsViewController->setParent(this);
        connect(m_itemsViewController, &TQMainItemsViewController::selectedItemsChanged, this,
                &TQMainItemsSuperviewController::selectedItemsChanged);
    }
    return m_itemsViewController;
}

TQMainItemsEmptyViewController* TQMainItemsSuperviewController::emptyViewController() {
    if (!m_emptyViewController) {
        m_emptyViewController = new TQMainItemsEmptyViewController(windowController());
        m_emptyViewController->setParent(this);
    }
    return m_emptyViewController;
}

QList<DBLoginItem*> TQMainItemsSuperviewController::selectedItems() const {
    // Only the list has a selection; while the empty view is active the answer is an empty list.
    if (activeViewController() != m_itemsViewController)
        return {};
    return m_itemsViewController->selectedItems();
}

void TQMainItemsSuperviewController::changeContentViewAndActivateBasedOnItemsCount() {
    TQ_LOG_DEBUG(QStringLiteral("Determining and changing subview based on number of items in database..."));
    // Counts the rows of the model's last reload(), not the store. The getter also makes sure that
    // m_itemsViewController exists for the next statement.
    const bool items = itemsViewController()->itemsModel()->rowCount() > 0;
    TQViewControllerBase* next =
        items ? static_cast<TQViewControllerBase*>(m_itemsViewController) : emptyViewController();
    if (next == activeViewController())
        return;
    TQViewHandler::changeContentViewAndActivate(this, next);
    setKeyViews(next->firstKeyView(), next->lastKeyView());
    // Comes after the switch because selectedItems() depends on which controller is active, and
    // listeners may ask for it at once.
    Q_EMIT selectedItemsChanged();
}

void TQMainItemsSuperviewController::controllerWillBecomeActive() {
    TQViewControllerBase::controllerWillBecomeActive();
    if (!activeViewController())
        changeContentViewAndActivateBasedOnItemsCount();
}

void TQMainItemsSuperviewController::itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                                              const QList<DBLoginItem*>& items) {
    // The base class handles the update first, so the rows are counted after its work.
    TQViewControllerBase::itemsHandlerUpdatedItems(handler, items);
    changeContentViewAndActivateBasedOnItemsCount();
}

void TQMainItemsSuperviewController::managedObjectContextObjectsDidUpdate(
    const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
    const QList<TQManagedObject*>& deleted) {
    TQViewControllerBase::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    changeContentViewAndActivateBasedOnItemsCount();
}
