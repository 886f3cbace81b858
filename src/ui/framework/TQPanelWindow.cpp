// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQPanelWindow.h"

TQPanelWindow::TQPanelWindow(const QString& objectName, const QString& title, QSize size)
    : QWidget(nullptr, Qt::Tool) {
    setObjectName(objectName);
    setWindowTitle(title);
    resize(size);
}
