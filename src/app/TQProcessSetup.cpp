// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQProcessSetup.h"

#include <QCoreApplication>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQFullLogFormatter.h"
#include "core/TQPropertyList.h"
#include "core/TQResources.h"
#include "core/TQSimpleLogFormatter.h"

// Gives the process its name and version, its default settings and its logging, all through static
// calls. initialize() registers the defaults first, because the log format and level are read from
// them, and reports trouble with the settings only once logging is set up. The level change goes
// through the logger registry, with a flag deciding whether the new level is also stored.
TQ_DEFINE_LOGGER(TQProcessSetup)

void TQProcessSetup::applyIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DAWNLY_VERSION));
}

void TQProcessSetup::initialize() {
    const QString path =
        TQResources::pathForResource(QStringLiteral("FactoryDefaults"), QStringLiteral("plist"));
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QVariantMap> defaults = TQPropertyList::dictionaryFromFile(path, &error);
    // An unreadable file registers an empty map and the start goes on; its error text is held back
    // until logging works.
    tq::userDefaults().registerDefaults(defaults.value_or(QVariantMap()));
    initializeLogging();
    if (const QString refusal = tq::userDefaults().refusal(); !refusal.isEmpty())
        TQ_LOG_ERROR(QStringLiteral("Not reading the settings file %1: %2; using the factory settings.")
                         .arg(tq::userDefaults().fileName(), refusal));
    if (!defaults)
        TQ_LOG_ERROR(QStringLiteral("Could not read the factory defaults (%1); using the built-in values.")
                         .arg(error));
}

void TQProcessSetup::initializeLogging() {
    std::shared_ptr<TQLogFormatter> formatter;
    if (tq::userDefaults().useVerboseLogMessageFormat())
        formatter = std::make_shared<TQFullLogFormatter>();
    else
        formatter = std::make_shared<TQSimpleLogFormatter>();
    TQLogging::setUp(formatter);
    TQLogging::installQtMessageHandler();
    // The level has just been read from the settings, so there is nothing to write back.
    updateLoggingLevelsOfAllClassesWithValue(tq::userDefaults().commonLoggingLevel(), false);
}

void TQProcessSetup::updateLoggingLevelsOfAllClassesWithValue(int value, bool updateUserDefaults) {
    // This class's own level changes first, so that the debug messages below already go by the new
    // value.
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
