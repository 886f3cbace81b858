// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQColorScheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "ui/framework/TQPaletteStyle.h"

namespace {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(0x2b, 0x2d, 0x30);
    const QColor base(0x1f, 0x20, 0x23);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor highlight(0x3d, 0x7a, 0xd6);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x27, 0x29, 0x2c));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9d, 0xa2));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x37, 0x3b));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xa8, 0xf0));
    palette.setColor(QPalette::Light, QColor(0x45, 0x47, 0x4b));
    palette.setColor(QPalette::Midlight, QColor(0x3a, 0x3c, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x25, 0x26, 0x29));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1b));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Disabled controls lose their colour and sink toward the window, as the light palette's do.
    const QColor disabledText(0x7a, 0x7c, 0x80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4c, 0x50));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    palette.setColor(QPalette::Disabled, QPalette::Light, QColor(0x35, 0x37, 0x3b));
    return palette;
}

// The desktop's own style and palette, as the platform theme gave them before Dawnly changed anything.
struct DesktopLook {
    QString style;
    QPalette palette;
};

DesktopLook& desktopLook() {
    static DesktopLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

} // namespace

void TQColorScheme::apply(const QString& scheme) {
    const DesktopLook& desktop = desktopLook();
    if (scheme == QLatin1String("dark") || scheme == QLatin1String("light")) {
        QApplication::setStyle(new TQPaletteStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QApplication::setPalette(scheme == QLatin1String("dark") ? darkPalette()
                                                                 : QApplication::style()->standardPalette());
        return;
    }
    // Following the desktop changes nothing at start, and after a choice of our own gives its look back.
    if (QApplication::style()->name() != desktop.style)
        QApplication::setStyle(QStyleFactory::create(desktop.style));
    QApplication::setPalette(desktop.palette);
}

bool TQColorScheme::isDark() {
    return QApplication::palette().color(QPalette::Base).lightness() < 127;
}

QColor TQColorScheme::color(Role role) {
    return color(role, isDark());
}

QColor TQColorScheme::color(Role role, bool dark) {
    switch (role) {
    case Role::MissingItem:
        // A pale yellow; in the dark a dark amber, where a bright row would glare and take the list's light
        // text with it.
        return dark ? QColor::fromRgbF(0.36, 0.31, 0.0) : QColor::fromRgbF(1.0, 1.0, 0.5);
    case Role::Failure:
        return dark ? QColor(0xff, 0x7b, 0x63) : QColor(0xc0, 0x1c, 0x28);
    case Role::ControlEdge:
        // At least three times as bright or dark as the window behind it, as a control's edge should be.
        return dark ? QColor(0x8e, 0x91, 0x96) : QColor(0x7a, 0x7a, 0x7a);
    }
    return {};
}
