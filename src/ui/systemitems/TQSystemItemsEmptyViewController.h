#pragma once

#include "ui/framework/TQViewControllerBase.h"

// What the autostart items panel shows while no entry waits for a decision and none is ignored.
class TQSystemItemsEmptyViewController : public TQViewControllerBase {
    Q_OBJECT

public:
    explicit TQSystemItemsEmptyViewController(TQWindowControllerBase* windowController);
};
