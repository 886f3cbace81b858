#pragma once

#include "ui/TQViewControllerBase.h"

// What the main window shows while Dawnly has no application items.
class TQEmptyItemsViewController : public TQViewControllerBase {
    Q_OBJECT

public:
    explicit TQEmptyItemsViewController(TQWindowControllerBase* windowController);
};
