// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQLoginStarters.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include "system/TQSessionAutostart.h"
#include "system/TQSessionBus.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

const QString Systemd = QStringLiteral("org.freedesktop.systemd1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
constexpr int BusTimeoutMilliseconds = 2000;

// `flatpak run [options] ID [arguments]`: the first argument that is no option.
QString flatpakApplication(const QStringList& arguments, qsizetype run) {
    for (qsizetype i = run + 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1Char('-')))
            return arguments.at(i);
    }
    return {};
}

QString realProgram(const QString& program) {
    const QString found =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return program;
    const QString real = QFileInfo(found).canonicalFilePath();
    return real.isEmpty() ? found : real;
}

// The program of the unit at `path`: its first ExecStart's program, an array of (path, argv, …).
QString programOfUnit(const QString& path) {
    const QVariant commands = TQSessionBus::property(TQSessionBus::Bus::Session, Systemd, path,
                                                     QStringLiteral("org.freedesktop.systemd1.Service"),
                                                     QStringLiteral("ExecStart"));
    const QVariantList first = commands.toList().value(0).toList();
    QStringList arguments = first.value(1).toStringList();
    if (arguments.isEmpty())
        arguments = {first.value(0).toString()};
    else if (!first.value(0).toString().isEmpty())
        arguments[0] = first.value(0).toString();
    return TQLoginStarters::programOfArguments(arguments);
}

// Without an address or the user's bus socket, asking would make GIO launch a bus of its own for the
// display, which no user manager is on.
bool hasSessionBus() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")));
}

} // namespace

QString TQLoginStarters::programOfArguments(const QStringList& arguments) {
    qsizetype first = 0;
    if (QFileInfo(arguments.value(0)).fileName() == QLatin1String("env")) {
        first = 1;
        while (first < arguments.size() && (arguments.at(first).contains(QLatin1Char('=')) ||
                                            arguments.at(first).startsWith(QLatin1Char('-'))))
            ++first;
    }
    if (first >= arguments.size() || arguments.at(first).isEmpty())
        return {};
    const QString program = realProgram(arguments.at(first));
    if (QFileInfo(program).fileName() == QLatin1String("flatpak")) {
        const qsizetype run = arguments.indexOf(QStringLiteral("run"), first + 1);
        if (const QString id = run > 0 ? flatpakApplication(arguments, run) : QString(); !id.isEmpty())
            return QStringLiteral("flatpak:") + id;
    }
    return program;
}

QString TQLoginStarters::programOfEntry(const TQDesktopEntry& entry) {
    if (const QString id = entry.string(QStringLiteral("X-Flatpak")).value_or(QString()).trimmed();
        !id.isEmpty())
        return QStringLiteral("flatpak:") + id;
    return programOfArguments(entry.execArguments().value_or(QStringList()));
}

QString TQLoginStarters::programOfFile(const QString& path) {
    if (path.endsWith(QLatin1String(".desktop"))) {
        const std::optional<QByteArray> data = TQDesktopEntry::readFile(QFile::encodeName(path));
        const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
        return entry ? programOfEntry(*entry) : QString();
    }
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? realProgram(path) : QString();
}

QList<TQLoginStarters::Starter> TQLoginStarters::sessionEntries() {
    QList<Starter> starters;
    for (const TQSessionAutostart::Entry& entry : TQSessionAutostart::entries(true)) {
        if (entry.decision == TQSessionAutostart::Decision::Starts && !entry.isDawnly)
            starters.append({Kind::Entry, entry.fileName, entry.path, entry.program});
    }
    return starters;
}

QList<TQLoginStarters::Starter> TQLoginStarters::enabledUserUnits() {
    QList<Starter> units;
    if (!hasSessionBus() || !TQSessionBus::hasOwner(Systemd))
        return units;
    const TQSessionBus::Reply files =
        TQSessionBus::call(Systemd, ManagerPath, ManagerInterface, QStringLiteral("ListUnitFilesByPatterns"),
                           {QStringList{QStringLiteral("enabled")}, QStringList{QStringLiteral("*.service")}},
                           BusTimeoutMilliseconds);
    for (const QVariant& file : files.values.value(0).toList()) {
        const QString name = QFileInfo(file.toList().value(0).toString()).fileName();
        // A template is no unit of its own; its instances are.
        if (name.isEmpty() || name.contains(QLatin1String("@.")))
            continue;
        const TQSessionBus::Reply unit =
            TQSessionBus::call(Systemd, ManagerPath, ManagerInterface, QStringLiteral("LoadUnit"), {name},
                               BusTimeoutMilliseconds);
        if (!unit.ok)
            continue;
        units.append({Kind::Unit, name, QString(), programOfUnit(unit.values.value(0).toString())});
    }
    return units;
}

QList<QList<TQLoginStarters::Starter>> TQLoginStarters::sharedPrograms(const QList<Starter>& starters) {
    QHash<QString, qsizetype> indexOfProgram;
    QList<QList<Starter>> groups;
    for (const Starter& starter : starters) {
        if (starter.program.isEmpty())
            continue;
        const auto found = indexOfProgram.constFind(starter.program);
        if (found == indexOfProgram.cend()) {
            indexOfProgram.insert(starter.program, groups.size());
            groups.append({starter});
        } else {
            groups[*found].append(starter);
        }
    }
    // Dawnly's own items are started one after another on purpose; only another starter makes a second
    // start.
    groups.removeIf([](const QList<Starter>& group) {
        return group.size() < 2 || std::all_of(group.cbegin(), group.cend(), [](const Starter& starter) {
                   return starter.kind == Kind::Item;
               });
    });
    return groups;
}

QString TQLoginStarters::kindCode(Kind kind) {
    switch (kind) {
    case Kind::Entry:
        break;
    case Kind::Unit:
        return QStringLiteral("unit");
    case Kind::Item:
        return QStringLiteral("item");
    }
    return QStringLiteral("entry");
}
