// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QByteArray>

// What /proc tells of processes: the files of a process's folder read whole, its links, the fields of its
// stat file, and the list of every process.
class TQProcessFiles {
public:
    // Reads a process's file to its end. The kernel fills a read of these files as far as they go, so a read
    // that returns less than was asked for was the last.
    static QByteArray readFrom(int fd);
    // Reads to the end and closes `fd`.
    static QByteArray readAll(int fd);
    // The file `name` under the folder `dirFd`, read whole; empty when it cannot be opened.
    static QByteArray readWhole(int dirFd, const char* name);
    // The target of the link `name` under the folder `dirFd`; empty when it has none.
    static QByteArray readLink(int dirFd, const char* name);

    // The fields of a process's stat file, `fields[n]` for field n counted from one; the state letter (field
    // 3) stands apart. Fields past the file's end, or past FieldCount, read 0.
    struct Stat {
        static constexpr int FieldCount = 52;
        static constexpr int ParentField = 4;
        static constexpr int SessionField = 6;
        // The signal a process's parent is sent when it ends, read as a signed number; -1 for a thread that
        // is not its process's first.
        static constexpr int ExitSignalField = 38;
        char state = 0;
        std::array<quint64, FieldCount> fields{};
        // The last field that was read.
        int count = 0;
    };
    // The stat file open as `fd`, read from its start: the kernel writes the file anew for each read from
    // there. None when it cannot be read (the process has ended).
    static std::optional<Stat> readStat(int fd);

    // Calls `visit` with an open /proc, the pid and the folder name of each process, in /proc order, until
    // it returns true; lists `procFd`, an open /proc, or /proc itself when it is -1. Whether `visit` stopped
    // the list; false too when /proc cannot be listed.
    static bool forEachProcess(int procFd,
                               const std::function<bool(int procFd, qint64 pid, const char* name)>& visit);
};
