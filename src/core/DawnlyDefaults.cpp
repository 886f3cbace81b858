// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DawnlyDefaults.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Keeps the program's settings: values set by the user go to an INI file through QSettings, and
// registered defaults answer for keys that have none. The typed getters read through value() and
// the setters write through setValue(), so the order of lookup is settled in one place. When the
// file is refused or cannot be read, m_settings stays null and values live in m_unsaved until the
// program ends. The basic methods take m_mutex themselves, and the typed ones call them without
// holding it.
const std::array<std::pair<const char*, int>, 7> LevelNames{{
    {"fatal", 1},
    {"error", 3},
    {"warn", 7},
    {"normal", 15},
    {"info", 31},
    {"verbose", 63},
    {"debug", 127},
}};

// The value of "info" in the table above. levelNameForValue() falls back to that name as a
// literal, so the two have to change together.
constexpr int DefaultLevel = 31;

// With the usual XDG settings this is ~/.config/Dawnly/Dawnly.conf.
QString standardFileName() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/Dawnly/Dawnly.conf");
}

// Gives words that fit into "it is %1, not a file". Meant for modes that are not regular files;
// the last line covers types without a test of their own.
QString kindOfFile(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// Why the file at `fileName` is not to be opened; empty when it is a regular file or not there. Opening a
// named pipe waits for a writer, and a device may never end, so only the type is looked at.
QString refusalOfFile(const QString& fileName) {
    // stat() follows symbolic links, so a link to a regular file is accepted like the file itself.
    struct stat info {};
    // A file or folder that does not exist yet is no refusal, as the first write may create it.
    // Other failures, such as a folder that may not be entered, are returned as the system's text.
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISREG(info.st_mode))
        return {};
    return QStringLiteral("it is %1, not a file").arg(kindOfFile(info.st_mode));
}

} // namespace

// Built on the first call, which is also when the file is examined; the language makes that first
// call safe between threads.
DawnlyDefaults& DawnlyDefaults::standard() {
    static DawnlyDefaults defaults(standardFileName());
    return defaults;
}

DawnlyDefaults::DawnlyDefaults(const QString& fileName)
    : m_fileName(fileName)
    , m_refusal(refusalOfFile(fileName)) {
    // Leaves m_settings null, which is the sign for every other method to use m_unsaved.
    if (!m_refusal.isEmpty())
        return;
    m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    // A file QSettings cannot read it would replace on the first write, losing what the user wrote.
    if (m_settings->status() == QSettings::AccessError) {
        // Brings the object into the same state as a refused file, so the other methods need to
        // know only one kind of failure.
        m_settings.reset();
        m_refusal = QStringLiteral("it cannot be read");
    }
}

// Registered defaults do not count, so this tells a value that was set from one that merely reads
// the same.
bool DawnlyDefaults::hasUserValue(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    return m_settings ? m_settings->contains(key) : m_unsaved.contains(key);
}

void DawnlyDefaults::registerDefaults(const QVariantMap& defaults) {
    QMutexLocker locker(&m_mutex);
    // Replaces the whole map; defaults from an earlier call that are missing in the new one are
    // gone.
    m_registered = defaults;
}

QVariantMap DawnlyDefaults::registeredDefaults() const {
    QMutexLocker locker(&m_mutex);
    return m_registered;
}

// Looks for a set value first and a registered default second. With neither, the result is an
// invalid QVariant, which the typed getters turn into false, 0 or an empty text before any limits.
QVariant DawnlyDefaults::value(const QString& key) const {
    QMutexLocker locker(&m_mutex);
    if (!m_settings)
        return m_unsaved.contains(key) ? m_unsaved.value(key) : m_registered.value(key);
    if (m_settings->contains(key))
        return m_settings->value(key);
    return m_registered.value(key);
}

// A value equal to the default is stored as well, and hasUserValue() then reports the key as set.
void DawnlyDefaults::setValue(const QString& key, const QVariant& value) {
    QMutexLocker locker(&m_mutex);
    if (m_settings)
        m_settings->setValue(key, value);
    else
        m_unsaved.insert(key, value);
}

// Once the set value is gone, value() gives the registered default again.
void DawnlyDefaults::removeValue(const QString& key) {
    QMutexLocker locker(&m_mutex);
    if (m_settings)
        m_settings->remove(key);
    else
        m_unsaved.remove(key);
}

// sync() writes pending changes and takes in those other processes made to the file. Without a
// file there is nothing to do, and m_unsaved stays in memory.
void DawnlyDefaults::synchronize() {
    QMutexLocker locker(&m_mutex);
    if (m_settings)
        m_settings->sync();
}

bool DawnlyDefaults::boolValue(const QString& key) const {
    const QVariant v = value(key);
    // The INI file keeps booleans as words; anything but "true" or a non-zero number reads as false.
    if (v.typeId() == QMetaType::QString) {
        // " True " and "2" read as true; "on" and "0" as false, because text that is no whole
        // number converts to 0.
        const QString text = v.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("yes") || text.toLongLong() != 0;
    }
    // Reached by values that are not text, such as a default registered as a bool.
    return v.toBool();
}

