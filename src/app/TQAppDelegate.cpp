#include "app/TQAppDelegate.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQFullLogFormatter.h"
#include "core/TQPropertyList.h"
#include "core/TQResources.h"
#include "core/TQServiceProvider.h"
#include "core/TQSimpleLogFormatter.h"

#include "core/TQNotificationCenter.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQItemsNotifications.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQWriterLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

TQ_DEFINE_LOGGER(TQAppDelegate)

namespace {

constexpr int WriterLockWaitMilliseconds = 10000;

} // namespace

void TQAppDelegate::initialize() {
    const QString path =
        TQResources::pathForResource(QStringLiteral("FactoryDefaults"), QStringLiteral("plist"));
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QVariantMap> defaults = TQPropertyList::dictionaryFromFile(path, &error);
    tq::userDefaults().registerDefaults(defaults.value_or(QVariantMap()));
    initializeLogging();
    if (!defaults)
        TQ_LOG_ERROR(QStringLiteral("Could not read the factory defaults (%1); using the built-in values.")
                         .arg(error));
}

void TQAppDelegate::initializeLogging() {
    std::shared_ptr<TQLogFormatter> formatter;
    if (tq::userDefaults().useVerboseLogMessageFormat())
        formatter = std::make_shared<TQFullLogFormatter>();
    else
        formatter = std::make_shared<TQSimpleLogFormatter>();
    TQLogging::setUp(formatter);
    TQLogging::installQtMessageHandler();
    updateLoggingLevelsOfAllClassesWithValue(tq::userDefaults().commonLoggingLevel(), false);
}

void TQAppDelegate::updateLoggingLevelsOfAllClassesWithValue(int value, bool updateUserDefaults) {
    setLogLevel(value);
    const QList<TQLogRegistry::Entry> classes = TQLogRegistry::instance().entries();
    TQ_LOG_DEBUG(QStringLiteral("Changing logging level of %1 classes to %2...")
                     .arg(QString::number(classes.size()), QString::number(value)));
    for (const TQLogRegistry::Entry& entry : classes) {
        TQ_LOG_DEBUG(QStringLiteral("Changing logging level of %1...").arg(entry.className));
        entry.setLogLevel(value);
    }
    if (updateUserDefaults)
        tq::userDefaults().setCommonLoggingLevel(value);
    TQ_LOG_DEBUG(QStringLiteral("Finished changing logging levels."));
}

TQAppDelegate::TQAppDelegate() {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
}

TQAppDelegate::~TQAppDelegate() {
    invalidate();
}

void TQAppDelegate::changeLoggingLevelsOfAllClassesTo(int value) {
    updateLoggingLevelsOfAllClassesWithValue(value, true);
}

void TQAppDelegate::applicationDidFinishLaunching() {
    TQ_LOG_NORMAL(QStringLiteral("Application did finish launching..."));
    lockForWriting();
    TQModelController::sharedTQModelController()->databaseProvider()->setDelegate(this);
    TQ_LOG_INFO(QStringLiteral("Initializing items handlers..."));
    m_userItemsProvider = TQSystemItemsProvider::create();
    m_applicationItemsHandler = std::make_unique<TQApplicationItemsHandler>();
    m_applicationItemsHandler->registerItemsProvider(m_userItemsProvider.get());
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(
        m_applicationItemsHandler.get());
    TQ_LOG_INFO(QStringLiteral("Hooking up stuff..."));
    connectNotifications();
    DawnlyDefaults& defaults = tq::userDefaults();
    bool executing = false;
    if (defaults.performExecuteAtStartup()) {
        TQ_LOG_INFO(QStringLiteral("Issuing items execution..."));
        executing = m_applicationItemsHandler->startExecutingItems();
    }
    if (!executing) {
        TQ_LOG_INFO(QStringLiteral("Checking for new items..."));
        m_applicationItemsHandler->checkForItemsRequiringUserAttention();
        // A disabled Dawnly reads nothing, so no pass will end the launch's work.
        if (!defaults.enableDawnly())
            QTimer::singleShot(0, this, &TQAppDelegate::initialWorkFinished);
    }
    defaults.setPerformExecuteAtStartup(true);
    defaults.setIsFirstLaunch(false);
    defaults.synchronize();
}

// A command changing the store at this moment is let finish; the login run goes on even when one does not.
void TQAppDelegate::lockForWriting() {
    m_writerLock = std::make_unique<TQWriterLock>(tq::serviceProvider()->applicationSupportFolder());
    TQError error;
    if (!m_writerLock->tryLock(WriterLockWaitMilliseconds, &error))
        TQ_LOG_WARN(QStringLiteral("Going on without the writer lock: %1").arg(error.logDescription()));
}

void TQAppDelegate::connectNotifications() {
    using namespace TQItemsNotifications;
    TQNotificationCenter* center = tq::notificationCenter();
    center->addObserver(this, ApplicationItemsDidChange, nullptr,
                        [this](const TQNotification&) { applicationItemsDidChange(); });
    center->addObserver(this, ExecutionDidEnd, nullptr, [this](const TQNotification&) {
        if (tq::userDefaults().enableDawnly())
            m_applicationItemsHandler->checkForItemsRequiringUserAttention();
        else if (m_firstItemsChange)
            applicationItemsDidChange();
    });
    center->addObserver(this, ItemExecutionDidFail, nullptr, [this](const TQNotification& n) {
        const TQError error = n.userInfo.value(ErrorKey).value<TQError>();
        TQ_LOG_ERROR(QStringLiteral("%1 could not be started: %2")
                         .arg(n.userInfo.value(ItemDisplayNameKey).toString(), error.logDescription()));
    });
}

void TQAppDelegate::applicationItemsDidChange() {
    if (!m_firstItemsChange)
        return;
    m_firstItemsChange = false;
    Q_EMIT initialWorkFinished();
}

bool TQAppDelegate::applicationShouldTerminate() {
    TQ_LOG_INFO(QStringLiteral("Saving before teminating..."));
    return TQModelController::sharedTQModelController()->databaseProvider()->save();
}

bool TQAppDelegate::respondsToDatabaseProviderOperation(Operation operation) const {
    return operation == Operation::InitializedEmptyManagedObjectContext ||
           operation == Operation::SaveFailed || operation == Operation::StoreInitFailed;
}

void TQAppDelegate::databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) {
    TQModelController::sharedTQModelController()->createDefaultStartupConditions(provider);
}

void TQAppDelegate::databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Saving the store failed: %1").arg(error.logDescription()));
}

void TQAppDelegate::databaseProviderStoreInitFailedWithError(TQDatabaseProvider*, const TQError& error) {
    TQ_LOG_ERROR(QStringLiteral("Opening the store failed: %1").arg(error.logDescription()));
    QCoreApplication::exit(1);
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
    if (m_userItemsProvider)
        m_userItemsProvider->invalidate();
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(nullptr);
    if (m_applicationItemsHandler)
        m_applicationItemsHandler->invalidate();
    m_applicationItemsHandler.reset();
    m_userItemsProvider.reset();
    m_writerLock.reset();
    tq::notificationCenter()->removeObserver(this);
}
