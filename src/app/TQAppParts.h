// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "app/TQAppPhase.h"

class TQApplicationItemsHandler;
class TQFeedbackPanel;
class TQItemsNotificationBridge;
class TQSystemItemsProvider;
class TQWindowsController;
class TQWriterLock;

// What the windowed application is made of, how it was started and where it stands: built by the launch
// sequence, read by the attention state, the auto-close and the termination, taken apart by the delegate.
struct TQAppParts {
    TQAppPhase phase = TQAppPhase::Created;
    // The start the session makes at login through Dawnly's own entry.
    bool loginStart = false;
    // Without windows (no display) the application ends once its login work is done.
    bool windowsEnabled = true;
    // Whether the session bus keeps this the one Dawnly application.
    bool singleInstance = true;

    std::unique_ptr<TQWriterLock> writerLock;
    std::unique_ptr<TQFeedbackPanel> feedbackPanel;
    std::unique_ptr<TQSystemItemsProvider> userItemsProvider;
    std::unique_ptr<TQApplicationItemsHandler> itemsHandler;
    std::unique_ptr<TQWindowsController> windowsController;
    std::unique_ptr<TQItemsNotificationBridge> notificationBridge;

    bool hasFinishedLaunching() const {
        return phase == TQAppPhase::Running || phase == TQAppPhase::Quitting || phase == TQAppPhase::Failed;
    }
};
