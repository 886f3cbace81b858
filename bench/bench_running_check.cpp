// SPDX-License-Identifier: GPL-3.0-or-later
// The running check's cost per item of a login run, in processor time of the asking thread, with the
// machine's processes as they are (bench/run measures it with about 70 and with 400 of the user's processes):
// a look at every process for each item, as a check without an index does, against the index of a run, built
// at the run's first item and brought up to date at each later one. Between two items a process is started,
// as a run does; it exits at once.
//   bench_running_check PROGRAM [ITEMS] [ROUNDS]
// Output: one line per figure, "name: value unit".

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QString>

#include "TQBenchTiming.h"
#include "system/TQRunningApplications.h"
#include "system/TQRunningApplicationsIndex.h"

extern char** environ;

namespace {

int usersProcesses() {
    int count = 0;
    DIR* proc = opendir("/proc");
    while (const dirent* entry = proc ? readdir(proc) : nullptr) {
        struct stat info {};
        if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9' &&
            fstatat(dirfd(proc), entry->d_name, &info, 0) == 0 && info.st_uid == getuid())
            ++count;
    }
    if (proc)
        closedir(proc);
    return count;
}

// The processor time the calling thread spends in `function`, its system calls included: on a shared
// machine the wall time of a short call is mostly the time it waited for a processor.
template<typename Function>
double cpuMilliseconds(Function& function) {
    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    function();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return double(after.tv_sec - before.tv_sec) * 1e3 + double(after.tv_nsec - before.tv_nsec) / 1e6;
}

pid_t startItem(const char* program) {
    char option[] = "--item";
    char number[] = "0";
    char* const arguments[] = {const_cast<char*>(program), option, number, nullptr};
    pid_t child = 0;
    return ::posix_spawn(&child, program, nullptr, nullptr, arguments, environ) == 0 ? child : 0;
}

void reapItems() {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// The processor time a run's questions take, spawns left out, and that of its first question alone; all are
// about paths that do not run (the common case at login, and the dearest: every process must be ruled out).
// The index is built at the first question.
struct CheckTimes {
    double total = 0;
    double first = 0;
};

CheckTimes checkMilliseconds(const char* program, int items, bool indexed) {
    const QString missing = QStringLiteral("/nonexistent/login-item-%1");
    std::unique_ptr<TQRunningApplicationsIndex> index;
    CheckTimes times;
    for (int item = 0; item < items; ++item) {
        const QString path = missing.arg(item);
        auto check = [&] {
            if (!indexed) {
                TQRunningApplications::isApplicationRunning(path);
                return;
            }
            if (!index)
                index = std::make_unique<TQRunningApplicationsIndex>();
            index->isApplicationRunning(path);
        };
        const double spent = cpuMilliseconds(check);
        times.total += spent;
        if (item == 0)
            times.first = spent;
        // The run tells the index of each child it starts.
        const pid_t child = startItem(program);
        if (index)
            index->noteStartedChild(child, QString::fromLocal8Bit(program));
        reapItems();
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_running_check PROGRAM [ITEMS] [ROUNDS]\n");
        return 2;
    }
    const int items = argc > 2 ? std::atoi(argv[2]) : 50;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    std::vector<double> full;
    std::vector<double> indexed;
    std::vector<double> built;
    std::vector<double> later;
    checkMilliseconds(argv[1], items, true);
    for (int round = 0; round < rounds; ++round) {
        full.push_back(checkMilliseconds(argv[1], items, false).total);
        const CheckTimes times = checkMilliseconds(argv[1], items, true);
        indexed.push_back(times.total);
        built.push_back(times.first);
        later.push_back(items > 1 ? (times.total - times.first) / (items - 1) : 0);
    }
    std::printf("processes: %d\n", usersProcesses());
    std::printf("full look per item: %.1f us\n", TQBenchTiming::median(full) * 1000 / items);
    std::printf("index per item: %.1f us\n", TQBenchTiming::median(indexed) * 1000 / items);
    // The index's own first look, and what each question after it costs.
    std::printf("index first question: %.1f us\n", TQBenchTiming::median(built) * 1000);
    std::printf("index later question: %.1f us\n", TQBenchTiming::median(later) * 1000);
    return 0;
}
