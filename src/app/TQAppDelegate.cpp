// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQAppDelegate.h"

#include <chrono>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "app/TQApplication.h"
#include "app/TQProcessSetup.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQCrashReporter.h"
#include "core/TQFullLogFormatter.h"
#include "core/TQNotificationCenter.h"
#include "core/TQPropertyList.h"
#include "core/TQQuitWatchdog.h"
#include "core/TQResources.h"
#include "core/TQServiceProvider.h"
#include "core/TQSimpleLogFormatter.h"
#include "core/TQWorkspace.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQEnabledStatusHandler.h"
#include "engine/TQErrorPresenter.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQNewsHandler.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "store/TQManagedObjectContext.h"
#include "system/TQApplicationBundle.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQWriterLock.h"
#include "ui/feedback/TQFeedbackPanel.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQAlertErrorPresenter.h"
#include "ui/framework/TQAlertRunner.h"
#include "ui/framework/TQDialogs.h"
#include "ui/framework/TQLauncherBadge.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"

TQ_DEFINE_LOGGER(TQAppDelegate)

namespace {

constexpr int WriterLockWaitMilliseconds = 10000;
constexpr int WriterLockPollMilliseconds = 100;
constexpr int ExecuteNowDelayMilliseconds = 1000;
constexpr int DefaultAutoCloseSeconds = 5;
// After a termination signal the process ends by then, whatever the save is doing.
constexpr auto SignalQuitLimit = std::chrono::milliseconds(1500);

QString count(quint64 n) {
    return QString::number(n);
}

TQApplication* application() {
    return qobject_cast<TQApplication*>(QCoreApplication::instance());
}

QList<TQManagedObject*> objectsFor(const TQNotification& notification, const QString& key) {
    return notification.userInfo.value(key).value<QList<TQManagedObject*>>();
}

} // namespace

TQAppDelegate::TQAppDelegate() {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    m_autoCloseTimer.setSingleShot(true);
    connect(&m_autoCloseTimer, &QTimer::timeout, this, &TQAppDelegate::autoCloseDelayElapsed);
    m_lockTimer.setInterval(WriterLockPollMilliseconds);
    connect(&m_lockTimer, &QTimer::timeout, this, &TQAppDelegate::waitForWriterLock);
    if (TQApplication* app = application())
        app->setDelegate(this);
    registerActions();
}

TQAppDelegate::~TQAppDelegate() {
    invalidate();
    if (TQApplication* app = application(); app && app->delegate() == this)
        app->setDelegate(nullptr);
}

void TQAppDelegate::changeLoggingLevelsOfAllClassesTo(int value) {
    TQProcessSetup::updateLoggingLevelsOfAllClassesWithValue(value, true);
}

void TQAppDelegate::registerActions() {
    using namespace TQActionNames;
    addActionHandler(
        ClearErrors, [this] { clearErrors(); }, [this](QAction*) { return badgeCount() > 0; });
    addActionHandler(
        ExecuteItemsNow, [this] { executeItemsNow(); },
        [this](QAction*) { return m_applicationItemsHandler != nullptr; });
    addActionHandler(RestartApplication, [this] { restartApplication(); });
    addActionHandler(Terminate, [this] { terminate(Termination::UserQuit); });
    addActionHandler(ShowSupportFeedbackWindow, [this] {
        TQ_LOG_NORMAL(QStringLiteral("Showing support/feedback window..."));
        m_feedbackPanel->showSupportForm();
    });
    addActionHandler(ShowAboutPanel, [this] { showAboutPanel(); });
}

// A command changing the store at this moment is let finish, without freezing the event loop: a
// termination request during the wait still ends the process at once, and no item is opened.
void TQAppDelegate::applicationDidFinishLaunching() {
    TQ_LOG_NORMAL(QStringLiteral("Application did finish launching..."));
    m_launching = true;
    m_feedbackPanel = std::make_unique<TQFeedbackPanel>();
    const QString folder = tq::serviceProvider()->applicationSupportFolder();
    m_writerLock = std::make_unique<TQWriterLock>(folder, TQWriterLock::Holder::Application);
    m_lockWait.start();
    waitForWriterLock();
}

