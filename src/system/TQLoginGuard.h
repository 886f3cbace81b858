// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The script Dawnly's own autostart entry runs at login. While Dawnly is installed it starts Dawnly as
// the login start; once Dawnly has been removed it hands the entries Dawnly took over back to the
// session, starts them for this login and removes Dawnly's entry, so that removing the program never
// leaves the login without its items.
class TQLoginGuard {
public:
    // The option that makes a start of the application the login start.
    static constexpr char LoginOption[] = "--login";
    static inline const QString FileName = QStringLiteral("login");

    // In the support folder: ~/.local/share/Dawnly/login.
    static QString path();
    // The script for the program `program`, the autostart folder `folder`, Dawnly's own entry `ownEntry`
    // in it and the key `takenOverKey` that marks the entries Dawnly took over.
    static QByteArray script(const QByteArray& program, const QByteArray& folder, const QByteArray& ownEntry,
                             const QString& takenOverKey);
    // Writes `script` to `path` atomically, executable by the user alone, creating the support folder
    // (0700); a script that is already there as it should be is left alone.
    static bool write(const QString& path, const QByteArray& script, QString* error = nullptr);
};
