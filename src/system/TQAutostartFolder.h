// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include "system/desktopentry/TQDesktopEntry.h"

// The user's autostart folder as a set of entry files: listing them in the session's order, and
// writing one atomically without ever putting a temporary file where the session would start it.
class TQAutostartFolder {
public:
    // Where partial writes live: a hidden subfolder, since a session starts every regular file it
    // finds directly in the autostart folder.
    static inline const QByteArray TemporaryFolderName = QByteArrayLiteral(".dawnly-tmp");

    // $XDG_CONFIG_HOME/autostart, ~/.config/autostart without it.
    static QByteArray defaultPath();

    explicit TQAutostartFolder(QByteArray path);

    // The real path of `path`, links resolved; none with an errno status.
    static std::optional<QByteArray> realPath(const QByteArray& path, int* status);
    // The real path of the entry `name` of a folder whose real path is `realFolder`: an entry that is no link
    // is that folder's, which spares resolving the folder again for every entry (one system call per
    // component of the path).
    static std::optional<QByteArray> realEntryPath(const QByteArray& entryPath, const QByteArray& name,
                                                   const std::optional<QByteArray>& realFolder, int* status);

    QByteArray path() const { return m_path; }
    // The path of an entry file in the folder.
    QByteArray entryPath(const QByteArray& name) const;
    // The entry name of `path` when it lies directly in the folder, else none.
    std::optional<QByteArray> entryNameOfPath(const QByteArray& path) const;
    bool isDirectory() const;
    bool containsName(const QByteArray& name) const;

    // The names of the `*.desktop` entries in byte order; empty when the folder does not exist, none
    // with an errno status when it cannot be listed.
    std::optional<QList<QByteArray>> entryNames(int* status = nullptr) const;
    // Writes `data` as a new entry under the first free name made from `stem`, which `written` receives.
    bool writeNewEntry(const QByteArray& stem, const QByteArray& data, QByteArray* written,
                       int* status) const;
    // What to watch for changes to the list: the folder and its regular entries, or, until the folder
    // exists, its nearest existing ancestor.
    QStringList watchedPaths() const;
    // The entry `name` of the folder when it is hidden and runs what `entry` runs.
    std::optional<TQDesktopEntry> hiddenEntryRunningTheSame(const QByteArray& name,
                                                            const TQDesktopEntry& entry) const;
    // Creates the folder (0700) and its missing parents.
    bool create(int* status = nullptr) const;
    // Writes `data` as the entry `name` (mode 0644): through a synced temporary file renamed into
    // place, then a synced folder. With `replace` false an existing entry is left alone (EEXIST).
    bool writeEntry(const QByteArray& name, const QByteArray& data, bool replace,
                    int* status = nullptr) const;
    // Deletes the entry `name` and syncs the folder.
    bool removeEntry(const QByteArray& name, int* status = nullptr) const;
    // Per entry name its inode, size and modification time, and under the empty name whether the folder
    // exists and can be listed: equal fingerprints mean an unchanged list.
    using Fingerprint = QMap<QByteArray, QByteArray>;
    Fingerprint fingerprint() const;
    // One entry's part of the fingerprint; empty when the entry is gone.
    QByteArray entryFingerprint(const QByteArray& name) const;
    QByteArray folderFingerprint() const;

private:
    // How many names made from one stem a new entry tries.
    static constexpr int MaxNameClashes = 1000;
    QByteArray m_path;
};
