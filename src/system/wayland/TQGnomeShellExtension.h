// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The GNOME Shell extension Dawnly ships: in a GNOME Wayland session only the shell can minimise another
// program's windows or say which modifier keys are held, so the extension does both for Dawnly over the
// session bus. It is installed for the user only with their consent, and GNOME Shell loads it at the next
// login.
class TQGnomeShellExtension {
    Q_DECLARE_TR_FUNCTIONS(TQGnomeShellExtension)

public:
    enum class State {
        // GNOME Shell is not installed: there is nothing to extend.
        NoShell,
        NotInstalled,
        // Files in place but not among the shell's enabled extensions (the user or the shell turned it off).
        Disabled,
        // Installed and enabled, not yet answering: GNOME Shell loads new extensions at login.
        WaitingForLogin,
        Running,
    };

    static inline const QString Uuid = QStringLiteral("dawnly@dawnly.org");
    static inline const QString BusName = QStringLiteral("org.dawnly.Dawnly.Shell");
    static inline const QString ObjectPath = QStringLiteral("/org/dawnly/Dawnly/Shell");
    static inline const QString Interface = QStringLiteral("org.dawnly.Dawnly.Shell");

    // Where the extension's files go: the user's own extensions folder.
    static QString folder();
    static State state();
    // Whether the extension answers on the session bus now.
    static bool isRunning();
    // A stable name for `state`, as the command line's JSON prints it.
    static QString stateName(State state);
    // What `state` means to the user, as the command line and Preferences say it.
    static QString stateDescription(State state);

    // Writes the extension's files and adds it to the shell's enabled extensions; false with `error` set
    // when it could not.
    static bool enable(QString* error = nullptr);
    // Takes it off the enabled extensions and removes its files.
    static bool disable(QString* error = nullptr);

    // The shell versions the extension is written for (its metadata says the same).
    static constexpr int FirstShellVersion = 40;
    static constexpr int LastShellVersion = 44;

private:
    static bool hasShellSchema();
    static int runningShellVersion();
    static QStringList enabledExtensions();
    static bool setExtensionLists(const QStringList& enabled, const QStringList& disabled, QString* error);
    static QStringList disabledExtensions();
};
