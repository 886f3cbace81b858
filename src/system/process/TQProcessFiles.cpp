// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQProcessFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// Reads what the kernel tells of processes through plain descriptors. readWhole opens a file and
// hands it to readAll, which closes it after readFrom has collected the content; readFrom and
// readStat leave the descriptor to their caller. Failures come back as empty or none, so an
// unreadable file looks the same as an empty one.
QByteArray TQProcessFiles::readFrom(int fd) {
    QByteArray content;
    char buffer[8192];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        content.append(buffer, count);
        if (size_t(count) < sizeof buffer)
            break;
    }
    return content;
}

QByteArray TQProcessFiles::readAll(int fd) {
    QByteArray content = readFrom(fd);
    close(fd);
    return content;
}

QByteArray TQProcessFiles::readWhole(int dirFd, const char* name) {
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    return readAll(fd);
}

QByteArray TQProcessFiles::readLink(int dirFd, const char* name) {
    char target[4096];
    const ssize_t length = readlinkat(dirFd, name, target, sizeof target);
    // readlinkat cuts a long target without saying so, so a completely filled buffer counts as a
    // failure; 4095 bytes is the longest target returned.
    if (length <= 0 || length == sizeof target)
        return {};
    return QByteArray(target, length);
}

std::optional<TQProcessFiles::Stat> TQProcessFiles::readStat(int fd) {
    char text[1024];
    const ssize_t length = pread(fd, text, sizeof text - 1, 0);
    if (length <= 0)
        return std::nullopt;
    text[length] = '\0';
    // The program's name comes before and may hold anything, spaces and parentheses too.
    const char* nameEnd = std::strrchr(text, ')');
    if (!nameEnd)
        return std::nullopt;
    // The fields from the third on, each read as a number; the state letter is the third.
    Stat stat;
    std::array<quint64, Stat::FieldCount>& fields = stat.fields;
    // For "42 (a) b) S 1" the last ')' is the one before " S", so the state is 'S'.
    stat.state = nameEnd[1] == ' ' ? nameEnd[2] : '\0';
    const char* at = nameEnd + 1;
    // `at` stands on the space before each field. The state letter parses as 0 in fields[3], then
    // 1 lands in fields[4]. The bound keeps the index at 51 or below.
    for (int number = 3; number < Stat::FieldCount && *at == ' '; ++number) {
        char* end = nullptr;
        fields[number] = number == Stat::ExitSignalField ? quint64(std::strtoll(at + 1, &end, 10))
                                                         : std::strtoull(at + 1, &end, 10);
        stat.count = number;
        at = std::strchr(at + 1, ' ');
        if (!at)
            break;
    }
    return stat;
}

bool TQProcessFiles::forEachProcess(int procFd, const std::function<bool(int, qint64, const char*)>& visit) {
    // closedir closes the descriptor it was given, so a duplicate keeps the caller's open.
    DIR* proc = procFd >= 0 ? fdopendir(dup(procFd)) : opendir("/proc");
    if (!proc)
        return false;
    bool stopped = false;
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        // The descriptor passed on belongs to `proc` and ends with closedir, so `visit` must not
        // close or keep it.
        if (visit(dirfd(proc), std::strtoll(entry->d_name, nullptr, 10), entry->d_name)) {
            stopped = true;
            break;
        }
    }
    closedir(proc);
    return stopped;
}
