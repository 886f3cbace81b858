// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQRunningApplications.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QScopeGuard>

#include "system/process/TQProcessFiles.h"

namespace {

using namespace std::string_view_literals;

// Views of literals, with nothing to destroy: a reading on another thread may still run while the process
// exits and destroys its other static objects.
constexpr QByteArrayView DesktopFileVariable("GIO_LAUNCHED_DESKTOP_FILE");
// What the kernel appends to the executable's link when the file was replaced or removed, as a package
// upgrade does with a running program.
constexpr QByteArrayView DeletedSuffix(" (deleted)");

// How an interpreter's command line names the script: the options that give code instead of a script,
// and those that take the next argument as their value.
struct Interpreter {
    std::string_view name;
    std::array<std::string_view, 4> codeOptions;
    std::array<std::string_view, 2> valueOptions;
};

const std::array<Interpreter, 17> Interpreters = {{
    {"sh"sv, {}, {}},
    {"bash"sv, {}, {}},
    {"dash"sv, {}, {}},
    {"zsh"sv, {}, {}},
    {"ksh"sv, {}, {}},
    {"mksh"sv, {}, {}},
    {"fish"sv, {"-c"sv, "--command"sv}, {}},
    {"python"sv, {"-c"sv, "-m"sv}, {"-W"sv, "-X"sv}},
    {"pypy"sv, {"-c"sv, "-m"sv}, {"-W"sv, "-X"sv}},
    {"perl"sv, {"-e"sv, "-E"sv}, {}},
    {"ruby"sv, {"-e"sv}, {"-I"sv, "-r"sv}},
    {"node"sv, {"-e"sv, "-p"sv, "--eval"sv, "--print"sv}, {"-r"sv, "--require"sv}},
    {"nodejs"sv, {"-e"sv, "-p"sv, "--eval"sv, "--print"sv}, {"-r"sv, "--require"sv}},
    {"lua"sv, {"-e"sv}, {"-l"sv}},
    {"php"sv, {"-r"sv}, {"-c"sv, "-d"sv}},
    {"tclsh"sv, {}, {}},
    {"wish"sv, {}, {}},
}};

bool isShell(const Interpreter& interpreter) {
    return interpreter.name.ends_with("sh"sv) && interpreter.name != "fish"sv;
}

// The interpreter whose program `executable` is, versions ignored (python3.11, perl5.36.0, lua5.4).
const Interpreter* interpreterOf(QByteArrayView executable) {
    executable = executable.sliced(executable.lastIndexOf('/') + 1);
    while (!executable.isEmpty() &&
           (std::isdigit(static_cast<unsigned char>(executable.back())) || executable.back() == '.'))
        executable.chop(1);
    if (executable == "ksh93")
        executable = "ksh";
    for (const Interpreter& interpreter : Interpreters) {
        if (executable == QByteArrayView(interpreter.name.data(), qsizetype(interpreter.name.size())))
            return &interpreter;
    }
    return nullptr;
}

template<size_t Size>
bool contains(const std::array<std::string_view, Size>& options, QByteArrayView argument) {
    for (const std::string_view option : options) {
        if (!option.empty() && argument == QByteArrayView(option.data(), qsizetype(option.size())))
            return true;
    }
    return false;
}

enum class OptionKind { Plain, TakesValue, Code };

OptionKind optionKind(const Interpreter& interpreter, QByteArrayView option) {
    if (isShell(interpreter)) {
        // A cluster of single-letter options such as -ec or +o: c runs code, o and O take a value.
        if (option.startsWith("--"))
            return OptionKind::Plain;
        if (option.contains('c'))
            return OptionKind::Code;
        return option.endsWith('o') || option.endsWith('O') ? OptionKind::TakesValue : OptionKind::Plain;
    }
    if (contains(interpreter.codeOptions, option))
        return OptionKind::Code;
    return contains(interpreter.valueOptions, option) ? OptionKind::TakesValue : OptionKind::Plain;
}

QByteArrayView scriptArgument(const Interpreter& interpreter, const QList<QByteArrayView>& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArrayView argument = arguments.at(i);
        if (argument == "--")
            return arguments.value(i + 1);
        if (argument == "-")
            return {};
        const bool isOption = argument.startsWith('-') || (isShell(interpreter) && argument.startsWith('+'));
        if (!isOption)
            return argument;
        switch (optionKind(interpreter, argument)) {
        case OptionKind::Code:
            return {};
        case OptionKind::TakesValue:
            ++i;
            break;
        case OptionKind::Plain:
            break;
        }
    }
    return {};
}

