// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQAppDelegate.h"

#include <QApplication>
#include <QTimer>

#include "app/TQApplication.h"
#include "app/TQProcessSetup.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQEnabledStatusHandler.h"
#include "engine/TQErrorPresenter.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQLoginRunRecorder.h"
#include "engine/TQNewsHandler.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQWriterLock.h"
#include "ui/feedback/TQFeedbackPanel.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQAlertRunner.h"
#include "ui/framework/TQDialogs.h"
#include "ui/framework/TQItemsNotificationBridge.h"
#include "ui/framework/TQWindowsController.h"

// Connects the running application to its parts: it registers the actions, receives reports from
// the items handler and the store, and passes them to the helpers for launch, attention,
// auto-close and termination. Those helpers work on one shared m_parts, which holds the current
// phase and the owned objects. The end of a run normally starts a reading of the items that need
// attention, and its result completes the launch. When the store cannot be set up, the application
// ends through an alert; invalidate() dismantles everything in a fixed order.
TQ_DEFINE_LOGGER(TQAppDelegate)

namespace {

constexpr int ExecuteNowDelayMilliseconds = 1000;

TQApplication* application() {
    // Gives null when there is no application object or it is of another class, so callers test
    // the result.
    return qobject_cast<TQApplication*>(QCoreApplication::instance());
}

} // namespace

// The helpers are handed m_parts and one another. Members are built in the order the class
// declares them, not the order written here, so m_parts and m_autoClose, and likewise
// m_termination, must be declared before the helpers that receive them.
TQAppDelegate::TQAppDelegate()
    : m_autoClose(m_parts, [this] { terminate(Termination::AutoClose); })
    , m_termination(m_parts)
    , m_attention(m_parts, m_autoClose)
    , m_launch(*this, m_parts, m_termination) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    if (TQApplication* app = application())
        app->setDelegate(this);
    registerActions();
}

TQAppDelegate::~TQAppDelegate() {
    invalidate();
    // Clears the delegate only while it is still this object, so one set in the meantime stays in
    // place.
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
    // The handler is absent before the parts are built and after invalidate(), so its presence is
    // looked up each time the question is asked.
    addActionHandler(
        ExecuteItemsNow, [this] { executeItemsNow(); },
        [this](QAction*) { return m_parts.itemsHandler != nullptr; });
    addActionHandler(RestartApplication, [this] { restartApplication(); });
    addActionHandler(Terminate, [this] { terminate(Termination::UserQuit); });
    addActionHandler(ShowSupportFeedbackWindow, [this] {
        TQ_LOG_NORMAL(QStringLiteral("Showing support/feedback window..."));
        m_parts.feedbackPanel->showSupportForm();
    });
    addActionHandler(ShowAboutPanel, [this] { showAboutPanel(); });
}

// The windows, then these reactions: the launch's work ends once the windows show what the pass found. ------

void TQAppDelegate::connectNotifications() {
    // The bridge gets a plain pointer to the items handler, so the handler must exist by now and
    // must outlive the bridge; invalidate() keeps to that order.
    m_parts.notificationBridge = std::make_unique<TQItemsNotificationBridge>(m_parts.itemsHandler.get());
    if (m_parts.windowsController)
        m_parts.notificationBridge->addReceiver(m_parts.windowsController.get());
    // After the windows: the launch's work ends once they show what the pass found.
    m_parts.notificationBridge->addReceiver(this);
    tq::notificationCenter()->addObserver(
        this, TQItemsNotifications::ControllerActionDidFail, nullptr,
        [this](const TQNotification& n) { m_attention.addError(TQItemsNotifications::error(n.userInfo)); });
}

void TQAppDelegate::itemsHandlerItemsRequireAttention(TQApplicationItemsHandler*,
                                                      const std::optional<QList<TQSystemItem>>& attention,
                                                      const std::optional<QList<TQSystemItem>>&,
                                                      const TQError&) {
    // An absent list counts as zero, just like an empty one.
    const quint64 attentionCount = attention ? attention->size() : 0;
    m_attention.setItemsRequiringAttention(attentionCount);
    // The auto-close learns the count before the initial work ends and resumes only afterwards, so
    // it does not continue while the launch is unfinished.
    m_autoClose.readingFinished(attentionCount);
    m_launch.finishInitialWork();
    m_autoClose.resumeAfterReading();
}