void TQAppDelegate::waitForWriterLock() {
    if (m_terminating || m_invalidated) {
        m_lockTimer.stop();
        return;
    }
    TQError error;
    const bool locked = m_writerLock->tryLock(0, &error);
    if (!locked && m_lockWait.elapsed() < WriterLockWaitMilliseconds) {
        if (!m_lockTimer.isActive()) {
            TQ_LOG_INFO(QStringLiteral("Waiting for another Dawnly process to finish changing the items: %1")
                            .arg(error.logDescription()));
            m_lockTimer.start();
        }
        return;
    }
    m_lockTimer.stop();
    if (!locked && !m_singleInstance) {
        // Without the session bus nothing tells a command from another application holding the lock.
        TQ_LOG_ERROR(QStringLiteral("Another Dawnly keeps the items locked (%1); this one ends without "
                                    "opening them. Without a session bus only one Dawnly runs at a time.")
                         .arg(error.logDescription()));
        m_terminating = true;
        quitEventLoop(1);
        return;
    }
    if (!locked)
        TQ_LOG_WARN(QStringLiteral("Going on without the writer lock: %1").arg(error.logDescription()));
    continueLaunching();
}

void TQAppDelegate::continueLaunching() {
    TQModelController::sharedTQModelController()->databaseProvider()->setDelegate(this);
    // The login run's first check and launch are made ready while the windows are built.
    if (m_loginStart && tq::userDefaults().performExecuteAtStartup() &&
        tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems() && tq::workspace())
        tq::workspace()->prepareForRun();
    TQ_LOG_INFO(QStringLiteral("Initializing items handlers..."));
    m_userItemsProvider = TQSystemItemsProvider::create();
    m_applicationItemsHandler = std::make_unique<TQApplicationItemsHandler>();
    m_applicationItemsHandler->registerItemsProvider(m_userItemsProvider.get());
    // A Dawnly that was moved or updated, or a guard that was deleted, would start nothing at login.
    if (TQError error; m_userItemsProvider && tq::userDefaults().enableDawnly() &&
                       !m_userItemsProvider->updateOwnEntry(&error))
        TQ_LOG_WARN(QStringLiteral("Dawnly's own autostart entry could not be renewed: %1")
                        .arg(error.logDescription()));
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(
        m_applicationItemsHandler.get());
    if (m_windowsEnabled) {
        TQ_LOG_INFO(QStringLiteral("Initializing windows..."));
        TQErrorPresenter::setPresenter(std::make_shared<TQAlertErrorPresenter>());
        m_windowsController = std::make_unique<TQWindowsController>(this);
        m_windowsController->initializeWindows();
        // Started again while this one still waited for the lock: the window comes forward now.
        if (m_reopenPending)
            applicationShouldHandleReopen(m_reopenWithToken);
        // The offer waits for its answer; the login run is queued first so that it never waits with it.
        QTimer::singleShot(0, this, [this] {
            if (m_windowsController && m_feedbackPanel)
                m_feedbackPanel->offerCrashReportIfAny(tq::serviceProvider()->applicationSupportFolder());
        });
    }
    TQ_LOG_INFO(QStringLiteral("Hooking up stuff..."));
    connectNotifications();
    if (m_windowsController)
        startNewsCheck();
    startLoginWork();
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setPerformExecuteAtStartup(true);
    // Only a start that showed the windows was one where the user could see the welcome window.
    if (m_windowsController)
        defaults.setIsFirstLaunch(false);
    defaults.synchronize();
    m_launching = false;
    m_launched = true;
    Q_EMIT didFinishLaunching();
}