QList<QByteArrayView> splitCommandLine(const QByteArray& commandLine) {
    QList<QByteArrayView> arguments;
    for (qsizetype start = 0; start < commandLine.size();) {
        qsizetype end = commandLine.indexOf('\0', start);
        if (end < 0)
            end = commandLine.size();
        arguments.append(QByteArrayView(commandLine.constData() + start, end - start));
        start = end + 1;
    }
    return arguments;
}

// The fields of a process's stat file the memory layout is read from, counted from one, and its flags.
constexpr int ParentField = 4;
constexpr int FlagsField = 9;
constexpr int StackField = 28;
constexpr int ArgumentsStartField = 48;
constexpr int EnvironmentStartField = 50;
constexpr int EnvironmentEndField = 51;
constexpr quint64 KernelThreadFlag = 0x00200000;
constexpr quint64 ExitingFlag = 0x00000004;

// The memory layout from a process's stat file open as `fd`, read from its start; the kernel writes the file
// anew for each read from there.
std::optional<TQRunningApplications::MemoryLayout> memoryLayoutIn(int fd) {
    const std::optional<TQProcessFiles::Stat> stat = TQProcessFiles::readStat(fd);
    if (!stat)
        return std::nullopt;
    const std::array<quint64, TQProcessFiles::Stat::FieldCount>& fields = stat->fields;
    const char state = stat->state;
    TQRunningApplications::MemoryLayout layout;
    layout.parent = qint64(fields[ParentField]);
    layout.stack = fields[StackField];
    layout.argumentsStart = fields[ArgumentsStartField];
    layout.environmentStart = fields[EnvironmentStartField];
    layout.environmentEnd = fields[EnvironmentEndField];
    layout.isThread = qint64(fields[TQProcessFiles::Stat::ExitSignalField]) == -1;
    layout.withoutMemory =
        (fields[FlagsField] & (KernelThreadFlag | ExitingFlag)) != 0 || state == 'Z' || state == 'X';
    return layout;
}
// A process caught between replacing its program and the kernel setting up the new program's environment
// shows none, although it will have one. The set-up takes moments; waiting that long for it keeps the process
// from being taken for its bare executable meanwhile (a wrapper that execs its program would not be found
// as its item). Only a process that the scheduler keeps from running for longer is left changing.
constexpr auto ProgramChangeWait = std::chrono::milliseconds(100);
constexpr timespec ProgramChangePause = {0, 50'000};

// A process whose environment still reads empty once its layout is complete has replaced its program again
// meanwhile, and is read afresh; past a few such reads it is left changing, whatever it does, and looked at
// again later.
constexpr int MostFreshReads = 4;

enum class ProgramChange { None, Done, Ongoing };

// Waits, until `deadline`, for the process `name`, whose environment read empty, to finish changing its
// program. Done: it has an environment to read now; None: it has none (it has ended, is a kernel thread, or
// runs with an empty environment).
ProgramChange waitForProgramChange(int procFd, const char* name, const QDeadlineTimer& deadline) {
    const int fd = openat(procFd, QByteArray(QByteArray(name) + "/stat").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ProgramChange::None;
    const auto closed = qScopeGuard([fd] { close(fd); });
    for (;;) {
        const auto layout = memoryLayoutIn(fd);
        if (!layout || layout->withoutMemory)
            return ProgramChange::None;
        // The kernel moves the start of the stack below the arguments once it has laid out the new
        // program's arguments and environment; until then the environment may show as set but still be
        // filled in.
        if (layout->stack != 0 && layout->stack < layout->argumentsStart)
            return layout->environmentEnd > layout->environmentStart ? ProgramChange::Done
                                                                     : ProgramChange::None;
        if (deadline.hasExpired())
            return ProgramChange::Ongoing;
        nanosleep(&ProgramChangePause, nullptr);
    }
}

// The launch variables found in a process's environment.
struct LaunchMarks {
    QByteArrayView desktopFile;
    QByteArrayView item;
    QByteArrayView itemPid;
    bool hasItemPid = false;
};

// The value of the environment entry `entry` ("NAME=value") when its name is `name`.
std::optional<QByteArrayView> valueOf(QByteArrayView entry, QByteArrayView name) {
    if (entry.size() <= name.size() || entry.at(name.size()) != '=' || !entry.startsWith(name))
        return std::nullopt;
    return entry.sliced(name.size() + 1);
}

LaunchMarks launchMarksIn(const QByteArray& environment) {
    LaunchMarks marks;
    for (qsizetype start = 0; start < environment.size();) {
        qsizetype end = environment.indexOf('\0', start);
        if (end < 0)
            end = environment.size();
        const QByteArrayView entry(environment.constData() + start, end - start);
        if (const auto value = valueOf(entry, DesktopFileVariable)) {
            marks.desktopFile = *value;
        } else if (const auto item = valueOf(entry, TQRunningApplications::ItemVariable)) {
            marks.item = *item;
        } else if (const auto itemPid = valueOf(entry, TQRunningApplications::ItemPidVariable)) {
            marks.itemPid = *itemPid;
            marks.hasItemPid = true;
        }
        start = end + 1;
    }
    return marks;
}

// The bundle path from what the process's folder `folder` (relative to `dirFd`, ending in '/', or empty
// for `dirFd` itself) tells, given its environment.
QString bundlePathOf(int dirFd, const QByteArray& folder, QByteArrayView pid, const QByteArray& environment,
                     bool* runsInterpreter) {
    const LaunchMarks marks = launchMarksIn(environment);
    if (!marks.desktopFile.isEmpty())
        return QString::fromLocal8Bit(marks.desktopFile);
    // Only the process the launcher started is the item; its descendants inherit the variable.
    if (!marks.item.isEmpty() && (!marks.hasItemPid || marks.itemPid == pid))
        return QString::fromLocal8Bit(marks.item);

    QByteArray executable = TQProcessFiles::readLink(dirFd, QByteArray(folder + "exe").constData());
    if (executable.endsWith(DeletedSuffix))
        executable.chop(DeletedSuffix.size());
    *runsInterpreter = !executable.isEmpty() && interpreterOf(executable);
    if (!*runsInterpreter)
        return QString::fromLocal8Bit(executable);
    const QString script = TQRunningApplications::scriptOfInterpreter(
        QString::fromLocal8Bit(executable),
        TQProcessFiles::readWhole(dirFd, QByteArray(folder + "cmdline").constData()));
    if (script.isEmpty())
        return QString::fromLocal8Bit(executable);
    if (script.startsWith(u'/'))
        return script;
    // Started as ./script from a shell: the kernel passed the path relative to the working folder.
    const QByteArray workingDirectory =
        TQProcessFiles::readLink(dirFd, QByteArray(folder + "cwd").constData());
    if (workingDirectory.isEmpty())
        return QString::fromLocal8Bit(executable);
    return QDir::cleanPath(QString::fromLocal8Bit(workingDirectory) + u'/' + script);
}

// One look at the process `name` in /proc (open as `procFd`), when it is the user's. The environment file is
// opened straight away and its owner stands for the process's (both are the process's owner), which spares
// opening and closing the process's folder. A process whose environment cannot be opened (a kernel thread,
// another user's process) costs one look at its folder's owner. `emptyEnvironment` tells whether the
// environment was opened and read empty.
TQRunningApplications::ProcessReading readProcessOnce(int procFd, const char* name, uid_t user,
                                                      bool keepEnvironment, bool* emptyEnvironment) {
    using State = TQRunningApplications::ProcessReading::State;
    TQRunningApplications::ProcessReading reading;
    const QByteArray folder = QByteArray(name) + '/';
    const int fd = openat(procFd, QByteArray(folder + "environ").constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) {
        // No such file: the process has ended (its folder went with it). Other failures leave the folder.
        if (errno == ENOENT || fstatat(procFd, name, &info, 0) != 0)
            return reading;
        reading.state = info.st_uid == user ? State::Read : State::NotOurs;
        if (reading.state == State::Read)
            reading.path = bundlePathOf(procFd, folder, name, {}, &reading.runsInterpreter);
        return reading;
    }
    if (fstat(fd, &info) != 0 || info.st_uid != user) {
        close(fd);
        reading.state = State::NotOurs;
        return reading;
    }
    reading.state = State::Read;
    const QByteArray environment = TQProcessFiles::readFrom(fd);
    *emptyEnvironment = environment.isEmpty();
    reading.path = bundlePathOf(procFd, folder, name, environment, &reading.runsInterpreter);
    if (keepEnvironment)
        reading.environmentFd = fd;
    else
        close(fd);
    return reading;
}

// The process `name`, read again while it is changing its program.
TQRunningApplications::ProcessReading readProcessNamed(int procFd, const char* name, uid_t user,
                                                       bool keepEnvironment, bool waitForProgram = true) {
    std::optional<QDeadlineTimer> deadline;
    for (int freshReads = 0;; ++freshReads) {
        bool emptyEnvironment = false;
        TQRunningApplications::ProcessReading reading =
            readProcessOnce(procFd, name, user, keepEnvironment, &emptyEnvironment);
        // Without an environment and without a program (a kernel thread, one that has ended) it changes
        // nothing: a process replacing its program already shows the new one as its executable.
        if (!emptyEnvironment || reading.path.isEmpty())
            return reading;
        if (!deadline)
            deadline.emplace(waitForProgram ? ProgramChangeWait : std::chrono::milliseconds(0));
        const ProgramChange change = waitForProgramChange(procFd, name, *deadline);
        if (change != ProgramChange::Done || freshReads == MostFreshReads) {
            reading.changingProgram = change != ProgramChange::None;
            return reading;
        }
        // Read afresh: the file may have been opened on the memory of the program being replaced, and the
        // process may have replaced its program again since.
        if (reading.environmentFd >= 0)
            close(reading.environmentFd);
    }
}

QString bundlePathOfProcess(int procFd, const char* name, uid_t user) {
    return readProcessNamed(procFd, name, user, false).path;
}

// Calls `visit` with the bundle path of each of the user's processes until it returns true.
// `visit` receives each process's bundle path and id, and returns true to stop.
bool forEachApplicationProcess(const std::function<bool(const QString&, qint64)>& visit) {
    const uid_t user = getuid();
    return TQProcessFiles::forEachProcess(-1, [&visit, user](int procFd, qint64 pid, const char* name) {
        const QString path = bundlePathOfProcess(procFd, name, user);
        return !path.isEmpty() && visit(path, pid);
    });
}

bool forEachApplicationPath(const std::function<bool(const QString&)>& visit) {
    return forEachApplicationProcess([&visit](const QString& path, qint64) { return visit(path); });
}

} // namespace

QStringList TQRunningApplications::applicationPaths() {
    QStringList paths;
    forEachApplicationPath([&paths](const QString& path) {
        paths.append(path);
        return false;
    });
    return paths;
}

bool TQRunningApplications::isApplicationRunning(const QString& path) {
    if (path.isEmpty())
        return false;
    return forEachApplicationPath([&path](const QString& candidate) { return candidate == path; });
}

qint64 TQRunningApplications::processOfApplication(const QString& path) {
    qint64 found = 0;
    if (!path.isEmpty())
        forEachApplicationProcess([&](const QString& candidate, qint64 pid) {
            found = candidate == path ? pid : 0;
            return found != 0;
        });
    return found;
}

QString TQRunningApplications::applicationPathOfProcess(qint64 pid) {
    const int procFd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procFd < 0)
        return {};
    const QString path = bundlePathOfProcess(procFd, QByteArray::number(pid).constData(), getuid());
    close(procFd);
    return path;
}

