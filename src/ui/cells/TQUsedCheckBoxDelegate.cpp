// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQUsedCheckBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

// Shows and toggles a check state that lives in the model under Qt::CheckStateRole. paint has the
// style draw the cell without its own indicator and text, then draws a box where boxRect centres
// it; editorEvent answers a click or key by writing nextState to the model. The delegate keeps no
// state of its own, so the box follows the model's data. A row without Qt::ItemIsUserCheckable is
// drawn disabled and ignores input.
Qt::CheckState TQUsedCheckBoxDelegate::nextState(Qt::CheckState state) {
    return state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

// The style sets the box's size, the application's style standing in when the option has no
// widget. A 16 by 16 box in a 60 by 30 cell lands 22 from the left and 7 from the top.
QRect TQUsedCheckBoxDelegate::boxRect(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(width, height), option.rect);
}

void TQUsedCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // initStyleOption turns this on for an index with a check state, and the style would then draw
    // a second box besides the centred one.
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    QStyleOptionButton box;
    box.rect = boxRect(option);
    box.palette = option.palette;
    box.state = option.state & (QStyle::State_Enabled | QStyle::State_Active);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        box.state &= ~QStyle::State_Enabled;
    // A missing value reads as Unchecked and draws as off.
    const auto state = index.data(Qt::CheckStateRole).value<Qt::CheckState>();
    box.state |= state == Qt::Checked            ? QStyle::State_On
                 : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                 : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    // Some styles outline the box in a shade of the window colour, which vanishes on a dark row; a
    // line halfway between text and base shows on light and dark rows alike.
    const QColor text = option.palette.color(QPalette::Text);
    const QColor base = option.palette.color(QPalette::Base);
    // Black on white and white on black both give 0.5 in each channel.
    QColor edge = QColor::fromRgbF((text.redF() + base.redF()) / 2, (text.greenF() + base.greenF()) / 2,
                                   (text.blueF() + base.blueF()) / 2);
    if (!(box.state & QStyle::State_Enabled))
        edge.setAlphaF(0.5f);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    // A 1-pixel pen covers one pixel more than the rectangle's width and height, so the line is
    // drawn one short to stay on the box's own edge.
    painter->drawRect(box.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QSize TQUsedCheckBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize box = boxRect(option).size();
    // Leaves at least 6 pixels at each side of the box and 2 above and below it.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(box + QSize(12, 4));
}

bool TQUsedCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick double click arrives as this event; its release still toggles,
    // so two fast clicks toggle twice.
    case QEvent::MouseButtonDblClick:
        // The press belongs to the box, so it neither selects the row nor starts a drag.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease:
        // Only a release inside the cell toggles, so dragging off before letting go cancels the
        // click.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
            !option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    const auto state = index.data(Qt::CheckStateRole).value<Qt::CheckState>();
    // The model has the last word: when it refuses the change, the event is reported as not
    // handled.
    return model->setData(index, nextState(state), Qt::CheckStateRole);
}
