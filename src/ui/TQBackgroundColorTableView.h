#pragma once

#include <QTreeView>

// A one-column list whose rows the model may colour: a fill with an optional 1-pixel frame line at top and
// bottom behind the cells, and a brush drawn over the row after them.
class TQBackgroundColorTableView : public QTreeView {
    Q_OBJECT

public:
    explicit TQBackgroundColorTableView(QWidget* parent = nullptr);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
};
