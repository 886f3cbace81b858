#include "system/TQChildReaper.h"

#include <array>
#include <cerrno>

#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

#include "system/TQSignalFreeThread.h"

TQ_DEFINE_LOGGER(TQChildReaper)

// The reaper sleeps in epoll on one process descriptor per child; the kernel wakes it when a child has
// ended, and each one is collected with WNOHANG. Unlike a SIGCHLD handler calling waitpid(-1), it never
// takes the exit status of a child that another part of the process (QProcess, GLib) waits for.
TQChildReaper& TQChildReaper::instance() {
    // Never destroyed: the reaper thread runs until the process ends.
    static TQChildReaper* reaper = new TQChildReaper;
    return *reaper;
}

TQChildReaper::TQChildReaper() {
    m_epollFd = epoll_create1(EPOLL_CLOEXEC);
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_epollFd < 0 || m_wakeFd < 0) {
        TQ_LOG_ERROR(QStringLiteral("Cannot watch child processes: %1").arg(qt_error_string(errno)));
        return;
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = m_wakeFd;
    epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_wakeFd, &event);
    TQSignalFreeThread::start([this] { run(); });
}

void TQChildReaper::adopt(qint64 pid) {
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    {
        const std::lock_guard lock(m_mutex);
        if (pidFd >= 0) {
            m_incomingFds.push_back(pidFd);
        } else {
            m_incomingPids.push_back(pid);
        }
    }
    if (pidFd < 0)
        TQ_LOG_VERBOSE(QStringLiteral("No process descriptor for %1 (%2), polling it")
                           .arg(pid)
                           .arg(qt_error_string(errno)));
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
                TQ_LOG_DEBUG(
                    QStringLiteral("Child %1 ended with status %2").arg(info.si_pid).arg(info.si_status));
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
    std::vector<int> fds;
    {
        const std::lock_guard lock(m_mutex);
        fds.swap(m_incomingFds);
        m_unwatchedPids.insert(m_unwatchedPids.end(), m_incomingPids.begin(), m_incomingPids.end());
        m_incomingPids.clear();
    }
    for (const int fd : fds) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        if (epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &event) != 0) {
            TQ_LOG_ERROR(QStringLiteral("Cannot watch a child process: %1").arg(qt_error_string(errno)));
            close(fd);
        }
    }
}

void TQChildReaper::pollUnwatched() {
    std::erase_if(m_unwatchedPids, [](qint64 pid) {
        int status = 0;
        const pid_t result = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        return result != 0 && !(result < 0 && errno == EINTR);
    });
}
