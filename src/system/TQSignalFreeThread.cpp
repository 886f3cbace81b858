// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSignalFreeThread.h"

#include <thread>

#include <pthread.h>
#include <signal.h>

void TQSignalFreeThread::start(std::function<void()> work) {
    // A new thread inherits the signal mask of the thread that creates it.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::thread(std::move(work)).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}