// Only the login start runs the items; every start reads the autostart folder.
void TQAppDelegate::startLoginWork() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    bool executing = false;
    if (!m_loginStart) {
        TQ_LOG_INFO(QStringLiteral("Started by the user, not at login: the items are not run."));
    } else if (defaults.performExecuteAtStartup()) {
        TQ_LOG_INFO(QStringLiteral("Issuing items execution..."));
        m_applicationItemsHandler->setNextRunOrigin(TQLoginRunRecorder::Origin::Login);
        executing = m_applicationItemsHandler->startExecutingItems();
    }
    if (executing)
        return;
    TQ_LOG_INFO(QStringLiteral("Checking for new items..."));
    m_applicationItemsHandler->checkForItemsRequiringUserAttention();
    // A disabled Dawnly reads nothing, so no pass will end the launch's work.
    if (!defaults.enableDawnly())
        QTimer::singleShot(0, this, &TQAppDelegate::finishInitialWork);
}

void TQAppDelegate::observe(const QString& name, void (TQAppDelegate::*handler)(const TQNotification&)) {
    tq::notificationCenter()->addObserver(this, name, nullptr,
                                          [this, handler](const TQNotification& n) { (this->*handler)(n); });
}

void TQAppDelegate::connectNotifications() {
    using namespace TQItemsNotifications;
    observe(TQManagedObjectContext::ObjectsDidChangeNotification,
            &TQAppDelegate::managedObjectContextObjectsDidChange);
    observe(ApplicationItemsDidChange, &TQAppDelegate::applicationItemsHandlerItemsDidChange);
    observe(ApplicationItemsDidUpdate, &TQAppDelegate::applicationItemsHandlerItemsDidUpdate);
    observe(ExecutionWillStart, &TQAppDelegate::applicationItemsHandlerExecutionWillStart);
    observe(ExecutionDidEnd, &TQAppDelegate::applicationItemsHandlerExecutionDidEnd);
    observe(ExecutionDidFail, &TQAppDelegate::applicationItemsHandlerExecutionDidFail);
    observe(ItemExecutionWillStart, &TQAppDelegate::applicationItemsHandlerItemExecutionWillStart);
    observe(ItemExecutionDidEnd, &TQAppDelegate::applicationItemsHandlerItemExecutionDidEnd);
    observe(ItemExecutionDidFail, &TQAppDelegate::applicationItemsHandlerItemExecutionDidFail);
    observe(ControllerItemExecutionDidFail, &TQAppDelegate::manualItemExecutionDidFail);
    observe(ControllerActionDidFail, &TQAppDelegate::userActionDidFail);
}

void TQAppDelegate::applicationItemsHandlerItemsDidChange(const TQNotification&) {
    TQError error;
    const auto attention = m_applicationItemsHandler->itemsRequiringUserAttention(&error);
    const auto ignored = m_applicationItemsHandler->ignoredItems();
    const quint64 attentionCount = attention ? attention->size() : 0;
    TQ_LOG_VERBOSE(
        QStringLiteral(
            "Application items handler reported %1 items requiring user attention, %2 ignored items...")
            .arg(count(attentionCount), count(ignored ? ignored->size() : 0)));
    if (m_windowsController)
        m_windowsController->itemsHandlerItemsRequireAttention(m_applicationItemsHandler.get(), attention,
                                                               ignored, error);
    updateApplicationItemsRequiringUserAttention(attentionCount);
    if (attentionCount == 0 && m_firstItemsChange)
        issueInitialAutoClose();
    m_firstItemsChange = false;
    finishInitialWork();
    // The pass the quit waited for found nothing that needs the user.
    if (m_autoCloseAwaitsReading) {
        m_autoCloseAwaitsReading = false;
        terminate(Termination::AutoClose);
    }
}

void TQAppDelegate::applicationItemsHandlerItemsDidUpdate(const TQNotification& notification) {
    const auto items =
        notification.userInfo.value(TQItemsNotifications::UpdatedItemsKey).value<QList<DBLoginItem*>>();
    TQ_LOG_VERBOSE(
        QStringLiteral("Application items handler reported %1 updated items...").arg(count(items.size())));
    if (m_windowsController && !items.isEmpty())
        m_windowsController->itemsHandlerUpdatedItems(m_applicationItemsHandler.get(), items);
}

void TQAppDelegate::applicationItemsHandlerExecutionWillStart(const TQNotification&) {
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler will start executing items..."));
    if (m_windowsController)
        m_windowsController->itemsHandlerWillStartExecution(m_applicationItemsHandler.get());
}

