// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainItemsEmptyViewController.h"

#include <QAction>

#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQWindowControllerBase.h"
#include "ui/main/TQMainItemsEmptyView.h"

// Creates the empty view, makes it this controller's view and turns its button's signal into a
// trigger of the window's own action.
TQMainItemsEmptyViewController::TQMainItemsEmptyViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    m_emptyView = new TQMainItemsEmptyView;
    setView(m_emptyView);
    // Through the menu's action, so the button and File ▸ Add Application… are one way.
    connect(m_emptyView, &TQMainItemsEmptyView::addApplicationRequested, this, [this] {
        // The window is looked up at each click, and a missing controller, window or action makes
        // the click do nothing.
        QWidget* window = this->windowController() ? this->windowController()->window() : nullptr;
        if (auto* action =
                window ? window->findChild<QAction*>(TQActionNames::ShowAddApplicationWindow) : nullptr)
            action->trigger();
    });
}
