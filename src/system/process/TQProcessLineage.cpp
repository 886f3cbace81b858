// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQProcessLineage.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "system/process/TQProcessFiles.h"

// Works out which launch a process belongs to, and which sessions or process groups still have
// members, from the live process table, keeping no state between calls. The parent and session
// read here feed the other lookups: the session scan compares them for each process visited, and
// launchOf climbs from parent to parent with them. Both outputs are written only on success, so a
// false return leaves the caller's values untouched.
bool TQProcessLineage::readParentAndSession(qint64 pid, qint64* parent, qint64* session) {
    char path[48];
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::optional<TQProcessFiles::Stat> stat = TQProcessFiles::readStat(fd);
    close(fd);
    using Stat = TQProcessFiles::Stat;
    if (!stat || stat->count < Stat::SessionField)
        return false;
    *parent = qint64(stat->fields[Stat::ParentField]);
    *session = qint64(stat->fields[Stat::SessionField]);
    return true;
}

bool TQProcessLineage::sessionHasMembers(qint64 leader) {
    return !sessionsWithMembers({leader}).empty();
}

std::vector<qint64> TQProcessLineage::sessionsWithMembers(const std::vector<qint64>& leaders) {
    std::vector<qint64> found;
    if (leaders.empty())
        return found;
    TQProcessFiles::forEachProcess(-1, [&](int, qint64 pid, const char*) {
        qint64 parent = 0;
        qint64 session = 0;
        // The leader itself does not count: it is the one that ended.
        if (!readParentAndSession(pid, &parent, &session) || pid == session)
            return false;
        const bool watched = std::find(leaders.cbegin(), leaders.cend(), session) != leaders.cend();
        if (watched && std::find(found.cbegin(), found.cend(), session) == found.cend()) {
            found.push_back(session);
            // Each session is recorded once, so at this size nothing is left to find. Duplicates
            // in `leaders` keep the sizes apart and merely cost the full scan.
            if (found.size() == leaders.size())
                return true;
        }
        return false;
    });
    return found;
}

bool TQProcessLineage::groupHasMembers(qint64 leader) {
    // Signal 0 delivers nothing and only tests for existence; a negative pid addresses the group.
    // The bound matters because -1 would address every process and 0 the caller's own group. EPERM
    // still proves that a member exists.
    return leader > 1 && (::kill(static_cast<pid_t>(-leader), 0) == 0 || errno == EPERM);
}

qint64 TQProcessLineage::launchOf(qint64 pid, const std::vector<qint64>& launched) {
    // Stops at init, and after 64 steps in case the parents read while processes come and go never
    // lead there.
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        qint64 parent = 0;
        qint64 session = 0;
        const bool alive = readParentAndSession(pid, &parent, &session);
        for (const qint64 launch : launched) {
            // A launch's own pid matches even after it has ended, its session only while `pid` can
            // be read. With 500 launched, process 520 in session 520 under parent 510 in session
            // 500 fails at the first step and gives 500 at the second.
            if (launch > 0 && (launch == pid || (alive && launch == session)))
                return launch;
        }
        if (!alive)
            break;
        pid = parent;
    }
    return 0;
}
