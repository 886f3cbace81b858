// SPDX-License-Identifier: GPL-3.0-or-later
// The user manager's answers Dawnly asks for, for the tests of programs started twice where no systemd
// user instance can run (a container without systemd as its first process): it owns org.freedesktop.systemd1
// on the session bus and answers ListUnitFilesByPatterns, LoadUnit and the ExecStart property of the
// units given as arguments, each "NAME=STATE=PROGRAM[ ARGUMENT…]". "ready" is printed once the name is owned.

#include <cstdio>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QRegularExpression>

namespace {

// Answers a few D-Bus calls from a table built out of the command line. main turns each argument
// into a Unit, registers the marshalling of the reply types and puts one Manager over the whole
// object tree. The bus then passes each call below that root to handleMessage, which picks the
// answer by member name. LoadUnit and the property read depend on each other through unitPath: the
// path given out by the first is the one the second is matched against.
struct UnitFile {
    QString path;
    QString state;
};

// One ExecStart command: (sasbttttuii), of which only the program and its arguments are filled.
struct ExecCommand {
    QString path;
    QStringList arguments;
};

// Marshals as (ss). Qt finds a type's D-Bus signature by running this on a default value, so the
// fields written must not depend on their contents.
QDBusArgument& operator<<(QDBusArgument& out, const UnitFile& file) {
    out.beginStructure();
    out << file.path << file.state;
    out.endStructure();
    return out;
}

// Registering a type with Qt D-Bus takes both directions, so the reader has to exist beside the
// writer and follow the same field order.
const QDBusArgument& operator>>(const QDBusArgument& in, UnitFile& file) {
    in.beginStructure();
    in >> file.path >> file.state;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ExecCommand& command) {
    out.beginStructure();
    // The casts choose the wire types: quint64 becomes t, quint32 u and qint32 i. A bare 0 would
    // be an int and break the signature clients expect.
    out << command.path << command.arguments << false << quint64(0) << quint64(0) << quint64(0) << quint64(0)
        << quint32(0) << qint32(0) << qint32(0);
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ExecCommand& command) {
    // The fields without a place in ExecCommand are still read, in order, to reach the end of the
    // structure.
    bool ignore = false;
    quint64 times[4] = {};
    quint32 pid = 0;
    qint32 code = 0;
    qint32 status = 0;
    in.beginStructure();
    in >> command.path >> command.arguments >> ignore >> times[0] >> times[1] >> times[2] >> times[3] >>
        pid >> code >> status;
    in.endStructure();
    return in;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed here and opened again below.
Q_DECLARE_METATYPE(UnitFile)
Q_DECLARE_METATYPE(ExecCommand)

namespace {

struct Unit {
    QString name;
    QString state;
    QStringList command;
};

// Object paths allow few characters, so others become an underscore and their code in hexadecimal:
// "a-b.service" gives "a_2db_2eservice". The underscore itself turns into "_5f", which keeps it
// apart from an escape.
QString unitPath(const QString& name) {
    QString escaped;
    for (const QChar c : name)
        escaped += c.isLetterOrNumber() ? QString(c)
                                        : QStringLiteral("_%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("/org/freedesktop/systemd1/unit/") + escaped;
}

class Manager : public QDBusVirtualObject {
public:
    explicit Manager(QList<Unit> units)
        : m_units(std::move(units)) {}

    // Introspection describes nothing, so clients must know the calls and their signatures
    // beforehand.
    QString introspect(const QString&) const override { return {}; }

    // Each branch ends in a reply or an error, so a caller is not left waiting for its timeout.
    // The interface is not compared, only the member name.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == QLatin1String("ListUnitFilesByPatterns"))
            return connection.send(message.createReply(QVariant::fromValue(unitFiles(message))));
        if (member == QLatin1String("LoadUnit")) {
            const QString name = message.arguments().value(0).toString();
            for (const Unit& unit : m_units) {
                if (unit.name == name)
                    return connection.send(
                        message.createReply(QVariant::fromValue(QDBusObjectPath(unitPath(name)))));
            }
            // A unit outside the table gets an error in systemd's own name, by which clients can
            // tell it from a failed call.
            return connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                                         QStringLiteral("Unit %1 not found.").arg(name)));
        }
        // Get carries the interface first and the property second, hence index 1. Other
        // properties, and paths that match no unit, fall through to the last error.
        if (member == QLatin1String("Get") &&
            message.arguments().value(1).toString() == QLatin1String("ExecStart")) {
            for (const Unit& unit : m_units) {
                if (unitPath(unit.name) == message.path()) {
                    // The program is both the path and the first argument: "/bin/x --o" gives the
                    // path "/bin/x" and the arguments "/bin/x", "--o". With an empty command the
                    // path is empty too.
                    const QList<ExecCommand> commands{{unit.command.value(0), unit.command}};
                    // Get returns a variant, so the list needs the QDBusVariant around it; the
                    // outer QVariant is just Qt's way to pass an argument.
                    return connection.send(message.createReply(
                        QVariant::fromValue(QDBusVariant(QVariant::fromValue(commands)))));
                }
            }
        }
        return connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member));
    }

private:
    // The call's first argument lists the wanted states, and an empty list lets each unit through.
    // The path is only put together from XDG_CONFIG_HOME; no file is looked up.
    QList<UnitFile> unitFiles(const QDBusMessage& message) const {
        const QStringList states = message.arguments().value(0).toStringList();
        QList<UnitFile> files;
        for (const Unit& unit : m_units) {
            if (states.isEmpty() || states.contains(unit.state))
                files.append(
                    {qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/systemd/user/") + unit.name,
                     unit.state});
        }
        return files;
    }

    QList<Unit> m_units;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Each structure is registered before its list, because the list's signature is built from
    // that of its element.
    qDBusRegisterMetaType<UnitFile>();
    qDBusRegisterMetaType<QList<UnitFile>>();
    qDBusRegisterMetaType<ExecCommand>();
    qDBusRegisterMetaType<QList<ExecCommand>>();
    QList<Unit> units;
    for (const QString& argument : application.arguments().mid(1)) {
        const QStringList parts = argument.split(QLatin1Char('='));
        if (parts.size() < 3)
            return 2;
        // The pieces after the second "=" are joined again, so "a.service=enabled=/bin/x --o=1"
        // keeps "--o=1" whole. The command is then cut at spaces, with no regard for quotes.
        units.append({parts.at(0), parts.at(1),
                      parts.mid(2).join(QLatin1Char('=')).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    Manager manager(units);
    // SubPath brings the calls for the unit paths below this one to manager as well. The name is
    // claimed last, so whoever sees it can already call.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &manager,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.systemd1")))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}
