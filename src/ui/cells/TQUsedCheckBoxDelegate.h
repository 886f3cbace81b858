// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The check-box column: a box centred in its cell that shows on, off or mixed. A click anywhere in the
// cell, or Space, turns a box that is off or mixed on and one that is on off.
class TQUsedCheckBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The state a click gives a box in `state`.
    static Qt::CheckState nextState(Qt::CheckState state);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    static QRect boxRect(const QStyleOptionViewItem& option);
};
