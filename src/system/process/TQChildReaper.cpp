// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQChildReaper.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "system/TQSignalFreeThread.h"

TQ_DEFINE_LOGGER(TQChildReaper)

// Only what ends a child is told: a stop or a continuation is no end.
void TQChildReaper::announceEnd(qint64 pid, bool exited, int status) {
    using namespace TQLaunchNotifications;
    TQ_LOG_DEBUG(QStringLiteral("Child %1 ended with %2 %3")
                     .arg(pid)
                     .arg(exited ? QStringLiteral("status") : QStringLiteral("signal"))
                     .arg(status));
    tq::notificationCenter()->postOnMainThread(
        {ProcessDidExit,
         nullptr,
         {{ProcessIDKey, pid}, {exited ? ExitStatusKey : SignalKey, status}, {TimeKey, monotonicNow()}}});
}

// The reaper sleeps in epoll on one process descriptor per child; the kernel wakes it when a child has
// ended, and each one is collected with WNOHANG. Unlike a SIGCHLD handler calling waitpid(-1), it never
// takes the exit status of a child that another part of the process (QProcess, GLib) waits for.
TQChildReaper& TQChildReaper::instance() {
    // Never destroyed: the reaper thread runs until the process ends.
    static TQChildReaper* reaper = new TQChildReaper;
    return *reaper;
}

TQChildReaper::TQChildReaper() {
    m_running = start();
    if (!m_running)
        TQ_LOG_ERROR(QStringLiteral("Cannot watch child processes (%1); ended children are collected at the "
                                    "next launch")
                         .arg(qt_error_string(errno)));
}

bool TQChildReaper::start() {
    m_epollFd = epoll_create1(EPOLL_CLOEXEC);
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = m_wakeFd;
    bool ok = m_epollFd >= 0 && m_wakeFd >= 0 && epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_wakeFd, &event) == 0;
    if (ok) {
        // The thread starts with every signal blocked, so that the process's signals go to its other threads.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        try {
            std::thread([this] { run(); }).detach();
        } catch (const std::system_error&) {
            ok = false;
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    if (!ok) {
        const int saved = errno;
        for (int* fd : {&m_epollFd, &m_wakeFd}) {
            if (*fd >= 0)
                close(*fd);
            *fd = -1;
        }
        errno = saved;
    }
    return ok;
}

void TQChildReaper::reapEndedWithoutThread(qint64 newPid) {
    const std::lock_guard lock(m_mutex);
    m_threadlessPids.push_back(newPid);
    std::erase_if(m_threadlessPids, [](qint64 pid) {
        int status = 0;
        const pid_t result = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        return result != 0 && !(result < 0 && errno == EINTR);
    });
}

void TQChildReaper::adopt(qint64 pid) {
    if (!m_running) {
        reapEndedWithoutThread(pid);
        return;
    }
    // Watched from here: the epoll set takes descriptors from any thread, and the reaper thread sleeps on
    // until a child ends, instead of waking for every launch.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (pidFd >= 0) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = pidFd;
        if (epoll_ctl(m_epollFd, EPOLL_CTL_ADD, pidFd, &event) == 0)
            return;
        TQ_LOG_ERROR(
            QStringLiteral("Cannot watch child %1, polling it: %2").arg(pid).arg(qt_error_string(errno)));
        close(pidFd);
    } else {
        TQ_LOG_VERBOSE(QStringLiteral("No process descriptor for %1 (%2), polling it")
                           .arg(pid)
                           .arg(qt_error_string(errno)));
    }
    {
        const std::lock_guard lock(m_mutex);
        m_incomingPids.push_back(pid);
    }
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
}

void TQChildReaper::run() {
    std::array<epoll_event, 16> events{};
    for (;;) {
        const int timeout = m_unwatchedPids.empty() ? -1 : 1000;
        const int count = epoll_wait(m_epollFd, events.data(), static_cast<int>(events.size()), timeout);
        if (count < 0 && errno != EINTR) {
            TQ_LOG_ERROR(QStringLiteral("Watching child processes failed: %1").arg(qt_error_string(errno)));
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int fd = events[static_cast<size_t>(i)].data.fd;
            if (fd == m_wakeFd) {
                watchIncoming();
                continue;
            }
            siginfo_t info{};
            const int result =
                waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(fd), &info, WEXITED | WNOHANG);
            if ((result == 0 && info.si_pid == 0) || (result != 0 && errno == EINTR))
                continue; // not ended yet
            if (result == 0)
                announceEnd(info.si_pid, info.si_code == CLD_EXITED, info.si_status);
            // Removed explicitly: a child spawned meanwhile may still hold a copy of the descriptor, which
            // would keep it in the set after close, to be reported later under a reused number.
            epoll_ctl(m_epollFd, EPOLL_CTL_DEL, fd, nullptr);
            close(fd);
        }
        pollUnwatched();
    }
}

void TQChildReaper::watchIncoming() {
    quint64 ignored = 0;
    [[maybe_unused]] const ssize_t readBytes = read(m_wakeFd, &ignored, sizeof ignored);
    const std::lock_guard lock(m_mutex);
    m_unwatchedPids.insert(m_unwatchedPids.end(), m_incomingPids.begin(), m_incomingPids.end());
    m_incomingPids.clear();
}

void TQChildReaper::pollUnwatched() {
    std::erase_if(m_unwatchedPids, [](qint64 pid) {
        int status = 0;
        const pid_t result = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        return result != 0 && !(result < 0 && errno == EINTR);
    });
}
