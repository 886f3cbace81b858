// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQLoginItemCell.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/cells/TQItemRoles.h"

namespace {

// Draws a row's conditions as rounded tags to the right of the title and details that the base
// cell has drawn. paint starts past the wider of the two text lines, has dataFromConditions turn
// measured widths into tag positions, and hands each tag to drawCondition. The result stays in the
// mutable m_lastDrawnConditions, which paint replaces on every call, so it describes only the row
// drawn last. Measuring and drawing must use the same fonts and margins, or text is cut in tags
// that were never narrowed.
struct TagColors {
    QColor frame;
    QColor back;
};

// Light tags on an unselected row, whiter ones on the selection; the marker is dark unless selected.
TagColors tagColors(bool marker, bool highlighted) {
    // `white` runs from 0 for black to 1 for white, so grey(1.0 / 3, 0.75) is a dark grey that
    // lets a quarter of the row show through.
    const auto grey = [](double white, double alpha) {
        QColor color = QColor::fromRgbF(white, white, white);
        color.setAlphaF(alpha);
        return color;
    };
    if (marker)
        return highlighted ? TagColors{grey(1, 0.4), grey(1, 0.3)}
                           : TagColors{grey(1.0 / 3, 1), grey(1.0 / 3, 0.75)};
    return highlighted ? TagColors{grey(2.0 / 3, 0.8), grey(1, 0.8)}
                       : TagColors{grey(1.0 / 3, 0.5), grey(2.0 / 3, 0.5)};
}

} // namespace

TQLoginItemCell::TQLoginItemCell(QObject* parent)
    : TQImageTextFieldCell(parent) {}

QString TQLoginItemCell::markerTextForRemainingConditions(qsizetype count) {
    return tr("+%1").arg(count);
}

QFont TQLoginItemCell::conditionsFont(const QStyleOptionViewItem& option) const {
    return detailsFont(option);
}

// frameWidthForMarker measures with this bold font and drawCondition draws with it; changing only
// one of them would make the marker's text miss its frame.
QFont TQLoginItemCell::moreMarkerFont(const QStyleOptionViewItem& option) const {
    QFont font = detailsFont(option);
    font.setBold(true);
    return font;
}

double TQLoginItemCell::frameWidthForText(const QString& text, const QStyleOptionViewItem& option) const {
    const double margin = tq::userDefaults().loginItemCellOffsetBetweenConditionFrameAndText();
    // The added 2 is one pixel of frame at each side: with a margin of 4, text 30 wide gets a tag
    // 40 wide. drawCondition takes the same amounts off again.
    return QFontMetricsF(conditionsFont(option)).horizontalAdvance(text) + 2 + 2 * margin;
}

double TQLoginItemCell::frameWidthForMarker(const QString& text, const QStyleOptionViewItem& option) const {
    const double margin = tq::userDefaults().loginItemCellOffsetBetweenConditionFrameAndText();
    return QFontMetricsF(moreMarkerFont(option)).horizontalAdvance(text) + 2 + 2 * margin;
}

double TQLoginItemCell::minimumRightMargin(const QModelIndex& index,
                                           const QStyleOptionViewItem& option) const {
    // Reserves space for a marker counting all conditions, "+3" for three of them. A row without
    // conditions gives up no room.
    const qsizetype count = index.data(TQItemRoles::Conditions).toStringList().size();
    return count == 0 ? 0 : frameWidthForText(markerTextForRemainingConditions(count), option);
}

