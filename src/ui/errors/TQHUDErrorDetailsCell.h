// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// A row of the errors list: the error icon, the error's description and, under it, its reason with the
// status code in parentheses.
class TQHUDErrorDetailsCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TQHUDErrorDetailsCell(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // "reason (status)", the reason alone without a status.
    static QString reasonText(const QModelIndex& index);
};
