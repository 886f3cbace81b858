#include "system/TQRunningApplications.h"

#include <cerrno>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

namespace {

const QByteArray DesktopFileVariable = QByteArrayLiteral("GIO_LAUNCHED_DESKTOP_FILE=");
// What the kernel appends to the executable's link when the file was replaced or removed, as a package
// upgrade does with a running program.
const QByteArray DeletedSuffix = QByteArrayLiteral(" (deleted)");

// Reads to the end and closes `fd`.
QByteArray readAll(int fd) {
    QByteArray content;
    char buffer[8192];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        content.append(buffer, count);
    }
    close(fd);
    return content;
}

QByteArray readWhole(int dirFd, const char* name) {
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    return readAll(fd);
}

QString bundlePathFromEnvironment(const QByteArray& environment) {
    for (qsizetype start = 0; start < environment.size();) {
        qsizetype end = environment.indexOf('\0', start);
        if (end < 0)
            end = environment.size();
        const QByteArrayView entry(environment.constData() + start, end - start);
        if (entry.startsWith(DesktopFileVariable))
            return QString::fromLocal8Bit(entry.sliced(DesktopFileVariable.size()));
        start = end + 1;
    }
    return {};
}

QString executablePath(int dirFd, const char* name) {
    char target[4096];
    const ssize_t length = readlinkat(dirFd, name, target, sizeof target);
    if (length <= 0 || length == sizeof target)
        return {};
    QByteArrayView link(target, length);
    if (link.endsWith(DeletedSuffix))
        link.chop(DeletedSuffix.size());
    return QString::fromLocal8Bit(link);
}

QString bundlePathIn(int processDirFd) {
    const QString path = bundlePathFromEnvironment(readWhole(processDirFd, "environ"));
    return path.isEmpty() ? executablePath(processDirFd, "exe") : path;
}

// The bundle path of the process whose /proc folder is `name` in `parentFd`, when it is the user's.
QString bundlePathOfProcess(int parentFd, const char* name) {
    const int processDirFd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (processDirFd < 0)
        return {};
    struct stat info {};
    QString path;
    if (fstat(processDirFd, &info) == 0 && info.st_uid == getuid())
        path = bundlePathIn(processDirFd);
    close(processDirFd);
    return path;
}

// bundlePathOfProcess for a scan of /proc, which the login run makes before every application it opens:
// the environment file is opened straight away and its owner stands for the process's (both are the
// process's owner), which spares opening and closing the process's folder. A process whose environment
// cannot be opened (a kernel thread, another user's process) costs one look at its folder's owner.
QString bundlePathOfProcessInScan(int procFd, const char* name, uid_t user) {
    const QByteArray folder = QByteArray(name) + '/';
    const int fd = openat(procFd, QByteArray(folder + "environ").constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) {
        if (fstatat(procFd, name, &info, 0) != 0 || info.st_uid != user)
            return {};
        return executablePath(procFd, QByteArray(folder + "exe").constData());
    }
    if (fstat(fd, &info) != 0 || info.st_uid != user) {
        close(fd);
        return {};
    }
    const QString path = bundlePathFromEnvironment(readAll(fd));
    return path.isEmpty() ? executablePath(procFd, QByteArray(folder + "exe").constData()) : path;
}

// Calls `visit` with the bundle path of each of the user's processes until it returns true.
bool forEachApplicationPath(const std::function<bool(const QString&)>& visit) {
    DIR* proc = opendir("/proc");
    if (!proc)
        return false;
    const uid_t user = getuid();
    bool stopped = false;
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        const QString path = bundlePathOfProcessInScan(dirfd(proc), entry->d_name, user);
        if (!path.isEmpty() && visit(path)) {
            stopped = true;
            break;
        }
    }
    closedir(proc);
    return stopped;
}

} // namespace

QStringList TQRunningApplications::applicationPaths() {
    QStringList paths;
    forEachApplicationPath([&paths](const QString& path) {
        paths.append(path);
        return false;
    });
    return paths;
}

bool TQRunningApplications::isApplicationRunning(const QString& path) {
    if (path.isEmpty())
        return false;
    return forEachApplicationPath([&path](const QString& candidate) { return candidate == path; });
}

QString TQRunningApplications::applicationPathOfProcess(qint64 pid) {
    return bundlePathOfProcess(AT_FDCWD, QByteArray("/proc/" + QByteArray::number(pid)).constData());
}
