// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQGroupTextFieldCell.h"

#include <QLinearGradient>
#include <QPainter>

TQGroupTextFieldCell::TQGroupTextFieldCell(QObject* parent)
    : QStyledItemDelegate(parent) {}

QSize TQGroupTextFieldCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {0, qMax(22, option.fontMetrics.height() + 6)};
}

void TQGroupTextFieldCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The gradient is made of the palette's text colour, so it darkens a light list and lightens a dark one.
    const QColor text = option.palette.color(QPalette::Text);
    QColor top = text;
    top.setAlphaF(0.12);
    QColor bottom = text;
    bottom.setAlphaF(0.03);
    QLinearGradient gradient(option.rect.topLeft(), option.rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->save();
    painter->fillRect(option.rect, gradient);
    QFont font = option.font;
    font.setBold(true);
    font.setPointSizeF(qMax(7.0, font.pointSizeF() * 0.9));
    QColor color = text;
    color.setAlphaF(0.8);
    painter->setFont(font);
    painter->setPen(color);
    const QRect rect = option.rect.adjusted(8, 0, -8, 0);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, rect.width()));
    painter->restore();
}
