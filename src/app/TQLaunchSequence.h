// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/TQLogger.h"

class TQAppDelegate;
class TQTermination;
struct TQAppParts;

// The windowed application's start: waits for a command that is changing the store, builds the handlers
// and the windows, runs the login items (only at the login start) and reads the autostart folder.
class TQLaunchSequence : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQLaunchSequence(TQAppDelegate& app, TQAppParts& parts, TQTermination& termination);

    // A command changing the store at this moment is let finish, without freezing the event loop: a
    // termination request during the wait still ends the process at once, and no item is opened.
    void start();
    // Shows the main window; started again while the launch still waits for the lock, it comes forward
    // once the windows exist.
    bool reopen(bool withActivationToken);
    // The launch's own work (the login run and the first reading pass) is over.
    void finishInitialWork();
    void invalidate() { m_lockTimer.stop(); }

private:
    void waitForWriterLock();
    void build();
    void buildHandlers();
    void buildWindows();
    void startLoginWork();

    TQAppDelegate& m_app;
    TQAppParts& m_parts;
    TQTermination& m_termination;
    QTimer m_lockTimer;
    QElapsedTimer m_lockWait;
    // The activation token's presence of a start that asked for the windows before they existed.
    std::optional<bool> m_pendingReopen;
    bool m_initialWorkFinished = false;
};
