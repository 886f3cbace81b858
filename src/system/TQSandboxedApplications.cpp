// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSandboxedApplications.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "system/TQAutostartFolder.h"
#include "system/TQSessionAutostart.h"
#include "system/desktopentry/TQDesktopEntry.h"
#include "system/desktopentry/TQDesktopEntryCache.h"
#include "system/process/TQProcessFiles.h"

namespace {

QString homeFolder() {
    return QDir::homePath();
}

// The exports of the user's installation ($FLATPAK_USER_DIR, else the user's data folder) and the system's
// ($FLATPAK_SYSTEM_DIR, else /var/lib/flatpak), as flatpak itself finds them.
QStringList exportFolders() {
    QString user = qEnvironmentVariable("FLATPAK_USER_DIR");
    if (user.isEmpty()) {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        user = (data.isEmpty() ? homeFolder() + QStringLiteral("/.local/share") : data) +
               QStringLiteral("/flatpak");
    }
    QString system = qEnvironmentVariable("FLATPAK_SYSTEM_DIR");
    if (system.isEmpty())
        system = QStringLiteral("/var/lib/flatpak");
    const QString applications = QStringLiteral("/exports/share/applications/");
    return {user + applications, system + applications};
}

// An application id: reverse-DNS, no path.
bool isApplicationId(const QString& id) {
    return !id.isEmpty() && id.size() <= 255 && !id.contains(QLatin1Char('/')) &&
           id.count(QLatin1Char('.')) >= 2;
}

// The name the [Application] group of a sandbox's /.flatpak-info gives.
QString applicationOfInfo(const QByteArray& info) {
    bool inApplication = false;
    for (const QByteArray& raw : info.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inApplication = line == "[Application]";
        else if (inApplication && line.startsWith("name="))
            return QString::fromUtf8(line.mid(5).trimmed());
    }
    return {};
}

void addStranded(QList<TQSystemWideEntries::Entry>& entries, const QString& folder, const QString& sandbox,
                 const QString& owner) {
    const TQAutostartFolder autostart(QFile::encodeName(folder));
    for (const QByteArray& name : autostart.entryNames().value_or(QList<QByteArray>())) {
        const TQSessionAutostart::Entry session =
            TQSessionAutostart::entryAt(autostart.entryPath(name), QFile::decodeName(name));
        TQSystemWideEntries::Entry entry;
        entry.fileName = session.fileName;
        entry.path = session.path;
        entry.name = session.name;
        // Inside its sandbox an application's entry runs the sandbox's files: outside, the application is
        // started through its exported entry, which also names it (the portal names an entry by the id).
        if (const std::optional<TQSandboxedApplications::Flatpak> flatpak =
                sandbox == QLatin1String("flatpak") ? TQSandboxedApplications::installedFlatpak(owner)
                                                    : std::nullopt) {
            entry.target = flatpak->desktopFile;
            if (entry.name == owner || entry.name == entry.fileName)
                entry.name = flatpak->name;
        }
        entry.group = TQSystemWideEntries::Group::Stranded;
        entry.reason = sandbox;
        entry.detail = owner;
        entries.append(entry);
    }
}

} // namespace

std::optional<QString> TQSandboxedApplications::flatpakIdOfEntry(const TQDesktopEntry& entry) {
    if (const QString id = entry.string(QStringLiteral("X-Flatpak")).value_or(QString()).trimmed();
        isApplicationId(id))
        return id;
    // Most entries are no Flatpak's: a look at the line spares splitting it.
    if (!entry.string(QStringLiteral("Exec")).value_or(QString()).contains(QLatin1String("flatpak")))
        return std::nullopt;
    const QStringList arguments = entry.execArguments().value_or(QStringList());
    if (QFileInfo(arguments.value(0)).fileName() != QLatin1String("flatpak"))
        return std::nullopt;
    const qsizetype run = arguments.indexOf(QStringLiteral("run"));
    for (qsizetype i = run + 1; run > 0 && i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1Char('-')))
            return isApplicationId(arguments.at(i)) ? std::optional(arguments.at(i)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<TQSandboxedApplications::Flatpak> TQSandboxedApplications::installedFlatpak(const QString& id) {
    if (!isApplicationId(id))
        return std::nullopt;
    for (const QString& folder : exportFolders()) {
        const QString path = folder + id + QStringLiteral(".desktop");
        const std::optional<QByteArray> data = TQDesktopEntry::readFile(QFile::encodeName(path));
        const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
        if (!entry)
            continue;
        Flatpak flatpak{id, entry->localizedString(QStringLiteral("Name")).value_or(id),
                        entry->string(QStringLiteral("Icon")).value_or(id), path};
        if (flatpak.name.trimmed().isEmpty())
            flatpak.name = id;
        return flatpak;
    }
    return std::nullopt;
}

qint64 TQSandboxedApplications::runningFlatpakProcess(const QString& id) {
    qint64 found = 0;
    TQProcessFiles::forEachProcess(-1, [&found, &id](int, qint64 pid, const char*) {
        // Another user's sandbox cannot be looked into; the file is small and never blocks.
        const std::optional<QByteArray> info =
            TQDesktopEntry::readFile("/proc/" + QByteArray::number(pid) + "/root/.flatpak-info");
        if (info && applicationOfInfo(*info) == id) {
            found = pid;
            return true;
        }
        return false;
    });
    return found;
}

std::optional<bool> TQSandboxedApplications::isFlatpakOfEntryRunning(const QString& path) {
    if (!path.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    // Asked of every item of a run and a check, right after the item's kind was read from the same entry.
    const std::optional<QByteArray> data = TQDesktopEntryCache::shared().read(QFile::encodeName(path));
    // An entry that never names Flatpak has neither the key nor the command: it is not parsed again.
    if (!data || (!data->contains("X-Flatpak") && !data->contains("flatpak")))
        return std::nullopt;
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(*data);
    const std::optional<QString> id = entry ? flatpakIdOfEntry(*entry) : std::nullopt;
    if (!id)
        return std::nullopt;
    return runningFlatpakProcess(*id) > 0;
}

QList<TQSystemWideEntries::Entry> TQSandboxedApplications::strandedEntries() {
    QList<TQSystemWideEntries::Entry> entries;
    const QString home = homeFolder();
    const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot;
    for (const QString& id : QDir(home + QStringLiteral("/.var/app")).entryList(folders, QDir::Name))
        addStranded(entries, home + QStringLiteral("/.var/app/") + id + QStringLiteral("/config/autostart"),
                    QStringLiteral("flatpak"), id);
    for (const QString& snap : QDir(home + QStringLiteral("/snap")).entryList(folders, QDir::Name))
        addStranded(entries,
                    home + QStringLiteral("/snap/") + snap + QStringLiteral("/current/.config/autostart"),
                    QStringLiteral("snap"), snap);
    return entries;
}
