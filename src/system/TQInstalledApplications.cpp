// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQInstalledApplications.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// The id of the entry at `path` below `root`: its path from there, subfolders joined by '-'.
QString idOf(const QString& root, const QString& path) {
    return QDir(root).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
}

// Whether a menu leaves the entry out although it is a valid application: the desktops only show
// what is not hidden from menus, not deleted, meant for this desktop and whose program is installed.
bool isLeftOut(const TQDesktopEntry& entry) {
    if (entry.boolean(QStringLiteral("NoDisplay")).value_or(false))
        return true;
    const TQDesktopEntry::SessionRefusal refusal = entry.sessionRefusal(TQDesktopEntry::currentDesktops());
    // A disabled autostart says nothing about the menu.
    return refusal != TQDesktopEntry::SessionRefusal::None &&
           refusal != TQDesktopEntry::SessionRefusal::GnomeDisabled;
}

} // namespace

QStringList TQInstalledApplications::applicationFolders() {
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QList<TQInstalledApplications::Application> TQInstalledApplications::list(const QStringList& folders) {
    QStringList seen;
    QList<Application> found;
    for (const QString& folder : folders)
        collect(folder, folder, seen, found);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(found.begin(), found.end(), [&collator](const Application& a, const Application& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return found;
}

void TQInstalledApplications::collect(const QString& folder, const QString& root, QStringList& seen,
                                      QList<Application>& found) {
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString id = idOf(root, file.filePath());
        if (seen.contains(id))
            continue;
        seen.append(id);
        if (std::optional<Application> application = read(id, file.filePath()))
            found.append(*application);
    }
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // A link back up would never end.
        if (!sub.isSymLink())
            collect(sub.filePath(), root, seen, found);
    }
}

std::optional<TQInstalledApplications::Application> TQInstalledApplications::read(const QString& id,
                                                                                  const QString& path) {
    // Read once each, so past the cache, which keeps the few entries a run reads again and again.
    const std::optional<QByteArray> bytes = TQDesktopEntry::readFile(QFile::encodeName(path));
    if (!bytes)
        return std::nullopt;
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(*bytes);
    if (!entry || !entry->isValidApplication() || isLeftOut(*entry))
        return std::nullopt;
    const QString name = entry->localizedString(QStringLiteral("Name")).value_or(QString());
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return Application{id, path, name,
                       entry->localizedString(QStringLiteral("GenericName")).value_or(QString()),
                       entry->string(QStringLiteral("Icon")).value_or(QString())};
}
