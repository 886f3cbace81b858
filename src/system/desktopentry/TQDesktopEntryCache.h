// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <sys/stat.h>

#include <QByteArray>
#include <QMutex>

// The bytes of the desktop entries read last, kept for a moment: a run reads each item's entry several
// times within a millisecond (its kind, its name, its launch), and reads it from the disk once as long as
// the file stays as it was (the same file, size, modification and change times).
class TQDesktopEntryCache {
public:
    static TQDesktopEntryCache& shared();

    // As TQDesktopEntry::readFile; `known` is the status of the file at `path` when the caller has just
    // taken it, which spares taking it again.
    std::optional<QByteArray> read(const QByteArray& path, int* status = nullptr,
                                   const struct stat* known = nullptr);

private:
    struct Entry {
        QByteArray path;
        struct stat info {};
        qint64 readAt = 0;
        QByteArray bytes;
    };

    bool isKept(const QByteArray& path, qint64 now);
    std::optional<QByteArray> readAndKeep(const QByteArray& path, int* status, qint64 now);
    std::optional<QByteArray> kept(const QByteArray& path, const struct stat& info, qint64 now);
    void keep(const QByteArray& path, const struct stat& info, qint64 now, const QByteArray& bytes);

    QMutex m_mutex;
    std::array<Entry, 8> m_entries;
    size_t m_next = 0;
};
