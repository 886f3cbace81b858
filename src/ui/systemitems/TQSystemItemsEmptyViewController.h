// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "ui/framework/TQViewControllerBase.h"

namespace Ui {
class TQSystemItemsEmptyViewController;
}

// What the autostart items panel shows while no entry waits for a decision and none is ignored.
class TQSystemItemsEmptyViewController : public TQViewControllerBase {
    Q_OBJECT

public:
    explicit TQSystemItemsEmptyViewController(TQWindowControllerBase* windowController);
    ~TQSystemItemsEmptyViewController() override;

private:
    std::unique_ptr<Ui::TQSystemItemsEmptyViewController> m_ui;
};
