// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQSpawner.h"

#include <atomic>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "system/process/TQChildReaper.h"

// ThreadSanitizer cannot follow a child that shares the parent's memory (see spawn below).
#if defined(__SANITIZE_THREAD__)
#define DAWNLY_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DAWNLY_THREAD_SANITIZER 1
#endif
#endif

namespace {

using SpawnRequest = TQSpawner::Request;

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

} // namespace

quint64 TQSpawner::signalsToReset() {
    quint64 known = knownSignalsToReset.load(std::memory_order_relaxed);
    if (known == 0) {
        known = readSignalsToReset();
        knownSignalsToReset.store(known, std::memory_order_relaxed);
    }
    return known;
}

void TQSpawner::prepare() {
    knownSignalsToReset.store(readSignalsToReset(), std::memory_order_relaxed);
}

#ifdef DAWNLY_THREAD_SANITIZER
// ThreadSanitizer does not know that a child sharing the parent's memory runs while the parent is
// suspended, and takes the child's writes for races with the parent's threads. Its builds fork instead:
// the child has a copy of the memory, so a failed exec comes back through a pipe closed on exec.
pid_t TQSpawner::spawn(SpawnRequest& request) {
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
pid_t TQSpawner::spawn(SpawnRequest& request) {
    // One per thread, kept: the thread is suspended while its child runs on it, and a new one for every
    // child grew and shrank the heap at each start of a run.
    constexpr size_t StackSize = 64 * 1024;
    thread_local const auto stack = std::make_unique_for_overwrite<std::byte[]>(StackSize);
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
