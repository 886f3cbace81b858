// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleWindow.h"

#include <QWidget>

// Works out the role on each query, so a widget reparented after construction reports its current
// one.
TQAccessibleWindow::TQAccessibleWindow(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client) {}

QAccessible::Role TQAccessibleWindow::role() const {
    return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
}
