// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

// A one-column list whose rows the model may colour: a fill with an optional 1-pixel frame line at top and
// bottom behind the cells (left out while the row is selected), and a brush drawn over the row after them.
// A drag from inside Dawnly moves, one from another program copies.
class TQBackgroundColorTableView : public QTreeView {
    Q_OBJECT

public:
    explicit TQBackgroundColorTableView(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
};
