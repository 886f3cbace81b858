// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQLoginGuard.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include "core/TQConveniences.h"
#include "core/TQFileManager.h"
#include "core/TQServiceProvider.h"

namespace {

// POSIX sh on purpose: it must run where nothing of Dawnly is left. The entries are edited line by line,
// so that everything but the two keys stays byte for byte, and written as Dawnly writes them: through a
// temporary file in a hidden subfolder, since the session starts every file directly in the folder.
constexpr char Template[] = R"sh(#!/bin/sh
# Written by Dawnly; its own autostart entry runs it at login. While Dawnly is installed it starts Dawnly.
# Once Dawnly has been removed it gives the session back the entries Dawnly took over, starts them for this
# login and removes Dawnly's own entry.
program=@PROGRAM@
folder=@FOLDER@
own=@OWN@

if [ -x "$program" ]; then
    exec "$program" @LOGIN@
fi

marked() {
    awk '/^[ \t]*\[/ { main = ($0 ~ /^[ \t]*\[Desktop Entry\][ \t]*$/) }
        main && /^[ \t]*@MARKER@[ \t]*=[ \t]*true[ \t]*$/ { found = 1 }
        END { exit !found }' <"$1"
}

unmarked() {
    awk '/^[ \t]*\[/ { main = ($0 ~ /^[ \t]*\[Desktop Entry\][ \t]*$/) }
        main && /^[ \t]*(Hidden|@MARKER@)[ \t]*=/ { next }
        { print }' <"$1"
}

hand_back() {
    temporary="$folder/.dawnly-tmp"
    [ ! -L "$temporary" ] && mkdir -p -m 700 "$temporary" || return 1
    partial="$temporary/${1##*/}.$$"
    unmarked "$1" >"$partial" && chmod 644 "$partial" && { sync "$partial" 2>/dev/null || :; } &&
        mv -f "$partial" "$1"
    status=$?
    rm -f "$partial"
    rmdir "$temporary" 2>/dev/null
    return $status
}

complete=true
set --
for entry in "$folder"/*.desktop; do
    [ -f "$entry" ] && [ ! -L "$entry" ] && marked "$entry" || continue
    if hand_back "$entry"; then
        set -- "$@" "$entry"
    else
        printf 'dawnly login: could not give %s back to the session\n' "$entry" >&2
        complete=false
    fi
done
sync "$folder" 2>/dev/null

if command -v gio >/dev/null 2>&1; then
    for entry in "$@"; do
        gio launch "$entry" >/dev/null &
    done
    wait
fi

# Dawnly's entry goes last: after a failed hand-back the next login tries again.
if $complete; then
    rm -f "$own"
    sync "$folder" 2>/dev/null
fi
exit 0
)sh";

// The template's @NAME@ fields filled in one pass, so that a value holding such a name stays as it is.
QByteArray filled(const QByteArray& text, const QMap<QByteArray, QByteArray>& values) {
    QByteArray result;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype start = text.indexOf('@', position);
        const qsizetype end = start < 0 ? -1 : text.indexOf('@', start + 1);
        const auto value = end < 0 ? values.cend() : values.constFind(text.mid(start + 1, end - start - 1));
        if (value == values.cend()) {
            const qsizetype next = start < 0 ? text.size() : start + 1;
            result += text.mid(position, next - position);
            position = next;
            continue;
        }
        result += text.mid(position, start - position) + *value;
        position = end + 1;
    }
    return result;
}

// One word for sh, whatever bytes it holds.
QByteArray shellQuoted(const QByteArray& value) {
    return '\'' + QByteArray(value).replace('\'', "'\\''") + '\'';
}

// The script is there, executable by the user alone, and says what it should.
bool isInPlace(const QString& path, const QByteArray& script) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 07777) != 0700 ||
        info.st_size != script.size())
        return false;
    QFile existing(path);
    return existing.open(QIODevice::ReadOnly) && existing.readAll() == script;
}

} // namespace

QString TQLoginGuard::path() {
    return tq::serviceProvider()->applicationSupportFolder() + QLatin1Char('/') + FileName;
}

QByteArray TQLoginGuard::script(const QByteArray& program, const QByteArray& folder,
                                const QByteArray& ownEntry, const QString& takenOverKey) {
    return filled(Template, {{"PROGRAM", shellQuoted(program)},
                             {"FOLDER", shellQuoted(folder)},
                             {"OWN", shellQuoted(ownEntry)},
                             {"LOGIN", LoginOption},
                             {"MARKER", takenOverKey.toLatin1()}});
}

bool TQLoginGuard::write(const QString& path, const QByteArray& script, QString* error) {
    if (isInPlace(path, script))
        return true;
    const QFileInfo info(path);
    const std::shared_ptr<TQFileManager> files = tq::fileManager();
    if (!files->isDirectoryAtPath(info.absolutePath()) &&
        !files->createDirectoryAtPath(info.absolutePath(), 0700, error))
        return false;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                         file.write(script) == script.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}
