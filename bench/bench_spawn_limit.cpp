// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's limit for a login run: starts PROGRAM with "--item N" for N = 0 … COUNT-1 with posix_spawn
// and exits at once, as little as any launcher can do for the same commands.
//   bench_spawn_limit PROGRAM COUNT

#include <cstdio>
#include <cstdlib>
#include <string>

#include <spawn.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_spawn_limit PROGRAM COUNT\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        char option[] = "--item";
        char* const arguments[] = {argv[1], option, number.data(), nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, argv[1], nullptr, nullptr, arguments, environ) != 0)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
