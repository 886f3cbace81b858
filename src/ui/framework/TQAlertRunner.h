// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "ui/framework/TQAlert.h"

class QWidget;

// Shows alerts and waits for the user's answer. Every question Dawnly asks goes through the installed
// runner, so tests can answer in the user's place.
class TQAlertRunner {
public:
    virtual ~TQAlertRunner();

    // Application-modal without a window; a sheet on `window` otherwise.
    virtual TQAlert::Answer runAlert(const TQAlert& alert, QWidget* window) = 0;

    // The installed runner; the one that shows message boxes until another is installed.
    static std::shared_ptr<TQAlertRunner> runner();
    // None restores the message-box runner.
    static void setRunner(std::shared_ptr<TQAlertRunner> runner);
    static TQAlert::Answer run(const TQAlert& alert, QWidget* window = nullptr);
};
