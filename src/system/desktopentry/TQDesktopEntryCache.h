// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include <QByteArray>
#include <QMutex>
#include <QString>

// As GLib declares them: the header stays free of GLib's.
using GKeyFile = struct _GKeyFile;
using GError = struct _GError;

// The bytes of the desktop entries read last, kept for a moment: a run reads each item's entry several
// times within a millisecond (its kind, its name, its launch), and reads it from the disk once as long as
// the file stays as it was (the same file, size, modification and change times). The key file parsed for
// the item's kind is kept with them, for the launch that follows to take instead of parsing again.
class TQDesktopEntryCache {
public:
    static TQDesktopEntryCache& shared();

    // As TQDesktopEntry::readFile; `known` is the status of the file at `path` when the caller has just
    // taken it, which spares taking it again.
    std::optional<QByteArray> read(const QByteArray& path, int* status = nullptr,
                                   const struct stat* known = nullptr);
    // The value of `key` in the main group of the entry at `path`, as a key file parser reads it; none
    // when the file cannot be read, is no key file (or holds a NUL, which readers disagree on), or lacks
    // the key. The parsed file is kept for takeKeys.
    std::optional<QString> mainGroupString(const QByteArray& path, const char* key);
    // The entry at `path` (whose status `known` the caller just took) parsed, the caller's own to change and
    // free: the one kept since mainGroupString read the same file, else parsed now. Null with `error` set
    // when it is no key file.
    GKeyFile* takeKeys(const QByteArray& path, const struct stat& known, GError** error);
    // How often an entry was parsed here, for the tests: a run parses each item's entry once.
    qint64 parseCount();

private:
    struct KeyFileFree {
        void operator()(GKeyFile* keys) const;
    };
    using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;
    struct Entry {
        QByteArray path;
        struct stat info {};
        qint64 readAt = 0;
        QByteArray bytes;
        // Parsed by mainGroupString, until takeKeys takes it.
        KeyFile keys;
    };

    bool isKept(const QByteArray& path, qint64 now);
    std::optional<QByteArray> readAndKeep(const QByteArray& path, int* status, qint64 now);
    std::optional<QByteArray> kept(const QByteArray& path, const struct stat& info, qint64 now);
    void keep(const QByteArray& path, const struct stat& info, qint64 now, const QByteArray& bytes);
    // The kept entry for `path` as read at `now`, whose bytes are `bytes`; null when none. Under m_mutex.
    Entry* keptEntry(const QByteArray& path, const QByteArray& bytes, qint64 now);
    GKeyFile* parse(const QByteArray& bytes, GError** error);

    QMutex m_mutex;
    std::array<Entry, 8> m_entries;
    size_t m_next = 0;
    std::atomic<qint64> m_parses = 0;
};