void TQAppDelegate::applicationItemsHandlerExecutionDidEnd(const TQNotification&) {
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did end executing items..."));
    if (m_windowsController)
        m_windowsController->itemsHandlerDidEndExecution(m_applicationItemsHandler.get());
    if (tq::userDefaults().enableDawnly())
        m_applicationItemsHandler->checkForItemsRequiringUserAttention();
    else
        finishInitialWork();
}

void TQAppDelegate::applicationItemsHandlerExecutionDidFail(const TQNotification& notification) {
    preventInitialAutoClose();
    const QVariantList failures = notification.userInfo.value(TQItemsNotifications::ErrorsKey).toList();
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did fail executing %1 items...")
                       .arg(count(failures.size())));
    if (m_windowsController)
        m_windowsController->itemsHandlerExecutionFailedWithErrors(m_applicationItemsHandler.get(), failures);
}

void TQAppDelegate::applicationItemsHandlerItemExecutionWillStart(const TQNotification& notification) {
    using namespace TQItemsNotifications;
    const QString name = notification.userInfo.value(ItemDisplayNameKey).toString();
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler will start executing item %1...").arg(name));
    if (m_windowsController)
        m_windowsController->itemsHandlerWillStartExecutingItem(
            m_applicationItemsHandler.get(), notification.userInfo.value(ItemIDKey).value<TQObjectID>(),
            name);
}

void TQAppDelegate::applicationItemsHandlerItemExecutionDidEnd(const TQNotification& notification) {
    using namespace TQItemsNotifications;
    const QString name = notification.userInfo.value(ItemDisplayNameKey).toString();
    TQ_LOG_VERBOSE(QStringLiteral("Application items handler did end executing item %1...").arg(name));
    if (m_windowsController)
        m_windowsController->itemsHandlerDidEndExecutingItem(
            m_applicationItemsHandler.get(), notification.userInfo.value(ItemIDKey).value<TQObjectID>(),
            name);
}

void TQAppDelegate::applicationItemsHandlerItemExecutionDidFail(const TQNotification& notification) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Application items handler did fail executing item %1...")
            .arg(notification.userInfo.value(TQItemsNotifications::ItemDisplayNameKey).toString()));
    itemExecutionFailed(m_applicationItemsHandler.get(), notification);
}

void TQAppDelegate::manualItemExecutionDidFail(const TQNotification& notification) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Item %1 execution did fail...")
            .arg(notification.userInfo.value(TQItemsNotifications::ItemDisplayNameKey).toString()));
    itemExecutionFailed(nullptr, notification);
}

void TQAppDelegate::userActionDidFail(const TQNotification& notification) {
    updateApplicationErrorsWithError(
        notification.userInfo.value(TQItemsNotifications::ErrorKey).value<TQError>());
}

void TQAppDelegate::itemExecutionFailed(TQApplicationItemsHandler* handler,
                                        const TQNotification& notification) {
    using namespace TQItemsNotifications;
    const TQError error = notification.userInfo.value(ErrorKey).value<TQError>();
    const QString name = notification.userInfo.value(ItemDisplayNameKey).toString();
    TQ_LOG_ERROR(QStringLiteral("%1 could not be started: %2").arg(name, error.logDescription()));
    if (m_windowsController)
        m_windowsController->itemsHandlerFailedExecutingItem(
            handler, notification.userInfo.value(ItemIDKey).value<TQObjectID>(), name, error);
    updateApplicationErrorsWithError(error);
}

void TQAppDelegate::managedObjectContextObjectsDidChange(const TQNotification& notification) {
    // Only the main context's changes are the windows' business; background contexts only read.
    if (QThread::currentThread() != thread())
        return;
    const QList<TQManagedObject*> updated =
        objectsFor(notification, TQManagedObjectContext::UpdatedObjectsKey);
    const QList<TQManagedObject*> inserted =
        objectsFor(notification, TQManagedObjectContext::InsertedObjectsKey);
    const QList<TQManagedObject*> deleted =
        objectsFor(notification, TQManagedObjectContext::DeletedObjectsKey);
    TQ_LOG_VERBOSE(
        QStringLiteral(
            "Managed object context objects did change with %1 updated, %2 inserted and %3 deleted...")
            .arg(count(updated.size()), count(inserted.size()), count(deleted.size())));
    if (m_windowsController)
        m_windowsController->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
}