TQRunningApplications::ProcessReading
TQRunningApplications::readProcess(int procFd, qint64 pid, bool keepEnvironment, bool waitForProgram) {
    // Asked for each new process of a run; the user does not change.
    static const uid_t user = getuid();
    return readProcessNamed(procFd, QByteArray::number(pid).constData(), user, keepEnvironment,
                            waitForProgram);
}

std::optional<TQRunningApplications::MemoryLayout> TQRunningApplications::readMemoryLayout(int procFd,
                                                                                           qint64 pid) {
    char path[32];
    std::snprintf(path, sizeof path, "%lld/stat", static_cast<long long>(pid));
    const int fd = openat(procFd, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto layout = memoryLayoutIn(fd);
    close(fd);
    return layout;
}

bool TQRunningApplications::MemoryLayout::sameMemory(const MemoryLayout& other) const {
    return !withoutMemory && !other.withoutMemory && stack == other.stack &&
           argumentsStart == other.argumentsStart && environmentStart == other.environmentStart &&
           environmentEnd == other.environmentEnd;
}

QString TQRunningApplications::scriptOfInterpreter(const QString& executable, const QByteArray& commandLine) {
    const Interpreter* interpreter = interpreterOf(QFile::encodeName(executable));
    if (!interpreter)
        return {};
    return QString::fromLocal8Bit(scriptArgument(*interpreter, splitCommandLine(commandLine)));
}
