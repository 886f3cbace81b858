// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQLauncher.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <syslog.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "system/TQGio.h"
#include "system/TQHiddenLaunchWatcher.h"
#include "system/TQRunningApplications.h"
#include "system/desktopentry/TQDesktopEntry.h"
#include "system/desktopentry/TQDesktopEntryCache.h"
#include "system/process/TQChildReaper.h"

extern char** environ;

// ThreadSanitizer cannot follow a child that shares the parent's memory (see spawn below).
#if defined(__SANITIZE_THREAD__)
#define DAWNLY_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DAWNLY_THREAD_SANITIZER 1
#endif
#endif

TQ_DEFINE_LOGGER(TQLauncher)

namespace {

// The helpers below log as the launcher.
constexpr auto logLevel = &TQLauncher::logLevel;
constexpr auto logClassName = &TQLauncher::logClassName;

constexpr std::string_view DesktopFileEntry = "GIO_LAUNCHED_DESKTOP_FILE=";
constexpr std::string_view DesktopFilePidEntry = "GIO_LAUNCHED_DESKTOP_FILE_PID=";
constexpr std::string_view StartupIdEntry = "DESKTOP_STARTUP_ID=";
const std::string ItemEntry = std::string(TQRunningApplications::ItemVariable) + '=';
const std::string ItemPidEntry = std::string(TQRunningApplications::ItemPidVariable) + '=';

// Variables that tell how Dawnly itself was launched: a child started by Dawnly must not claim them, or
// the running check would take it for Dawnly's own entry or for an item of the run that started Dawnly.
const std::array<std::string_view, 6> LaunchVariables = {
    DesktopFileEntry, DesktopFilePidEntry, StartupIdEntry, "XDG_ACTIVATION_TOKEN=", ItemEntry, ItemPidEntry};

// What a launch gives the started program beside its command: the item it is started for, the startup
// notification id of a hidden start, and where its standard streams go.
struct LaunchSetup {
    QByteArray itemPath;
    QByteArray startupId;
    // The item's own arguments after the program's, its "NAME=value" variables and its working folder.
    std::vector<QByteArray> arguments;
    std::vector<QByteArray> environment;
    QByteArray workingFolder;
    // Standard input, and standard output and error; both at 3 or above.
    int input = -1;
    int output = -1;
    bool ownsOutput = false;

