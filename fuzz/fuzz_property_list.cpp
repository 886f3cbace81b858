// SPDX-License-Identifier: GPL-3.0-or-later
// A property list as Dawnly loads its factory defaults and its debugging options: read from a file,
// registered as the fallback settings and asked for every setting.

#include <cstddef>
#include <cstdint>

#include <QFile>
#include <QVariantList>

#include "FuzzSupport.h"
#include "core/DawnlyDefaults.h"
#include "core/DebuggingOptions.h"
#include "core/TQConveniences.h"
#include "core/TQPropertyList.h"
#include "core/TQServiceProvider.h"

namespace {

// Tests the property list reader and the settings on top of it by comparing routes that must
// agree: bytes parsed from memory against the same bytes read from a file, and the dictionary read
// against the validity of the debugging options. Each input passes through the plain reader, then
// the defaults file and the getters, then the options file. The settings object and both paths are
// made once at start and shared by the runs, so each run overwrites the two files and registers
// its defaults on the same object.
DawnlyDefaults* defaults = nullptr;
QString defaultsPath;
QString optionsPath;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The order matters: nothing is written unless the file opened, and a short count fails like
    // an error. The destructor closes the file on return, so buffered bytes are on disk before a
    // reader opens it.
    fuzz::check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "the property list file can be written");
}

// How deeply containers nest in a value: a document deeper than the reader allows never reaches it.
int depth(const QVariant& value) {
    // A plain value counts 0 and each container adds 1 to its deepest element: an empty map gives
    // 1, a map holding a list of numbers gives 2.
    int deepest = 0;
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            deepest = qMax(deepest, depth(it.value()));
        return deepest + 1;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList())
            deepest = qMax(deepest, depth(element));
        return deepest + 1;
    }
    return 0;
}

// Reads each key through several typed getters, whatever type its value has, so conversions
// between unlike types are exercised too. Where a result is dropped, returning without a crash is
// the whole test.
void readEverySetting(const QVariantMap& registered) {
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        defaults->boolValue(it.key());
        const qint64 integer = defaults->integerValue(it.key(), -5, 5);
        fuzz::check(integer >= -5 && integer <= 5, "a number read from the settings is within its range");
        const double number = defaults->doubleValue(it.key(), -0.5, 0.5);
        // A NaN fails this check as well, since both comparisons are false for it.
        fuzz::check(number >= -0.5 && number <= 0.5, "a number read from the settings is within its range");
        defaults->stringValue(it.key());
    }
    const int level = defaults->commonLoggingLevel();
    fuzz::check(DawnlyDefaults::levelValueForName(DawnlyDefaults::levelNameForValue(level)) == level,
                "the logging level is one of the known levels");
    defaults->isFirstLaunch();
    defaults->enableDawnly();
    defaults->useVerboseLogMessageFormat();
    defaults->performExecuteAtStartup();
    defaults->closeAfterInitialExecution();
    const qint64 delay = defaults->initialAutoCloseDelay();
    fuzz::check(delay >= 0 && delay <= DawnlyDefaults::MaximumInitialAutoCloseDelay,
                "the auto-close delay is within the preferences' range");
    defaults->showDockAndMainMenu();
    defaults->lastNewsDate();
    defaults->loginItemCellGapBeforeConditions();
    defaults->loginItemCellGapBetweenConditions();
    defaults->loginItemCellOffsetBetweenConditionFrameAndText();
    defaults->loginItemCellAdditionalConditionsMarker();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Comes first, since the paths below start from this folder and later lookups must see the
    // redirected HOME and XDG variables.
    const QString home = fuzz::setUpPrivateHome();
    fuzz::ensureApplication();
    defaults = new DawnlyDefaults(home + QStringLiteral("/Dawnly.conf"));
    defaultsPath = home + QStringLiteral("/FactoryDefaults.plist");
    const QString supportFolder = tq::serviceProvider()->applicationSupportFolder();
    // Opening a file for writing does not create its folder, so the folder must exist before the
    // first input is written.
    QDir().mkpath(supportFolder);
    optionsPath = supportFolder + QLatin1Char('/') + TQServiceProvider::DebuggingOptionsFileName;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);

    const std::optional<QVariant> value = TQPropertyList::fromXml(bytes);
    if (value)
        fuzz::check(depth(*value) <= TQPropertyList::MaximumDepth, "what is read nests within the limit");

    // The factory defaults: whatever the file holds, the settings answer.
    writeFile(defaultsPath, bytes);
    QString error;
    const std::optional<QVariantMap> registered = TQPropertyList::dictionaryFromFile(defaultsPath, &error);
    fuzz::check(registered.has_value() == TQPropertyList::dictionaryFromXml(bytes).has_value(),
                "a file reads like its bytes");
    fuzz::check(registered.has_value() || !error.isEmpty(), "a refused file says why");
    // A refused file registers an empty map; the loop over keys then does nothing, but the getters
    // with fixed names still run.
    defaults->registerDefaults(registered.value_or(QVariantMap()));
    readEverySetting(registered.value_or(QVariantMap()));

    // The debugging options: an unreadable file prevents everything, a readable one holds what it says.
    writeFile(optionsPath, bytes);
    TQServiceProvider* services = tq::serviceProvider();
    // Drops what the provider holds from the previous input; the comparison below needs options
    // that come from the file just written.
    services->setDebuggingOptions(std::nullopt);
    const DebuggingOptions options = services->debuggingOptions();
    fuzz::check(options.isValid() == registered.has_value(), "options are valid exactly when they read");
    for (const QString& key :
         {DebuggingOptions::PreventAddingItemsToSystemList,
          DebuggingOptions::PreventRemovingItemsFromSystemList,
          DebuggingOptions::PreventAddingObjectsToDatabase,
          DebuggingOptions::PreventRemovingObjectsFromDatabase, DebuggingOptions::PreventReadingSystemItems,
          DebuggingOptions::PreventExecutingApplicationItems}) {
        // A missing key gives an invalid QVariant, which is not a Bool and so prevents nothing.
        // With a readable file, true prevents, while false or the string "true" does not.
        const QVariant stated = options.dictionary().value(key);
        const bool prevented = !options.isValid() || (stated.typeId() == QMetaType::Bool && stated.toBool());
        fuzz::check(options.isEnabled(key) == !prevented, "an option prevents exactly when it says so");
    }
    return 0;
}