void TQAppDelegate::finishInitialWork() {
    if (m_initialWorkFinished)
        return;
    m_initialWorkFinished = true;
    Q_EMIT initialWorkFinished();
    // Without windows nobody can look at anything: the application ends with its login work.
    if (!m_windowsEnabled)
        terminate(Termination::AutoClose);
}

// Enabled status -----------------------------------------------------------------------------------------

void TQAppDelegate::handleDawnlyEnabledDisabledStatus() {
    TQ_LOG_INFO(QStringLiteral("Updating Dawnly status..."));
    DawnlyDefaults& defaults = tq::userDefaults();
    TQEnabledStatusHandler status(m_applicationItemsHandler.get());
    TQError error;
    if (defaults.enableDawnly()) {
        if (!status.enableDawnly(&error))
            TQErrorPresenter::presenter()->presentError(error);
        return;
    }
    if (!TQDialogs::sharedTQDialogs()->runDisableDawnlyDialogForApplicationItems(
            TQEnabledStatusHandler::applicationItems())) {
        defaults.setEnableDawnly(true);
        return;
    }
    // The command line's `dawnly disable` does the same; each entry that could not be written is named.
    if (!status.disableDawnly(&error))
        TQErrorPresenter::presenter()->presentError(error);
}

// Auto-close ----------------------------------------------------------------------------------------------

void TQAppDelegate::issueInitialAutoClose() {
    if (!m_loginStart || m_autoClosePrevented || !tq::userDefaults().closeAfterInitialExecution())
        return;
    cancelInitialAutoClose();
    const qint64 stored = tq::userDefaults().initialAutoCloseDelay();
    TQ_LOG_VERBOSE(QStringLiteral("Starting auto close, delayed by %1 seconds...").arg(stored));
    const qint64 seconds = stored > 0 ? stored : DefaultAutoCloseSeconds;
    m_autoCloseTimer.start(std::chrono::seconds(seconds));
}

void TQAppDelegate::preventInitialAutoClose() {
    if (!tq::userDefaults().closeAfterInitialExecution())
        return;
    TQ_LOG_VERBOSE(QStringLiteral("Preventing auto-close..."));
    cancelInitialAutoClose();
    m_autoClosePrevented = true;
}

void TQAppDelegate::cancelInitialAutoClose() {
    m_autoCloseTimer.stop();
    m_autoCloseAwaitsReading = false;
}

// An entry written in the delay's last moments may not have been read yet: the quit waits for that pass.
void TQAppDelegate::autoCloseDelayElapsed() {
    if (m_userItemsProvider)
        m_userItemsProvider->checkForChangesNow();
    if (m_applicationItemsHandler &&
        m_applicationItemsHandler->isOperationRunning(TQItemsReadingOperation::Kind)) {
        TQ_LOG_VERBOSE(QStringLiteral("Auto-close waits for the reading of the autostart folder..."));
        m_autoCloseAwaitsReading = true;
        return;
    }
    terminate(Termination::AutoClose);
}

void TQAppDelegate::handleApplicationWideEvent(QEvent*) {
    if (TQApplication* app = application())
        app->setShouldNotifyDelegateAboutEvents(false);
    preventInitialAutoClose();
}

// Errors and attention ------------------------------------------------------------------------------------

void TQAppDelegate::updateApplicationErrorsWithError(const TQError& error) {
    TQ_LOG_DEBUG(QStringLiteral("Updating application errors with %1...").arg(error.localizedDescription()));
    // A failure needs the user, even one that comes while the auto-close is pending.
    preventInitialAutoClose();
    m_applicationErrors.prepend(error);
    requestUserAttentionWithCurrentIssues();
    if (m_windowsController)
        m_windowsController->applicationErrorsDidUpdate(m_applicationErrors);
}

