// SPDX-License-Identifier: GPL-3.0-or-later
// dawnly-relaunch [--limit SECONDS] PATH PID: waits until process PID has ended, then starts PATH.
//
// The old process is not our child, so it is watched through a process descriptor, which the kernel makes
// readable when the process ends. If it still lives after the limit, nothing is started: two Dawnly
// processes would otherwise run side by side.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <syslog.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr long DefaultLimitSeconds = 60;

// Written to standard error and to the system log, where a restart started from a desktop is looked for.
void report(const char* format, const char* first, long second) {
    std::fprintf(stderr, "dawnly-relaunch: ");
    std::fprintf(stderr, format, first, second);
    std::fprintf(stderr, "\n");
    openlog("dawnly-relaunch", LOG_PID, LOG_USER);
    syslog(LOG_WARNING, format, first, second);
    closelog();
}

bool parseNumber(const char* text, long* value) {
    char* end = nullptr;
    errno = 0;
    *value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && *value > 0;
}

enum class Wait { Ended, StillRunning, Failed };

Wait waitForEnd(pid_t pid, long limitSeconds) {
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0)
        return errno == ESRCH ? Wait::Ended : Wait::Failed;
    pollfd watched{fd, POLLIN, 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, int(limitSeconds * 1000));
    while (ready < 0 && errno == EINTR);
    ::close(fd);
    if (ready < 0)
        return Wait::Failed;
    return ready == 0 ? Wait::StillRunning : Wait::Ended;
}

// The startup notification and the activation token of the old start were used up by it; passed on, they
// would let the new process claim a stale one.
std::vector<char*> environmentWithoutStartupTokens() {
    std::vector<char*> result;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "DESKTOP_STARTUP_ID=", 19) == 0 ||
            std::strncmp(*entry, "XDG_ACTIVATION_TOKEN=", 21) == 0)
            continue;
        result.push_back(*entry);
    }
    result.push_back(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    long limit = DefaultLimitSeconds;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--limit") == 0) {
        if (!parseNumber(argv[2], &limit)) {
            std::fprintf(stderr, "dawnly-relaunch: %s is not a number of seconds\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: dawnly-relaunch [--limit SECONDS] PATH PID\n");
        return 2;
    }
    const char* path = argv[first];
    long pid = 0;
    if (!parseNumber(argv[first + 1], &pid)) {
        std::fprintf(stderr, "dawnly-relaunch: %s is not a process identifier\n", argv[first + 1]);
        return 2;
    }
    switch (waitForEnd(pid_t(pid), limit)) {
    case Wait::Ended:
        break;
    case Wait::StillRunning:
        report("%s was not started: the old process %ld is still running", path, pid);
        return 1;
    case Wait::Failed:
        report("%s was not started: cannot watch process %ld", path, pid);
        return 1;
    }
    char* const arguments[] = {argv[first], nullptr};
    std::vector<char*> environment = environmentWithoutStartupTokens();
    pid_t child = 0;
    if (const int status = ::posix_spawn(&child, path, nullptr, nullptr, arguments, environment.data());
        status != 0) {
        std::fprintf(stderr, "dawnly-relaunch: cannot start %s: %s\n", path, std::strerror(status));
        return 1;
    }
    return 0;
}
