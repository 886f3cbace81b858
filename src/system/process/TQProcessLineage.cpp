// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQProcessLineage.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

bool TQProcessLineage::readParentAndSession(qint64 pid, qint64* parent, qint64* session) {
    char path[48];
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[1024];
    const ssize_t count = read(fd, buffer, sizeof buffer - 1);
    close(fd);
    if (count <= 0)
        return false;
    buffer[count] = '\0';
    // pid (name) state ppid pgrp session ...: the name can hold anything, so read after its last ')'.
    const char* end = std::strrchr(buffer, ')');
    long long parentValue = 0;
    long long group = 0;
    long long sessionValue = 0;
    char state = 0;
    if (!end || std::sscanf(end + 1, " %c %lld %lld %lld", &state, &parentValue, &group, &sessionValue) != 4)
        return false;
    *parent = parentValue;
    *session = sessionValue;
    return true;
}

bool TQProcessLineage::sessionHasMembers(qint64 leader) {
    return !sessionsWithMembers({leader}).empty();
}

std::vector<qint64> TQProcessLineage::sessionsWithMembers(const std::vector<qint64>& leaders) {
    std::vector<qint64> found;
    DIR* proc = leaders.empty() ? nullptr : opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        qint64 parent = 0;
        qint64 session = 0;
        const qint64 pid = std::atoll(entry->d_name);
        // The leader itself does not count: it is the one that ended.
        if (!readParentAndSession(pid, &parent, &session) || pid == session)
            continue;
        const bool watched = std::find(leaders.cbegin(), leaders.cend(), session) != leaders.cend();
        if (watched && std::find(found.cbegin(), found.cend(), session) == found.cend()) {
            found.push_back(session);
            if (found.size() == leaders.size())
                break;
        }
    }
    closedir(proc);
    return found;
}

bool TQProcessLineage::groupHasMembers(qint64 leader) {
    return leader > 1 && (::kill(static_cast<pid_t>(-leader), 0) == 0 || errno == EPERM);
}

qint64 TQProcessLineage::launchOf(qint64 pid, const std::vector<qint64>& launched) {
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        qint64 parent = 0;
        qint64 session = 0;
        const bool alive = readParentAndSession(pid, &parent, &session);
        for (const qint64 launch : launched) {
            if (launch > 0 && (launch == pid || (alive && launch == session)))
                return launch;
        }
        if (!alive)
            break;
        pid = parent;
    }
    return 0;
}