    LaunchSetup() = default;
    LaunchSetup(const LaunchSetup&) = delete;
    LaunchSetup& operator=(const LaunchSetup&) = delete;
    ~LaunchSetup() {
        if (ownsOutput)
            close(output);
    }
};

TQLaunchResult succeeded() {
    return {true, 0, {}};
}

TQLaunchResult errnoFailure(int error) {
    return {false, error, qt_error_string(error)};
}

TQLaunchResult gioFailure(const GError* error) {
    // Code 0 (G_IO_ERROR_FAILED, G_SHELL_ERROR_BAD_QUOTING…) must not read as success.
    return {false, error->code != 0 ? error->code : -1, QString::fromUtf8(error->message)};
}

struct SpawnRequest {
    const char* program = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    const char* workingDirectory = nullptr;
    // Where the child writes its own pid in decimal, or null.
    std::array<char*, 2> pidDigits{};
    // Descriptors for standard input, and for standard output and error, or -1 to keep them.
    int input = -1;
    int output = -1;
    // The errno of a child that could not start the program.
    int error = 0;
    // Where a child that does not share the parent's memory writes that errno, or -1.
    int errorPipe = -1;
    // The signals the child sets back to their default before its exec, bit n - 1 for signal n.
    quint64 signalsToReset = 0;
};

void writeDecimal(char* out, long value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
}

// Closes every descriptor from `first` on except `keep` (-1 for none).
void closeDescriptorsFrom(int first, int keep) {
    const bool closed =
        keep < first ? close_range(static_cast<unsigned>(first), ~0U, 0) == 0
                     : (keep == first ||
                        close_range(static_cast<unsigned>(first), static_cast<unsigned>(keep - 1), 0) == 0) &&
                           close_range(static_cast<unsigned>(keep + 1), ~0U, 0) == 0;
    if (closed)
        return;
    rlimit limit{};
    const rlim_t last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min<rlim_t>(limit.rlim_cur, 65536)
                            : 65536;
    for (rlim_t fd = static_cast<rlim_t>(first); fd < last; ++fd) {
        if (static_cast<int>(fd) != keep)
            close(static_cast<int>(fd));
    }
}

// Makes `fd` the child's descriptor `target`, open across exec; -1 keeps `target` as it is.
bool redirect(int fd, int target) {
    if (fd < 0)
        return true;
    return dup2(fd, target) >= 0;
}

[[noreturn]] void failChild(SpawnRequest* request, int error) {
    request->error = error;
    if (request->errorPipe >= 0) {
        while (write(request->errorPipe, &error, sizeof error) < 0 && errno == EINTR) {
        }
    }
    _exit(127);
}

// Where `label` ends in `text`, or null. The child calls nothing of the C library but the kernel's calls.
const char* after(const char* text, const char* label) {
    for (; *text; ++text) {
        const char* a = text;
        const char* b = label;
        while (*b && *a == *b) {
            ++a;
            ++b;
        }
        if (!*b)
            return a;
    }
    return nullptr;
}

// The hexadecimal signal mask after `label` in a status file's text, bit n - 1 for signal n.
bool statusMask(const char* text, const char* label, quint64* mask) {
    const char* at = after(text, label);
    if (!at)
        return false;
    *mask = 0;
    int digits = 0;
    for (; digits < 16; ++at, ++digits) {
        const char c = *at;
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (value < 0)
            break;
        *mask = (*mask << 4) | quint64(value);
    }
    return digits > 0;
}

// The signals this process handles and those it ignores, from its own status file: one read instead of a
// question for each of the 64 signals. Calls nothing but the kernel. False when /proc cannot tell.
bool handledAndIgnoredSignals(quint64* handled, quint64* ignored) {
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[8192];
    size_t total = 0;
    for (ssize_t count = 1; count > 0 && total < sizeof text - 1;) {
        count = read(fd, text + total, sizeof text - 1 - total);
        if (count > 0)
            total += size_t(count);
        else if (count < 0 && errno == EINTR)
            count = 1;
    }
    close(fd);
    text[total] = '\0';
    return statusMask(text, "\nSigCgt:\t", handled) && statusMask(text, "\nSigIgn:\t", ignored);
}

// The parent's handlers must not run in the child before its exec, and an ignored SIGPIPE would break the
// program's pipes: both go back to the default. Other ignored signals stay ignored, as posix_spawn leaves
// them. Read from the status file by the parent ahead of a run (prepare()) and at its first launch, so the
// child reads nothing; SIGCHLD, which the child reaper handles from its first child on, always goes back.
std::atomic<quint64> knownSignalsToReset = 0;

quint64 readSignalsToReset() {
    quint64 handled = 0;
    quint64 ignored = 0;
    if (!handledAndIgnoredSignals(&handled, &ignored)) {
        struct sigaction current {};
        for (int sig = 1; sig <= 64 && sig < NSIG; ++sig) {
            if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler == SIG_DFL)
                continue;
            (current.sa_handler == SIG_IGN ? ignored : handled) |= quint64(1) << (sig - 1);
        }
    }
    const quint64 pipe = quint64(1) << (SIGPIPE - 1);
    return handled | (ignored & pipe) | (quint64(1) << (SIGCHLD - 1));
}

quint64 signalsToReset() {
    quint64 known = knownSignalsToReset.load(std::memory_order_relaxed);
    if (known == 0) {
        known = readSignalsToReset();
        knownSignalsToReset.store(known, std::memory_order_relaxed);
    }
    return known;
}

// Sets back the signals of `mask`.
void resetSignalHandlers(quint64 mask) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int sig = 1; sig <= 64 && sig < NSIG; ++sig) {
        if ((mask & (quint64(1) << (sig - 1))) != 0)
            sigaction(sig, &standard, nullptr);
    }
}

// The child until it execs. It shares the parent's memory, so it only makes system calls.
int runChild(void* argument) {
    auto* request = static_cast<SpawnRequest*>(argument);
    resetSignalHandlers(request->signalsToReset);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    // A session of its own: Dawnly's terminal, process group and Ctrl-C are not the program's.
    // The new session's id is the child's own pid, which spares asking for it.
    const pid_t session = setsid();
    const pid_t self = session > 0 ? session : getpid();
    for (char* digits : request->pidDigits) {
        if (digits)
            writeDecimal(digits, self);
    }
    if (request->workingDirectory && chdir(request->workingDirectory) != 0)
        failChild(request, errno);
    if (!redirect(request->input, STDIN_FILENO) || !redirect(request->output, STDOUT_FILENO) ||
        !redirect(request->output, STDERR_FILENO))
        failChild(request, errno);
    closeDescriptorsFrom(3, request->errorPipe);
    execve(request->program, request->argv, request->envp);
    failChild(request, errno);
}

