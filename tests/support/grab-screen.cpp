// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what the X server shows, window frames included, as a PNG, cut to the windows on it:
//   grab-screen FILE
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

// The smallest rectangle that holds every pixel that is not the empty screen's black.
QRect windowsArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) > 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: grab-screen FILE\n", stderr);
        return 2;
    }
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const int margin = 16;
    QRect area = windowsArea(screen);
    if (area.isEmpty())
        area = screen.rect();
    area = area.adjusted(-margin, -margin, margin, margin).intersected(screen.rect());
    QImage shot(area.size(), QImage::Format_RGB32);
    shot.fill(QColor(0x6b, 0x72, 0x7a));
    const QImage windows = screen.copy(area);
    for (int y = 0; y < windows.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(windows.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(shot.scanLine(y));
        for (int x = 0; x < windows.width(); ++x) {
            if (qGray(from[x]) > 0)
                to[x] = from[x];
        }
    }
    return shot.save(arguments[1], "PNG") ? 0 : 1;
}
