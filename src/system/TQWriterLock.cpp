// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "core/TQFileManager.h"

namespace {

QString lockPath(const QString& folder) {
    return QDir(folder).filePath(TQWriterLock::FileName);
}

QString tr(const char* text) {
    return QCoreApplication::translate("TQWriterLock", text);
}

const QByteArray ApplicationRole = QByteArrayLiteral("application");

} // namespace

TQWriterLock::TQWriterLock(QString folder, Holder holder)
    : m_folder(std::move(folder))
    , m_holder(holder) {}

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
    // Created as the store creates it: for the user alone. A lock file made earlier opens for writing even
    // in a folder that can no longer be written, and the store beside it could then not be changed.
    QString reason;
    const bool created = TQFileManager().createDirectoryAtPath(m_folder, 0700, &reason);
    if (!created || ::faccessat(AT_FDCWD, QFile::encodeName(m_folder).constData(), W_OK, AT_EACCESS) != 0) {
        const int status = created ? errno : EACCES;
        if (error) {
            *error = TQError::errorWithCode(TQError::SaveFailed, tr("Cannot write to %1.").arg(m_folder),
                                            created ? QString::fromLocal8Bit(std::strerror(status)) : reason);
            error->setOSStatus(status);
        }
        return false;
    }
    const QByteArray file = QFile::encodeName(path());
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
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
        if (timer.elapsed() >= waitMilliseconds) {
            status = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        status = 0;
    }
    if (status != 0) {
        ::close(fd);
        if (error) {
            const qint64 holder = holderOf(m_folder).process;
            const QString cause =
                status == EWOULDBLOCK
                    ? (holder > 0 ? tr("Another Dawnly process (%1) is changing your items.").arg(holder)
                                  : tr("Another Dawnly process is changing your items."))
                    : QString::fromLocal8Bit(std::strerror(status));
            *error = TQError::errorWithCode(TQError::SaveFailed,
                                            tr("Could not take the lock %1.").arg(path()), cause);
            error->setOSStatus(status);
        }
        return false;
    }
    m_fd = fd;
    recordHolder();
    return true;
}

// The holder's process number and role are written into the file for the messages of the processes that
// wait.
void TQWriterLock::recordHolder() {
    QByteArray record = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (m_holder == Holder::Application)
        record += ApplicationRole + '\n';
    if (::ftruncate(m_fd, 0) == 0)
        (void)!::pwrite(m_fd, record.constData(), static_cast<size_t>(record.size()), 0);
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
    return holderOf(folder).process;
}

TQWriterLock::HolderInfo TQWriterLock::holderOf(const QString& folder) {
    QFile file(lockPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const int fd = file.handle();
    // Free for the taking means nobody holds it, whatever the file says.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return {};
    }
    const QList<QByteArray> lines = file.read(64).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    return {ok ? pid : 0, lines.value(1).trimmed() == ApplicationRole};
}