void TQAppDelegate::updateApplicationItemsRequiringUserAttention(quint64 count) {
    TQ_LOG_DEBUG(
        QStringLiteral("Updating application items requiring user attention with %1 items...").arg(count));
    m_numberOfItemsRequiringUserAttention = count;
    if (count > 0)
        preventInitialAutoClose();
    requestUserAttentionWithCurrentIssues();
}

quint64 TQAppDelegate::badgeCount() const {
    return m_numberOfItemsRequiringUserAttention + static_cast<quint64>(m_applicationErrors.size());
}

void TQAppDelegate::requestUserAttentionWithCurrentIssues() {
    const quint64 total = badgeCount();
    TQLauncherBadge::setCount(total);
    if (total == 0)
        return;
    TQ_LOG_DEBUG(QStringLiteral("%1 user attention items & %2 errors reported, notifying user...")
                     .arg(count(m_numberOfItemsRequiringUserAttention), count(m_applicationErrors.size())));
    if (!m_windowsController)
        return;
    QWidget* window = nullptr;
    if (m_windowsController->isSystemItemsPanelVisible())
        window = m_windowsController->systemItemsWindowController()->window();
    else if (m_windowsController->mainWindowController()->isWindowVisible())
        window = m_windowsController->mainWindowController()->window();
    if (window)
        QApplication::alert(window);
}

void TQAppDelegate::clearErrors() {
    TQ_LOG_NORMAL(QStringLiteral("Clearing all errors..."));
    m_numberOfItemsRequiringUserAttention = 0;
    m_applicationErrors.clear();
    requestUserAttentionWithCurrentIssues();
    if (m_windowsController)
        m_windowsController->applicationErrorsDidUpdate(m_applicationErrors);
}

void TQAppDelegate::executeItemsNow() {
    TQ_LOG_NORMAL(QStringLiteral("Executing items..."));
    QTimer::singleShot(ExecuteNowDelayMilliseconds, this, [this] {
        if (!m_applicationItemsHandler)
            return;
        m_applicationItemsHandler->setNextRunOrigin(TQLoginRunRecorder::Origin::ExecuteNow);
        m_applicationItemsHandler->startExecutingItems();
    });
}

void TQAppDelegate::terminateWithAlertMessage(const QString& message, const QString& info) {
    preventInitialAutoClose();
    m_fatal = true;
    m_lockTimer.stop();
    // Without a display nobody could answer the alert; the log line says it all.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal")) {
        TQAlert alert;
        alert.style = TQAlert::Style::Critical;
        alert.message = message;
        alert.informativeText = info;
        alert.buttons = {tr("Sigh... Understood")};
        TQAlertRunner::run(alert);
    }
    TQLogging::flush();
    quitEventLoop(1);
}

void TQAppDelegate::storeFailed(const QString& headline, const TQError& error) {
    TQ_LOG_ERROR(headline);
    logErrorChain(error);
    updateApplicationErrorsWithError(error);
    TQErrorPresenter::presenter()->presentError(error);
}

void TQAppDelegate::logErrorChain(const TQError& error) {
    const TQError* e = &error;
    while (e && !e->isNull()) {
        TQ_LOG_ERROR(
            QStringLiteral("%1 #%2: %3").arg(e->domain()).arg(e->code()).arg(e->localizedDescription()));
        for (const TQError& detail : e->detailedErrors())
            TQ_LOG_ERROR(QStringLiteral("- %1 #%2: %3")
                             .arg(detail.domain())
                             .arg(detail.code())
                             .arg(detail.localizedDescription()));
        e = e->underlyingError();
    }
}

bool TQAppDelegate::respondsToDatabaseProviderOperation(Operation) const {
    return true;
}

void TQAppDelegate::databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing default startup conditions..."));
    TQModelController::sharedTQModelController()->createDefaultStartupConditions(provider);
}

void TQAppDelegate::databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider*,
                                                                      const QString& entityName,
                                                                      const TQError& error) {
    storeFailed(QStringLiteral("Database entity %1 creation failed!").arg(entityName), error);
}

