// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A floating panel: a tool window in the desktop's own style that Escape does not close.
class TQPanelWindow : public QWidget {
    Q_OBJECT

public:
    TQPanelWindow(const QString& objectName, const QString& title, QSize size);
};