#ifdef DAWNLY_THREAD_SANITIZER
// ThreadSanitizer does not know that a child sharing the parent's memory runs while the parent is
// suspended, and takes the child's writes for races with the parent's threads. Its builds fork instead:
// the child has a copy of the memory, so a failed exec comes back through a pipe closed on exec.
pid_t spawn(SpawnRequest& request) {
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        request.error = errno;
        return -1;
    }
    request.errorPipe = errorPipe[1];
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = fork();
    if (pid == 0)
        runChild(&request);
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    close(errorPipe[1]);
    request.errorPipe = -1;
    if (pid < 0) {
        close(errorPipe[0]);
        request.error = forkError;
        return -1;
    }
    int childError = 0;
    ssize_t count = 0;
    do {
        count = read(errorPipe[0], &childError, sizeof childError);
    } while (count < 0 && errno == EINTR);
    close(errorPipe[0]);
    TQChildReaper::instance().adopt(pid);
    if (count == static_cast<ssize_t>(sizeof childError)) {
        request.error = childError;
        return -1;
    }
    return pid;
}
#else

// Starts the request's program as a child, as posix_spawn does it (clone with CLONE_VM | CLONE_VFORK:
// no copy of the parent, the parent resumes once the child has exec'd), but lets the child write its
// own pid into its environment first, which posix_spawn cannot. Returns the pid, or -1 with the errno in
// the request.
pid_t spawn(SpawnRequest& request) {
    constexpr size_t StackSize = 64 * 1024;
    const auto stack = std::make_unique_for_overwrite<std::byte[]>(StackSize);
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = clone(runChild, stack.get() + StackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &request);
    const int cloneError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0) {
        request.error = cloneError;
        return -1;
    }
    TQChildReaper::instance().adopt(pid);
    return request.error == 0 ? pid : -1;
}
#endif

bool isLaunchVariable(const char* entry) {
    for (const std::string_view name : LaunchVariables) {
        if (std::strncmp(entry, name.data(), name.size()) == 0)
            return true;
    }
    return false;
}

// Whether the environment entry `entry` ("NAME=value") sets one of the item's own variables.
bool isSetByItem(const char* entry, const LaunchSetup& setup) {
    for (const QByteArray& variable : setup.environment) {
        const qsizetype nameEnd = variable.indexOf('=') + 1;
        if (std::strncmp(entry, variable.constData(), size_t(nameEnd)) == 0)
            return true;
    }
    return false;
}

// `argv` followed by the item's own arguments, pointing into both.
std::vector<char*> withItemArguments(char* const* argv, const LaunchSetup& setup) {
    std::vector<char*> all;
    for (char* const* argument = argv; *argument; ++argument)
        all.push_back(*argument);
    for (const QByteArray& argument : setup.arguments)
        all.push_back(const_cast<char*>(argument.constData()));
    all.push_back(nullptr);
    return all;
}

// A descriptor at 3 or above, so that the child's dup2 onto 0, 1 and 2 never overwrites another one.
int aboveStandardStreams(int fd) {
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

// /dev/null for reading and writing, open for the life of the process.
int nullDevice() {
    static const int fd = aboveStandardStreams(open("/dev/null", O_RDWR | O_CLOEXEC));
    return fd;
}

// Where the journal takes the streams of programs' output.
constexpr char JournalStreamSocket[] = "/run/systemd/journal/stdout";

using JournalStreamFunction = decltype(&sd_journal_stream_fd);

// libsystemd's sd_journal_stream_fd, loaded at the first launch that finds a journal: a process that opens
// no program, or runs where there is no journal, does not load the library and the ones it needs.
JournalStreamFunction journalStreamFunction() {
    static const JournalStreamFunction function = []() -> JournalStreamFunction {
        if (access(JournalStreamSocket, F_OK) != 0)
            return nullptr;
        void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            TQ_LOG_WARN(QStringLiteral("Cannot load libsystemd: %1").arg(QString::fromLocal8Bit(dlerror())));
            return nullptr;
        }
        return reinterpret_cast<JournalStreamFunction>(dlsym(library, "sd_journal_stream_fd"));
    }();
    return function;
}

