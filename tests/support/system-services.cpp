// SPDX-License-Identifier: GPL-3.0-or-later
// The power and network services of the system bus as the wait and condition tests need them: it owns
// org.freedesktop.UPower and org.freedesktop.NetworkManager (each only when named in its arguments) on the
// bus DBUS_SYSTEM_BUS_ADDRESS points at, with only the properties Dawnly reads. Lines on its standard input
// change them ("battery 1", "state 70", "wifi Home", "wifi" for none) and each change answers with the
// monotonic clock's milliseconds of the moment the change signal was sent. "ready" is printed once the
// names are owned.

#include <cstdio>
#include <ctime>

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>

namespace {

// Imitates two system services with plain objects whose properties Qt exports on the bus, steered
// by text lines. main registers the objects, then claims their names, prints the ready line and
// hands control to the event loop. From there a notifier on standard input reads commands and
// calls the setters of Power and Network, which store the value before announcing it, so a client
// that reads back after a signal gets the new one. Everything runs in one thread and over the one
// shared system bus connection.
long long monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12000 + 345 = 12345; the division drops the rest of the
    // millisecond.
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Sends the standard signal with its three arguments: the interface, the changed properties with
// their values, and an empty list of properties that changed without a value. It leaves on the
// connection that owns the service names, so clients that match on the sender's name receive it.
void announce(const QString& path, const QString& interface, const QVariantMap& changed) {
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << interface << changed << QStringList();
    QDBusConnection::systemBus().send(signal);
}

// The class info sets the interface name under which Qt exports the property; without it Qt would
// derive one from the class name. The same holds for the two classes below.
class Power : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
    Q_PROPERTY(bool OnBattery READ onBattery)

public:
    bool onBattery() const { return m_onBattery; }
    void setOnBattery(bool value) {
        // There is no comparison with the old value, so repeating a command sends the signal
        // again.
        m_onBattery = value;
        announce(QStringLiteral("/org/freedesktop/UPower"), QStringLiteral("org.freedesktop.UPower"),
                 {{QStringLiteral("OnBattery"), value}});
    }

private:
    bool m_onBattery = false;
};

// Lives inside Network, which writes m_id directly. The name doubles as the switch: while it is
// empty, Network lists no active connection.
class ActiveConnection : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Connection.Active")
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Type READ type)

public:
    QString id() const { return m_id; }
    QString type() const { return QStringLiteral("802-11-wireless"); }
    QString m_id;
};

class Network : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
    Q_PROPERTY(QList<QDBusObjectPath> ActiveConnections READ activeConnections)

public:
    uint state() const { return m_state; }
    // The list is worked out on each read: one fixed path while a wifi name is set, otherwise
    // empty. That path must be the one setWifi registers, or clients would follow it to nothing.
    QList<QDBusObjectPath> activeConnections() const {
        if (m_wifi.m_id.isEmpty())
            return {};
        return {QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/1"))};
    }
    void setState(uint value) {
        m_state = value;
        announce(QStringLiteral("/org/freedesktop/NetworkManager"),
                 QStringLiteral("org.freedesktop.NetworkManager"), {{QStringLiteral("State"), value}});
        // The state goes out twice, as a property change and as the service's own StateChanged
        // signal, so a client listening to either one notices.
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/NetworkManager"),
                                                         QStringLiteral("org.freedesktop.NetworkManager"),
                                                         QStringLiteral("StateChanged"));
        signal << value;
        QDBusConnection::systemBus().send(signal);
    }
    // Sends no signal; the new name shows when a client next reads the properties. Qt refuses a
    // second object on a taken path, so later calls leave the first registration in place, which
    // serves the same m_wifi with its new name.
    void setWifi(const QString& name) {
        m_wifi.m_id = name;
        QDBusConnection::systemBus().registerObject(
            QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/1"), &m_wifi,
            QDBusConnection::ExportAllProperties);
    }

private:
    uint m_state = 20;
    ActiveConnection m_wifi;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Qt must know how to marshal this list type before a client reads ActiveConnections.
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return 2;
    const QStringList arguments = app.arguments();
    Power power;
    Network network;
    if (arguments.contains(QStringLiteral("upower"))) {
        // The object goes up before the name, so a client that sees the name appear finds the
        // object already there.
        bus.registerObject(QStringLiteral("/org/freedesktop/UPower"), &power,
                           QDBusConnection::ExportAllProperties);
        if (!bus.registerService(QStringLiteral("org.freedesktop.UPower")))
            return 3;
    }
    if (arguments.contains(QStringLiteral("nm"))) {
        bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &network,
                           QDBusConnection::ExportAllProperties);
        if (!bus.registerService(QStringLiteral("org.freedesktop.NetworkManager")))
            return 3;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        // Reads the descriptor directly: stdio could hold further lines in its own buffer, where
        // the notifier would not see them. End of input or an error stops the program.
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (size <= 0) {
            app.quit();
            return;
        }
        for (const QString& line :
             QString::fromUtf8(buffer, size).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The first word is the command and the rest the value, spaces included: "wifi My
            // Home" gives "My Home", and "wifi" alone an empty name.
            const QString command = line.section(QLatin1Char(' '), 0, 0);
            const QString value = line.section(QLatin1Char(' '), 1);
            if (command == QLatin1String("battery"))
                power.setOnBattery(value == QLatin1String("1"));
            else if (command == QLatin1String("state"))
                network.setState(value.toUInt());
            else if (command == QLatin1String("wifi"))
                network.setWifi(value);
            std::printf("%lld\n", monotonicMilliseconds());
            std::fflush(stdout);
        }
    });
    return app.exec();
}

#include "system-services.moc"
