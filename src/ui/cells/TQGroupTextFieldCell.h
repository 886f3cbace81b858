// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// The title row of a group in a list: bold small text over a soft vertical gradient.
class TQGroupTextFieldCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TQGroupTextFieldCell(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