void TQAppDelegate::itemsHandlerDidEndExecution(TQApplicationItemsHandler*) {
    // When enabled, the launch stays open until the check reports to
    // itemsHandlerItemsRequireAttention, which finishes it. When disabled, no check is started, so
    // the work must be finished here or it would stay open.
    if (tq::userDefaults().enableDawnly())
        m_parts.itemsHandler->checkForItemsRequiringUserAttention();
    else
        m_launch.finishInitialWork();
}

void TQAppDelegate::itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler*, const QVariantList&) {
    // Keeps the application open so the errors can be seen. The list itself is not used here;
    // single failures arrive through itemsHandlerFailedExecutingItem.
    m_autoClose.prevent();
}

void TQAppDelegate::itemsHandlerFailedExecutingItem(TQApplicationItemsHandler*, const TQObjectID&,
                                                    const QString& displayName, const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("%1 could not be started: %2").arg(displayName, error.logDescription()));
    m_attention.addError(error);
}

// Enabled status -----------------------------------------------------------------------------------------

void TQAppDelegate::handleDawnlyEnabledDisabledStatus() {
    // Brings the system in line with a setting that has already changed: the stored value decides
    // which branch runs, and the status handler does the work.
    TQ_LOG_INFO(QStringLiteral("Updating Dawnly status..."));
    DawnlyDefaults& defaults = tq::userDefaults();
    TQEnabledStatusHandler status(m_parts.itemsHandler.get());
    TQError error;
    if (defaults.enableDawnly()) {
        if (!status.enableDawnly(&error))
            TQErrorPresenter::presenter()->presentError(error);
        return;
    }
    // The setting is already off at this point, so declining the dialog has to turn it back on;
    // nothing has been disabled yet.
    if (!TQDialogs::sharedTQDialogs()->runDisableDawnlyDialogForApplicationItems(
            TQEnabledStatusHandler::applicationItems())) {
        defaults.setEnableDawnly(true);
        return;
    }
    // The command line's `dawnly disable` does the same; each entry that could not be written is named.
    if (!status.disableDawnly(&error))
        TQErrorPresenter::presenter()->presentError(error);
}

// Works once: the first event switches off further event notices and stops the auto-close, as
// somebody may be using the application.
void TQAppDelegate::handleApplicationWideEvent(QEvent*) {
    if (TQApplication* app = application())
        app->setShouldNotifyDelegateAboutEvents(false);
    m_autoClose.prevent();
}

void TQAppDelegate::executeItemsNow() {
    TQ_LOG_NORMAL(QStringLiteral("Executing items..."));
    // Passing this as the context drops the pending call if the delegate is destroyed. The parts
    // can still be taken down by invalidate() during the one-second wait, hence the check for the
    // handler inside.
    QTimer::singleShot(ExecuteNowDelayMilliseconds, this, [this] {
        if (!m_parts.itemsHandler)
            return;
        // Set before the start, so the run about to begin is the one that carries this origin.
        m_parts.itemsHandler->setNextRunOrigin(TQLoginRunRecorder::Origin::ExecuteNow);
        m_parts.itemsHandler->startExecutingItems();
    });
}

void TQAppDelegate::terminateWithAlertMessage(const QString& message, const QString& info) {
    m_autoClose.prevent();
    // From here on every request to end is ignored; the writer lock's wait stops at its next look.
    m_parts.phase = TQAppPhase::Failed;
    // Without a display nobody could answer the alert; the log line says it all.
    const QString platform = QGuiApplication::platformName();
    // The cast fails for an application without widgets, which could not show the alert either;
    // the callers have already logged the failure.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal")) {
        TQAlert alert;
        alert.style = TQAlert::Style::Critical;
        alert.message = message;
        alert.informativeText = info;
        alert.buttons = {tr("Sigh... Understood")};
        TQAlertRunner::run(alert);
    }
    // Flushed after the alert is answered and before the event loop is left, so the lines
    // explaining the failure are written out.
    TQLogging::flush();
    m_termination.quitEventLoop(1);
}

// The store's reports ----------------------------------------------------------------------------------

void TQAppDelegate::databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing default startup conditions..."));
    // The conditions go into the provider that reported the empty store, which is passed on
    // instead of being looked up.
    tq::modelController()->createDefaultStartupConditions(provider);
}

void TQAppDelegate::databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider*,
                                                                      const QString& entityName,
                                                                      const TQError& error) {
    // Failures while creating, fetching or saving are only recorded for attention, and the
    // application goes on; failures while setting up the store, further down, end it.
    m_attention.storeFailed(QStringLiteral("Database entity %1 creation failed!").arg(entityName), error);
}