void TQAppDelegate::databaseProviderFetchFailedForEntityName(TQDatabaseProvider*, const QString& entityName,
                                                             const TQError& error) {
    storeFailed(QStringLiteral("Fetch for entity %1 failed!").arg(entityName), error);
}

void TQAppDelegate::databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) {
    storeFailed(QStringLiteral("Database save failed!"), error);
}

void TQAppDelegate::databaseProviderStoreInitFailedWithError(TQDatabaseProvider*, const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Database store initialization failed, terminating!"));
    logErrorChain(error);
    terminateWithAlertMessage(tr("Unable to load the application data. Application will quit."),
                              tr("The data is either corrupt or was created by a newer version of Dawnly.\n\n"
                                 "Error: %1")
                                  .arg(error.localizedDescription()));
}

void TQAppDelegate::databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider*,
                                                                   const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Application support folder creation failed, terminating!"));
    logErrorChain(error);
    terminateWithAlertMessage(
        tr("Unable to create application support folder. Application will quit."),
        tr("The disk may be full or you don't have permissions to create a folder at "
           "path %1.\n\nError: %2")
            .arg(tq::serviceProvider()->applicationSupportFolder(), error.localizedDescription()));
}

void TQAppDelegate::databaseProviderModelInitFailed(TQDatabaseProvider*) {
    TQ_LOG_ERROR(QStringLiteral("Managed object model initialization failed, terminating!"));
    terminateWithAlertMessage(tr("Could not find a model to generate data from. Application will quit."),
                              tr("The application or one of its files may be corrupt."));
}

// Reopen, restart and termination -------------------------------------------------------------------------

bool TQAppDelegate::applicationShouldHandleReopen(bool withActivationToken) {
    if (!m_windowsController) {
        m_reopenPending = m_windowsEnabled;
        m_reopenWithToken = withActivationToken;
        return false;
    }
    m_windowsController->showMainWindow();
    if (!withActivationToken)
        QApplication::alert(m_windowsController->mainWindowController()->window());
    return false;
}

bool TQAppDelegate::applicationShouldTerminateAfterLastWindowClosed() const {
    return tq::userDefaults().closeAfterInitialExecution();
}

bool TQAppDelegate::applicationShouldTerminate() {
    TQ_LOG_INFO(QStringLiteral("Saving before terminating..."));
    return TQModelController::sharedTQModelController()->databaseProvider()->save();
}

void TQAppDelegate::terminate(Termination cause) {
    if (m_fatal)
        return;
    // While the launch waits for the writer lock nothing is open and nothing needs saving.
    if (!m_launched && !m_launching) {
        m_terminating = true;
        quitEventLoop(0);
        return;
    }
    if (m_launching && !m_writerLock->isLocked() && m_lockTimer.isActive()) {
        TQ_LOG_INFO(QStringLiteral("Quitting before the login run started."));
        m_terminating = true;
        m_lockTimer.stop();
        quitEventLoop(0);
        return;
    }
    if (cause == Termination::Signal) {
        // A session manager kills a few seconds after its signal: end soon whatever the save does.
        m_quitWatchdog.start(SignalQuitLimit);
        const bool saved = applicationShouldTerminate();
        if (!saved)
            TQ_LOG_ERROR(QStringLiteral("Saving failed; quitting anyway, as the session asked."));
        m_terminating = true;
        quitEventLoop(saved ? 0 : 1);
        return;
    }
    if (!applicationShouldTerminate()) {
        TQ_LOG_WARN(QStringLiteral("Saving failed; Dawnly keeps running so that nothing is lost."));
        return;
    }
    m_terminating = true;
    keepFollowingAfterQuit(cause);
    quitEventLoop(0);
}

// A restart waits for this process to end, and the session's end must never wait: only the quits that
// leave the session running let the login report go on following the run's programs.
void TQAppDelegate::keepFollowingAfterQuit(Termination cause) {
    if (cause == Termination::Restart || cause == Termination::SessionEnd || !m_applicationItemsHandler)
        return;
    m_followingRecorder = m_applicationItemsHandler->takeFollowingRecorder();
}

