// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "core/TQQuitWatchdog.h"
#include "model/TQDatabaseProviderDelegate.h"
#include "ui/framework/TQItemsNotificationReceiver.h"
#include "ui/framework/TQWindowsControllerDelegate.h"

class QEvent;
class TQApplicationItemsHandler;
class TQFeedbackPanel;
class TQItemsNotificationBridge;
class TQLoginRunRecorder;
class TQNewsHandler;
class TQSystemItemsProvider;
class TQWindowsController;
class TQWriterLock;
struct TQNotification;

// The application's delegate: class initialisation (settings, logging), the launch sequence, the enabled
// status, the initial auto-close, the errors and decisions brought to the user's attention, and the one
// orderly way the application ends.
class TQAppDelegate : public QObject,
                      public TQDatabaseProviderDelegate,
                      public TQWindowsControllerDelegate,
                      private TQItemsNotificationReceiver {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // Every way the application can be asked to end; all of them save first.
    enum class Termination { UserQuit, Signal, AutoClose, LastWindowClosed, Restart, SessionEnd };

    TQAppDelegate();
    ~TQAppDelegate() override;

    // Without windows (no display) the application ends once its login work is done.
    void setWindowsEnabled(bool enabled) { m_windowsEnabled = enabled; }
    // The start the session makes at login through Dawnly's own entry: the only one that runs the items
    // and may quit by itself afterwards. Any other start only opens the windows.
    void setLoginStart(bool loginStart) { m_loginStart = loginStart; }
    bool isLoginStart() const { return m_loginStart; }
    // How the event loop is ended; tests watch the status instead of ending their own loop.
    void setQuitFunction(std::function<void(int status)> quit) { m_quit = std::move(quit); }
    // Whether the session bus keeps this the one Dawnly application; without it the writer lock alone does,
    // and a launch that cannot take the lock ends instead of writing beside another application.
    void setSingleInstance(bool owned) { m_singleInstance = owned; }
    // Where restartApplication finds the relaunch program; the one beside the executable by default.
    void setRelaunchProgram(const QString& path) { m_relaunchProgram = path; }

    void applicationDidFinishLaunching();
    // Without a token of the start that asked, the compositor may refuse the focus: the window asks for
    // attention instead.
    bool applicationShouldHandleReopen(bool withActivationToken = true);
    void applicationWillTerminate();
    bool applicationShouldTerminateAfterLastWindowClosed() const;
    void invalidate();
    void changeLoggingLevelsOfAllClassesTo(int value);
    // Saves the store; false keeps the application running.
    bool applicationShouldTerminate();
    // The one path every quit takes: saves, then ends the event loop. A failed save keeps the application
    // running, except after a termination signal, which ends it within about a second in any case.
    void terminate(Termination cause);
    // Quits and starts again through the relaunch program, without opening the items again.
    bool restartApplication();

    // Enabled status and auto-close.
    void handleDawnlyEnabledDisabledStatus() override;
    void issueInitialAutoClose();
    void preventInitialAutoClose();
    void cancelInitialAutoClose();
    void handleApplicationWideEvent(QEvent* event);
    // The auto-close's delay is over: Dawnly quits, unless what arrived meanwhile needs the user.
    void autoCloseDelayElapsed();
    bool isAutoClosePending() const { return m_autoCloseTimer.isActive() || m_autoCloseAwaitsReading; }
    bool isAutoClosePrevented() const { return m_autoClosePrevented; }

    // Errors and attention.
    QList<TQError> applicationErrors() const override { return m_applicationErrors; }
    quint64 numberOfItemsRequiringUserAttention() const { return m_numberOfItemsRequiringUserAttention; }
    void updateApplicationErrorsWithError(const TQError& error);
    void updateApplicationItemsRequiringUserAttention(quint64 count);
    void requestUserAttentionWithCurrentIssues();
    // The count on the launcher icon: items waiting for a decision plus errors.
    quint64 badgeCount() const;
    void clearErrors();
    void executeItemsNow();
    void terminateWithAlertMessage(const QString& message, const QString& info);

    TQApplicationItemsHandler* applicationItemsHandler() const { return m_applicationItemsHandler.get(); }
    TQSystemItemsProvider* userItemsProvider() const { return m_userItemsProvider.get(); }
    TQWindowsController* windowsController() const { return m_windowsController.get(); }
    TQFeedbackPanel* feedbackPanel() const { return m_feedbackPanel.get(); }
    bool isFirstItemsChange() const { return m_firstItemsChange; }
    void setIsFirstItemsChange(bool value) { m_firstItemsChange = value; }
    QString newsMessage() const { return m_newsMessage; }
    void setNewsMessage(const QString& message) { m_newsMessage = message; }
    bool hasFinishedLaunching() const { return m_launched; }
    // After the quit: the login report's recorder when it still follows the last run's programs, for them
    // to be followed without windows (TQFollowTail).
    std::unique_ptr<TQLoginRunRecorder> takeFollowingRecorder();

    void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) override;
    void databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider* provider,
                                                           const QString& entityName,
                                                           const TQError& error) override;
    void databaseProviderFetchFailedForEntityName(TQDatabaseProvider* provider, const QString& entityName,
                                                  const TQError& error) override;
    void databaseProviderSaveFailedWithError(TQDatabaseProvider* provider, const TQError& error) override;
    void databaseProviderModelInitFailed(TQDatabaseProvider* provider) override;
    void databaseProviderStoreInitFailedWithError(TQDatabaseProvider* provider,
                                                  const TQError& error) override;
    void databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider* provider,
                                                        const TQError& error) override;