// A journal stream that records the program's output under `name`, or -1 where no journal runs.
int journalStream(const QByteArray& name) {
    // Once the journal was not there it is not asked again: a login session has it from the start.
    static std::atomic<bool> missing{false};
    if (missing.load(std::memory_order_relaxed))
        return -1;
    const JournalStreamFunction streamFd = journalStreamFunction();
    const int fd = streamFd ? streamFd(name.constData(), LOG_INFO, 0) : -ENOENT;
    if (fd < 0) {
        missing.store(true, std::memory_order_relaxed);
        TQ_LOG_INFO(QStringLiteral("No journal (%1): the output of opened programs is discarded")
                        .arg(qt_error_string(-fd)));
        return -1;
    }
    const int flags = fcntl(fd, F_GETFD);
    fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    return aboveStandardStreams(fd);
}

// The item's name as its programs' output is recorded: its file name, without ".desktop".
QByteArray journalName(const QByteArray& path) {
    QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (name.endsWith(".desktop"))
        name.chop(8);
    return name.isEmpty() ? QByteArray("dawnly-item") : name;
}

void prepareStreams(LaunchSetup& setup) {
    setup.input = nullDevice();
    const int journal = journalStream(journalName(setup.itemPath));
    setup.ownsOutput = journal >= 0;
    setup.output = journal >= 0 ? journal : nullDevice();
}

// Spawns `program` with `argv` in the environment of this process, marked with the item it is started
// for; with `desktopFile`, as launched from that entry, the way GIO marks its launches.
TQLaunchResult spawnProcess(const char* program, char* const* argv, const char* workingDirectory,
                            const QByteArray& desktopFile, const LaunchSetup& setup, qint64* processId) {
    std::vector<char*> environment;
    environment.reserve(64);
    for (char** entry = environ; *entry; ++entry) {
        if (!isLaunchVariable(*entry) && !isSetByItem(*entry, setup))
            environment.push_back(*entry);
    }
    for (const QByteArray& variable : setup.environment)
        environment.push_back(const_cast<char*>(variable.constData()));
    SpawnRequest request;
    QByteArray desktopFileEntry;
    std::array<char, DesktopFilePidEntry.size() + 24> desktopPidEntry{};
    if (!desktopFile.isEmpty()) {
        desktopFileEntry = QByteArray(DesktopFileEntry.data(), DesktopFileEntry.size()) + desktopFile;
        environment.push_back(desktopFileEntry.data());
        std::memcpy(desktopPidEntry.data(), DesktopFilePidEntry.data(), DesktopFilePidEntry.size());
        request.pidDigits[0] = desktopPidEntry.data() + DesktopFilePidEntry.size();
        environment.push_back(desktopPidEntry.data());
    }
    QByteArray itemEntry = QByteArray::fromStdString(ItemEntry) + setup.itemPath;
    environment.push_back(itemEntry.data());
    std::array<char, 64> itemPidEntry{};
    std::memcpy(itemPidEntry.data(), ItemPidEntry.data(), ItemPidEntry.size());
    request.pidDigits[1] = itemPidEntry.data() + ItemPidEntry.size();
    environment.push_back(itemPidEntry.data());
    QByteArray startupIdEntry;
    if (!setup.startupId.isEmpty()) {
        startupIdEntry = QByteArray(StartupIdEntry.data(), StartupIdEntry.size()) + setup.startupId;
        environment.push_back(startupIdEntry.data());
    }
    environment.push_back(nullptr);

    const std::vector<char*> arguments = withItemArguments(argv, setup);
    request.program = program;
    request.argv = arguments.data();
    request.envp = environment.data();
    request.workingDirectory =
        setup.workingFolder.isEmpty() ? workingDirectory : setup.workingFolder.constData();
    request.input = setup.input;
    request.output = setup.output;
    request.signalsToReset = signalsToReset();
    const pid_t pid = spawn(request);
    if (pid < 0)
        return errnoFailure(request.error);
    if (processId)
        *processId = pid;
    return succeeded();
}

void appendQuoted(std::string& line, const char* text) {
    g_autofree char* quoted = g_shell_quote(text);
    line += quoted;
}

