/*
 * Builds the empty view and hands it to the base class as this controller's view.
 */
#include "ui/TQMainItemsEmptyViewController.h"

#include "ui/TQMainItemsEmptyView.h"

TQMainItemsEmptyViewController::TQMainItemsEmptyViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    m_emptyView = new TQMainItemsEmptyView;
    setView(m_emptyView);
}
