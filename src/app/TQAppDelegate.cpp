#include "app/TQAppDelegate.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQFullLogFormatter.h"
#include "core/TQPropertyList.h"
#include "core/TQResources.h"
#include "core/TQSimpleLogFormatter.h"

#include <QCoreApplication>
#include <QFile>

TQ_DEFINE_LOGGER(TQAppDelegate)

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
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setPerformExecuteAtStartup(true);
    defaults.setIsFirstLaunch(false);
    defaults.synchronize();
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
}
