// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QStringList>

#include "ui/cells/LoginItemCellData.h"
#include "ui/cells/TQImageTextFieldCell.h"

// The row of a login item: the image-and-text row followed by the item's conditions as rounded tags;
// tags that do not fit are narrowed, and those that would get narrower than the marker are replaced by
// one marker tag that counts them ("+2").
class TQLoginItemCell : public TQImageTextFieldCell {
    Q_OBJECT

public:
    using WidthFunction = std::function<double(const QString&)>;

    explicit TQLoginItemCell(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The tags for `conditions` between `left` and `right`, `gap` apart; a pure function of the widths.
    static QList<LoginItemCellData> dataFromConditions(const QStringList& conditions, double left,
                                                       double right, double gap,
                                                       const WidthFunction& frameWidthForText,
                                                       const WidthFunction& frameWidthForMarker);
    static QString markerTextForRemainingConditions(qsizetype count);
    double frameWidthForText(const QString& text, const QStyleOptionViewItem& option) const;
    double frameWidthForMarker(const QString& text, const QStyleOptionViewItem& option) const;
    // The tags of the last drawn row, for a look at what the user saw.
    QList<LoginItemCellData> lastDrawnConditions() const { return m_lastDrawnConditions; }

protected:
    double minimumRightMargin(const QModelIndex& index, const QStyleOptionViewItem& option) const override;

private:
    QFont conditionsFont(const QStyleOptionViewItem& option) const;
    QFont moreMarkerFont(const QStyleOptionViewItem& option) const;
    void drawCondition(QPainter* painter, const QStyleOptionViewItem& option, const LoginItemCellData& tag,
                       const QRectF& rect) const;

    mutable QList<LoginItemCellData> m_lastDrawnConditions;
};
