// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QProcess>
#include <QString>

// A system bus of the test's own: a dbus-daemon with a configuration written for it, which anyone may
// own names on, and the power and network stand-in services (system-services) on it. Made before the
// first use of the system bus in the process, as DBUS_SYSTEM_BUS_ADDRESS is read then.
class TQPrivateSystemBus {
public:
    TQPrivateSystemBus();
    ~TQPrivateSystemBus();
    TQPrivateSystemBus(const TQPrivateSystemBus&) = delete;
    TQPrivateSystemBus& operator=(const TQPrivateSystemBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // Starts the stand-in owning the services named ("upower", "nm"); false when it did not get them.
    bool startServices(const QStringList& services);
    void stopServices();
    // Sends one change line to the stand-in ("state 70") and gives the monotonic milliseconds at which the
    // change was announced, or -1.
    qint64 change(const QString& line);

    // The monotonic clock's milliseconds, comparable to what the stand-ins print.
    static qint64 monotonicMilliseconds();
    static QString servicesPath();
    static QString traySelectionPath();

private:
    QProcess m_daemon;
    std::unique_ptr<QProcess> m_services;
    QString m_address;
};
