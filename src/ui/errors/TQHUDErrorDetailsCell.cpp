// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errors/TQHUDErrorDetailsCell.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "ui/cells/TQItemRoles.h"

namespace {

// Paints an error as an icon beside one or two lines of text and asks for a row high enough for
// both. paint leaves only the panel to the style and places icon and text itself, with reasonText
// joining the reason and status from the item's roles. sizeHint and paint share this smaller font,
// so the height asked for suits the text drawn. It is 85 percent of the row's font but at least 7
// points: 10 gives 8.5, 8 gives 7, and a font sized in pixels, whose point size is -1, gives 7 as
// well.
QFont reasonFont(const QFont& font) {
    QFont smaller = font;
    smaller.setPointSizeF(qMax(7.0, font.pointSizeF() * 0.85));
    return smaller;
}

} // namespace

TQHUDErrorDetailsCell::TQHUDErrorDetailsCell(QObject* parent)
    : QStyledItemDelegate(parent) {}

QString TQHUDErrorDetailsCell::reasonText(const QModelIndex& index) {
    const QString reason = index.data(TQItemRoles::Details).toString();
    const QVariant status = index.data(TQItemRoles::Status);
    // A status of 0, or one that is not a number, counts as none, and a status without a reason is
    // not shown.
    if (reason.isEmpty() || !status.isValid() || status.toLongLong() == 0)
        return reason;
    // Both values go in at one pass, so a "%2" inside the reason stays as it is. "Not found" with
    // -43 gives "Not found (-43)".
    return tr("%1 (%2)").arg(reason, status.toString());
}

QSize TQHUDErrorDetailsCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int height = option.fontMetrics.height() + QFontMetrics(reasonFont(option.font)).height() + 10;
    // Lines of 17 and 14 give 41, while 12 and 10 give 32 and are raised to 34. The width is 0
    // because paint cuts the text to the row it gets.
    return {0, qMax(34, height)};
}

void TQHUDErrorDetailsCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    const QRect frame = option.rect.adjusted(4, 0, -4, 0);
    // The style's own critical icon stands in when the icon theme has no "dialog-error".
    const QIcon icon =
        QIcon::fromTheme(QStringLiteral("dialog-error"), style->standardIcon(QStyle::SP_MessageBoxCritical));
    const int side = 16;
    icon.paint(painter, QRect(frame.x() + 1, frame.y() + (frame.height() - side) / 2, side, side));
    const int x = frame.x() + side + 6;
    const bool highlighted = option.state & QStyle::State_Selected;
    const QColor color = option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);
    const QString description = index.data(TQItemRoles::Text).toString();
    const QString reason = reasonText(index);
    // Two lines meet here, and a line on its own is centred on it. In a row 40 high, a 17-pixel
    // description spans 3 to 20 and a 14-pixel reason 21 to 35.
    const double middle = frame.y() + frame.height() / 2.0;
    painter->save();
    if (!description.isEmpty()) {
        const double height = QFontMetricsF(option.font).height();
        const QRectF rect(x, reason.isEmpty() ? middle - height / 2 : middle - height, frame.right() - x,
                          height);
        painter->setFont(option.font);
        painter->setPen(color);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(description, Qt::ElideRight, int(rect.width())));
    }
    if (!reason.isEmpty()) {
        const QFont font = reasonFont(option.font);
        const double height = QFontMetricsF(font).height();
        const QRectF rect(x, description.isEmpty() ? middle - height / 2 : middle + 1, frame.right() - x,
                          height);
        QColor faded = color;
        // Fading the row's text colour keeps the reason weaker than the description on selected
        // rows too.
        faded.setAlphaF(0.8);
        painter->setFont(font);
        painter->setPen(faded);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(reason, Qt::ElideRight, int(rect.width())));
    }
    painter->restore();
}
