// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQDesktopEntryCache.h"

#include <algorithm>
#include <cerrno>

#include <glib.h>
#include <time.h>

#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// Long enough for one item of a run; short enough that an entry edited twice within one tick of the
// file system's clock, to the same size, is read again soon.
constexpr qint64 FreshMilliseconds = 1000;

constexpr const char* MainGroup = "Desktop Entry";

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

void TQDesktopEntryCache::KeyFileFree::operator()(GKeyFile* keys) const {
    g_key_file_free(keys);
}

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

std::optional<QString> TQDesktopEntryCache::mainGroupString(const QByteArray& path, const char* key) {
    const std::optional<QByteArray> bytes = read(path);
    if (!bytes || bytes->contains('\0'))
        return std::nullopt;
    const qint64 now = monotonicMilliseconds();
    const QMutexLocker lock(&m_mutex);
    Entry* entry = keptEntry(path, *bytes, now);
    KeyFile own;
    GKeyFile* keys = entry ? entry->keys.get() : nullptr;
    if (!keys) {
        keys = parse(*bytes, nullptr);
        if (!keys)
            return std::nullopt;
        if (entry)
            entry->keys.reset(keys);
        else
            own.reset(keys);
    }
    // GKeyFile reports a missing key with a translated, formatted error even when nobody asks for it.
    if (!g_key_file_has_key(keys, MainGroup, key, nullptr))
        return std::nullopt;
    g_autofree char* value = g_key_file_get_string(keys, MainGroup, key, nullptr);
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

GKeyFile* TQDesktopEntryCache::takeKeys(const QByteArray& path, const struct stat& known, GError** error) {
    const std::optional<QByteArray> bytes = read(path, nullptr, &known);
    if (!bytes) {
        // No small regular file: its reader is the parser's own.
        ++m_parses;
        GKeyFile* keys = g_key_file_new();
        if (g_key_file_load_from_file(keys, path.constData(), G_KEY_FILE_NONE, error))
            return keys;
        g_key_file_free(keys);
        return nullptr;
    }
    {
        const QMutexLocker lock(&m_mutex);
        Entry* entry = keptEntry(path, *bytes, monotonicMilliseconds());
        if (entry && entry->keys)
            return entry->keys.release();
    }
    return parse(*bytes, error);
}

qint64 TQDesktopEntryCache::parseCount() {
    return m_parses;
}

GKeyFile* TQDesktopEntryCache::parse(const QByteArray& bytes, GError** error) {
    ++m_parses;
    GKeyFile* keys = g_key_file_new();
    if (g_key_file_load_from_data(keys, bytes.constData(), gsize(bytes.size()), G_KEY_FILE_NONE, error))
        return keys;
    g_key_file_free(keys);
    return nullptr;
}

TQDesktopEntryCache::Entry* TQDesktopEntryCache::keptEntry(const QByteArray& path, const QByteArray& bytes,
                                                           qint64 now) {
    // The bytes share the kept ones' memory only when they are the kept ones, not a later reading.
    for (Entry& entry : m_entries) {
        if (entry.path == path && now - entry.readAt < FreshMilliseconds &&
            entry.bytes.constData() == bytes.constData())
            return &entry;
    }
    return nullptr;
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
    entry = Entry{path, info, now, bytes, nullptr};
}
