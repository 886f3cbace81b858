// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleViewColumn.h"

#include <QTableView>

// Shows a screen reader the index widgets of the table's first column as children; rowViews()
// gathers them afresh on each call, so the methods that count and find children need no cache.
TQAccessibleViewColumn::TQAccessibleViewColumn(QTableView* view)
    : QAccessibleWidget(view, QAccessible::Grouping) {}

QList<QWidget*> TQAccessibleViewColumn::rowViews() const {
    auto* view = static_cast<QTableView*>(widget());
    QList<QWidget*> views;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return views;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows without an index widget are skipped, so a child's index can be lower than its row.
        if (QWidget* rowView = view->indexWidget(model->index(row, 0)))
            views.append(rowView);
    }
    return views;
}

int TQAccessibleViewColumn::childCount() const {
    return int(rowViews().size());
}

QAccessibleInterface* TQAccessibleViewColumn::child(int index) const {
    return QAccessible::queryAccessibleInterface(rowViews().value(index));
}

int TQAccessibleViewColumn::indexOfChild(const QAccessibleInterface* child) const {
    return child ? int(rowViews().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}
