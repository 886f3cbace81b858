// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQAutostartFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "system/desktopentry/TQDesktopEntry.h"

namespace {

bool isEntryName(const char* name) {
    const QByteArray bytes(name);
    return bytes.endsWith(".desktop") && bytes != "." && bytes != "..";
}

bool writeAll(int fd, const QByteArray& data) {
    qsizetype written = 0;
    // write() may take fewer bytes than asked: if the first call takes 600 of 1000, the next
    // starts at offset 600 with 400 left. An interrupted call wrote nothing and is repeated.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Closes the descriptor it holds when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The folder, opened to write its entry `name`; -1 with an errno status for a name that is no plain entry
// name (a path, the folder of temporary files) or a folder that cannot be opened. A name may start with a
// dot: the session starts such an entry like any other.
int openFolderForEntry(const QByteArray& folder, const QByteArray& name, int* status) {
    int fd = -1;
    if (name.isEmpty() || name.contains('/') || name == "." || name == ".." ||
        name == TQAutostartFolder::TemporaryFolderName)
        errno = EINVAL;
    else
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && status)
        *status = errno;
    return fd;
}

// A writer that was killed leaves its temporary file behind; Dawnly is the only writer there and
// writes from one thread, so whatever lies in the folder is a leftover.
void removeLeftovers(int temporaryFolder) {
    // closedir() also closes the descriptor given to fdopendir(), so it gets a duplicate and the
    // caller's stays open.
    const int fd = ::dup(temporaryFolder);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // Names are gathered before anything is deleted, since removing files during readdir() may
    // change what it returns.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    for (const QByteArray& name : names)
        ::unlinkat(temporaryFolder, name.constData(), 0);
}

} // namespace

QByteArray TQAutostartFolder::defaultPath() {
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // A relative value is ignored like an unset one, as the XDG base directory rules ask.
    if (config.isEmpty() || !config.startsWith('/'))
        config =
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)) + "/.config";
    return config + "/autostart";
}

TQAutostartFolder::TQAutostartFolder(QByteArray path)
    : m_path(std::move(path)) {
    // Leaves one separator for the paths built later: "/a/b//" becomes "/a/b", while a lone "/"
    // stays.
    while (m_path.size() > 1 && m_path.endsWith('/'))
        m_path.chop(1);
}

QByteArray TQAutostartFolder::entryPath(const QByteArray& name) const {
    return m_path + '/' + name;
}

std::optional<QByteArray> TQAutostartFolder::entryNameOfPath(const QByteArray& path) const {
    const QByteArray prefix = m_path + '/';
    if (!path.startsWith(prefix))
        return std::nullopt;
    // With the folder /a/b, the path /a/b/x.desktop gives x.desktop; /a/b/c/x.desktop and
    // /a/bc/x.desktop give none.
    const QByteArray name = path.mid(prefix.size());
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return std::nullopt;
    return name;
}

