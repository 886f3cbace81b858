// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/TQLogger.h"
#include "ui/framework/TQViewControllerBase.h"

class QWidget;

// Puts a view controller's view into a parent view, in place of what was there, at once or sliding.
class TQViewHandler {
    TQ_DECLARE_LOGGER

public:
    using Animation = TQViewControllerBase::ContentAnimation;
    using enum TQViewControllerBase::ContentAnimation;

    TQViewHandler() = delete;

    // The parent keeps its content sized to itself from then on.
    static void replaceContentView(QWidget* parent, TQViewControllerBase* controller, int animation);
    // Shows `controller`'s view as `owner`'s content, sliding as `owner` asks, and makes it the active child.
    static void changeContentViewAndActivate(TQViewControllerBase* owner, TQViewControllerBase* controller);
    // The parent's child views, oldest first.
    static QList<QWidget*> subviews(QWidget* parent);
    static void fitSubviewsToParent(QWidget* parent);
};
