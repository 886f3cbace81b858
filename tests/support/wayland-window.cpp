// SPDX-License-Identifier: GPL-3.0-or-later
// A native Wayland client for the hidden-start tests: it shows one window and writes
// DAWNLY_RECORD_DIR/<pid>.shown (written whole, then renamed) once the compositor has shown it, then keeps
// the window until it is killed.

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class Window final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan);
        if (m_recorded)
            return;
        m_recorded = true;
        const QString folder = qEnvironmentVariable("DAWNLY_RECORD_DIR");
        if (folder.isEmpty())
            return;
        const QString path = folder + QStringLiteral("/%1.shown").arg(getpid());
        QFile file(path + QStringLiteral(".tmp"));
        if (file.open(QIODevice::WriteOnly) && file.write(QGuiApplication::platformName().toUtf8()) > 0 &&
            file.flush())
            file.rename(path);
    }

private:
    bool m_recorded = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    Window window;
    window.setTitle(QStringLiteral("Dawnly test window"));
    window.resize(240, 160);
    window.show();
    return application.exec();
}
