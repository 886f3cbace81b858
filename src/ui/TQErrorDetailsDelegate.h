#pragma once

#include <QStyledItemDelegate>

// Draws an error row as its description over its reason, the reason smaller and dimmer, both cut in the
// middle when too long. The row's text is the reason; DescriptionRole holds the description.
class TQErrorDetailsDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int DescriptionRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static QFont reasonFont(const QFont& font);
};
