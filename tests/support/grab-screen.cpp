// Saves what the X server shows, window frames included, as a PNG: grab-screen FILE [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 && arguments.size() != 6) {
        std::fputs("usage: grab-screen FILE [X Y WIDTH HEIGHT]\n", stderr);
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap shot = arguments.size() == 6 ? screen->grabWindow(0, arguments[2].toInt(), arguments[3].toInt(),
                                                              arguments[4].toInt(), arguments[5].toInt())
                                         : screen->grabWindow(0);
    return shot.save(arguments[1], "PNG") ? 0 : 1;
}
