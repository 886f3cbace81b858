// SPDX-License-Identifier: GPL-3.0-or-later
/* The program every benchmark item runs: it exits at once. When DAWNLY_BENCH_STAMPS names a file, it first
 * appends its own start time (CLOCK_REALTIME, seconds and nanoseconds) to it, so the benchmark can see
 * when the first item was started and how many were. */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

int main(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* stamps = getenv("DAWNLY_BENCH_STAMPS");
    if (!stamps || !*stamps)
        return 0;
    char line[64];
    const int length = snprintf(line, sizeof line, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    /* One short write with O_APPEND: lines of items started together never interleave. */
    const int fd = open(stamps, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    const int written = (int)write(fd, line, (size_t)length) == length;
    close(fd);
    return written ? 0 : 1;
}
