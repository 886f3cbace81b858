// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include "system/TQRunningApplications.h"

// The user's running applications, as TQRunningApplications finds them, kept up to date instead of read
// again for each question, so that a question costs the same with 70 or with 400 processes. Built with one
// look at every process; after that, each question first looks only at what may have changed: processes
// born since (their ids follow the kernel's last given process id), and those that may have replaced their
// program since: every process born since the index was built, and the shells and interpreters that ran
// before (the programs that wrappers are). A process found running for a path is looked at again before
// the answer, so one that ended is not found. Another process that ran before the index was built is taken
// as the program it ran then. Safe to ask from any thread.
class TQRunningApplicationsIndex {
public:
    // KeptCurrent: each question first takes in what changed since the last, as a run that opens items
    // between its questions needs. OneMoment: every question is answered from the one look at every
    // process that built the index, as a check of what would open now needs (it opens nothing meanwhile).
    enum class Freshness { KeptCurrent, OneMoment };
    // What the index cost: its looks at processes' files. One look reads what telling a process's path
    // needs; the index's look at its own memory layout, once when built, is not counted.
    struct Statistics {
        qint64 looks = 0;
        qint64 processesLookedAt = 0;
        qint64 mostLooksAtOneProcess = 0;
        // Times every process was looked at.
        qint64 fullScans = 0;
    };

    explicit TQRunningApplicationsIndex(Freshness freshness = Freshness::KeptCurrent);
    ~TQRunningApplicationsIndex();
    Q_DISABLE_COPY_MOVE(TQRunningApplicationsIndex)

    // Whether one of the user's processes has exactly `path` as its bundle path.
    bool isApplicationRunning(const QString& path);
    // The bundle paths of the user's processes, one per process, each looked at again.
    QStringList applicationPaths();
    // Tells of a child this process started for the item `path`, with the item's marks in its environment:
    // it is in /proc from the moment its start returned, so when a look does not find it, it has ended and
    // is not looked for again; and until the kernel has set up its program's environment, it is that item
    // (instead of being waited for).
    void noteStartedChild(qint64 pid, const QString& path);
    // Whether `pid`, given since the last look but whose process was not found, is looked for again.
    bool awaits(qint64 pid);
    Statistics statistics();
    // How often the process `pid` was looked at, or looked for.
    qint64 looksAt(qint64 pid);
    Freshness freshness() const { return m_freshness; }

private:
    struct Process {
        QString path;
        // The open environment file of a process that may replace its program, else -1.
        int environmentFd = -1;
    };

    void scanAll();
    void catchUp();
    // Looks at a process whose id was given since the last look, or that was missing since `missedSince`.
    void lookAtNewProcess(qint64 pid, qint64 missedSince);
    // Whether `pid` was given shortly before the last look began, or since.
    bool isRecent(qint64 pid) const;
    // Whether a new process with `layout` still shares or copies its parent's memory, not having replaced
    // its program since it was created.
    bool hasParentsMemory(const TQRunningApplications::MemoryLayout& layout);
    void noteMissing(qint64 pid, qint64 missedSince);
    void lookForDueMissing();
    // Looks at `pid` again; false when it has ended.
    bool lookAgain(qint64 pid);
    void add(qint64 pid, const QString& path, int environmentFd);
    void remove(qint64 pid);
    void forgetAll();
    void countLook(qint64 pid);

    QMutex m_mutex;
    const Freshness m_freshness;
    Statistics m_statistics;
    QHash<qint64, qint64> m_looksByProcess;
    int m_procFd = -1;
    // The kernel's last given process id in this process's namespace; -1 when /proc shows another one.
    int m_lastPidFd = -1;
    const qint64 m_ownPid;
    const uint m_ownUser;
    std::optional<TQRunningApplications::MemoryLayout> m_ownLayout;
    // The kernel's last given process id at the last look; negative when the kernel does not tell it
    // (then every question looks at every process).
    qint64 m_lastPid = -1;
    qint64 m_pidMax = 0;
    QHash<qint64, Process> m_processes;
    QHash<QString, QSet<qint64>> m_pidsByPath;
    // Processes that may replace their program: born since the index was built, or shells and interpreters.
    QSet<qint64> m_watched;
    // Ids given since the index was built whose process was not found: it ended, is a thread that ended, or
    // was still being created. Each is looked for again, less often the longer it is missed, for a while.
    struct Missing {
        qint64 since = 0;
        qint64 nextLook = 0;
    };
    QHash<qint64, Missing> m_missing;
    // The same ids by the time of their next look, earliest first, so that a question passes over only those
    // due (a busy machine's ended processes are many). An id whose entry in m_missing names another time is
    // no longer due then.
    using DueLook = std::pair<qint64, qint64>;
    std::priority_queue<DueLook, std::vector<DueLook>, std::greater<>> m_dueLooks;
    // Children started since the last look that has not found them yet, or found changing their program,
    // with the paths of the items they were started for.
    QHash<qint64, QString> m_startedChildren;
    // When the last look began, in milliseconds of the monotonic clock.
    qint64 m_lastLook = 0;
    // New processes that showed their parent's memory: one created to run another program may share that
    // memory until it does, so its environment file would go on showing the parent's. Looked at again at
    // each question, until they show memory of their own.
    QSet<qint64> m_unsettled;
};
