// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QtGlobal>

// Which launch a process belongs to: the launched process itself, a process of the session it leads, or
// one of its descendants. A program started hidden may be a wrapper script, or hand its window to a child.
class TQProcessLineage {
public:
    // Parent and session of a process, from /proc/PID/stat; false when it has ended.
    static bool readParentAndSession(qint64 pid, qint64* parent, qint64* session);
    // Whether a process other than `leader` itself still belongs to the session that `leader` started.
    static bool sessionHasMembers(qint64 leader);
    // Whether a process of the process group that `leader` started is still there: one system call, where
    // sessionHasMembers reads every process's status, but blind to members that made groups of their own.
    static bool groupHasMembers(qint64 leader);
    // Those of `leaders` whose sessions still have such a process, from one look at every process.
    static std::vector<qint64> sessionsWithMembers(const std::vector<qint64>& leaders);
    // The one of `launched` that `pid` belongs to (the nearest, going up from `pid`), or 0.
    static qint64 launchOf(qint64 pid, const std::vector<qint64>& launched);
};
