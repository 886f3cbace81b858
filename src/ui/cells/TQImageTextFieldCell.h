// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QStyledItemDelegate>

// Draws a row as an icon, a title and an optional line of details, and marks a row whose file is missing
// with the missing icon and a grey title.
class TQImageTextFieldCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TQImageTextFieldCell(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void setRowHeight(int height) { m_rowHeight = height; }
    int rowHeight() const { return m_rowHeight; }
    // Where the title and the details went at the last drawing.
    QRectF lastDrawnTextRect() const { return m_lastDrawnTextRect; }
    QRectF lastDrawnDetailsRect() const { return m_lastDrawnDetailsRect; }

    static QIcon itemMissingImage();
    // An icon from what a model gives: a QIcon, a theme icon name or an icon file.
    static QIcon iconFromValue(const QVariant& value);
    // Black or white, whichever reads better on `fill` laid over `under`.
    static QColor readableTextColor(const QColor& fill, const QColor& under);

protected:
    // Room kept free at the right of the title and details.
    virtual double minimumRightMargin(const QModelIndex& index, const QStyleOptionViewItem& option) const;
    QFont detailsFont(const QStyleOptionViewItem& option) const;
    // The colour of the title: the selection's text, the fill's readable colour, or the palette's text.
    QColor textColor(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    double textWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    double detailsWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The selection highlight or focus frame as the desktop's style draws them, without the row's fill.
    void drawItemBackground(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const;
    void drawCellContents(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          const QColor& color) const;

private:
    double drawAssignedImage(QPainter* painter, const QRect& frame, const QModelIndex& index) const;
    void drawAssignedTitle(QPainter* painter, const QStyleOptionViewItem& option, const QRect& frame,
                           double offset, const QModelIndex& index, const QColor& color) const;
    void drawAssignedDetails(QPainter* painter, const QStyleOptionViewItem& option, const QRect& frame,
                             double offset, const QModelIndex& index) const;

    int m_rowHeight = 34;
    mutable QRectF m_lastDrawnTextRect;
    mutable QRectF m_lastDrawnDetailsRect;
};
