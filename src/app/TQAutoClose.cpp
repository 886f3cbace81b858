// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQAutoClose.h"

#include <chrono>

#include "app/TQAppParts.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsReadingOperation.h"
#include "system/TQSystemItemsProvider.h"

// Counts down to the quit with a single-shot timer and decides at its end whether to call m_close.
// readingFinished arms it, delayElapsed closes or moves to AwaitingReading, and resumeAfterReading
// completes a quit that waited. While the timer runs the state stays Idle, so a pending quit shows
// in the timer or in AwaitingReading.
TQ_DEFINE_LOGGER(TQAutoClose)

namespace {

constexpr int DefaultAutoCloseSeconds = 5;

} // namespace

TQAutoClose::TQAutoClose(TQAppParts& parts, std::function<void()> close)
    : m_parts(parts)
    , m_close(std::move(close)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TQAutoClose::delayElapsed);
}

void TQAutoClose::issue() {
    if (!m_parts.loginStart || isPrevented() || !tq::userDefaults().closeAfterInitialExecution())
        return;
    cancel();
    const qint64 stored = tq::userDefaults().initialAutoCloseDelay();
    TQ_LOG_VERBOSE(QStringLiteral("Starting auto close, delayed by %1 seconds...").arg(stored));
    // Zero or a negative value falls back to the default: 0 gives 5 seconds, 12 stays 12.
    const qint64 seconds = stored > 0 ? stored : DefaultAutoCloseSeconds;
    m_timer.start(std::chrono::seconds(seconds));
}

void TQAutoClose::prevent() {
    if (!tq::userDefaults().closeAfterInitialExecution())
        return;
    TQ_LOG_VERBOSE(QStringLiteral("Preventing auto-close..."));
    cancel();
    // Lasting, since cancel resets only AwaitingReading and issue returns early when prevented.
    m_state = State::Prevented;
}

void TQAutoClose::cancel() {
    m_timer.stop();
    if (m_state == State::AwaitingReading)
        m_state = State::Idle;
}

// An entry written in the delay's last moments may not have been read yet: the quit waits for that pass.
void TQAutoClose::delayElapsed() {
    // Comes before the test below, so that a pass started by this check also delays the quit.
    if (m_parts.userItemsProvider)
        m_parts.userItemsProvider->checkForChangesNow();
    if (m_parts.itemsHandler && m_parts.itemsHandler->isOperationRunning(TQItemsReadingOperation::Kind)) {
        TQ_LOG_VERBOSE(QStringLiteral("Auto-close waits for the reading of the autostart folder..."));
        m_state = State::AwaitingReading;
        return;
    }
    m_close();
}

void TQAutoClose::readingFinished(quint64 attentionCount) {
    if (attentionCount == 0 && m_firstItemsChange)
        issue();
    // Cleared even when the first pass found entries, so a later empty pass does not arm the
    // timer.
    m_firstItemsChange = false;
}

// The pass the quit waited for found nothing that needs the user.
void TQAutoClose::resumeAfterReading() {
    // A cancel or prevent during the wait has already left AwaitingReading, which drops the quit.
    if (m_state != State::AwaitingReading)
        return;
    m_state = State::Idle;
    m_close();
}
