// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// The applications installed for the user as the desktop's menus list them: the application entries of
// the applications folders of the data folders, one per desktop-file id.
class TQInstalledApplications {
public:
    struct Application {
        // The desktop-file id, e.g. "org.example.Editor.desktop" (a subfolder's name joined by '-').
        QString id;
        QString path;
        // In the user's language where the entry has it.
        QString name;
        QString genericName;
        // A theme name or an absolute path; empty when the entry names none.
        QString icon;
    };

    // The applications folders, the user's own first: where an id is found first, that entry counts.
    static QStringList applicationFolders();
    // The entries of `folders` a menu shows, sorted by name: an entry hidden from menus, deleted, broken or
    // whose program is not installed hides the entries of the same id that come after it.
    static QList<Application> list(const QStringList& folders = applicationFolders());

private:
    static void collect(const QString& folder, const QString& root, QStringList& seen,
                        QList<Application>& found);
    static std::optional<Application> read(const QString& id, const QString& path);
};
