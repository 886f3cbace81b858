// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/TQWorkspace.h"

// A desktop entry file in memory: read safely, checked for what would make two readers disagree,
// edited key by key, and written back with its comments and translations.
class TQDesktopEntry {
public:
    static inline const QString Group = QStringLiteral("Desktop Entry");
    // Desktop entries are small; anything larger is not one and is never read whole.
    static constexpr qint64 MaxFileSize = 64 * 1024;

    // The bytes of a regular file of at most MaxFileSize bytes, opened without blocking (a FIFO or a
    // device never stalls the reader) and with symbolic links followed; none with an errno status. `info`
    // receives the status of the file that was read.
    static std::optional<QByteArray> readFile(const QByteArray& path, int* status = nullptr,
                                              struct stat* info = nullptr);
    // Parses `data`, keeping comments and translations; none (status EINVAL) when it is no key file.
    static std::optional<TQDesktopEntry> fromData(const QByteArray& data, int* status = nullptr);
    // A new entry with an empty main group.
    static TQDesktopEntry create();

    TQDesktopEntry(TQDesktopEntry&& other) noexcept;
    TQDesktopEntry& operator=(TQDesktopEntry&& other) noexcept;
    ~TQDesktopEntry();

    bool hasMainGroup() const;
    // A key given twice in one group: the file means different things to different readers.
    bool hasRepeatedKeys() const;
    bool hasRepeatedKeysInMainGroup() const;
    // An application entry every reader agrees on: the main group, Type=Application, an Exec line
    // that parses, no repeated key and no invalid escape in the main group, an unambiguous Hidden, and
    // no carriage return but before a line's end.
    bool isValidApplication() const;
    // Why the entry is no valid application entry, e.g. "key Exec repeated"; none when it is one.
    std::optional<QString> invalidityReason() const;

    // Why a desktop session would not start this entry from an autostart folder, in the order the
    // session looks; None when it would.
    enum class SessionRefusal { None, Hidden, OnlyShowIn, NotShowIn, TryExec, GnomeDisabled };
    SessionRefusal sessionRefusal(const QStringList& currentDesktops) const;
    // The desktops of this session, as XDG_CURRENT_DESKTOP names them.
    static QStringList currentDesktops();

    bool hasKey(const QString& key) const;
    // The unescaped value of a key of the main group; none when absent, not UTF-8 or badly escaped.
    std::optional<QString> string(const QString& key) const;
    std::optional<QString> localizedString(const QString& key) const;
    std::optional<QStringList> stringList(const QString& key) const;
    // A key-file boolean ("true"/"false", "1"/"0"); none when absent; `isInvalid` set for other values.
    std::optional<bool> boolean(const QString& key, bool* isInvalid = nullptr) const;
    // The Exec line split into arguments the way the desktop's launcher splits it.
    std::optional<QStringList> execArguments() const;

    void setString(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void removeKey(const QString& key);
    QByteArray toData() const;

    // One argument quoted for an Exec line: reserved characters put it in double quotes with `"`, `` ` ``,
    // `$` and `\` escaped. `%` is not handled here; execLine doubles it.
    static QString quoteExecArgument(const QString& argument);
    // The Exec value for `arguments` (before the key file's own escaping, which setString adds).
    static QString execLine(const QStringList& arguments);
    // An Exec value split into arguments the way the desktop's launcher splits it, "%%" read as "%"; none
    // when its quoting is broken, with the reason in `error`. Empty (no argument) for an empty line.
    static std::optional<QStringList> splitExecLine(const QString& line, QString* error = nullptr);

    // An item's own arguments, variables and folder written into its entry for the session: Exec becomes
    // "env NAME=value… EXEC ARGUMENTS…" and Path the folder, the entry's own Exec and Path kept under
    // BaseExecKey and BasePathKey so that reading the entry again gives the item back what it had. Empty
    // options give the entry back its own Exec and Path.
    static inline const QString BaseExecKey = QStringLiteral("X-Dawnly-Exec");
    static inline const QString BasePathKey = QStringLiteral("X-Dawnly-Path");
    void extendForLaunch(const TQLaunchOptions& options);
    // What extendForLaunch wrote, while Exec and Path are still as it wrote them; none for an entry that it
    // did not extend or that was changed since (its Exec and Path then stand as they are).
    std::optional<TQLaunchOptions> launchExtension() const;
    // The same from the values of Exec, BaseExecKey, Path and BasePathKey.
    static std::optional<TQLaunchOptions> launchExtensionOf(const QString& exec, const QString& baseExec,
                                                            const QString& path, const QString& basePath);

private:
    struct Data;
    explicit TQDesktopEntry(std::unique_ptr<Data> data);

    std::optional<QString> stringOfKey(const QByteArray& key) const;
    SessionRefusal tryExecRefusal(const QStringList& desktops) const;
    std::optional<QString> keyWithInvalidEscape() const;

    std::unique_ptr<Data> d;
};
