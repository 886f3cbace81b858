// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQDesktopEntryCache.h"

#include <algorithm>
#include <cerrno>

#include <time.h>

#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// Long enough for one item of a run; short enough that an entry edited twice within one tick of the
// file system's clock, to the same size, is read again soon.
constexpr qint64 FreshMilliseconds = 1000;

qint64 monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           sameTime(a.st_mtim, b.st_mtim) && sameTime(a.st_ctim, b.st_ctim);
}

} // namespace

TQDesktopEntryCache& TQDesktopEntryCache::shared() {
    static TQDesktopEntryCache cache;
    return cache;
}

std::optional<QByteArray> TQDesktopEntryCache::read(const QByteArray& path, int* status,
                                                    const struct stat* known) {
    struct stat info {};
    const qint64 now = monotonicMilliseconds();
    // A path read for the first time is read at once: the reading takes the file's status anyway, and
    // fails as the look before it would have.
    if (known) {
        info = *known;
    } else if (!isKept(path, now)) {
        return readAndKeep(path, status, now);
    } else if (::stat(path.constData(), &info) != 0) {
        if (status)
            *status = errno;
        return std::nullopt;
    }
    if (std::optional<QByteArray> bytes = kept(path, info, now))
        return bytes;
    return readAndKeep(path, status, now);
}

std::optional<QByteArray> TQDesktopEntryCache::readAndKeep(const QByteArray& path, int* status, qint64 now) {
    struct stat read {};
    std::optional<QByteArray> bytes = TQDesktopEntry::readFile(path, status, &read);
    // A file whose status does not tell its size (the kernel's own) may change without its status showing it.
    if (bytes && bytes->size() == read.st_size)
        keep(path, read, now, *bytes);
    return bytes;
}

bool TQDesktopEntryCache::isKept(const QByteArray& path, qint64 now) {
    const QMutexLocker lock(&m_mutex);
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry& entry) {
        return entry.path == path && now - entry.readAt < FreshMilliseconds;
    });
}

std::optional<QByteArray> TQDesktopEntryCache::kept(const QByteArray& path, const struct stat& info,
                                                    qint64 now) {
    const QMutexLocker lock(&m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.path == path && now - entry.readAt < FreshMilliseconds && sameFile(entry.info, info))
            return entry.bytes;
    }
    return std::nullopt;
}

void TQDesktopEntryCache::keep(const QByteArray& path, const struct stat& info, qint64 now,
                               const QByteArray& bytes) {
    const QMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[m_next];
    m_next = (m_next + 1) % m_entries.size();
    entry = Entry{path, info, now, bytes};
}
