// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQHiddenLaunchWatcher.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QList>
#include <QString>

#include "system/TQSignalFreeThread.h"
#include "system/wayland/TQWaylandWindowHider.h"
#include "system/x11/TQDisplayWatch.h"

TQ_DEFINE_LOGGER(TQHiddenLaunchWatcher)

namespace {

using Clock = std::chrono::steady_clock;

// Set once and never cleared, so that exists() can answer without creating the watcher and its
// thread.
std::atomic<bool> watcherExists{false};
// Guards no other data, so relaxed access is enough.
std::atomic<bool> firstWindows{true};

} // namespace

void TQHiddenLaunchWatcher::setFirstWindowsWatched(bool watched) {
    firstWindows.store(watched, std::memory_order_relaxed);
}

bool TQHiddenLaunchWatcher::firstWindowsWatched() {
    return firstWindows.load(std::memory_order_relaxed);
}

TQHiddenLaunchWatcher& TQHiddenLaunchWatcher::instance() {
    // Never destroyed: the watcher thread runs until the process ends.
    static TQHiddenLaunchWatcher* watcher = new TQHiddenLaunchWatcher;
    // Stored after construction; the release pairs with the acquire in exists().
    watcherExists.store(true, std::memory_order_release);
    return *watcher;
}

bool TQHiddenLaunchWatcher::exists() {
    return watcherExists.load(std::memory_order_acquire) || TQWaylandWindowHider::exists();
}

QByteArray TQHiddenLaunchWatcher::newStartupId() {
    // Atomic, so launches on different threads get different ids: the first in process 4321 is
    // "dawnly-4321-1_TIME0".
    static std::atomic<unsigned> counter{0};
    // The startup notification form: a unique part, then _TIME and the time of the user's action, which
    // a login run does not have.
    return QByteArray("dawnly-") + QByteArray::number(getpid()) + '-' + QByteArray::number(++counter) +
           "_TIME0";
}

TQHiddenLaunchWatcher::TQHiddenLaunchWatcher() {
    // Non-blocking because takeRequests() also reads when no wake is pending, for instance after
    // an X event; close-on-exec keeps it out of launched programs.
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without the thread nothing would take requests, so the negative descriptor makes both watch
    // methods return before queuing any.
    if (m_wakeFd < 0) {
        TQ_LOG_ERROR(QStringLiteral("Cannot watch hidden launches: %1").arg(qt_error_string(errno)));
        return;
    }
    TQSignalFreeThread::start([this] { run(); });
}

void TQHiddenLaunchWatcher::watch(qint64 pid, const QByteArray& startupId) {
    // In a Wayland session native windows are the compositor's to hide; X11 ones on XWayland are ours.
    if (TQWaylandWindowHider::isWaylandSession()) {
        TQWaylandWindowHider::instance().watch(pid);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
    }
    if (m_wakeFd < 0)
        return;
    request({pid, startupId});
}

void TQHiddenLaunchWatcher::request(Request request) {
    // Only hidden launches count as pending. The finished() calls in run() must follow the same
    // rule, or the count would no longer match.
    const bool counted = request.observeMilliseconds == 0;
    // Queued before the wake is written: the other way round, the thread could use up the wake,
    // find no request and sleep on with this one waiting.
    m_requests.push(std::move(request), counted);
    const quint64 one = 1;
    // The result can be ignored: a write refused because the counter is full leaves the descriptor
    // readable, which wakes the thread just as well.
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
}

void TQHiddenLaunchWatcher::watchFirstWindow(qint64 pid, int milliseconds) {
    if (qEnvironmentVariableIsSet("DAWNLY_BENCH_NO_WATCH"))
        return;
    // A period of 0 marks a hidden launch in Request, so letting it through would get a normal
    // program's windows minimised.
    if (pid <= 0 || milliseconds <= 0)
        return;
    // Native Wayland windows are seen where the compositor tells of them, X11 ones on XWayland here.
    if (TQWaylandWindowHider::isWaylandSession())
        TQWaylandWindowHider::instance().watchFirstWindow(pid, milliseconds);
    if (m_wakeFd < 0 || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    request({pid, {}, milliseconds});
}

bool TQHiddenLaunchWatcher::waitUntilIdle(int milliseconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    if (!m_requests.waitUntilIdle(deadline))
        return false;
    if (!TQWaylandWindowHider::exists())
        return true;
    // Both waits share one deadline: of 5000 ms, 3200 spent on the first leave 1800 for the
    // second. Rounding up keeps a last fraction of a millisecond, and a deadline already passed
    // becomes 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return TQWaylandWindowHider::instance().waitUntilIdle(int(std::max<long long>(left, 0)));
}

bool TQHiddenLaunchWatcher::isIdle() {
    return m_requests.isIdle() &&
           (!TQWaylandWindowHider::exists() || TQWaylandWindowHider::instance().isIdle());
}

std::vector<TQHiddenLaunchWatcher::Request> TQHiddenLaunchWatcher::takeRequests() {
    quint64 ignored = 0;
    // One read resets the counter however many wakes were written, and it comes before take(). A
    // request pushed in between is taken now, and its leftover wake only costs a round that finds
    // nothing.
    [[maybe_unused]] const ssize_t readBytes = read(m_wakeFd, &ignored, sizeof ignored);
    return m_requests.take();
}

void TQHiddenLaunchWatcher::waitForRequests() {
    pollfd wake{m_wakeFd, POLLIN, 0};
    // No timeout; a wait interrupted by a signal starts again.
    while (poll(&wake, 1, -1) < 0 && errno == EINTR) {
    }
}

void TQHiddenLaunchWatcher::run() {
    for (;;) {
        waitForRequests();
        // A connection lives while launches are watched, so an idle Dawnly holds none.
        TQDisplayWatch display;
        if (!display.open()) {
            // Taking the requests also clears the wake, without which the next poll would return
            // at once and the loop would spin. Reporting the hidden ones finished keeps
            // waitUntilIdle() from waiting for launches nobody watches.
            const std::vector<Request> refused = takeRequests();
            m_requests.finished(int(std::count_if(refused.begin(), refused.end(), [](const Request& request) {
                return request.observeMilliseconds == 0;
            })));
            continue;
        }
        // Goes round again even with nothing left to watch if a hidden launch was queued
        // meanwhile, which reuses the connection. An observed one queued that late leaves its wake
        // set, so the outer loop picks it up.
        do {
            int refused = 0;
            for (const Request& request : takeRequests()) {
                if (!display.add(request.pid, request.startupId, request.observeMilliseconds) &&
                    request.observeMilliseconds == 0)
                    ++refused;
            }
            // Only refused hidden launches are settled here; accepted ones are counted off by
            // process() below.
            m_requests.finished(refused);
            if (display.isEmpty())
                break;
            // Given the wake descriptor too, so that a new launch can join while earlier ones are
            // still watched.
            display.wait(m_wakeFd);
            m_requests.finished(display.process());
        } while (!display.isEmpty() || !m_requests.isIdle());
    }
}
