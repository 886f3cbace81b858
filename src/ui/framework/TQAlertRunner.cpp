// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAlertRunner.h"

#include <QMutex>

#include "ui/framework/TQMessageBoxAlertRunner.h"

namespace {

// Holds the process-wide alert runner behind a mutex and creates the message-box one on first use.
QMutex runnerMutex;
std::shared_ptr<TQAlertRunner> installedRunner;

} // namespace

TQAlertRunner::~TQAlertRunner() = default;

std::shared_ptr<TQAlertRunner> TQAlertRunner::runner() {
    QMutexLocker locker(&runnerMutex);
    if (!installedRunner)
        installedRunner = std::make_shared<TQMessageBoxAlertRunner>();
    return installedRunner;
}

void TQAlertRunner::setRunner(std::shared_ptr<TQAlertRunner> runner) {
    QMutexLocker locker(&runnerMutex);
    installedRunner = std::move(runner);
}

TQAlert::Answer TQAlertRunner::run(const TQAlert& alert, QWidget* window) {
    // runner() hands out a shared reference and has released the mutex by now, so an open alert
    // neither blocks setRunner() nor loses its runner.
    return runner()->runAlert(alert, window);
}