Q_SIGNALS:
    // The launch's own work (the login run and the first reading pass) is over.
    void initialWorkFinished();
    // The launch sequence has run to its end, windows included.
    void didFinishLaunching();

private:
    void waitForWriterLock();
    void continueLaunching();
    void startLoginWork();
    void registerActions();
    void connectNotifications();
    // What the launch, the auto-close and the errors make of the items handler's reports.
    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                               const QVariantList& failures) override;
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName, const TQError& error) override;
    void storeFailed(const QString& headline, const TQError& error);
    void logErrorChain(const TQError& error);
    void finishInitialWork();
    void showAboutPanel();
    void quitEventLoop(int status);
    void keepFollowingAfterQuit(Termination cause);
    QString relaunchProgram() const;
    void startNewsCheck();
    void newsHandlerDidDownloadNews(const TQNotification& notification);

    std::unique_ptr<TQWriterLock> m_writerLock;
    std::unique_ptr<TQFeedbackPanel> m_feedbackPanel;
    std::unique_ptr<TQSystemItemsProvider> m_userItemsProvider;
    std::unique_ptr<TQApplicationItemsHandler> m_applicationItemsHandler;
    std::unique_ptr<TQWindowsController> m_windowsController;
    std::unique_ptr<TQNewsHandler> m_newsHandler;
    std::unique_ptr<TQItemsNotificationBridge> m_notificationBridge;
    std::unique_ptr<TQLoginRunRecorder> m_followingRecorder;
    QList<TQError> m_applicationErrors;
    quint64 m_numberOfItemsRequiringUserAttention = 0;
    QString m_newsMessage;
    QString m_relaunchProgram;
    std::function<void(int)> m_quit;
    TQQuitWatchdog m_quitWatchdog;
    QTimer m_autoCloseTimer;
    QTimer m_lockTimer;
    QElapsedTimer m_lockWait;
    bool m_firstItemsChange = true;
    bool m_autoClosePrevented = false;
    bool m_autoCloseAwaitsReading = false;
    bool m_loginStart = false;
    bool m_windowsEnabled = true;
    bool m_singleInstance = true;
    bool m_reopenPending = false;
    bool m_reopenWithToken = true;
    bool m_launched = false;
    bool m_launching = false;
    bool m_terminating = false;
    bool m_fatal = false;
    bool m_initialWorkFinished = false;
    bool m_invalidated = false;
};
