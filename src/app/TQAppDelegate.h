// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

#include "app/TQAppParts.h"
#include "app/TQAttentionState.h"
#include "app/TQAutoClose.h"
#include "app/TQLaunchSequence.h"
#include "app/TQTermination.h"
#include "core/TQError.h"
#include "core/TQLogger.h"
#include "model/TQDatabaseProviderDelegate.h"
#include "ui/framework/TQItemsNotificationReceiver.h"
#include "ui/framework/TQWindowsControllerDelegate.h"

class QEvent;
class TQApplicationItemsHandler;
class TQFeedbackPanel;
class TQLoginRunRecorder;
class TQNewsHandler;
class TQSystemItemsProvider;
class TQWindowsController;
struct TQNotification;

// The application's delegate: the operations the application, its windows and its store call, each
// handed to the launch sequence, the attention state, the auto-close or the termination; besides them the
// enabled status, the news and the about panel.
class TQAppDelegate : public QObject,
                      public TQDatabaseProviderDelegate,
                      public TQWindowsControllerDelegate,
                      private TQItemsNotificationReceiver {
    Q_OBJECT
    TQ_DECLARE_LOGGER
    friend class TQLaunchSequence;

public:
    using Termination = TQTermination::Cause;

    TQAppDelegate();
    ~TQAppDelegate() override;

    void setWindowsEnabled(bool enabled) { m_parts.windowsEnabled = enabled; }
    // The start the session makes at login through Dawnly's own entry: the only one that runs the items
    // and may quit by itself afterwards. Any other start only opens the windows.
    void setLoginStart(bool loginStart) { m_parts.loginStart = loginStart; }
    bool isLoginStart() const { return m_parts.loginStart; }
    void setQuitFunction(std::function<void(int status)> quit) {
        m_termination.setQuitFunction(std::move(quit));
    }
    // Without the session bus the writer lock alone keeps this the one Dawnly application, and a launch
    // that cannot take the lock ends instead of writing beside another application.
    void setSingleInstance(bool owned) { m_parts.singleInstance = owned; }
    void setRelaunchProgram(const QString& path) { m_termination.setRelaunchProgram(path); }

    void applicationDidFinishLaunching() { m_launch.start(); }
    // Without a token of the start that asked, the compositor may refuse the focus: the window asks for
    // attention instead.
    bool applicationShouldHandleReopen(bool withActivationToken = true) {
        return m_launch.reopen(withActivationToken);
    }
    void applicationWillTerminate();
    bool applicationShouldTerminateAfterLastWindowClosed() const;
    void invalidate();
    void changeLoggingLevelsOfAllClassesTo(int value);
    bool applicationShouldTerminate() { return m_termination.shouldTerminate(); }
    void terminate(Termination cause) { m_termination.terminate(cause); }
    bool restartApplication() { return m_termination.restart(); }

    // Enabled status and auto-close.
    void handleDawnlyEnabledDisabledStatus() override;
    void issueInitialAutoClose() { m_autoClose.issue(); }
    void preventInitialAutoClose() { m_autoClose.prevent(); }
    void cancelInitialAutoClose() { m_autoClose.cancel(); }
    void handleApplicationWideEvent(QEvent* event);
    void autoCloseDelayElapsed() { m_autoClose.delayElapsed(); }
    bool isAutoClosePending() const { return m_autoClose.isPending(); }
    bool isAutoClosePrevented() const { return m_autoClose.isPrevented(); }

    // Errors and attention.
    QList<TQError> applicationErrors() const override { return m_attention.errors(); }
    quint64 numberOfItemsRequiringUserAttention() const { return m_attention.itemsRequiringAttention(); }
    void updateApplicationErrorsWithError(const TQError& error) { m_attention.addError(error); }
    void updateApplicationItemsRequiringUserAttention(quint64 count) {
        m_attention.setItemsRequiringAttention(count);
    }
    void requestUserAttentionWithCurrentIssues() { m_attention.requestUserAttention(); }
    quint64 badgeCount() const { return m_attention.badgeCount(); }
    void clearErrors() { m_attention.clear(); }
    void executeItemsNow();
    void terminateWithAlertMessage(const QString& message, const QString& info);

    TQApplicationItemsHandler* applicationItemsHandler() const { return m_parts.itemsHandler.get(); }
    TQSystemItemsProvider* userItemsProvider() const { return m_parts.userItemsProvider.get(); }
    TQWindowsController* windowsController() const { return m_parts.windowsController.get(); }
    TQFeedbackPanel* feedbackPanel() const { return m_parts.feedbackPanel.get(); }
    bool isFirstItemsChange() const { return m_autoClose.isFirstItemsChange(); }
    void setIsFirstItemsChange(bool value) { m_autoClose.setIsFirstItemsChange(value); }
    QString newsMessage() const { return m_newsMessage; }
    void setNewsMessage(const QString& message) { m_newsMessage = message; }
    bool hasFinishedLaunching() const { return m_parts.hasFinishedLaunching(); }
    // After the quit, for the run's programs to be followed without windows (TQFollowTail).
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
    void registerActions();
    // Called by the launch sequence once the handlers and windows exist.
    void connectNotifications();
    void startNewsCheck();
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
    void showAboutPanel();
    void newsHandlerDidDownloadNews(const TQNotification& notification);

    TQAppParts m_parts;
    TQAutoClose m_autoClose;
    TQTermination m_termination;
    TQAttentionState m_attention;
    TQLaunchSequence m_launch;
    std::unique_ptr<TQNewsHandler> m_newsHandler;
    QString m_newsMessage;
};
