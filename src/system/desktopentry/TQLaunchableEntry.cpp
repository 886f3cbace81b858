// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQLaunchableEntry.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <QFile>
#include <QStringList>

#include "system/TQLauncher.h"
#include "system/desktopentry/TQDesktopEntry.h"
#include "system/desktopentry/TQExecLine.h"

using namespace tq::launch;

namespace {

// The entry's refusals are the launcher's.
constexpr auto logLevel = &TQLauncher::logLevel;
constexpr auto logClassName = &TQLauncher::logClassName;

// A missing key, or a value GLib cannot read, gives none, while a key that is there but blank
// gives an empty string. takeBaseEntry depends on that difference to tell an extended entry from
// any other.
std::optional<QString> keyString(GKeyFile* keys, const char* key) {
    g_autofree char* value = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

} // namespace

// The checks run from the cheapest to the most specific, and the first that fails decides the
// result: ENOEXEC for the wrong kind of file, ENOENT for a program that is not installed. `keys`
// is only read.
std::optional<TQLaunchResult> TQLaunchableEntry::refusalOf(GKeyFile* keys, const QByteArray& path) {
    const QString name = QFile::decodeName(path);
    g_autofree char* startGroup = g_key_file_get_start_group(keys);
    g_autofree char* type = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Type", nullptr);
    // g_strcmp0 accepts null, so a file without groups or an entry without Type is refused here
    // too.
    if (g_strcmp0(startGroup, G_KEY_FILE_DESKTOP_GROUP) != 0 || g_strcmp0(type, "Application") != 0) {
        TQ_LOG_WARN(QStringLiteral("%1 is not an application entry").arg(name));
        return errnoFailure(ENOEXEC);
    }
    g_autofree char* tryExec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "TryExec", nullptr);
    if (tryExec && TQExecLine::tryExecFails(tryExec)) {
        TQ_LOG_WARN(QStringLiteral("The program %1 that %2 tries is not installed")
                        .arg(QString::fromUtf8(tryExec), name));
        return errnoFailure(ENOENT);
    }
    g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
    // An entry without Exec is not refused here; spawnEntry is the one that answers ENOEXEC for
    // it.
    if (!exec || !*exec)
        return std::nullopt;
    g_auto(GStrv) argv = nullptr;
    g_autoptr(GError) error = nullptr;
    // The raw line is split with its field codes still in it, since only the first word, the
    // program, is looked up.
    if (!TQExecLine::split(exec, nullptr, &argv, &error))
        return gioFailure(error);
    g_autofree char* found = g_find_program_in_path(argv[0]);
    if (found)
        return std::nullopt;
    TQ_LOG_WARN(
        QStringLiteral("The program %1 of %2 is not installed").arg(QString::fromUtf8(argv[0]), name));
    return errnoFailure(ENOENT);
}

// Every check comes before the first write, so a false result leaves `keys` as it was. The base
// Exec alone is not enough: launchExtensionOf must also accept the present Exec and Path against
// the base pair.
bool TQLaunchableEntry::takeBaseEntry(GKeyFile* keys) {
    const QByteArray baseKey = TQDesktopEntry::BaseExecKey.toUtf8();
    const std::optional<QString> baseExec = keyString(keys, baseKey.constData());
    if (!baseExec)
        return false;
    const QByteArray basePathKey = TQDesktopEntry::BasePathKey.toUtf8();
    const QString basePath = keyString(keys, basePathKey.constData()).value_or(QString());
    if (!TQDesktopEntry::launchExtensionOf(keyString(keys, "Exec").value_or(QString()), *baseExec,
                                           keyString(keys, "Path").value_or(QString()), basePath))
        return false;
    g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", baseExec->toUtf8().constData());
    // No base path, or an empty one, means the entry had no folder of its own, so the key goes
    // away instead of staying blank.
    if (basePath.isEmpty())
        g_key_file_remove_key(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", nullptr);
    else
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", basePath.toUtf8().constData());
    return true;
}

// Call it after takeBaseEntry, which would overwrite the arguments added here. Keys extended here
// are not for spawnEntry with the same setup: spawnProcess appends setup.arguments itself, and the
// program would get them twice.
void TQLaunchableEntry::extendEntry(GKeyFile* keys, const TQLaunchSetup& setup) {
    if (!setup.arguments.empty()) {
        g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
        QStringList arguments;
        for (const QByteArray& argument : setup.arguments)
            arguments.append(QString::fromUtf8(argument));
        const QByteArray line = QByteArray(exec) + ' ' + TQDesktopEntry::execLine(arguments).toUtf8();
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", line.constData());
    }
    if (!setup.workingFolder.isEmpty())
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", setup.workingFolder.constData());
}

TQLaunchResult TQLaunchableEntry::spawnEntry(GKeyFile* keys, const QByteArray& path,
                                             const TQLaunchSetup& setup, qint64* processId) {
    g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
    if (!exec || !*exec)
        return errnoFailure(ENOEXEC);
    // Field codes are filled before the split, so the text they bring in is split by the same
    // quoting rules as the rest of the line.
    const std::string line = TQExecLine::expandFieldCodes(keys, exec, path.constData());
    g_auto(GStrv) argv = nullptr;
    g_autoptr(GError) error = nullptr;
    if (!TQExecLine::split(line.c_str(), nullptr, &argv, &error))
        return gioFailure(error);

    // A program without a slash comes from PATH; one with a slash is taken from the working folder.
    g_autofree char* found = std::strchr(argv[0], '/') ? nullptr : g_find_program_in_path(argv[0]);
    // For "tool" a null `found` means PATH has no such program; for "./tool" it only means that no
    // search was made, and argv[0] is passed on as written.
    if (!found && !std::strchr(argv[0], '/'))
        return errnoFailure(ENOENT);
    g_autofree char* workingDirectory =
        g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", nullptr);
    // A blank Path counts as none. g_clear_pointer frees the string and sets the pointer to null,
    // so g_autofree does not free it again.
    if (workingDirectory && !*workingDirectory)
        g_clear_pointer(&workingDirectory, g_free);
    return TQLaunchSetup::spawnProcess(found ? found : argv[0], argv, workingDirectory, path, setup,
                                       processId);
}