// The Exec line with its field codes filled as GIO fills them when it opens an entry without files.
std::string expandFieldCodes(GKeyFile* keys, const char* exec, const char* path) {
    std::string line;
    for (const char* p = exec; *p; ++p) {
        if (p[0] != '%' || p[1] == '\0') {
            line += *p;
            continue;
        }
        ++p;
        if (*p == '%') {
            line += '%';
        } else if (*p == 'i') {
            g_autofree char* icon =
                g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Icon", nullptr, nullptr);
            if (icon) {
                line += "--icon ";
                appendQuoted(line, icon);
            }
        } else if (*p == 'c') {
            g_autofree char* name =
                g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Name", nullptr, nullptr);
            if (name)
                appendQuoted(line, name);
        } else if (*p == 'k') {
            appendQuoted(line, path);
        }
        // The file and URL codes have nothing to stand for; the deprecated codes are dropped.
    }
    return line;
}

// The processes a launch started.
struct Launched {
    std::vector<qint64> pids;
    bool throughGio = false;
};

// A child that GIO starts: a session of its own, as for the launcher's own children.
void startSession(gpointer) {
    setsid();
}

void collectPid(GDesktopAppInfo*, GPid pid, gpointer launched) {
    static_cast<Launched*>(launched)->pids.push_back(pid);
}

// The environment GIO gives the program: Dawnly's own launch marks removed, the item's set.
GAppLaunchContext* newLaunchContext(const TQGio* gio, const LaunchSetup& setup) {
    GAppLaunchContext* context = gio->g_app_launch_context_new();
    for (const std::string_view entry : LaunchVariables) {
        const std::string name(entry.substr(0, entry.size() - 1));
        gio->g_app_launch_context_unsetenv(context, name.c_str());
    }
    for (const QByteArray& variable : setup.environment) {
        const qsizetype equals = variable.indexOf('=');
        gio->g_app_launch_context_setenv(context, variable.left(equals).constData(),
                                         variable.constData() + equals + 1);
    }
    gio->g_app_launch_context_setenv(context, TQRunningApplications::ItemVariable,
                                     setup.itemPath.constData());
    if (!setup.startupId.isEmpty())
        gio->g_app_launch_context_setenv(context, "DESKTOP_STARTUP_ID", setup.startupId.constData());
    return context;
}

// Opens `uris` (none for an application) with `info` through GIO, with the launcher's standard streams
// and sessions; `pids` receives the processes GIO spawned (none when it activated the program over D-Bus).
TQLaunchResult launchThroughGio(const TQGio* gio, GAppInfo* info, GList* uris, const LaunchSetup& setup,
                                Launched* launched) {
    const TQGio::Ref<GAppLaunchContext> context(newLaunchContext(gio, setup));
    g_autoptr(GError) error = nullptr;
    launched->throughGio = true;
    if (!gio->isDesktopAppInfo(info)) {
        if (!gio->g_app_info_launch_uris(info, uris, context.get(), &error))
            return gioFailure(error);
        return succeeded();
    }
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    const gboolean started = gio->g_desktop_app_info_launch_uris_as_manager_with_fds(
        reinterpret_cast<GDesktopAppInfo*>(info), uris, context.get(), flags, startSession, nullptr,
        collectPid, launched, setup.input, setup.output, setup.output, &error);
    for (const qint64 pid : launched->pids)
        TQChildReaper::instance().adopt(pid);
    if (!started)
        return gioFailure(error);
    return succeeded();
}

TQLaunchResult spawnEntry(GKeyFile* keys, const QByteArray& path, const LaunchSetup& setup,
                          qint64* processId) {
    g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
    if (!exec || !*exec)
        return errnoFailure(ENOEXEC);
    const std::string line = expandFieldCodes(keys, exec, path.constData());
    g_auto(GStrv) argv = nullptr;
    g_autoptr(GError) error = nullptr;
    if (!g_shell_parse_argv(line.c_str(), nullptr, &argv, &error))
        return gioFailure(error);

    // A program without a slash comes from PATH; one with a slash is taken from the working folder.
    g_autofree char* found = std::strchr(argv[0], '/') ? nullptr : g_find_program_in_path(argv[0]);
    if (!found && !std::strchr(argv[0], '/'))
        return errnoFailure(ENOENT);
    g_autofree char* workingDirectory =
        g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", nullptr);
    if (workingDirectory && !*workingDirectory)
        g_clear_pointer(&workingDirectory, g_free);
    return spawnProcess(found ? found : argv[0], argv, workingDirectory, path, setup, processId);
}

