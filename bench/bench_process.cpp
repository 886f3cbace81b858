// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command as a whole process, a warm-up and then ROUNDS times, and prints for each measured round
// what a user waits for: the wall time from just before the spawn to the process's exit, the time from
// just before the spawn to the first item's start (from the stamps the items write, see bench_item.c;
// -1 without stamps) and the process's peak resident memory. The command never waits for its children;
// this program adopts them as a subreaper and reaps them after each round, outside the measurement, so
// no zombie outlives a round.
//   bench_process [--rounds N] [--no-warmup] [--stamps FILE] -- COMMAND [ARGUMENT...]
// Output, one line per round: WALL_MS FIRST_MS PEAK_RSS_KIB ITEMS_STARTED EXIT_STATUS LAST_MS (the last
// item's start, -1 without stamps)

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

double seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Round {
    double wallMilliseconds = 0;
    double firstMilliseconds = -1;
    double lastMilliseconds = -1;
    long maxResidentKib = 0;
    int items = 0;
    int exitStatus = 0;
};

// Reaps every process left behind: the command's children come here once the command has exited.
void reapOrphans() {
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
}

Round runOnce(char** command, const std::string& stamps) {
    Round round;
    if (!stamps.empty())
        ::unlink(stamps.c_str());
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double startReal = seconds(CLOCK_REALTIME);
    const double start = seconds(CLOCK_MONOTONIC);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, command[0], &actions, nullptr, command, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_process: cannot start %s: %s\n", command[0], std::strerror(spawned));
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    round.wallMilliseconds = (seconds(CLOCK_MONOTONIC) - start) * 1e3;
    round.maxResidentKib = usage.ru_maxrss;
    round.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    reapOrphans();
    if (!stamps.empty()) {
        std::ifstream file(stamps);
        double first = 0;
        double last = 0;
        for (double stamp = 0; file >> stamp; ++round.items) {
            first = round.items == 0 ? stamp : std::min(first, stamp);
            last = round.items == 0 ? stamp : std::max(last, stamp);
        }
        if (round.items > 0) {
            round.firstMilliseconds = (first - startReal) * 1e3;
            round.lastMilliseconds = (last - startReal) * 1e3;
        }
    }
    return round;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    bool warmup = true;
    std::string stamps;
    int index = 1;
    for (; index < argc && std::strcmp(argv[index], "--") != 0; ++index) {
        if (std::strcmp(argv[index], "--rounds") == 0 && index + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++index]));
        else if (std::strcmp(argv[index], "--no-warmup") == 0)
            warmup = false;
        else if (std::strcmp(argv[index], "--stamps") == 0 && index + 1 < argc)
            stamps = argv[++index];
    }
    if (index + 1 >= argc) {
        std::fprintf(
            stderr,
            "usage: bench_process [--rounds N] [--no-warmup] [--stamps FILE] -- COMMAND [ARGUMENT...]\n");
        return 2;
    }
    char** command = argv + index + 1;
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        std::perror("bench_process: cannot adopt the command's children");
    if (!stamps.empty())
        ::setenv("DAWNLY_BENCH_STAMPS", stamps.c_str(), 1);

    if (warmup)
        runOnce(command, stamps);
    for (int i = 0; i < rounds; ++i) {
        const Round round = runOnce(command, stamps);
        std::printf("%.3f %.3f %ld %d %d %.3f\n", round.wallMilliseconds, round.firstMilliseconds,
                    round.maxResidentKib, round.items, round.exitStatus, round.lastMilliseconds);
    }
    return 0;
}
