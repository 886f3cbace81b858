// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQTerminationSignals.h"

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>
#include <QSocketNotifier>

TQ_DEFINE_LOGGER(TQTerminationSignals)

namespace {

int s_pipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
// The handlers before ours, given back when the last watcher goes.
struct sigaction s_previous[std::size(Signals)];
// Every live watcher is told of every signal; only the main thread creates and destroys them.
QList<TQTerminationSignals*> s_watchers;

// Only async-signal-safe work here: the number travels through the socket to the event loop.
void handleSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TQTerminationSignals::TQTerminationSignals(QObject* parent)
    : QObject(parent) {
    if (s_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        TQ_LOG_ERROR(QStringLiteral("Termination signals stay fatal: %1").arg(qt_error_string(errno)));
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TQTerminationSignals::readSignal);
    s_watchers.append(this);
    if (s_watchers.size() > 1)
        return;
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Signals); ++i) {
        if (::sigaction(Signals[i], &action, &s_previous[i]) != 0)
            TQ_LOG_ERROR(
                QStringLiteral("Signal %1 stays fatal: %2").arg(Signals[i]).arg(qt_error_string(errno)));
    }
}

TQTerminationSignals::~TQTerminationSignals() {
    // Another watcher still wants the signals; the last one gives back what was there before.
    if (!s_watchers.removeOne(this) || !s_watchers.isEmpty())
        return;
    for (size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &s_previous[i], nullptr);
}

void TQTerminationSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(s_pipe[0], &byte, 1) == 1) {
        for (TQTerminationSignals* watcher : QList<TQTerminationSignals*>(s_watchers))
            Q_EMIT watcher->terminationRequested(byte);
    }
}