// Why GIO would refuse to start the application entry `keys` (of the file `path`), by GIO's own checks: its
// first group the entry's, an application, the programs of TryExec and Exec installed; none when GIO takes
// it. GIO does not say why it refuses one, so the reason is logged.
std::optional<TQLaunchResult> refusalOf(GKeyFile* keys, const QByteArray& path) {
    const QString name = QFile::decodeName(path);
    g_autofree char* startGroup = g_key_file_get_start_group(keys);
    g_autofree char* type = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Type", nullptr);
    if (g_strcmp0(startGroup, G_KEY_FILE_DESKTOP_GROUP) != 0 || g_strcmp0(type, "Application") != 0) {
        TQ_LOG_WARN(QStringLiteral("%1 is not an application entry").arg(name));
        return errnoFailure(ENOEXEC);
    }
    g_autofree char* tryExec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "TryExec", nullptr);
    g_autofree char* tryExecFound = tryExec && *tryExec ? g_find_program_in_path(tryExec) : nullptr;
    if (tryExec && *tryExec && !tryExecFound) {
        TQ_LOG_WARN(QStringLiteral("The program %1 that %2 tries is not installed")
                        .arg(QString::fromUtf8(tryExec), name));
        return errnoFailure(ENOENT);
    }
    g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
    if (!exec || !*exec)
        return std::nullopt;
    g_auto(GStrv) argv = nullptr;
    g_autoptr(GError) error = nullptr;
    if (!g_shell_parse_argv(exec, nullptr, &argv, &error))
        return gioFailure(error);
    g_autofree char* found = g_find_program_in_path(argv[0]);
    if (found)
        return std::nullopt;
    TQ_LOG_WARN(
        QStringLiteral("The program %1 of %2 is not installed").arg(QString::fromUtf8(argv[0]), name));
    return errnoFailure(ENOENT);
}

// The entry at `path` whose status is `file`; the bytes usually come from the reading of the item's kind a
// moment before. An entry that is no small regular file is read from its file.
GKeyFile* readEntry(const QByteArray& path, const struct stat& file, GError** error) {
    GKeyFile* keys = g_key_file_new();
    const std::optional<QByteArray> bytes = TQDesktopEntryCache::shared().read(path, nullptr, &file);
    const gboolean read = bytes ? g_key_file_load_from_data(keys, bytes->constData(), gsize(bytes->size()),
                                                            G_KEY_FILE_NONE, error)
                                : g_key_file_load_from_file(keys, path.constData(), G_KEY_FILE_NONE, error);
    if (read)
        return keys;
    g_key_file_free(keys);
    return nullptr;
}

// The entry's Exec followed by the item's arguments, and its Path the item's folder, for GIO to start.
void extendEntry(GKeyFile* keys, const LaunchSetup& setup) {
    if (!setup.arguments.empty()) {
        g_autofree char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", nullptr);
        QStringList arguments;
        for (const QByteArray& argument : setup.arguments)
            arguments.append(QString::fromUtf8(argument));
        const QByteArray line = QByteArray(exec) + ' ' + TQDesktopEntry::execLine(arguments).toUtf8();
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", line.constData());
    }
    if (!setup.workingFolder.isEmpty())
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", setup.workingFolder.constData());
}

