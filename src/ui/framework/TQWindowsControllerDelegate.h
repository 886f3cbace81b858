// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/TQError.h"
#include "ui/framework/TQActionResponder.h"

// What the windows need from the application: its errors, the enabled-status handling, and the end of the
// chain of menu actions (errors, execution, restart, quit, feedback).
class TQWindowsControllerDelegate : public TQActionResponder {
public:
    virtual QList<TQError> applicationErrors() const = 0;
    // Applies "EnableDawnly" after a check box has stored it, confirmation included.
    virtual void handleDawnlyEnabledDisabledStatus() = 0;
};
