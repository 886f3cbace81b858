// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QTableView;

// A table whose rows are editors of their own (the schedule's rules), seen by a screen reader as a group of
// those editors in row order, each with its controls, instead of as empty cells.
class TQAccessibleViewColumn : public QAccessibleWidget {
public:
    explicit TQAccessibleViewColumn(QTableView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> rowViews() const;
};
