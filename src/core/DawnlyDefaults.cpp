/*
 * Implements a settings store whose lookups try the user's INI file first and a map of registered
 * defaults second. Named accessors pair a key with one of the typed readers, which convert
 * whatever value() returns; their setters end in setValue(). Both the settings object and the map
 * of defaults are shared under one mutex, locked only in the low-level methods that touch them.
 * That mutex is not recursive, so code holding it must not call another method that locks.
 */
#include "core/DawnlyDefaults.h"

#include <array>
#include <utility>

#include <QDir>
#include <QStandardPaths>

namespace {

// Each value is the one before it with one more low bit set, so a level includes all lower ones: 7
// (warn) contains 3 (error) and 1 (fatal).
const std::array<std::pair<const char*, int>, 7> LevelNames{{
    {"fatal", 1},
    {"error", 3},
    {"warn", 7},
    {"normal", 15},
    {"info", 31},
    {"verbose", 63},
    {"debug", 127},
}};

// Must stay equal to the "info" entry above, because levelNameForValue() falls back to that name
// on its own.
constexpr int DefaultLevel = 31;

QString standardFileName() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/Dawnly/Dawnly.conf");
}

} // namespace

// The store is built on the first call, and the language makes that initialisation thread-safe.
// The path is worked out then and does not follow later changes to the environment.
DawnlyDefaults& DawnlyDefaults::standard() {
    static DawnlyDefaults defaults(standardFileName());
    return defaults;
}

// The format is named explicitly so that values go to this exact file as INI text, which is why
// boolValue() has to understand words.
DawnlyDefaults::DawnlyDefaults(const QString& fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

// Replaces the whole fallback map rather than merging: a key absent from the new map loses its
// earlier default.
void DawnlyDefaults::registerDefaults(const QVariantMap& defaults) {
    QMutexLocker locker(&m_mutex);
    m_registered = defaults;
}

QVariantMap DawnlyDefaults::registeredDefaults() const {
    QMutexLocker locker(&m_mutex);
    return m_registered;
}

// The check and the read share one lock, so a key cannot be removed by another thread in between.
QVariant DawnlyDefaults::value(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    if (m_settings->contains(key))
        return m_settings->value(key);
    // A key found in neither place gives an invalid QVariant, which the typed readers turn into
    // false, 0, 0.0 or a null string.
    return m_registered.value(key);
}

// A value equal to the default is stored all the same, and from then on hides any later change of
// that default.
void DawnlyDefaults::setValue(const QString& key, const QVariant& value) {
    QMutexLocker locker(&m_mutex);
    m_settings->setValue(key, value);
}

// Removes only the user's value; the next value() call answers with the registered default again,
// if there is one.
void DawnlyDefaults::removeValue(const QString& key) {
    QMutexLocker locker(&m_mutex);
    m_settings->remove(key);
}

// Besides writing, QSettings also picks up changes that other processes have made to the file.
void DawnlyDefaults::synchronize() {
    QMutexLocker locker(&m_mutex);
    m_settings->sync();
}

// Takes no lock itself, since value() does and a second lock on the same thread would deadlock.
bool DawnlyDefaults::boolValue(const QString& key) const {
    const QVariant v = value(key);
    // The INI file keeps booleans as words; anything but "true" or a non-zero number reads as false.
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed().toLower();
        // "yes" counts as true too. Text that is not a whole number converts to 0, so "-2" is true
        // while "on" and "1.5" are false.
        return text == QLatin1String("true") || text == QLatin1String("yes") || text.toLongLong() != 0;
    }
    // Reached for values that are not text, such as a real bool from the registered defaults, and
    // for a missing key, which gives false.
    return v.toBool();
}

qint64 DawnlyDefaults::integerValue(const QString& key) const {
    return value(key).toLongLong();
}

double DawnlyDefaults::doubleValue(const QString& key) const {
    return value(key).toDouble();
}

QString DawnlyDefaults::stringValue(const QString& key) const {
    const QVariant v = value(key);
    return v.isValid() ? v.toString() : QString();
}

// The match is exact and case-sensitive: "debug" gives 127, but "Debug" or an empty name gives the
// default 31.
int DawnlyDefaults::levelValueForName(const QString& name) {
    for (const auto& [levelName, value] : LevelNames) {
        if (name == QLatin1String(levelName))
            return value;
    }
    return DefaultLevel;
}

// Only the exact values in the table have a name; 63 gives "verbose", while 20 gives "info".
QString DawnlyDefaults::levelNameForValue(int value) {
    for (const auto& [levelName, levelValue] : LevelNames) {
        if (value == levelValue)
            return QString::fromLatin1(levelName);
    }
    return QStringLiteral("info");
}

int DawnlyDefaults::commonLoggingLevel() const {
    return levelValueForName(stringValue(CommonLoggingLevelKey));
}

// The level is stored by name, so a value outside the table is not kept: 20 is saved as "info" and
// reads back as 31.
void DawnlyDefaults::setCommonLoggingLevel(int level) {
    setValue(CommonLoggingLevelKey, levelNameForValue(level));
}

