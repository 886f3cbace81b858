// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what KWin shows into a PNG, through KWin's own screenshot interface (open to any client of the
// session by KWin's switch for tests): `grab-kwin FILE`.

#include <thread>

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QImage>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: grab-kwin FILE");
        return 2;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    // KWin may answer only once the picture is written, and the picture is larger than a pipe holds.
    QByteArray data;
    std::thread reader([&data, end = pipeEnds[0]] {
        QFile pipe;
        if (pipe.open(end, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            data = pipe.readAll();
    });
    QDBusMessage reply;
    {
        // The message holds a copy of the writing end: the reader sees the end only once it is gone.
        QDBusMessage capture = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"));
        capture << QVariantMap() << QVariant::fromValue(QDBusUnixFileDescriptor(pipeEnds[1]));
        close(pipeEnds[1]);
        reply = QDBusConnection::sessionBus().call(capture, QDBus::Block, 10000);
    }
    reader.join();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("KWin took no screenshot: %s", qPrintable(reply.errorMessage()));
        return 1;
    }
    QVariantMap info;
    reply.arguments().value(0).value<QDBusArgument>() >> info;
    const QImage image(
        reinterpret_cast<const uchar*>(data.constData()), info.value(QStringLiteral("width")).toInt(),
        info.value(QStringLiteral("height")).toInt(), info.value(QStringLiteral("stride")).toInt(),
        QImage::Format(info.value(QStringLiteral("format")).toInt()));
    if (image.isNull() || qsizetype(image.sizeInBytes()) > data.size() ||
        !image.save(QString::fromLocal8Bit(argv[1]))) {
        qWarning("KWin's screenshot could not be saved");
        return 1;
    }
    return 0;
}
