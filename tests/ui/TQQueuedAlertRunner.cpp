// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQQueuedAlertRunner.h"

// Installs a runner whose answers come out in the order enqueue added them. runAlert records the
// alert, then calls whenAsked, and looks at the queue only afterwards, so the callback can still
// enqueue the answer.
std::shared_ptr<TQQueuedAlertRunner> TQQueuedAlertRunner::install() {
    auto runner = std::make_shared<TQQueuedAlertRunner>();
    TQAlertRunner::setRunner(runner);
    return runner;
}

void TQQueuedAlertRunner::enqueue(int button, bool suppressed) {
    m_answers.append(TQAlert::Answer{button, suppressed});
}

TQAlert::Answer TQQueuedAlertRunner::runAlert(const TQAlert& alert, QWidget*) {
    asked.append(alert);
    if (whenAsked)
        whenAsked(alert);
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return TQAlert::Answer{};
    }
    return m_answers.takeFirst();
}
