// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include "ui/framework/TQViewControllerBase.h"

// One pane of the preferences window: its toolbar button and the moments it is shown and replaced.
class TQPreferencesPane : public TQViewControllerBase {
public:
    using TQViewControllerBase::TQViewControllerBase;

    virtual QString toolbarItemIdentifier() const = 0;
    virtual QIcon toolbarItemImage() const = 0;
    virtual QString toolbarItemLabel() const = 0;
    // The pane is about to be shown.
    virtual void viewWillAppear() {}
    // Another pane has replaced it.
    virtual void viewDidDisappear() {}
};
