// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// A plain widget as a screen reader meets it: a window while it is one (the panels, the last login), a
// part of one once it sits in another widget (a view made alone and placed later).
class TQAccessibleWindow : public QAccessibleWidget {
public:
    explicit TQAccessibleWindow(QWidget* widget);

    QAccessible::Role role() const override;
};
