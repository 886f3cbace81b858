// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>

#include "ui/framework/TQAlertRunner.h"

// Answers alerts in the user's place from a queue, and keeps every alert it was shown. An alert with no
// answer left is answered with no button and counted, so the test can fail on it.
class TQQueuedAlertRunner : public TQAlertRunner {
public:
    // Installs a fresh runner and returns it.
    static std::shared_ptr<TQQueuedAlertRunner> install();

    void enqueue(int button, bool suppressed = false);
    TQAlert::Answer runAlert(const TQAlert& alert, QWidget* window) override;

    qsizetype unusedAnswers() const { return m_answers.size(); }
    int unansweredAlerts() const { return m_unanswered; }
    QList<TQAlert> asked;
    // Called when an alert is shown, before it is answered: what the application has done by then.
    std::function<void(const TQAlert&)> whenAsked;

private:
    QList<TQAlert::Answer> m_answers;
    int m_unanswered = 0;
};
