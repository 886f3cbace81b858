// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQPaletteStyle.h"

#include <QPainter>
#include <QStyleOption>

#include "ui/framework/TQColorScheme.h"

namespace {

// Lets the base style draw, then strokes a clearer outline over check boxes, in a colour chosen by
// how light the palette's window colour is. Disabled boxes get that colour blended halfway into
// the window; the blend works channel by channel, share 0 giving the first colour and 1 the
// second, and its result is opaque.
QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

TQPaletteStyle::TQPaletteStyle(QStyle* base)
    : QProxyStyle(base) {}

void TQPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox)
        return;
    // A keyboard focus edge is the base style's own highlight, and already stands out.
    if (option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange))
        return;
    const QColor window = option->palette.color(QPalette::Window);
    // A lightness of 0.2 passes true for a dark window, 0.9 passes false.
    QColor edge = TQColorScheme::color(TQColorScheme::Role::ControlEdge, window.lightnessF() < 0.5);
    if (!option->state.testFlag(State_Enabled))
        edge = mixed(edge, window, 0.5);
    // Over the base style's edge, on the same half-pixel grid.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the line, so the far sides come in by one: a 16 by 16 box at the
    // origin gets lines at 0.5 and 15.5, which fill pixels 0 and 15.
    painter->drawRect(QRectF(option->rect.adjusted(0, 0, -1, -1)));
    painter->restore();
}