std::optional<QString> keyString(GKeyFile* keys, const char* key) {
    g_autofree char* value = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

// An entry Dawnly extended with an item's options when it handed the item back starts from its own Exec
// and Path: the item that came from it brings the options again. False for any other entry.
bool takeBaseEntry(GKeyFile* keys) {
    const QByteArray baseKey = TQDesktopEntry::BaseExecKey.toUtf8();
    const std::optional<QString> baseExec = keyString(keys, baseKey.constData());
    if (!baseExec)
        return false;
    const QByteArray basePathKey = TQDesktopEntry::BasePathKey.toUtf8();
    const QString basePath = keyString(keys, basePathKey.constData()).value_or(QString());
    if (!TQDesktopEntry::launchExtensionOf(keyString(keys, "Exec").value_or(QString()), *baseExec,
                                           keyString(keys, "Path").value_or(QString()), basePath))
        return false;
    g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Exec", baseExec->toUtf8().constData());
    if (basePath.isEmpty())
        g_key_file_remove_key(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", nullptr);
    else
        g_key_file_set_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Path", basePath.toUtf8().constData());
    return true;
}

// An entry is read and started as GIO would start it; only an entry that needs a terminal or D-Bus
// activation goes through GIO, which knows both (and whose launch needs the entry's file name). A login run
// of plain entries never loads GIO.
TQLaunchResult openDesktopEntry(const QByteArray& path, const struct stat& file, const LaunchSetup& setup,
                                Launched* launched) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GKeyFile) keys = readEntry(path, file, &error);
    if (!keys)
        return gioFailure(error);
    if (const std::optional<TQLaunchResult> refusal = refusalOf(keys, path))
        return *refusal;
    const bool fromBase = takeBaseEntry(keys);
    // Activation over D-Bus carries no arguments: an item with arguments starts the entry's Exec line.
    const bool activated = setup.arguments.empty() &&
                           g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, "DBusActivatable", nullptr);
    if (g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, "Terminal", nullptr) || activated) {
        const TQGio* gio = TQGio::library();
        if (!gio)
            return errnoFailure(ELIBACC);
        // GIO reads the file again: one that changed meanwhile may no longer be an entry it starts. An item
        // with arguments or a folder of its own is started from the entry as read, extended with them.
        const bool extended = fromBase || !setup.arguments.empty() || !setup.workingFolder.isEmpty();
        if (extended)
            extendEntry(keys, setup);
        const TQGio::Ref<GDesktopAppInfo> named(
            extended ? gio->g_desktop_app_info_new_from_keyfile(keys)
                     : gio->g_desktop_app_info_new_from_filename(path.constData()));
        if (!named)
            return errnoFailure(ENOEXEC);
        return launchThroughGio(gio, reinterpret_cast<GAppInfo*>(named.get()), nullptr, setup, launched);
    }
    qint64 pid = 0;
    const TQLaunchResult result = spawnEntry(keys, path, setup, &pid);
    if (pid > 0)
        launched->pids.push_back(pid);
    return result;
}

TQLaunchResult spawnExecutable(QByteArray path, const LaunchSetup& setup, Launched* launched) {
    char* argv[] = {path.data(), nullptr};
    qint64 pid = 0;
    const TQLaunchResult result = spawnProcess(path.constData(), argv, nullptr, {}, setup, &pid);
    if (pid > 0)
        launched->pids.push_back(pid);
    return result;
}

TQLaunchResult openDocument(const TQGio* gio, const QByteArray& path, const LaunchSetup& setup,
                            Launched* launched) {
    const TQGio::Ref<GFile> file(gio->g_file_new_for_path(path.constData()));
    g_autoptr(GError) error = nullptr;
    const TQGio::Ref<GAppInfo> application(gio->g_file_query_default_handler(file.get(), nullptr, &error));
    if (!application)
        return gioFailure(error);
    g_autofree char* uri = gio->g_file_get_uri(file.get());
    GList uris{uri, nullptr, nullptr};
    return launchThroughGio(gio, application.get(), &uris, setup, launched);
}

void watchHiddenLaunch(const QString& path, const Launched& launched, const QByteArray& startupId) {
    if (launched.pids.empty()) {
        TQ_LOG_INFO(
            QStringLiteral("%1 was activated over D-Bus, whose windows cannot be told apart; it opens "
                           "normally")
                .arg(path));
        return;
    }
    TQHiddenLaunchWatcher::instance().watch(launched.pids.front(), startupId);
}

// For whoever follows the launch (the login report): when its first window maps. The look ends a little
// before the report's follow of the program, so that "no window" is heard while it still listens.
void watchFirstWindow(const Launched& launched) {
    using namespace TQLaunchNotifications;
    constexpr int AnswerMilliseconds = 500;
    if (launched.pids.empty() || !TQHiddenLaunchWatcher::firstWindowsWatched() ||
        !tq::notificationCenter()->isObserved({ProcessWindowDidAppear, nullptr, {}}))
        return;
    // Read once: the launch path is no place for a settings lookup per item.
    static const int period = int(tq::userDefaults().loginReportFollowMilliseconds());
    TQHiddenLaunchWatcher::instance().watchFirstWindow(launched.pids.front(),
                                                       std::max(period - AnswerMilliseconds, period / 2));
}

