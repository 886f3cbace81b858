// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQImageTextFieldCell.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

#include "ui/cells/TQItemRoles.h"

namespace {

// The height of one line of text in `font`.
double lineHeight(const QFont& font) {
    return QFontMetricsF(font).height();
}

bool isHighlighted(const QStyleOptionViewItem& option) {
    return option.state & QStyle::State_Selected;
}

} // namespace

TQImageTextFieldCell::TQImageTextFieldCell(QObject* parent)
    : QStyledItemDelegate(parent) {}

QIcon TQImageTextFieldCell::itemMissingImage() {
    static const QIcon image = QIcon::fromTheme(
        QStringLiteral("image-missing"), QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    return image;
}

QIcon TQImageTextFieldCell::iconFromValue(const QVariant& value) {
    if (value.canConvert<QIcon>() && value.metaType() == QMetaType::fromType<QIcon>())
        return value.value<QIcon>();
    const QString name = value.toString();
    // A row without an icon of its own still gets one, so every title starts at the same place.
    if (name.isEmpty())
        return QIcon::fromTheme(QStringLiteral("application-x-executable"),
                                QApplication::style()->standardIcon(QStyle::SP_FileIcon));
    const QIcon icon = QFileInfo(name).isAbsolute() ? QIcon(name) : QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    return QIcon::fromTheme(QStringLiteral("application-x-executable"),
                            QApplication::style()->standardIcon(QStyle::SP_FileIcon));
}

QColor TQImageTextFieldCell::readableTextColor(const QColor& fill, const QColor& under) {
    const double alpha = fill.alphaF();
    const auto blend = [alpha](double top, double bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    const double red = blend(fill.redF(), under.redF());
    const double green = blend(fill.greenF(), under.greenF());
    const double blue = blend(fill.blueF(), under.blueF());
    const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
    return luminance > 0.55 ? QColor(20, 20, 20) : QColor(250, 250, 250);
}

QSize TQImageTextFieldCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int twoLines = qCeil(lineHeight(option.font) + lineHeight(detailsFont(option))) + 6;
    return {size.width(), qMax(m_rowHeight, twoLines)};
}

double TQImageTextFieldCell::minimumRightMargin(const QModelIndex&, const QStyleOptionViewItem&) const {
    return 0;
}

QFont TQImageTextFieldCell::detailsFont(const QStyleOptionViewItem& option) const {
    QFont font = option.font;
    font.setPointSizeF(qMax(7.0, option.font.pointSizeF() * 0.85));
    return font;
}

QColor TQImageTextFieldCell::textColor(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (isHighlighted(option))
        return option.palette.color(QPalette::HighlightedText);
    const QColor fill = index.data(TQItemRoles::BackgroundColor).value<QColor>();
    if (index.data(TQItemRoles::Missing).toBool()) {
        if (!fill.isValid())
            return option.palette.color(QPalette::PlaceholderText);
        // Muted, as for a file that is gone, yet readable on its mark in a light and a dark palette alike.
        const QColor text = readableTextColor(fill, option.palette.color(QPalette::Base));
        const auto toward = [](double from, double to) {
            return from + (to - from) * 0.35;
        };
        return QColor::fromRgbF(toward(text.redF(), fill.redF()), toward(text.greenF(), fill.greenF()),
                                toward(text.blueF(), fill.blueF()));
    }
    if (fill.isValid())
        return readableTextColor(fill, option.palette.color(QPalette::Base));
    return option.palette.color(QPalette::Text);
}

void TQImageTextFieldCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    drawItemBackground(painter, option, index);
    drawCellContents(painter, option, index, textColor(option, index));
}

void TQImageTextFieldCell::drawItemBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The list paints the row's own fill; the cell adds only the selection.
    opt.backgroundBrush = QBrush();
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
}

void TQImageTextFieldCell::drawCellContents(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index, const QColor& color) const {
    const QRect frame = option.rect.adjusted(4, 0, -2, 0);
    painter->save();
    const double offset = drawAssignedImage(painter, frame, index);
    drawAssignedTitle(painter, option, frame, offset + 4, index, color);
    drawAssignedDetails(painter, option, frame, offset + 4, index);
    painter->restore();
}

double TQImageTextFieldCell::drawAssignedImage(QPainter* painter, const QRect& frame,
                                               const QModelIndex& index) const {
    const bool missing = index.data(TQItemRoles::Missing).toBool();
    const QIcon icon = missing ? itemMissingImage() : iconFromValue(index.data(TQItemRoles::Icon));
    if (icon.isNull())
        return 0;
    const int side = qMin(frame.height() - 2, 32);
    const QRect square(frame.x() + 1, frame.y() + (frame.height() - side) / 2, side, side);
    icon.paint(painter, square);
    return side + 1;
}

void TQImageTextFieldCell::drawAssignedTitle(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QRect& frame, double offset, const QModelIndex& index,
                                             const QColor& color) const {
    m_lastDrawnTextRect = QRectF();
    const QString text = index.data(TQItemRoles::Text).toString();
    if (text.isEmpty())
        return;
    const double height = lineHeight(option.font);
    const double middle = frame.y() + frame.height() / 2.0;
    const bool details = !index.data(TQItemRoles::Details).toString().isEmpty();
    const double top = details ? middle + 1 - height : middle - height / 2;
    const double width = frame.width() - offset - minimumRightMargin(index, option);
    const QRectF rect(frame.x() + offset, top, qMax(0.0, width), height);
    painter->setFont(option.font);
    painter->setPen(color);
    const QString shown = QFontMetricsF(option.font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    m_lastDrawnTextRect = rect;
}

void TQImageTextFieldCell::drawAssignedDetails(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QRect& frame, double offset,
                                               const QModelIndex& index) const {
    m_lastDrawnDetailsRect = QRectF();
    const QString details = index.data(TQItemRoles::Details).toString();
    if (details.isEmpty())
        return;
    const QFont font = detailsFont(option);
    const double middle = frame.y() + frame.height() / 2.0;
    const double width = frame.width() - offset - minimumRightMargin(index, option);
    const QRectF rect(frame.x() + offset, middle + 1, qMax(0.0, width), lineHeight(font));
    QColor color = textColor(option, index);
    // Faded on the list's own colour; on a row's fill the full colour keeps it readable.
    if (!isHighlighted(option) && !index.data(TQItemRoles::BackgroundColor).value<QColor>().isValid())
        color.setAlphaF(0.7);
    painter->setFont(font);
    painter->setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(details, Qt::ElideMiddle, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    m_lastDrawnDetailsRect = rect;
}

double TQImageTextFieldCell::textWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const double width =
        QFontMetricsF(option.font).horizontalAdvance(index.data(TQItemRoles::Text).toString());
    return qMin(m_lastDrawnTextRect.width(), width);
}

double TQImageTextFieldCell::detailsWidth(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const double width =
        QFontMetricsF(detailsFont(option)).horizontalAdvance(index.data(TQItemRoles::Details).toString());
    return qMin(m_lastDrawnDetailsRect.width(), width);
}
