// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The user's running applications, found in /proc. An application's "bundle path" is, in this order: the
// desktop entry it was launched from (GIO_LAUNCHED_DESKTOP_FILE in its environment); the item Dawnly
// launched it for (ItemVariable, which a wrapper script's exec keeps); the script a known interpreter
// runs (from its command line); else its executable.
class TQRunningApplications {
public:
    // Set by the launcher on everything it starts: the item's path, and the pid of the process it started
    // (a descendant inherits both, but only the started process, through its execs, is the item).
    static constexpr const char* ItemVariable = "DAWNLY_LAUNCHED_ITEM";
    static constexpr const char* ItemPidVariable = "DAWNLY_LAUNCHED_ITEM_PID";

    // The bundle paths of the user's processes, one per process, in /proc order.
    static QStringList applicationPaths();
    // Whether one of the user's processes has exactly `path` as its bundle path.
    static bool isApplicationRunning(const QString& path);
    // The first of the user's processes whose bundle path is exactly `path`; 0 when none is.
    static qint64 processOfApplication(const QString& path);
    // The bundle path of one process; empty when it has none or cannot be read (not ours, ended).
    static QString applicationPathOfProcess(qint64 pid);
    // What one look at a process found.
    struct ProcessReading {
        // Gone: no such process (it ended, or is not yet visible); NotOurs: another user's.
        enum class State { Gone, NotOurs, Read };
        State state = State::Gone;
        QString path;
        // Whether its executable is a shell or another known interpreter, the programs wrappers are.
        bool runsInterpreter = false;
        // The process's open environment file when asked to keep it, else -1. Its memory goes with the
        // program: once the process replaces its program or ends, a read from it finds nothing.
        int environmentFd = -1;
        // Caught between replacing its program and the kernel setting up the new one's environment (when
        // asked to wait, for longer than a short wait): its path is the one its executable gives, until it
        // is looked at again.
        bool changingProgram = false;
    };
    // One look at the process `pid` through the open /proc folder `procFd`. A process caught changing its
    // program is waited for a moment when `waitForProgram` is set.
    static ProcessReading readProcess(int procFd, qint64 pid, bool keepEnvironment,
                                      bool waitForProgram = true);
    // Where a process's memory holds its stack, arguments and environment, and its parent: a child that
    // has not yet replaced its program has its parent's.
    struct MemoryLayout {
        qint64 parent = 0;
        quint64 stack = 0;
        quint64 argumentsStart = 0;
        quint64 environmentStart = 0;
        quint64 environmentEnd = 0;
        // A kernel thread, or a process that is ending: it has no memory of its own to show.
        bool withoutMemory = true;
        // A thread of a process other than its first: its id opens its process's files too.
        bool isThread = false;
        // Whether both describe the same memory, as a child's and its parent's do until it replaces its
        // program.
        bool sameMemory(const MemoryLayout& other) const;
    };
    // The layout of the process `pid`, from its stat file; nullopt when it has ended.
    static std::optional<MemoryLayout> readMemoryLayout(int procFd, qint64 pid);
    // The script file that the interpreter `executable` runs with the NUL-separated `commandLine`, as the
    // command line names it; empty when `executable` is no known interpreter or runs no script file (code
    // given on the command line, a module, standard input).
    static QString scriptOfInterpreter(const QString& executable, const QByteArray& commandLine);
};
