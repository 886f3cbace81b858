// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <vector>

#include <QtGlobal>

#include "core/TQLogger.h"

// Collects the exit status of the children the launcher starts as soon as each one ends, so that none
// stays behind as a zombie, while nobody waits for a child to end.
class TQChildReaper {
    TQ_DECLARE_LOGGER

public:
    static TQChildReaper& instance();

    // Takes over the child `pid` of this process; it is reaped when it ends (at once if it already has).
    void adopt(qint64 pid);

    TQChildReaper(const TQChildReaper&) = delete;
    TQChildReaper& operator=(const TQChildReaper&) = delete;

private:
    TQChildReaper();
    // Sets up the descriptors and starts the thread; false, with everything released, when any step fails.
    bool start();
    void run();
    void watchIncoming();
    void pollUnwatched();
    // Without a reaper thread: collects the adopted children that have ended by now.
    void reapEndedWithoutThread(qint64 newPid);
    // Tells whoever follows the launched programs that one has ended.
    static void announceEnd(qint64 pid, bool exited, int status);

    std::mutex m_mutex;
    // Children without a process descriptor that can be watched, for the reaper thread to poll.
    std::vector<qint64> m_incomingPids;
    // Children that could not get a process descriptor; only the reaper thread touches this list.
    std::vector<qint64> m_unwatchedPids;
    int m_epollFd = -1;
    int m_wakeFd = -1;
    bool m_running = false;
    // Children adopted while there is no reaper thread; guarded by the mutex.
    std::vector<qint64> m_threadlessPids;
};
