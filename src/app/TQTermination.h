// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "core/TQLogger.h"
#include "core/TQQuitWatchdog.h"

class TQLoginRunRecorder;
struct TQAppParts;

// The one orderly way the windowed application ends: saves first, then ends the event loop; a restart goes
// through the relaunch program.
class TQTermination {
    TQ_DECLARE_LOGGER

public:
    // Every way the application can be asked to end; all of them save first.
    enum class Cause { UserQuit, Signal, AutoClose, LastWindowClosed, Restart, SessionEnd };

    explicit TQTermination(TQAppParts& parts);
    ~TQTermination();

    // How the event loop is ended; tests watch the status instead of ending their own loop.
    void setQuitFunction(std::function<void(int status)> quit) { m_quit = std::move(quit); }
    // Where restart finds the relaunch program; the one beside the executable by default.
    void setRelaunchProgram(const QString& path) { m_relaunchProgram = path; }

    // Saves the store; false keeps the application running.
    bool shouldTerminate();
    // A failed save keeps the application running, except after a termination signal, which ends it within
    // about a second in any case.
    void terminate(Cause cause);
    // Quits and starts again through the relaunch program, without opening the items again.
    bool restart();
    // Ends before the launch built anything: there is nothing to save.
    void quitBeforeLaunch(int status);
    void quitEventLoop(int status);
    void cancelWatchdog() { m_quitWatchdog.cancel(); }
    // After the quit: the login report's recorder when it still follows the last run's programs.
    std::unique_ptr<TQLoginRunRecorder> takeFollowingRecorder();

private:
    void markQuitting();
    void keepFollowingAfterQuit(Cause cause);
    QString relaunchProgram() const;

    TQAppParts& m_parts;
    std::function<void(int)> m_quit;
    QString m_relaunchProgram;
    TQQuitWatchdog m_quitWatchdog;
    std::unique_ptr<TQLoginRunRecorder> m_followingRecorder;
};