void TQAppDelegate::databaseProviderFetchFailedForEntityName(TQDatabaseProvider*, const QString& entityName,
                                                             const TQError& error) {
    m_attention.storeFailed(QStringLiteral("Fetch for entity %1 failed!").arg(entityName), error);
}

void TQAppDelegate::databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) {
    m_attention.storeFailed(QStringLiteral("Database save failed!"), error);
}

void TQAppDelegate::databaseProviderStoreInitFailedWithError(TQDatabaseProvider*, const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Database store initialization failed, terminating!"));
    // Logged before the alert, which may not be shown at all and gives only the error's
    // description, not its chain.
    TQAttentionState::logErrorChain(error);
    terminateWithAlertMessage(tr("Unable to load the application data. Application will quit."),
                              tr("The data is either corrupt or was created by a newer version of Dawnly.\n\n"
                                 "Error: %1")
                                  .arg(error.localizedDescription()));
}

void TQAppDelegate::databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider*,
                                                                   const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Application support folder creation failed, terminating!"));
    TQAttentionState::logErrorChain(error);
    // Both texts go into one arg() call, which fills the places in a single pass: a folder name
    // containing %2 is not mistaken for the error's place.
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

bool TQAppDelegate::applicationShouldTerminateAfterLastWindowClosed() const {
    // With this setting on, closing the last window ends the application; with it off, the
    // application keeps running without windows.
    return tq::userDefaults().closeAfterInitialExecution();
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
    // Registered before the check begins, so an answer that comes at once is not missed, and tied
    // to this handler so that news from another one is not taken.
    tq::notificationCenter()->addObserver(
        this, TQNewsHandler::DidReceiveDataNotification, m_newsHandler.get(),
        [this](const TQNotification& notification) { newsHandlerDidDownloadNews(notification); });
    m_newsHandler->checkForNewsAndNotifyIfFound();
}

void TQAppDelegate::newsHandlerDidDownloadNews(const TQNotification& notification) {
    // The message is kept even when there are no windows to show it in; only the update below
    // depends on them.
    m_newsMessage = TQNewsHandler::newsMessageFromNews(TQNewsHandler::news(notification.userInfo));
    if (m_parts.windowsController)
        m_parts.windowsController->updateWelcomeWindowWithNews(
            m_newsMessage, TQNewsHandler::shouldNotify(notification.userInfo));
}

std::unique_ptr<TQLoginRunRecorder> TQAppDelegate::takeFollowingRecorder() {
    return m_termination.takeFollowingRecorder();
}

void TQAppDelegate::applicationWillTerminate() {
    TQ_LOG_NORMAL(QStringLiteral("Terminating..."));
    invalidate();
}

void TQAppDelegate::invalidate() {
    // Both applicationWillTerminate() and the destructor come here, so the second call must do
    // nothing. The phase is set before the work starts, so a call back into this method during the
    // teardown also returns at once.
    if (m_parts.phase == TQAppPhase::Invalidated)
        return;
    m_parts.phase = TQAppPhase::Invalidated;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Timers and pending launch work stop first, so that nothing fires into parts that are half
    // taken down.
    m_autoClose.stopTimer();
    m_launch.invalidate();
    m_termination.cancelWatchdog();
    // The bridge goes before the windows and the items handler, because it holds plain pointers to
    // both.
    if (m_parts.notificationBridge)
        m_parts.notificationBridge->invalidate();
    m_parts.notificationBridge.reset();
    if (m_newsHandler)
        m_newsHandler->invalidate();
    m_newsHandler.reset();
    if (m_parts.windowsController)
        m_parts.windowsController->invalidate();
    m_parts.windowsController.reset();
    TQErrorPresenter::setPresenter(nullptr);
    // The provider is invalidated before the items handler but destroyed after it, so the handler
    // can still reach a live object while it shuts down.
    if (m_parts.userItemsProvider)
        m_parts.userItemsProvider->invalidate();
    // The shared functions outlive this object, so their pointer to the handler is cleared before
    // the handler is destroyed.
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(nullptr);
    if (m_parts.itemsHandler)
        m_parts.itemsHandler->invalidate();
    m_parts.itemsHandler.reset();
    m_parts.userItemsProvider.reset();
    m_attention.forget();
    // Let go only after the handler and the provider are gone, so the lock is held for as long as
    // either could still write.
    m_parts.writerLock.reset();
    m_parts.feedbackPanel.reset();
    // Removes the observers registered with this object, whose functions capture it and must not
    // be called once it is gone.
    tq::notificationCenter()->removeObserver(this);
}