// Places the tags at full width first, then works back from the last one, narrowing or dropping
// until the rest fits. With three tags 40 wide, a gap of 4, 100 available and markers 20 wide, the
// total is 132: the third tag would shrink to 8 and becomes "+1". The total is then 108, so the
// second shrinks to 32, and the marker runs from 80 to 100.
QList<LoginItemCellData> TQLoginItemCell::dataFromConditions(const QStringList& conditions, double left,
                                                             double right, double gap,
                                                             const WidthFunction& frameWidthForText,
                                                             const WidthFunction& frameWidthForMarker) {
    QList<LoginItemCellData> tags;
    double x = left;
    double total = 0;
    for (const QString& condition : conditions) {
        const double width = frameWidthForText(condition);
        tags.append({condition, x, width, false});
        x += width + gap;
        // Counts a gap after the last tag too: two tags of 40 with a gap of 4 total 88, though
        // they end at 84.
        total += width + gap;
    }
    const double available = right - left;
    if (tags.isEmpty() || total <= available)
        return tags;

    std::optional<LoginItemCellData> marker;
    // The number the marker would show if the current last tag were dropped, so it runs one ahead
    // of the tags dropped so far.
    qsizetype count = 1;
    while (true) {
        LoginItemCellData& last = tags.last();
        last.width -= total - available;
        const bool wasFirst = tags.size() == 1;
        const QString text = markerTextForRemainingConditions(count);
        if (last.width < frameWidthForMarker(text)) {
            tags.removeLast();
            marker = LoginItemCellData{text, 0, frameWidthForMarker(text), true};
            ++count;
        }
        // A first tag that was narrowed but kept has nothing before it to shrink, so the loop ends
        // there.
        if (tags.isEmpty() || wasFirst)
            break;
        // The marker keeps its gap to the last tag, so it never reaches past the right bound.
        total = tags.last().left + tags.last().width - left + (marker ? gap + marker->width : 0);
        if (total <= available)
            break;
    }
    if (marker) {
        // With every tag dropped, the marker stands alone against the right bound.
        marker->left = tags.isEmpty() ? right - marker->width : tags.last().left + tags.last().width + gap;
        tags.append(*marker);
    }
    return tags;
}

void TQLoginItemCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Must run first: the text rectangles read below come from this drawing.
    TQImageTextFieldCell::paint(painter, option, index);
    // Cleared before the early return, so a row without conditions does not keep the tags of the
    // row before it.
    m_lastDrawnConditions.clear();
    const QStringList conditions = index.data(TQItemRoles::Conditions).toStringList();
    if (conditions.isEmpty())
        return;
    const double textRight = qMax(lastDrawnTextRect().x() + textWidth(option, index),
                                  lastDrawnDetailsRect().x() + detailsWidth(option, index));
    const DawnlyDefaults& defaults = tq::userDefaults();
    const double left = textRight + defaults.loginItemCellGapBeforeConditions();
    const double right = option.rect.x() + option.rect.width() - 2;
    m_lastDrawnConditions = dataFromConditions(
        conditions, left, right, defaults.loginItemCellGapBetweenConditions(),
        [&](const QString& text) { return frameWidthForText(text, option); },
        [&](const QString& text) { return frameWidthForMarker(text, option); });
    const double height = QFontMetricsF(conditionsFont(option)).height() + 2;
    const double middle = option.rect.y() + option.rect.height() / 2.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const LoginItemCellData& tag : std::as_const(m_lastDrawnConditions))
        drawCondition(painter, option, tag, QRectF(tag.left, middle - height / 2, tag.width, height));
    painter->restore();
}

void TQLoginItemCell::drawCondition(QPainter* painter, const QStyleOptionViewItem& option,
                                    const LoginItemCellData& tag, const QRectF& rect) const {
    const bool highlighted = option.state & QStyle::State_Selected;
    const TagColors colors = tagColors(tag.isMarker, highlighted);
    const QRectF outline = tag.isMarker ? rect.adjusted(0, 1, 0, -1) : rect;
    QPainterPath path;
    // A pen straddles its path, so the half-pixel inset keeps the 1-pixel line inside the outline.
    path.addRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter->fillPath(path, colors.back);
    painter->setPen(QPen(colors.frame, 1));
    painter->drawPath(path);

    const double margin = tq::userDefaults().loginItemCellOffsetBetweenConditionFrameAndText() + 1;
    const QRectF textRect = rect.adjusted(margin, 0, -margin, 0);
    const QFont font = tag.isMarker ? moreMarkerFont(option) : conditionsFont(option);
    const QColor under =
        highlighted ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base);
    painter->setFont(font);
    // The tag's fill is translucent, so the row colour beneath it counts in choosing the text
    // colour.
    painter->setPen(readableTextColor(colors.back, under));
    const QString shown = QFontMetricsF(font).elidedText(tag.text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
