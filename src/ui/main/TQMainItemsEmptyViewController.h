// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/framework/TQViewControllerBase.h"

class TQMainItemsEmptyView;

// Holds the view the main window shows while Dawnly has no application items.
class TQMainItemsEmptyViewController : public TQViewControllerBase {
    Q_OBJECT

public:
    explicit TQMainItemsEmptyViewController(TQWindowControllerBase* windowController);

    TQMainItemsEmptyView* emptyView() const { return m_emptyView; }

private:
    TQMainItemsEmptyView* m_emptyView = nullptr;
};
