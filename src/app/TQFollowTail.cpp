// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQFollowTail.h"

#include <QEventLoop>

#include "core/TQTerminationSignals.h"
#include "engine/TQLoginRunRecorder.h"

// Keeps the process on a nested event loop while the recorder still follows programs, then
// finishes and destroys the recorder, whichever of the two signals ended the wait.
TQ_DEFINE_LOGGER(TQFollowTail)

TQFollowTail::TQFollowTail(std::unique_ptr<TQLoginRunRecorder> recorder, QObject* parent)
    : QObject(parent)
    , m_recorder(std::move(recorder)) {}

// Defined here because the header only forward-declares the recorder, and unique_ptr needs the
// complete type to delete it.
TQFollowTail::~TQFollowTail() = default;

void TQFollowTail::exec(TQTerminationSignals& termination) {
    if (!m_recorder)
        return;
    if (m_recorder->isFollowing()) {
        TQ_LOG_INFO(QStringLiteral("The windows are closed; the login report follows the run's programs "
                                   "until their follow ends."));
        QEventLoop loop;
        connect(m_recorder.get(), &TQLoginRunRecorder::followingDidEnd, &loop, &QEventLoop::quit);
        // With the loop as context the connection ends with it, so the captured reference never
        // dangles.
        connect(&termination, &TQTerminationSignals::terminationRequested, &loop, [&loop](int signalNumber) {
            TQ_LOG_INFO(QStringLiteral("Signal %1: the login report's follow ends now.").arg(signalNumber));
            loop.quit();
        });
        loop.exec();
    }
    m_recorder->finish();
    m_recorder.reset();
}
