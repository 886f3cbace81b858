// dawnly-relaunch PATH PID: waits until process PID has ended, then starts PATH.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dawnly-relaunch PATH PID\n");
        return 2;
    }
    char* end = nullptr;
    const long pid = std::strtol(argv[2], &end, 10);
    if (!end || *end != '\0' || pid <= 0) {
        std::fprintf(stderr, "dawnly-relaunch: %s is not a process identifier\n", argv[2]);
        return 2;
    }
    // The old process is not our child, so it is polled; a restart waits at most a minute for it.
    for (int i = 0; i < 600 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); ++i)
        ::usleep(100 * 1000);
    char* const arguments[] = {argv[1], nullptr};
    pid_t child = 0;
    const int status = ::posix_spawn(&child, argv[1], nullptr, nullptr, arguments, environ);
    if (status != 0) {
        std::fprintf(stderr, "dawnly-relaunch: cannot start %s (error %d)\n", argv[1], status);
        return 1;
    }
    return 0;
}