// With limits 0 and 100, "1e30" gives 100, "2.5" gives 3 and "abc" gives 0.
qint64 DawnlyDefaults::integerValue(const QString& key, qint64 minimum, qint64 maximum) const {
    // Read as a floating-point number first, so that a value beyond 64 bits is large, not 0.
    const double number = doubleValue(key, double(minimum), double(maximum));
    return std::clamp(qint64(std::llround(number)), minimum, maximum);
}

// Expects minimum not to be above maximum, as std::clamp() does.
double DawnlyDefaults::doubleValue(const QString& key, double minimum, double maximum) const {
    bool ok = false;
    const double number = value(key).toDouble(&ok);
    // Text that is no number counts as 0 and is then moved into the range: with 1000 to 5000 it
    // gives 1000. NaN needs its own test because its comparisons are all false, and std::clamp()
    // would hand it back unchanged.
    if (!ok || std::isnan(number))
        return std::clamp(0.0, minimum, maximum);
    return std::clamp(number, minimum, maximum);
}

QString DawnlyDefaults::stringValue(const QString& key) const {
    const QVariant v = value(key);
    return v.isValid() ? v.toString() : QString();
}

// Compares exactly, including case: "warn" gives 7, while "Warn" or an empty text gives the
// default level.
int DawnlyDefaults::levelValueForName(const QString& name) {
    for (const auto& [levelName, value] : LevelNames) {
        if (name == QLatin1String(levelName))
            return value;
    }
    return DefaultLevel;
}

// Only exact values have a name: 15 gives "normal", but 10 is not moved to a neighbour and gives
// "info".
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

// Stored by name, so a value outside the table does not survive: setting 10 writes "info", which
// reads back as 31.
void DawnlyDefaults::setCommonLoggingLevel(int level) {
    setValue(CommonLoggingLevelKey, levelNameForValue(level));
}

// Defines the getter and setter for one key. The getter goes through boolValue(), so a key with
// neither a set value nor a default reads as false.
#define DAWNLY_BOOL_SETTING(getter, setter, key)                                                             \
    bool DawnlyDefaults::getter() const {                                                                    \
        return boolValue(key);                                                                               \
    }                                                                                                        \
    void DawnlyDefaults::setter(bool value) {                                                                \
        setValue(key, value);                                                                                \
    }

// These lines only define the methods; each pair also has to be declared in the class.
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
    const QString value = stringValue(ColorSchemeKey);
    // An empty text counts as not set, whether the key is missing or was stored empty.
    return value.isEmpty() ? QStringLiteral("system") : value;
}

void DawnlyDefaults::setColorScheme(const QString& value) {
    setValue(ColorSchemeKey, value);
}

QString DawnlyDefaults::lastAddItemsFolder() const {
    const QString folder = stringValue(LastAddItemsFolderKey);
    // The folder may have been deleted or unmounted since it was stored, so it is checked on each
    // call and the home folder takes its place.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void DawnlyDefaults::setLastAddItemsFolder(const QString& folder) {
    setValue(LastAddItemsFolderKey, folder);
}

QByteArray DawnlyDefaults::windowFrame(const QString& frameName) const {
    // The key is the prefix plus the frame's name, so each window keeps its own entry. One never
    // stored, and without a default, gives an empty array.
    return value(WindowFramePrefix + frameName).toByteArray();
}

void DawnlyDefaults::setWindowFrame(const QString& frameName, const QByteArray& frame) {
    setValue(WindowFramePrefix + frameName, frame);
}

qint64 DawnlyDefaults::initialAutoCloseDelay() const {
    // The limits apply on reading, which also covers values edited into the file by hand; the
    // setter stores what it is given.
    return integerValue(StartupAutoCloseDelayKey, 0, MaximumInitialAutoCloseDelay);
}

void DawnlyDefaults::setInitialAutoCloseDelay(qint64 seconds) {
    setValue(StartupAutoCloseDelayKey, seconds);
}

// A value that is no number leaves the product's period.
qint64 DawnlyDefaults::loginReportFollowMilliseconds() const {
    bool ok = false;
    const double number = value(LoginReportFollowMillisecondsKey).toDouble(&ok);
    // Tested here because integerValue() would turn such a text into 0 and raise it to 1000, the
    // shortest period instead of the full one.
    if (!ok || std::isnan(number))
        return LoginReportFollowMilliseconds;
    // The constant is also the upper limit, so the setting can shorten the period but not lengthen
    // it; 500 becomes 1000.
    return integerValue(LoginReportFollowMillisecondsKey, 1000, LoginReportFollowMilliseconds);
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
    // Limited on reading like the two values below, so a negative or huge number in the file
    // cannot reach the layout.
    return doubleValue(GapBeforeConditionsKey, 0, MaximumConditionGap);
}

double DawnlyDefaults::loginItemCellGapBetweenConditions() const {
    return doubleValue(GapBetweenConditionsKey, 0, MaximumConditionGap);
}

double DawnlyDefaults::loginItemCellOffsetBetweenConditionFrameAndText() const {
    return doubleValue(OffsetBetweenConditionFrameAndTextKey, 0, MaximumConditionTextOffset);
}

QString DawnlyDefaults::loginItemCellAdditionalConditionsMarker() const {
    return stringValue(AdditionalConditionsMarkerKey);
}
