/*
 * Serialises the processes that may change one folder's items, with an exclusive flock on a lock
 * file there. Taking it opens the file, retries without blocking until the wait is over, keeps the
 * descriptor and then writes the process number into the file. The descriptor is the only state:
 * while it is held the lock is held, and letting go empties the file before unlocking. The file
 * itself stays in place, so its existence says nothing about a holder.
 */
#include "system/TQWriterLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

QString lockPath(const QString& folder) {
    return QDir(folder).filePath(TQWriterLock::FileName);
}

QString tr(const char* text) {
    return QCoreApplication::translate("TQWriterLock", text);
}

} // namespace

TQWriterLock::TQWriterLock(QString folder)
    : m_folder(std::move(folder)) {}

TQWriterLock::~TQWriterLock() {
    unlock();
}

QString TQWriterLock::path() const {
    return lockPath(m_folder);
}

bool TQWriterLock::tryOnce(int fd, int& status) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    status = errno;
    return false;
}

bool TQWriterLock::tryLock(int waitMilliseconds, TQError* error) {
    if (isLocked())
        return true;
    // Created as the store creates it: for the user alone.
    if (!QDir(m_folder).exists() && QDir().mkpath(m_folder))
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray file = QFile::encodeName(path());
    // Close-on-exec matters because a flock belongs to the open file: a program started from here
    // would otherwise inherit it and could keep the lock after this process ends.
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Saved at once, as building the message may change errno.
        const int status = errno;
        if (error) {
            *error = TQError::errorWithCode(TQError::SaveFailed,
                                            tr("Could not open the lock file %1.").arg(path()),
                                            QString::fromLocal8Bit(std::strerror(status)));
            error->setOSStatus(status);
        }
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (!tryOnce(fd, status)) {
        if (status != EWOULDBLOCK && status != EINTR)
            break;
        // Checked after a try, so a wait of 0 still tries once. With 50, tries come at about 0,
        // 20, 40 and 60 ms, and the last failure ends the wait.
        if (timer.elapsed() >= waitMilliseconds) {
            status = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // tryOnce leaves the status alone on success, so an old EWOULDBLOCK would make a lock
        // taken on a later try look like a failure.
        status = 0;
    }
    if (status != 0) {
        ::close(fd);
        if (error) {
            const qint64 holder = holderProcess(m_folder);
            const QString reason =
                status == EWOULDBLOCK
                    ? (holder > 0 ? tr("Another Dawnly process (%1) is changing your items.").arg(holder)
                                  : tr("Another Dawnly process is changing your items."))
                    : QString::fromLocal8Bit(std::strerror(status));
            *error = TQError::errorWithCode(TQError::SaveFailed,
                                            tr("Could not take the lock %1.").arg(path()), reason);
            error->setOSStatus(status);
        }
        return false;
    }
    m_fd = fd;
    recordHolder();
    return true;
}

// The holder's process number is written into the file for the messages of the processes that wait.
void TQWriterLock::recordHolder() {
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    // Without emptying, "678" written over "12345" would leave a stray 5 on a second line, and the
    // number would no longer parse.
    if (::ftruncate(m_fd, 0) == 0)
        (void)!::pwrite(m_fd, pid.constData(), static_cast<size_t>(pid.size()), 0);
}

void TQWriterLock::unlock() {
    if (m_fd < 0)
        return;
    // Emptied first: a process that reads the file after the lock is gone finds no stale holder.
    (void)!::ftruncate(m_fd, 0);
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

qint64 TQWriterLock::holderProcess(const QString& folder) {
    QFile file(lockPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const int fd = file.handle();
    // Free for the taking means nobody holds it, whatever the file says.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return 0;
    }
    bool ok = false;
    const qint64 pid = file.read(32).trimmed().toLongLong(&ok);
    // An empty file does not parse, so 0 can also mean a holder that has not yet written its
    // number.
    return ok ? pid : 0;
}