std::unique_ptr<TQLoginRunRecorder> TQAppDelegate::takeFollowingRecorder() {
    return std::move(m_followingRecorder);
}

void TQAppDelegate::quitEventLoop(int status) {
    if (m_quit)
        m_quit(status);
    else
        QCoreApplication::exit(status);
}

// Beside the executable, where the installation puts it (libexec), or in the build folder.
bool TQAppDelegate::restartApplication() {
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setPerformExecuteAtStartup(false);
    defaults.synchronize();
    const QString program = relaunchProgram();
    const QStringList arguments{TQApplicationBundle::executablePath(),
                                QString::number(QCoreApplication::applicationPid())};
    if (!QProcess::startDetached(program, arguments)) {
        TQ_LOG_ERROR(QStringLiteral("Could not start %1; Dawnly keeps running.").arg(program));
        defaults.setPerformExecuteAtStartup(true);
        defaults.synchronize();
        return false;
    }
    terminate(Termination::Restart);
    return true;
}

// Beside the windowed program in libexec/dawnly/ when installed, in its own folder of the build tree.
QString TQAppDelegate::relaunchProgram() const {
    if (!m_relaunchProgram.isEmpty())
        return m_relaunchProgram;
    const QDir folder(QCoreApplication::applicationDirPath());
    const QStringList candidates{QStringLiteral("dawnly-relaunch"),
                                 QStringLiteral("../../relaunch/dawnly-relaunch")};
    for (const QString& candidate : candidates) {
        if (QFileInfo(folder.filePath(candidate)).isExecutable())
            return QDir::cleanPath(folder.filePath(candidate));
    }
    return folder.filePath(candidates.constFirst());
}

void TQAppDelegate::showAboutPanel() {
    TQAlert alert;
    alert.style = TQAlert::Style::About;
    alert.message = tr("Dawnly %1").arg(QCoreApplication::applicationVersion());
    alert.informativeText = tr("Opens your login items one after another, each when its conditions allow.");
    alert.buttons = {tr("Close")};
    TQAlertRunner::run(alert);
}

// News ----------------------------------------------------------------------------------------------------

void TQAppDelegate::startNewsCheck() {
    m_newsHandler = std::make_unique<TQNewsHandler>();
    m_newsHandler->setUrl(QUrl(tq::userDefaults().newsUrl()));
    tq::notificationCenter()->addObserver(
        this, TQNewsHandler::DidReceiveDataNotification, m_newsHandler.get(),
        [this](const TQNotification& notification) { newsHandlerDidDownloadNews(notification); });
    m_newsHandler->checkForNewsAndNotifyIfFound();
}

void TQAppDelegate::newsHandlerDidDownloadNews(const TQNotification& notification) {
    m_newsMessage =
        TQNewsHandler::newsMessageFromNews(notification.userInfo.value(TQNewsHandler::NewsKey).toMap());
    if (m_windowsController)
        m_windowsController->updateWelcomeWindowWithNews(
            m_newsMessage, notification.userInfo.value(TQNewsHandler::NotifyKey).toBool());
}

void TQAppDelegate::applicationWillTerminate() {
    TQ_LOG_NORMAL(QStringLiteral("Terminating..."));
    invalidate();
}

void TQAppDelegate::invalidate() {
    if (m_invalidated)
        return;
    m_invalidated = true;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_autoCloseTimer.stop();
    m_lockTimer.stop();
    m_quitWatchdog.cancel();
    if (m_newsHandler)
        m_newsHandler->invalidate();
    m_newsHandler.reset();
    if (m_windowsController)
        m_windowsController->invalidate();
    m_windowsController.reset();
    TQErrorPresenter::setPresenter(nullptr);
    if (m_userItemsProvider)
        m_userItemsProvider->invalidate();
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(nullptr);
    if (m_applicationItemsHandler)
        m_applicationItemsHandler->invalidate();
    m_applicationItemsHandler.reset();
    m_userItemsProvider.reset();
    m_applicationErrors.clear();
    m_writerLock.reset();
    m_feedbackPanel.reset();
    tq::notificationCenter()->removeObserver(this);
}
