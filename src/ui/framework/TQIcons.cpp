// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQIcons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

namespace {

// A list of three rows with a minus over its corner, drawn in the palette's text colour, for themes that
// have no icon for taking something off a list.
QPixmap listRemovePixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    // Coordinates are on a 16-unit grid: at size 32 a unit is 2 pixels, so the 1.5-unit pen is 3
    // pixels wide.
    const double unit = size / 16.0;
    QPen pen(text, 1.5 * unit, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // The bottom row stops at 7 units instead of 12, where the disc's left edge lies (11.5 - 4.5 =
    // 7).
    for (const double y : {3.0, 7.0, 11.0})
        painter.drawLine(QPointF(1.5 * unit, y * unit), QPointF((y < 10 ? 12.0 : 7.0) * unit, y * unit));
    const QPointF centre(11.5 * unit, 11.5 * unit);
    // Without an outline the disc keeps its radius of 4.5 units; the row pen would add 0.75.
    painter.setPen(Qt::NoPen);
    painter.setBrush(text);
    painter.drawEllipse(centre, 4.5 * unit, 4.5 * unit);
    // The window's background colour makes the minus look cut out of the disc, so it has to be
    // drawn after it.
    painter.setPen(
        QPen(QApplication::palette().color(QPalette::Window), 1.5 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(2.5 * unit, 0), centre + QPointF(2.5 * unit, 0));
    return pixmap;
}

QIcon drawnListRemove() {
    QIcon icon;
    // Each size is drawn anew, not scaled. The palette is read now, so an icon already handed out
    // keeps its colours when the palette changes.
    for (const int size : {16, 22, 32, 48, 64})
        icon.addPixmap(listRemovePixmap(size));
    return icon;
}

} // namespace

QIcon TQIcons::application() {
    QIcon builtIn;
    for (const int size : {32, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/org.dawnly.Dawnly/%1.png").arg(size);
        // Sizes missing from the resources are skipped; with none at all, the fallback is a null
        // icon.
        if (QFile::exists(file))
            builtIn.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(QStringLiteral("org.dawnly.Dawnly"), builtIn);
}

QIcon TQIcons::generalPreferences() {
    return QIcon::fromTheme(QStringLiteral("preferences-system"),
                            QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
}

QIcon TQIcons::appearancePreferences() {
    return QIcon::fromTheme(QStringLiteral("preferences-desktop-theme"),
                            QIcon::fromTheme(QStringLiteral("preferences-desktop-appearance"),
                                             QApplication::style()->standardIcon(QStyle::SP_DesktopIcon)));
}

QIcon TQIcons::ignoredItems() {
    // The fallback is an argument, so it is drawn on each call even when the theme has the icon.
    return QIcon::fromTheme(QStringLiteral("list-remove"), drawnListRemove());
}
