/*
 * Paints error rows in two lines and reserves height for them; a row without a description falls
 * back to the standard delegate in both paint and sizeHint. The two methods share reasonFont and
 * Margin and have to agree on them, or the second line could be cut off.
 */
#include "ui/TQErrorDetailsDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int Margin = 4;

} // namespace

QFont TQErrorDetailsDelegate::reasonFont(const QFont& font) {
    QFont smaller = font;
    // One point smaller, but not below 6: a 10 pt font gives 9, a 6.5 pt font gives 6.
    smaller.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    return smaller;
}

void TQErrorDetailsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QString description = index.data(DescriptionRole).toString();
    if (description.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString reason = opt.text;
    // The style would otherwise draw the reason as well, under the two lines painted below.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // The icon and the row's background as the style draws them, the two lines ourselves.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    text.adjust(Margin, Margin, -Margin, -Margin);
    const QFontMetrics first(opt.font);
    const QFont smaller = reasonFont(opt.font);
    const QFontMetrics second(smaller);
    // The view uses one painter for its rows, so pen and font are put back afterwards.
    painter->save();
    painter->setPen(opt.palette.color(QPalette::Text));
    painter->setFont(opt.font);
    painter->drawText(QRect(text.left(), text.top(), text.width(), first.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      first.elidedText(description, Qt::ElideMiddle, text.width()));
    painter->setPen(opt.palette.color(QPalette::PlaceholderText));
    painter->setFont(smaller);
    painter->drawText(QRect(text.left(), text.top() + first.height(), text.width(), second.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, second.elidedText(reason, Qt::ElideMiddle, text.width()));
    painter->restore();
}

QSize TQErrorDetailsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(DescriptionRole).toString().isEmpty())
        return size;
    const int lines = QFontMetrics(option.font).height() + QFontMetrics(reasonFont(option.font)).height();
    // Line heights of 16 and 14 give 30 + 2 * 4 = 38; a taller standard hint, for instance because
    // of the icon, wins.
    size.setHeight(std::max(size.height(), lines + 2 * Margin));
    return size;
}
