// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQPrivateSystemBus.h"

#include <ctime>

#include <QFile>

#include "support/TQTestFiles.h"

TQPrivateSystemBus::TQPrivateSystemBus() {
    const QString folder = TQTestFiles::root() + QStringLiteral("/system-bus");
    const QString config = folder + QStringLiteral("/bus.conf");
    const QByteArray text =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n  <type>custom</type>\n  <listen>unix:path=" +
        QFile::encodeName(folder) +
        "/socket</listen>\n  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n    <allow send_destination=\"*\"/>\n    <allow "
        "receive_sender=\"*\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n</busconfig>\n";
    if (!TQTestFiles::writeFile(config, text))
        return;
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return;
    // Output may arrive in pieces, so this waits for a complete line and gives up after five
    // seconds without new data.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

TQPrivateSystemBus::~TQPrivateSystemBus() {
    // The services go first, while the bus they are connected to still runs.
    stopServices();
    m_daemon.terminate();
    m_daemon.waitForFinished(2000);
}

bool TQPrivateSystemBus::startServices(const QStringList& services) {
    // At most one services process exists at a time; a new start replaces the earlier one.
    stopServices();
    m_services = std::make_unique<QProcess>();
    m_services->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_services->start(servicesPath(), services);
    if (!m_services->waitForStarted(5000))
        return false;
    while (!m_services->canReadLine() && m_services->waitForReadyRead(5000)) {
    }
    return m_services->readLine().trimmed() == "ready";
}

void TQPrivateSystemBus::stopServices() {
    if (!m_services)
        return;
    // End of input is the signal to quit; a process that is still there two seconds later is
    // killed.
    m_services->closeWriteChannel();
    if (!m_services->waitForFinished(2000)) {
        m_services->kill();
        m_services->waitForFinished(2000);
    }
    m_services.reset();
}

qint64 TQPrivateSystemBus::change(const QString& line) {
    if (!m_services)
        return -1;
    m_services->write(line.toUtf8() + '\n');
    m_services->waitForBytesWritten(2000);
    // One answer line is read for each line sent, which keeps later answers matched to their
    // changes.
    while (!m_services->canReadLine() && m_services->waitForReadyRead(5000)) {
    }
    bool ok = false;
    // The flag tells an answer of 0 from an empty or unreadable one, which toLongLong also turns
    // into 0.
    const qint64 at = m_services->readLine().trimmed().toLongLong(&ok);
    return ok ? at : -1;
}

qint64 TQPrivateSystemBus::monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12000 + 345 = 12345; the rest of a millisecond is cut off.
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QString TQPrivateSystemBus::servicesPath() {
    return QStringLiteral(DAWNLY_SYSTEM_SERVICES);
}

QString TQPrivateSystemBus::traySelectionPath() {
    return QStringLiteral(DAWNLY_TRAY_SELECTION);
}
