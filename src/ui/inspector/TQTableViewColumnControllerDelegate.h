// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TQTableViewColumnController;
class TQViewControllerBase;

// What a column controller asks of its owner: how many rows there are and the live view of each.
class TQTableViewColumnControllerDelegate {
public:
    virtual ~TQTableViewColumnControllerDelegate() = default;

    virtual int numberOfRowsInColumnController(TQTableViewColumnController* controller) = 0;
    virtual TQViewControllerBase* viewControllerForRow(TQTableViewColumnController* controller, int row) = 0;
    virtual bool shouldSelectRow(TQTableViewColumnController*, int) { return true; }
};
