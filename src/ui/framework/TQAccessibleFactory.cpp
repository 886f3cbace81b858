// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleFactory.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QTableView>

#include "ui/framework/TQAccessibleCheckBox.h"
#include "ui/framework/TQAccessibleComboBox.h"
#include "ui/framework/TQAccessibleItemTable.h"
#include "ui/framework/TQAccessibleViewColumn.h"
#include "ui/framework/TQAccessibleWindow.h"
#include "ui/inspector/TQTableViewColumnController.h"

void TQAccessibleFactory::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&TQAccessibleFactory::create);
}

void TQAccessibleFactory::renew(QObject* object) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface* TQAccessibleFactory::create(const QString& className, QObject* object) {
    if (className == QLatin1String("QTableView")) {
        auto* view = static_cast<QTableView*>(object);
        if (qobject_cast<TQTableViewColumnController*>(view->model()))
            return new TQAccessibleViewColumn(view);
        return new TQAccessibleItemTable(view);
    }
    // A window made of a plain widget (the panels, the last login) is a window, not a piece of one.
    if (className == QLatin1String("QWidget"))
        return new TQAccessibleWindow(static_cast<QWidget*>(object));
    // The standard form of a scroll area, a stop of the Tab chain, reads no name.
    if (className == QLatin1String("QScrollArea"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String("QCheckBox"))
        return new TQAccessibleCheckBox(static_cast<QCheckBox*>(object));
    if (className == QLatin1String("QComboBox"))
        return new TQAccessibleComboBox(static_cast<QComboBox*>(object));
    return nullptr;
}
