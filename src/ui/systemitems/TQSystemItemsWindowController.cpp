// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/systemitems/TQSystemItemsWindowController.h"

#include <QVBoxLayout>

#include "ui/framework/TQPanelWindow.h"
#include "ui/systemitems/TQSystemItemsEmptyViewController.h"
#include "ui/systemitems/TQSystemItemsListModel.h"
#include "ui/systemitems/TQSystemItemsViewController.h"

// Runs the autostart panel by switching its content between the entry list and an empty view. Both
// view controllers are made on first use and belong to this object. A report goes through the base
// class to the list, which fills its model, and the row count of that model then decides which
// view is shown. The list must therefore exist and be registered before the report is passed on.
TQ_DEFINE_LOGGER(TQSystemItemsWindowController)

TQSystemItemsWindowController::TQSystemItemsWindowController()
    : TQWindowControllerBase(QStringLiteral("SystemItemsPanel")) {
    auto* window = new TQPanelWindow(QStringLiteral("systemItemsPanel"), tr("Autostart Items"), {420, 360});
    setWindow(window);
    // The panel starts with the empty view; no report has come yet, so there are no rows to show.
    changeContentViewAndActivate(emptyViewController());
}

TQSystemItemsWindowController::~TQSystemItemsWindowController() = default;

void TQSystemItemsWindowController::invalidate() {
    // Uses the member, not the accessor, which would create the list just to invalidate it.
    if (m_itemsViewController)
        m_itemsViewController->invalidate();
    TQWindowControllerBase::invalidate();
}

TQSystemItemsViewController* TQSystemItemsWindowController::itemsViewController() {
    if (!m_itemsViewController) {
        m_itemsViewController = new TQSystemItemsViewController(this);
        m_itemsViewController->setParent(this);
        // Registration is what lets the base class pass reports on to the list; without it the
        // model would stay empty and so would the panel. The empty view shows no entries and is
        // not registered.
        registerControllerForNotifications(m_itemsViewController);
    }
    return m_itemsViewController;
}

TQSystemItemsEmptyViewController* TQSystemItemsWindowController::emptyViewController() {
    if (!m_emptyViewController) {
        m_emptyViewController = new TQSystemItemsEmptyViewController(this);
        m_emptyViewController->setParent(this);
    }
    return m_emptyViewController;
}

void TQSystemItemsWindowController::itemsHandlerItemsRequireAttention(
    TQApplicationItemsHandler* handler, const std::optional<QList<TQSystemItem>>& attention,
    const std::optional<QList<TQSystemItem>>& ignored, const TQError& error) {
    TQ_LOG_DEBUG(QStringLiteral("Determining and changing subview based on reported system items count..."));
    m_newItems = attention.value_or(QList<TQSystemItem>());
    // The list hears the report before it is shown, so it never flashes the previous rows.
    itemsViewController();
    // Must come before the row count is read, as the list refills its model during this call.
    TQWindowControllerBase::itemsHandlerItemsRequireAttention(handler, attention, ignored, error);
    // The system-wide entries are rows too, read by the list itself.
    const bool entries = m_itemsViewController->itemsModel()->rowCount() > 0;
    // The cast gives both branches of the conditional one common pointer type.
    changeContentViewAndActivate(entries ? static_cast<TQViewControllerBase*>(m_itemsViewController)
                                         : emptyViewController());
}
