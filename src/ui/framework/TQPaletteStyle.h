// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style Dawnly's own light and dark looks draw with: the base style, with check boxes given an edge that
// stands out from the window in either palette (the base style derives it from the window colour, which in
// a dark palette leaves an unchecked box all but invisible).
class TQPaletteStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TQPaletteStyle)

public:
    explicit TQPaletteStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