// Generates a getter and setter pair for one key. Reading through boolValue() lets the same getter
// accept a word from the file and a bool from the defaults.
#define DAWNLY_BOOL_SETTING(getter, setter, key)                                                             \
    bool DawnlyDefaults::getter() const {                                                                    \
        return boolValue(key);                                                                               \
    }                                                                                                        \
    void DawnlyDefaults::setter(bool value) {                                                                \
        setValue(key, value);                                                                                \
    }

DAWNLY_BOOL_SETTING(isFirstLaunch, setIsFirstLaunch, IsFirstLaunchKey)
DAWNLY_BOOL_SETTING(enableDawnly, setEnableDawnly, EnableDawnlyKey)
DAWNLY_BOOL_SETTING(useVerboseLogMessageFormat, setUseVerboseLogMessageFormat, UseVerboseLogMessageFormatKey)
DAWNLY_BOOL_SETTING(performExecuteAtStartup, setPerformExecuteAtStartup, PerformItemsExecuteAtStartupKey)
DAWNLY_BOOL_SETTING(closeAfterInitialExecution, setCloseAfterInitialExecution, StartupCloseAfterExecutionKey)
DAWNLY_BOOL_SETTING(showDockAndMainMenu, setShowDockAndMainMenu, ShowDockAndMainMenuKey)
DAWNLY_BOOL_SETTING(showItemsInspector, setShowItemsInspector, ShowItemInspectorKey)
DAWNLY_BOOL_SETTING(skipMoveToIgnoredDialog, setSkipMoveToIgnoredDialog, SkipMoveToIgnoredDialogKey)
DAWNLY_BOOL_SETTING(skipMoveToSystemDialog, setSkipMoveToSystemDialog, SkipMoveToSystemDialogKey)
DAWNLY_BOOL_SETTING(skipDeleteItemsFromDatabaseDialog, setSkipDeleteItemsFromDatabaseDialog,
                    SkipDeleteItemsFromDatabaseDialogKey)
DAWNLY_BOOL_SETTING(skipDeleteStartupConditionsFromDatabaseDialog,
                    setSkipDeleteStartupConditionsFromDatabaseDialog,
                    SkipDeleteStartupConditionsFromDatabaseDialogKey)
DAWNLY_BOOL_SETTING(skipImportToDawnlyDialog, setSkipImportToDawnlyDialog, SkipImportToDawnlyDialogKey)
DAWNLY_BOOL_SETTING(skipHandleBySystemDialog, setSkipHandleBySystemDialog, SkipHandleBySystemDialogKey)
DAWNLY_BOOL_SETTING(skipRemoveFromSystemDialog, setSkipRemoveFromSystemDialog, SkipRemoveFromSystemDialogKey)
DAWNLY_BOOL_SETTING(skipDeleteIgnoredItemsFromDatabaseDialog, setSkipDeleteIgnoredItemsFromDatabaseDialog,
                    SkipDeleteIgnoredItemsFromDatabaseDialogKey)
DAWNLY_BOOL_SETTING(skipDisableDawnlyDialog, setSkipDisableDawnlyDialog, SkipDisableDawnlyDialogKey)
DAWNLY_BOOL_SETTING(skipWelcomeDialog, setSkipWelcomeDialog, SkipWelcomeDialogKey)

#undef DAWNLY_BOOL_SETTING

QString DawnlyDefaults::colorScheme() const {
    // An absent and an empty value both mean "system"; any other text is returned unchecked.
    const QString value = stringValue(ColorSchemeKey);
    return value.isEmpty() ? QStringLiteral("system") : value;
}

void DawnlyDefaults::setColorScheme(const QString& value) {
    setValue(ColorSchemeKey, value);
}

// Each window has its own key: the frame name "Main" is kept under "WindowFrame_Main".
QByteArray DawnlyDefaults::windowFrame(const QString& frameName) const {
    return value(WindowFramePrefix + frameName).toByteArray();
}

void DawnlyDefaults::setWindowFrame(const QString& frameName, const QByteArray& frame) {
    setValue(WindowFramePrefix + frameName, frame);
}

qint64 DawnlyDefaults::initialAutoCloseDelay() const {
    return integerValue(StartupAutoCloseDelayKey);
}

void DawnlyDefaults::setInitialAutoCloseDelay(qint64 seconds) {
    setValue(StartupAutoCloseDelayKey, seconds);
}

QString DawnlyDefaults::lastNewsDate() const {
    return stringValue(LastNewsDateKey);
}

void DawnlyDefaults::setLastNewsDate(const QString& value) {
    setValue(LastNewsDateKey, value);
}

QString DawnlyDefaults::newsUrl() const {
    return stringValue(NewsURLKey);
}

void DawnlyDefaults::setNewsUrl(const QString& value) {
    setValue(NewsURLKey, value);
}

double DawnlyDefaults::loginItemCellGapBeforeConditions() const {
    return doubleValue(GapBeforeConditionsKey);
}

double DawnlyDefaults::loginItemCellGapBetweenConditions() const {
    return doubleValue(GapBetweenConditionsKey);
}

double DawnlyDefaults::loginItemCellOffsetBetweenConditionFrameAndText() const {
    return doubleValue(OffsetBetweenConditionFrameAndTextKey);
}

QString DawnlyDefaults::loginItemCellAdditionalConditionsMarker() const {
    return stringValue(AdditionalConditionsMarkerKey);
}
