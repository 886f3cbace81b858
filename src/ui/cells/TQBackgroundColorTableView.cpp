// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQBackgroundColorTableView.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QPainter>

#include "ui/cells/TQItemRoles.h"

TQBackgroundColorTableView::TQBackgroundColorTableView(QWidget* parent)
    : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setHeaderHidden(true);
    setUniformRowHeights(false);
    setAllColumnsShowFocus(true);
    setTextElideMode(Qt::ElideMiddle);
}

void TQBackgroundColorTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QRect rect = option.rect;
    const QColor background = index.data(TQItemRoles::BackgroundColor).value<QColor>();
    if (background.isValid() && !selectionModel()->isSelected(index)) {
        const QColor frame = index.data(TQItemRoles::FrameColor).value<QColor>();
        if (frame.isValid()) {
            painter->fillRect(rect, frame);
            rect.adjust(0, 1, 0, -1);
        }
        painter->fillRect(rect, background);
    }
    QTreeView::drawRow(painter, option, index);
    const QBrush image = index.data(TQItemRoles::BackgroundImage).value<QBrush>();
    if (image.style() != Qt::NoBrush)
        painter->fillRect(option.rect, image);
}

namespace {

void chooseDropAction(QDragMoveEvent* event) {
    if (!event->isAccepted())
        return;
    const Qt::DropAction action = event->source() ? Qt::MoveAction : Qt::CopyAction;
    if (event->possibleActions() & action) {
        event->setDropAction(action);
        event->accept();
    }
}

} // namespace

void TQBackgroundColorTableView::dragEnterEvent(QDragEnterEvent* event) {
    QTreeView::dragEnterEvent(event);
    chooseDropAction(event);
}

void TQBackgroundColorTableView::dragMoveEvent(QDragMoveEvent* event) {
    QTreeView::dragMoveEvent(event);
    chooseDropAction(event);
}