// Before the hidden watch starts, so that whoever follows the launch knows it before its windows.
void announceStart(const QString& path, const Launched& launched, bool hidden) {
    using namespace TQLaunchNotifications;
    tq::notificationCenter()->postOnMainThread(
        {ProcessDidStart,
         nullptr,
         {{PathKey, path},
          {ProcessIDKey, launched.pids.empty() ? qint64(0) : launched.pids.front()},
          {HiddenKey, hidden},
          {TimeKey, monotonicNow()}}});
}

// The item's options for the launch; a refusal when its working folder is not there, or a variable is
// not one a program can be given.
std::optional<TQLaunchResult> takeOptions(const TQLaunchOptions& options, LaunchSetup* setup) {
    for (const QString& argument : options.arguments)
        setup->arguments.push_back(argument.toUtf8());
    for (const QString& variable : options.environment) {
        const QByteArray bytes = variable.toUtf8();
        const qsizetype equals = bytes.indexOf('=');
        if (equals <= 0 || bytes.contains('\0'))
            return TQLaunchResult{false, EINVAL,
                                  QCoreApplication::translate("TQLauncher", "The variable %1 is not valid.")
                                      .arg(variable.left(equals))};
        if (isLaunchVariable(bytes.constData())) {
            TQ_LOG_WARN(QStringLiteral("The variable %1 is Dawnly's own mark and is not set")
                            .arg(variable.left(equals)));
            continue;
        }
        setup->environment.push_back(bytes);
    }
    if (options.workingFolder.isEmpty())
        return std::nullopt;
    setup->workingFolder = QFile::encodeName(options.workingFolder);
    struct stat folder {};
    if (stat(setup->workingFolder.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return TQLaunchResult{
            false, ENOENT,
            QCoreApplication::translate("TQLauncher", "The working folder %1 does not exist.")
                .arg(options.workingFolder)};
    return std::nullopt;
}

} // namespace

void TQLauncher::prepare() {
    knownSignalsToReset.store(readSignalsToReset(), std::memory_order_relaxed);
    journalStreamFunction();
}

bool TQLauncher::acceptsEntry(const QByteArray& bytes) {
    g_autoptr(GKeyFile) keys = g_key_file_new();
    return g_key_file_load_from_data(keys, bytes.constData(), gsize(bytes.size()), G_KEY_FILE_NONE,
                                     nullptr) &&
           !refusalOf(keys, {});
}

TQLaunchResult TQLauncher::openItem(const QString& path, quint32 flags, qint64* processId,
                                    const TQLaunchOptions& options) const {
    if (processId)
        *processId = 0;
    const bool hidden = flags & LaunchAndHide;
    LaunchSetup setup;
    setup.itemPath = QFile::encodeName(path);
    if (const std::optional<TQLaunchResult> refusal = takeOptions(options, &setup))
        return *refusal;
    if (hidden)
        setup.startupId = TQHiddenLaunchWatcher::newStartupId();

    struct stat info {};
    if (stat(setup.itemPath.constData(), &info) != 0)
        return errnoFailure(errno);
    prepareStreams(setup);
    Launched launched;
    const bool isFile = S_ISREG(info.st_mode);
    const bool isEntry = isFile && setup.itemPath.endsWith(".desktop");
    TQLaunchResult result;
    if (isEntry)
        result = openDesktopEntry(setup.itemPath, info, setup, &launched);
    else if (isFile && access(setup.itemPath.constData(), X_OK) == 0)
        result = spawnExecutable(setup.itemPath, setup, &launched);
    else if (!setup.arguments.empty() || !setup.workingFolder.isEmpty())
        result = {false, EINVAL,
                  QCoreApplication::translate(
                      "TQLauncher", "A document is opened by its application: it takes no arguments "
                                    "and no working folder of its own.")};
    else if (const TQGio* gio = TQGio::library())
        result = openDocument(gio, setup.itemPath, setup, &launched);
    else
        result = errnoFailure(ELIBACC);
    if (!result.ok)
        return result;
    if (processId && !launched.throughGio && !launched.pids.empty())
        *processId = launched.pids.front();
    announceStart(path, launched, hidden);
    if (hidden)
        watchHiddenLaunch(path, launched, setup.startupId);
    else
        watchFirstWindow(launched);
    return result;
}
