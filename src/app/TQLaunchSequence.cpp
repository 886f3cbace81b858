// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQLaunchSequence.h"

#include <QApplication>

#include "app/TQAppDelegate.h"
#include "app/TQAppParts.h"
#include "app/TQTermination.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "core/TQWorkspace.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQErrorPresenter.h"
#include "engine/TQLoginRunRecorder.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQWriterLock.h"
#include "ui/feedback/TQFeedbackPanel.h"
#include "ui/framework/TQAlertErrorPresenter.h"
#include "ui/framework/TQItemsNotificationBridge.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainWindowController.h"

TQ_DEFINE_LOGGER(TQLaunchSequence)

namespace {

constexpr int WriterLockWaitMilliseconds = 10000;
constexpr int WriterLockPollMilliseconds = 100;

} // namespace

TQLaunchSequence::TQLaunchSequence(TQAppDelegate& app, TQAppParts& parts, TQTermination& termination)
    : m_app(app)
    , m_parts(parts)
    , m_termination(termination) {
    m_lockTimer.setInterval(WriterLockPollMilliseconds);
    connect(&m_lockTimer, &QTimer::timeout, this, &TQLaunchSequence::waitForWriterLock);
}

void TQLaunchSequence::start() {
    TQ_LOG_NORMAL(QStringLiteral("Application did finish launching..."));
    if (m_parts.phase == TQAppPhase::Created)
        m_parts.phase = TQAppPhase::WaitingForLock;
    m_parts.feedbackPanel = std::make_unique<TQFeedbackPanel>();
    const QString folder = tq::serviceProvider()->applicationSupportFolder();
    m_parts.writerLock = std::make_unique<TQWriterLock>(folder, TQWriterLock::Holder::Application);
    m_lockWait.start();
    waitForWriterLock();
}

void TQLaunchSequence::waitForWriterLock() {
    if (m_parts.phase != TQAppPhase::WaitingForLock) {
        m_lockTimer.stop();
        return;
    }
    TQError error;
    const bool locked = m_parts.writerLock->tryLock(0, &error);
    if (!locked && m_lockWait.elapsed() < WriterLockWaitMilliseconds) {
        if (!m_lockTimer.isActive()) {
            TQ_LOG_INFO(QStringLiteral("Waiting for another Dawnly process to finish changing the items: %1")
                            .arg(error.logDescription()));
            m_lockTimer.start();
        }
        return;
    }
    m_lockTimer.stop();
    if (!locked && !m_parts.singleInstance) {
        // Without the session bus nothing tells a command from another application holding the lock.
        TQ_LOG_ERROR(QStringLiteral("Another Dawnly keeps the items locked (%1); this one ends without "
                                    "opening them. Without a session bus only one Dawnly runs at a time.")
                         .arg(error.logDescription()));
        m_termination.quitBeforeLaunch(1);
        return;
    }
    if (!locked)
        TQ_LOG_WARN(QStringLiteral("Going on without the writer lock: %1").arg(error.logDescription()));
    build();
}

void TQLaunchSequence::build() {
    m_parts.phase = TQAppPhase::Launching;
    tq::modelController()->databaseProvider()->setDelegate(&m_app);
    // The login run's first check and launch are made ready while the windows are built.
    if (m_parts.loginStart && tq::userDefaults().performExecuteAtStartup() &&
        tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems() && tq::workspace())
        tq::workspace()->prepareForRun();
    buildHandlers();
    if (m_parts.windowsEnabled)
        buildWindows();
    TQ_LOG_INFO(QStringLiteral("Hooking up stuff..."));
    m_app.connectNotifications();
    if (m_parts.windowsController)
        m_app.startNewsCheck();
    startLoginWork();
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setPerformExecuteAtStartup(true);
    // Only a start that showed the windows was one where the user could see the welcome window.
    if (m_parts.windowsController)
        defaults.setIsFirstLaunch(false);
    defaults.synchronize();
    if (m_parts.phase == TQAppPhase::Launching)
        m_parts.phase = TQAppPhase::Running;
    Q_EMIT m_app.didFinishLaunching();
}

void TQLaunchSequence::buildHandlers() {
    TQ_LOG_INFO(QStringLiteral("Initializing items handlers..."));
    m_parts.userItemsProvider = TQSystemItemsProvider::create();
    m_parts.itemsHandler = std::make_unique<TQApplicationItemsHandler>();
    m_parts.itemsHandler->registerItemsProvider(m_parts.userItemsProvider.get());
    // A Dawnly that was moved or updated, or a guard that was deleted, would start nothing at login.
    if (TQError error; m_parts.userItemsProvider && tq::userDefaults().enableDawnly() &&
                       !m_parts.userItemsProvider->updateOwnEntry(&error))
        TQ_LOG_WARN(QStringLiteral("Dawnly's own autostart entry could not be renewed: %1")
                        .arg(error.logDescription()));
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(
        m_parts.itemsHandler.get());
}

void TQLaunchSequence::buildWindows() {
    TQ_LOG_INFO(QStringLiteral("Initializing windows..."));
    TQErrorPresenter::setPresenter(std::make_shared<TQAlertErrorPresenter>());
    m_parts.windowsController = std::make_unique<TQWindowsController>(&m_app);
    m_parts.windowsController->initializeWindows();
    // Started again while this one still waited for the lock: the window comes forward now.
    if (m_pendingReopen)
        reopen(*m_pendingReopen);
    // The offer waits for its answer; the login run is queued first so that it never waits with it.
    QTimer::singleShot(0, this, [this] {
        if (m_parts.windowsController && m_parts.feedbackPanel)
            m_parts.feedbackPanel->offerCrashReportIfAny(tq::serviceProvider()->applicationSupportFolder());
    });
}

// Only the login start runs the items; every start reads the autostart folder.
void TQLaunchSequence::startLoginWork() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    bool executing = false;
    if (!m_parts.loginStart) {
        TQ_LOG_INFO(QStringLiteral("Started by the user, not at login: the items are not run."));
    } else if (defaults.performExecuteAtStartup()) {
        TQ_LOG_INFO(QStringLiteral("Issuing items execution..."));
        m_parts.itemsHandler->setNextRunOrigin(TQLoginRunRecorder::Origin::Login);
        executing = m_parts.itemsHandler->startExecutingItems();
    }
    if (executing)
        return;
    TQ_LOG_INFO(QStringLiteral("Checking for new items..."));
    m_parts.itemsHandler->checkForItemsRequiringUserAttention();
    // A disabled Dawnly reads nothing, so no pass will end the launch's work.
    if (!defaults.enableDawnly())
        QTimer::singleShot(0, this, &TQLaunchSequence::finishInitialWork);
}

bool TQLaunchSequence::reopen(bool withActivationToken) {
    TQWindowsController* windows = m_parts.windowsController.get();
    if (!windows) {
        if (m_parts.windowsEnabled)
            m_pendingReopen = withActivationToken;
        else
            m_pendingReopen.reset();
        return false;
    }
    windows->showMainWindow();
    if (!withActivationToken)
        QApplication::alert(windows->mainWindowController()->window());
    return false;
}

void TQLaunchSequence::finishInitialWork() {
    if (m_initialWorkFinished)
        return;
    m_initialWorkFinished = true;
    Q_EMIT m_app.initialWorkFinished();
    // Without windows nobody can look at anything: the application ends with its login work.
    if (!m_parts.windowsEnabled)
        m_app.terminate(TQAppDelegate::Termination::AutoClose);
}