bool TQAutostartFolder::isDirectory() const {
    struct stat info {};
    return ::stat(m_path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool TQAutostartFolder::containsName(const QByteArray& name) const {
    struct stat info {};
    // lstat() finds a dangling link too, and an error other than ENOENT counts as present, so a
    // name that cannot be checked is treated as taken.
    return ::lstat(entryPath(name).constData(), &info) == 0 || errno != ENOENT;
}

std::optional<QList<QByteArray>> TQAutostartFolder::entryNames(int* status) const {
    DIR* dir = ::opendir(m_path.constData());
    if (!dir) {
        if (errno == ENOENT)
            return QList<QByteArray>();
        if (status)
            *status = errno;
        return std::nullopt;
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (isEntryName(entry->d_name))
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    // QByteArray compares bytes as unsigned values, which is the session's order of names.
    std::sort(names.begin(), names.end());
    return names;
}

bool TQAutostartFolder::create(int* status) const {
    QByteArray partial;
    // For /home/u/.config this tries /home, /home/u and /home/u/.config in turn, passing over
    // those that exist.
    for (const QByteArray& component : m_path.split('/')) {
        if (component.isEmpty())
            continue;
        partial += '/' + component;
        if (::mkdir(partial.constData(), 0700) != 0 && errno != EEXIST) {
            if (status)
                *status = errno;
            return false;
        }
    }
    // EEXIST also comes from a plain file in the folder's place, which only this check tells
    // apart.
    if (!isDirectory()) {
        if (status)
            *status = ENOTDIR;
        return false;
    }
    return true;
}

bool TQAutostartFolder::writeEntry(const QByteArray& name, const QByteArray& data, bool replace,
                                   int* status) const {
    auto fail = [status](int code) {
        if (status)
            *status = code;
        return false;
    };
    FileDescriptor folder{openFolderForEntry(m_path, name, status)};
    if (folder.fd < 0)
        return false;
    if (::mkdirat(folder.fd, TemporaryFolderName.constData(), 0700) != 0 && errno != EEXIST)
        return fail(errno);
    // Never followed: a link in its place must not lead the temporary file out of the folder.
    FileDescriptor temporaryFolder{::openat(folder.fd, TemporaryFolderName.constData(),
                                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (temporaryFolder.fd < 0)
        return fail(errno);

    removeLeftovers(temporaryFolder.fd);

    QByteArray temporaryName;
    FileDescriptor file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        // Not derived from the entry's name, which may already be as long as a name can be.
        temporaryName = "entry." + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        file.fd = ::openat(temporaryFolder.fd, temporaryName.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (file.fd < 0)
        return fail(EEXIST);
    auto discard = [&](int code) {
        ::unlinkat(temporaryFolder.fd, temporaryName.constData(), 0);
        ::unlinkat(folder.fd, TemporaryFolderName.constData(), AT_REMOVEDIR);
        return fail(code);
    };
    // The umask may have taken bits away; entries are always readable by everyone and never executable.
    if (::fchmod(file.fd, 0644) != 0 || !writeAll(file.fd, data) || ::fsync(file.fd) != 0)
        return discard(errno);
    const int closed = ::close(file.fd);
    const int closeStatus = errno;
    file.fd = -1;
    if (closed != 0)
        return discard(closeStatus);

    if (replace) {
        if (::renameat(temporaryFolder.fd, temporaryName.constData(), folder.fd, name.constData()) != 0)
            return discard(errno);
    } else {
        // A link fails on an existing name, so a clash found late never overwrites another entry.
        if (::linkat(temporaryFolder.fd, temporaryName.constData(), folder.fd, name.constData(), 0) != 0) {
            // File systems without hard links may still rename without replacing.
            if (errno == EEXIST || ::renameat2(temporaryFolder.fd, temporaryName.constData(), folder.fd,
                                               name.constData(), RENAME_NOREPLACE) != 0)
                return discard(errno);
        }
        ::unlinkat(temporaryFolder.fd, temporaryName.constData(), 0);
    }
    const bool synced = ::fsync(folder.fd) == 0;
    const int syncStatus = errno;
    ::unlinkat(folder.fd, TemporaryFolderName.constData(), AT_REMOVEDIR);
    return synced || fail(syncStatus);
}

bool TQAutostartFolder::removeEntry(const QByteArray& name, int* status) const {
    FileDescriptor folder{openFolderForEntry(m_path, name, status)};
    if (folder.fd < 0)
        return false;
    // A missing entry fails with ENOENT. When only the sync fails, the result is false although
    // the entry is already gone.
    if (::unlinkat(folder.fd, name.constData(), 0) == 0 && ::fsync(folder.fd) == 0)
        return true;
    if (status)
        *status = errno;
    return false;
}

TQAutostartFolder::Fingerprint TQAutostartFolder::fingerprint() const {
    Fingerprint result;
    // The empty key cannot clash with an entry, whose name ends in ".desktop".
    result.insert(QByteArray(), folderFingerprint());
    for (const QByteArray& name : entryNames().value_or(QList<QByteArray>()))
        result.insert(name, entryFingerprint(name));
    return result;
}

QByteArray TQAutostartFolder::folderFingerprint() const {
    // A missing folder gives an empty list rather than none, so it passes here and becomes "none"
    // below.
    if (!entryNames())
        return QByteArrayLiteral("unreadable");
    return isDirectory() ? QByteArrayLiteral("folder") : QByteArrayLiteral("none");
}

QByteArray TQAutostartFolder::entryFingerprint(const QByteArray& name) const {
    struct stat info {};
    // stat() follows a link, so a change in its target shows; lstat() is the fallback that
    // describes a dangling link itself.
    if (::stat(entryPath(name).constData(), &info) != 0 && ::lstat(entryPath(name).constData(), &info) != 0)
        return {};
    // Inode 12, size 340 and a time of 1700000000 s and 5 ns give "12 340 1700000000.5". A
    // replaced file normally shows by its inode, an edit in place by its size or time.
    return QByteArray::number(qint64(info.st_ino)) + ' ' + QByteArray::number(qint64(info.st_size)) + ' ' +
           QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

std::optional<QByteArray> TQAutostartFolder::realPath(const QByteArray& path, int* status) {
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved) {
        *status = errno;
        return std::nullopt;
    }
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

std::optional<QByteArray> TQAutostartFolder::realEntryPath(const QByteArray& entryPath,
                                                           const QByteArray& name,
                                                           const std::optional<QByteArray>& realFolder,
                                                           int* status) {
    if (!realFolder)
        return realPath(entryPath, status);
    struct stat info {};
    if (::lstat(entryPath.constData(), &info) != 0) {
        *status = errno;
        return std::nullopt;
    }
    if (S_ISLNK(info.st_mode))
        return realPath(entryPath, status);
    if (*realFolder == "/")
        return QByteArray('/' + name);
    return QByteArray(*realFolder + '/' + name);
}

bool TQAutostartFolder::writeNewEntry(const QByteArray& stem, const QByteArray& data, QByteArray* written,
                                      int* status) const {
    for (int clash = 1; clash <= MaxNameClashes; ++clash) {
        const QByteArray name =
            stem + (clash == 1 ? QByteArray() : '-' + QByteArray::number(clash)) + ".desktop";
        if (containsName(name))
            continue;
        if (writeEntry(name, data, false, status)) {
            *written = name;
            return true;
        }
        if (*status != EEXIST)
            return false;
    }
    *status = EEXIST;
    return false;
}

QStringList TQAutostartFolder::watchedPaths() const {
    QStringList wanted;
    if (isDirectory()) {
        wanted.append(QFile::decodeName(m_path));
        // Only what can be opened can be watched; a dangling link or a loop shows up through the folder.
        for (const QByteArray& name : entryNames().value_or(QList<QByteArray>())) {
            struct stat info {};
            if (::stat(entryPath(name).constData(), &info) == 0 && S_ISREG(info.st_mode))
                wanted.append(QFile::decodeName(entryPath(name)));
        }
    } else {
        // Until the folder exists, its nearest existing ancestor shows when it appears.
        QString ancestor = QFile::decodeName(m_path);
        do {
            ancestor = QFileInfo(ancestor).absolutePath();
        } while (ancestor != QStringLiteral("/") && !QFileInfo(ancestor).isDir());
        wanted.append(ancestor);
    }
    return wanted;
}

std::optional<TQDesktopEntry>
TQAutostartFolder::hiddenEntryRunningTheSame(const QByteArray& name, const TQDesktopEntry& entry) const {
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(entryPath(name));
    std::optional<TQDesktopEntry> existing = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
    if (!existing || existing->hasRepeatedKeys() ||
        !existing->boolean(QStringLiteral("Hidden")).value_or(false))
        return std::nullopt;
    const std::optional<QString> exec = existing->string(QStringLiteral("Exec"));
    if (!exec || exec != entry.string(QStringLiteral("Exec")))
        return std::nullopt;
    return existing;
}
