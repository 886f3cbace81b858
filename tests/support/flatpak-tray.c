// SPDX-License-Identifier: GPL-3.0-or-later
/* The program of the test's Flatpak application: linked statically, so that its runtime needs no files,
 * it says it runs and stays for the seconds its argument gives (30 without one). */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? atoi(argv[1]) : 30;
    printf("tray running\n");
    fflush(stdout);
    sleep(seconds > 0 ? (unsigned)seconds : 30);
    return 0;
}
