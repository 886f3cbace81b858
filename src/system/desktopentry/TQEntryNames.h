// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "system/desktopentry/TQDesktopEntry.h"

// The names that entries of the autostart list are shown and written under, and the Exec line that runs a
// program by its path.
class TQEntryNames {
public:
    // Names are shown in lists and log lines, where a line break or a control character would mislead; the
    // line and paragraph separators break lines too.
    static QString printable(QString text);
    // The characters of `fileName` that are safe in any file name: ASCII letters, digits, ".", "_" and "-".
    static QByteArray reducedFileName(const QString& fileName);
    // The name stem of a new entry for a target: its file name reduced to safe characters, never hidden,
    // never empty, never so long that the file system refuses it.
    static QByteArray entryStem(const QString& targetPath);
    // Whether `path` names a desktop entry file.
    static bool isDesktopFilePath(const QString& path);
    // The Exec arguments that run the program at `path`. Launchers look the program up before they turn "%%"
    // back into "%", so a program whose path holds a "%" would never be found; env finds it after the
    // expansion.
    static QStringList programArguments(const QString& path);
    // The name the list shows for `entry`: its Name, unless that is blank, or else `fallback`; for an entry
    // the portal wrote for a Flatpak, the installed Flatpak's name, and its icon in `flatpakIcon`.
    static QString displayName(const TQDesktopEntry& entry, const QString& fallback,
                               std::optional<QString>* flatpakIcon);

private:
    static constexpr qsizetype MaxStemLength = 200;
};
