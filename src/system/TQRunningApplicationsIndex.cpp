// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQRunningApplicationsIndex.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "system/TQRunningApplications.h"
#include "system/process/TQProcessFiles.h"

namespace {

using ProcessReading = TQRunningApplications::ProcessReading;

// Beyond this many ids given since the last look, one look at every process costs less.
constexpr qint64 MostNewIds = 4096;
// The kernel gives the ids below this one only after its ids have wrapped around.
constexpr qint64 FirstRecycledId = 300;
// A process appears in /proc a moment after its id is given; an id whose process has not appeared by then
// belonged to one that ended (or was never made), and is no longer looked for. Until then it is looked for
// at times eight times as far apart each time (1, 8, 64, 512 ms after it was first missed, and once more
// when the patience ends): nearly every missing id is of a process that ended before it was looked at, and
// on a busy machine there are many of them between two items of a run.
constexpr qint64 MissingPatienceMilliseconds = 1000;
constexpr qint64 MissingBackoff = 8;
// The ids given just before the index was built are looked at again afterwards: a process being created
// while /proc was listed may have appeared too late for the list.
constexpr qint64 RecentIds = 16;

// The number in the kernel file open as `fd`, read from its start.
qint64 readNumber(int fd) {
    if (fd < 0)
        return -1;
    char buffer[32] = {};
    const ssize_t count = pread(fd, buffer, sizeof buffer - 1, 0);
    if (count <= 0)
        return -1;
    char* end = nullptr;
    const long long value = std::strtoll(buffer, &end, 10);
    return end == buffer ? -1 : value;
}

qint64 readNumber(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    const qint64 value = readNumber(fd);
    if (fd >= 0)
        close(fd);
    return value;
}

// Whether /proc shows this process's own pid namespace: only then does the last id the kernel gave in it
// stand for /proc's.
bool procIsOwnNamespace() {
    char self[32] = {};
    const ssize_t length = readlink("/proc/self", self, sizeof self - 1);
    return length > 0 && std::strtoll(self, nullptr, 10) == getpid();
}

// Whether the process behind `environmentFd` still runs the program it ran when the file was opened.
bool runsSameProgram(int environmentFd) {
    char byte = 0;
    ssize_t count = 0;
    do {
        count = pread(environmentFd, &byte, 1, 0);
    } while (count < 0 && errno == EINTR);
    return count > 0;
}

qint64 monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

TQRunningApplicationsIndex::TQRunningApplicationsIndex(Freshness freshness)
    : m_freshness(freshness)
    , m_procFd(open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , m_ownPid(getpid())
    , m_ownUser(getuid()) {
    m_pidMax = procIsOwnNamespace() ? readNumber("/proc/sys/kernel/pid_max") : -1;
    // Read at every question: kept open.
    if (m_pidMax > 0)
        m_lastPidFd = open("/proc/sys/kernel/ns_last_pid", O_RDONLY | O_CLOEXEC);
    m_ownLayout = TQRunningApplications::readMemoryLayout(m_procFd, m_ownPid);
    const QMutexLocker lock(&m_mutex);
    scanAll();
}

TQRunningApplicationsIndex::~TQRunningApplicationsIndex() {
    forgetAll();
    if (m_procFd >= 0)
        close(m_procFd);
    if (m_lastPidFd >= 0)
        close(m_lastPidFd);
}

bool TQRunningApplicationsIndex::isApplicationRunning(const QString& path) {
    if (path.isEmpty())
        return false;
    const QMutexLocker lock(&m_mutex);
    if (m_freshness == Freshness::OneMoment)
        return m_pidsByPath.contains(path);
    catchUp();
    const QSet<qint64> candidates = m_pidsByPath.value(path);
    for (const qint64 pid : candidates) {
        if (!m_watched.contains(pid) && !lookAgain(pid))
            continue;
        if (m_processes.value(pid).path == path)
            return true;
    }
    return false;
}

QStringList TQRunningApplicationsIndex::applicationPaths() {
    const QMutexLocker lock(&m_mutex);
    QStringList paths;
    if (m_freshness == Freshness::OneMoment) {
        for (const Process& process : std::as_const(m_processes)) {
            if (!process.path.isEmpty())
                paths.append(process.path);
        }
        return paths;
    }
    catchUp();
    const QList<qint64> pids = m_processes.keys();
    for (const qint64 pid : pids) {
        if ((m_watched.contains(pid) || lookAgain(pid)) && !m_processes.value(pid).path.isEmpty())
            paths.append(m_processes.value(pid).path);
    }
    return paths;
}

void TQRunningApplicationsIndex::noteStartedChild(qint64 pid, const QString& path) {
    if (pid <= 0)
        return;
    const QMutexLocker lock(&m_mutex);
    m_startedChildren.insert(pid, path);
}

bool TQRunningApplicationsIndex::awaits(qint64 pid) {
    const QMutexLocker lock(&m_mutex);
    return m_missing.contains(pid);
}

TQRunningApplicationsIndex::Statistics TQRunningApplicationsIndex::statistics() {
    const QMutexLocker lock(&m_mutex);
    Statistics statistics = m_statistics;
    statistics.processesLookedAt = m_looksByProcess.size();
    return statistics;
}

qint64 TQRunningApplicationsIndex::looksAt(qint64 pid) {
    const QMutexLocker lock(&m_mutex);
    return m_looksByProcess.value(pid);
}

void TQRunningApplicationsIndex::countLook(qint64 pid) {
    ++m_statistics.looks;
    const qint64 looks = ++m_looksByProcess[pid];
    m_statistics.mostLooksAtOneProcess = std::max(m_statistics.mostLooksAtOneProcess, looks);
}

void TQRunningApplicationsIndex::scanAll() {
    forgetAll();
    // Taken first: a process born while /proc is listed is then looked at again by the next question.
    m_lastPid = readNumber(m_lastPidFd);
    m_lastLook = monotonicMilliseconds();
    if (m_procFd < 0)
        return;
    ++m_statistics.fullScans;
    const bool oneMoment = m_freshness == Freshness::OneMoment;
    TQProcessFiles::forEachProcess(m_procFd, [this, oneMoment](int, qint64 pid, const char*) {
        // A process born just before or while /proc is listed may still share its parent's memory or be
        // replacing its program: it is looked at as a new one. At one moment, a child that still shares
        // its parent's memory shows its parent's path, and its parent, which runs, is found anyway.
        if (!oneMoment && isRecent(pid)) {
            lookAtNewProcess(pid, m_lastLook);
            return false;
        }
        countLook(pid);
        ProcessReading reading = TQRunningApplications::readProcess(m_procFd, pid, !oneMoment);
        if (reading.state != ProcessReading::State::Read)
            return false;
        if (!reading.runsInterpreter && reading.environmentFd >= 0) {
            close(reading.environmentFd);
            reading.environmentFd = -1;
        }
        add(pid, reading.path, reading.environmentFd);
        return false;
    });
    if (m_lastPid < 0 || oneMoment)
        return;
    for (qint64 back = 0; back < RecentIds; ++back) {
        const qint64 pid = m_lastPid - back;
        if (pid > 0 && !m_processes.contains(pid))
            noteMissing(pid, m_lastLook);
    }
}

void TQRunningApplicationsIndex::catchUp() {
    const qint64 last = m_lastPid >= 0 ? readNumber(m_lastPidFd) : -1;
    const qint64 given = last >= 0 ? (last - m_lastPid + m_pidMax) % m_pidMax : -1;
    if (given < 0 || given > MostNewIds) {
        scanAll();
        return;
    }
    m_lastLook = monotonicMilliseconds();
    lookForDueMissing();
    const QSet<qint64> unsettled = std::exchange(m_unsettled, {});
    for (const qint64 pid : unsettled) {
        remove(pid);
        lookAtNewProcess(pid, m_lastLook);
    }
    for (qint64 step = 1; step <= given; ++step) {
        const qint64 pid = (m_lastPid + step) % m_pidMax;
        if (pid >= FirstRecycledId || pid > m_lastPid)
            lookAtNewProcess(pid, m_lastLook);
    }
    m_lastPid = last;
    const QSet<qint64> watched = m_watched;
    for (const qint64 pid : watched) {
        countLook(pid);
        if (!runsSameProgram(m_processes.value(pid).environmentFd))
            lookAgain(pid);
    }
}

void TQRunningApplicationsIndex::lookAtNewProcess(qint64 pid, qint64 missedSince) {
    if (pid <= 0)
        return;
    if (m_processes.contains(pid)) {
        m_startedChildren.remove(pid);
        return;
    }
    // A child this process started has replaced its program (or ended) by the time its start returned: it
    // is a process with memory of its own, and one that is gone has ended.
    const bool startedChild = m_startedChildren.contains(pid);
    const QString startedFor = m_startedChildren.take(pid);
    countLook(pid);
    bool parentsMemory = false;
    if (!startedChild) {
        // Another user's process, of which there may be many on a shared machine, costs one look at its
        // folder's owner (the owner of all of its files).
        char name[24];
        std::snprintf(name, sizeof name, "%lld", static_cast<long long>(pid));
        struct stat folder {};
        if (fstatat(m_procFd, name, &folder, 0) != 0) {
            noteMissing(pid, missedSince);
            return;
        }
        if (folder.st_uid != m_ownUser)
            return;
        // Looked at before the environment file is opened: a process that had memory of its own then
        // cannot share its parent's when the file is opened.
        const auto layout = TQRunningApplications::readMemoryLayout(m_procFd, pid);
        if (!layout) {
            noteMissing(pid, missedSince);
            return;
        }
        // A thread's id opens its process's files too; the process itself stands for it.
        if (layout->isThread)
            return;
        parentsMemory = hasParentsMemory(*layout);
    }
    // A started child that is still changing its program is the item it was started for: the run it is
    // part of does not wait for it.
    const ProcessReading reading = TQRunningApplications::readProcess(m_procFd, pid, true, !startedChild);
    if (reading.state == ProcessReading::State::Gone) {
        if (!startedChild)
            noteMissing(pid, missedSince);
        return;
    }
    if (reading.state != ProcessReading::State::Read) {
        if (reading.environmentFd >= 0)
            close(reading.environmentFd);
        return;
    }
    if (parentsMemory || reading.changingProgram) {
        if (reading.environmentFd >= 0)
            close(reading.environmentFd);
        const bool asStarted = startedChild && reading.changingProgram;
        add(pid, asStarted && !startedFor.isEmpty() ? startedFor : reading.path, -1);
        m_unsettled.insert(pid);
        if (asStarted)
            m_startedChildren.insert(pid, startedFor);
        return;
    }
    // One whose environment cannot be read (it has ended and waits for its parent) runs nothing more.
    add(pid, reading.path, reading.environmentFd);
}

bool TQRunningApplicationsIndex::isRecent(qint64 pid) const {
    if (m_lastPid < 0)
        return false;
    const qint64 since = (pid - m_lastPid + m_pidMax) % m_pidMax;
    return since <= MostNewIds || since > m_pidMax - RecentIds;
}

bool TQRunningApplicationsIndex::hasParentsMemory(const TQRunningApplications::MemoryLayout& layout) {
    if (layout.parent <= 0)
        return false;
    if (layout.parent != m_ownPid)
        countLook(layout.parent);
    // Most new processes of a login run are Dawnly's own children, and its own layout does not change.
    const auto parentLayout = layout.parent == m_ownPid
                                  ? m_ownLayout
                                  : TQRunningApplications::readMemoryLayout(m_procFd, layout.parent);
    return parentLayout && layout.sameMemory(*parentLayout);
}

void TQRunningApplicationsIndex::noteMissing(qint64 pid, qint64 missedSince) {
    if (m_startedChildren.remove(pid))
        return;
    const qint64 waited = m_lastLook - missedSince;
    if (waited >= MissingPatienceMilliseconds)
        return;
    const qint64 nextLook =
        missedSince + std::min(std::max<qint64>(waited * MissingBackoff, 1), MissingPatienceMilliseconds);
    m_missing.insert(pid, Missing{missedSince, nextLook});
    m_dueLooks.emplace(nextLook, pid);
}

void TQRunningApplicationsIndex::lookForDueMissing() {
    while (!m_dueLooks.empty() && m_dueLooks.top().first <= m_lastLook) {
        const auto [nextLook, pid] = m_dueLooks.top();
        m_dueLooks.pop();
        const auto found = m_missing.constFind(pid);
        if (found == m_missing.cend() || found->nextLook != nextLook)
            continue;
        const qint64 since = found->since;
        m_missing.erase(found);
        lookAtNewProcess(pid, since);
    }
}

bool TQRunningApplicationsIndex::lookAgain(qint64 pid) {
    const bool watched = m_watched.contains(pid);
    const bool unsettled = m_unsettled.contains(pid);
    remove(pid);
    countLook(pid);
    const ProcessReading reading = TQRunningApplications::readProcess(m_procFd, pid, watched);
    if (reading.state != ProcessReading::State::Read)
        return false;
    // Its environment file would go on showing the new program's environment once it is set up, and so
    // would never tell of a change again: it is read again at the next question instead.
    if (reading.changingProgram) {
        if (reading.environmentFd >= 0)
            close(reading.environmentFd);
        add(pid, reading.path, -1);
        m_unsettled.insert(pid);
        return true;
    }
    add(pid, reading.path, reading.environmentFd);
    if (unsettled)
        m_unsettled.insert(pid);
    return true;
}

void TQRunningApplicationsIndex::add(qint64 pid, const QString& path, int environmentFd) {
    m_processes.insert(pid, Process{path, environmentFd});
    if (environmentFd >= 0)
        m_watched.insert(pid);
    if (!path.isEmpty())
        m_pidsByPath[path].insert(pid);
}

void TQRunningApplicationsIndex::remove(qint64 pid) {
    const auto found = m_processes.constFind(pid);
    if (found == m_processes.cend())
        return;
    if (found->environmentFd >= 0)
        close(found->environmentFd);
    const auto byPath = m_pidsByPath.find(found->path);
    if (byPath != m_pidsByPath.end()) {
        byPath->remove(pid);
        if (byPath->isEmpty())
            m_pidsByPath.erase(byPath);
    }
    m_processes.erase(found);
    m_watched.remove(pid);
    m_unsettled.remove(pid);
}

void TQRunningApplicationsIndex::forgetAll() {
    for (const Process& process : std::as_const(m_processes)) {
        if (process.environmentFd >= 0)
            close(process.environmentFd);
    }
    m_processes.clear();
    m_startedChildren.clear();
    m_pidsByPath.clear();
    m_watched.clear();
    m_missing.clear();
    m_dueLooks = {};
    m_unsettled.clear();
}
