// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainItemsEmptyViewController.h"

#include "ui/main/TQMainItemsEmptyView.h"

TQMainItemsEmptyViewController::TQMainItemsEmptyViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    m_emptyView = new TQMainItemsEmptyView;
    setView(m_emptyView);
}
