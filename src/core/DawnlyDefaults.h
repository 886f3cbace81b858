/*
 * Declares a store that answers each read from the user's file or, failing that, from registered
 * defaults. The general accessors take a key and a type, and the named ones are built on them, so
 * a new setting needs a key constant, a getter and usually a setter. Defaults must be registered
 * before reads that depend on them, since an unregistered, unset key yields only the zero or empty
 * value of its type.
 */
#pragma once

#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <memory>

// The one place that knows the settings keys: typed accessors over the user's settings file, with the
// factory defaults as a fallback domain that is never written. Safe to use from any thread.
class DawnlyDefaults {
public:
    // These strings are the names written in the user's file. Changing one leaves values saved
    // under the old name unread, and the setting drops back to its default.
    static inline const QString CommonLoggingLevelKey = QStringLiteral("CommonLoggingLevel");
    static inline const QString IsFirstLaunchKey = QStringLiteral("IsFirstLaunch");
    static inline const QString EnableDawnlyKey = QStringLiteral("EnableDawnly");
    static inline const QString UseVerboseLogMessageFormatKey = QStringLiteral("UseVerboseLogMessageFormat");
    // Read and written through performExecuteAtStartup(), whose name differs from the key.
    static inline const QString PerformItemsExecuteAtStartupKey =
        QStringLiteral("PerformItemsExecuteAtStartup");
    // Belongs to closeAfterInitialExecution().
    static inline const QString StartupCloseAfterExecutionKey = QStringLiteral("StartupCloseAfterExecution");
    // Belongs to initialAutoCloseDelay() and holds a number of seconds.
    static inline const QString StartupAutoCloseDelayKey = QStringLiteral("StartupAutoCloseDelay");
    static inline const QString ShowDockAndMainMenuKey = QStringLiteral("ShowDockAndMainMenu");
    // The key has "Item" in the singular, while its accessors, such as showItemsInspector(), use
    // the plural.
    static inline const QString ShowItemInspectorKey = QStringLiteral("ShowItemInspector");
    static inline const QString LastNewsDateKey = QStringLiteral("LastNewsDate");
    // Where the news document is; an https address, empty when no news is to be fetched.
    static inline const QString NewsURLKey = QStringLiteral("NewsURL");
    static inline const QString SkipMoveToIgnoredDialogKey = QStringLiteral("SkipMoveToIgnoredDialog");
    static inline const QString SkipMoveToSystemDialogKey = QStringLiteral("SkipMoveToSystemDialog");
    static inline const QString SkipDeleteItemsFromDatabaseDialogKey =
        QStringLiteral("SkipDeleteItemsFromDatabaseDialog");
    static inline const QString SkipDeleteStartupConditionsFromDatabaseDialogKey =
        QStringLiteral("SkipDeleteStartupConditionsFromDatabaseDialog");
    static inline const QString SkipImportToDawnlyDialogKey = QStringLiteral("SkipImportToDawnlyDialog");
    static inline const QString SkipHandleBySystemDialogKey = QStringLiteral("SkipHandleBySystemDialog");
    static inline const QString SkipRemoveFromSystemDialogKey = QStringLiteral("SkipRemoveFromSystemDialog");
    static inline const QString SkipDeleteIgnoredItemsFromDatabaseDialogKey =
        QStringLiteral("SkipDeleteIgnoredItemsFromDatabaseDialog");
    static inline const QString SkipDisableDawnlyDialogKey = QStringLiteral("SkipDisableDawnlyDialog");
    static inline const QString SkipWelcomeDialogKey = QStringLiteral("SkipWelcomeDialog");
    // "system", "light" or "dark".
    static inline const QString ColorSchemeKey = QStringLiteral("ColorScheme");
    // Not a whole key: the frame name is appended to it, so two windows sharing a frame name would
    // share one saved geometry.
    static inline const QString WindowFramePrefix = QStringLiteral("WindowFrame_");
    // The LoginItemCell keys have getters but no named setters; they change through the defaults,
    // setValue() or the file itself.
    static inline const QString GapBeforeConditionsKey = QStringLiteral("LoginItemCell_GapBeforeConditions");
    static inline const QString GapBetweenConditionsKey =
        QStringLiteral("LoginItemCell_GapBetweenConditions");
    static inline const QString OffsetBetweenConditionFrameAndTextKey =
        QStringLiteral("LoginItemCell_OffsetBetweenConditionFrameAndText");
    static inline const QString AdditionalConditionsMarkerKey =
        QStringLiteral("LoginItemCell_AdditionalConditionsMarker");

    // The standard store: ~/.config/Dawnly/Dawnly.conf (XDG_CONFIG_HOME honoured).
    static DawnlyDefaults& standard();
    // Opens a store over any INI file, independent of standard() and with no defaults registered
    // yet.
    explicit DawnlyDefaults(const QString& fileName);

    // The fallback domain; a key the user has set overrides it.
    void registerDefaults(const QVariantMap& defaults);
    // Returns a copy of the fallback map alone, without the user's values.
    QVariantMap registeredDefaults() const;

    // The result may be text even for a number or a bool, because an INI file holds text; the
    // typed readers below convert it.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // Returns the key to its registered default rather than to an empty value.
    void removeValue(const QString& key);
    bool boolValue(const QString& key) const;
    // Gives 0 when the key is missing or its text is not a whole number, so a caller cannot tell
    // these from a stored 0.
    qint64 integerValue(const QString& key) const;
    double doubleValue(const QString& key) const;
    QString stringValue(const QString& key) const;
    // Writes pending changes to the file now.
    void synchronize();

    // Both conversions always give a result: an unknown name becomes 31 and an unknown value
    // becomes "info".
    static int levelValueForName(const QString& name);
    static QString levelNameForValue(int value);

    // The result is a bit mask such as 7 for "warn", not a position in a list.
    int commonLoggingLevel() const;
    void setCommonLoggingLevel(int level);
    bool isFirstLaunch() const;
    void setIsFirstLaunch(bool value);
    bool enableDawnly() const;
    void setEnableDawnly(bool value);
    bool useVerboseLogMessageFormat() const;
    void setUseVerboseLogMessageFormat(bool value);
    bool performExecuteAtStartup() const;
    void setPerformExecuteAtStartup(bool value);
    bool closeAfterInitialExecution() const;
    void setCloseAfterInitialExecution(bool value);
    // Gives 0 when neither the file nor the defaults hold a delay.
    qint64 initialAutoCloseDelay() const;
    void setInitialAutoCloseDelay(qint64 seconds);
    bool showDockAndMainMenu() const;
    void setShowDockAndMainMenu(bool value);
    bool showItemsInspector() const;
    void setShowItemsInspector(bool value);
    QString lastNewsDate() const;
    void setLastNewsDate(const QString& value);
    QString newsUrl() const;
    void setNewsUrl(const QString& value);
    bool skipMoveToIgnoredDialog() const;
    void setSkipMoveToIgnoredDialog(bool value);
    bool skipMoveToSystemDialog() const;
    void setSkipMoveToSystemDialog(bool value);
    bool skipDeleteItemsFromDatabaseDialog() const;
    void setSkipDeleteItemsFromDatabaseDialog(bool value);
    bool skipDeleteStartupConditionsFromDatabaseDialog() const;
    void setSkipDeleteStartupConditionsFromDatabaseDialog(bool value);
    bool skipImportToDawnlyDialog() const;
    void setSkipImportToDawnlyDialog(bool value);
    bool skipHandleBySystemDialog() const;
    void setSkipHandleBySystemDialog(bool value);
    bool skipRemoveFromSystemDialog() const;
    void setSkipRemoveFromSystemDialog(bool value);
    bool skipDeleteIgnoredItemsFromDatabaseDialog() const;
    void setSkipDeleteIgnoredItemsFromDatabaseDialog(bool value);
    bool skipDisableDawnlyDialog() const;
    void setSkipDisableDawnlyDialog(bool value);
    bool skipWelcomeDialog() const;
    void setSkipWelcomeDialog(bool value);
    QString colorScheme() const;
    // The text is stored without checking it; an empty string makes colorScheme() answer "system".
    void setColorScheme(const QString& value);
    // A window's saved geometry under its frame name; empty when none was saved.
    QByteArray windowFrame(const QString& frameName) const;
    void setWindowFrame(const QString& frameName, const QByteArray& frame);
    double loginItemCellGapBeforeConditions() const;
    double loginItemCellGapBetweenConditions() const;
    double loginItemCellOffsetBetweenConditionFrameAndText() const;
    QString loginItemCellAdditionalConditionsMarker() const;

private:
    // Guards both members below; mutable because const readers must lock it too.
    mutable QMutex m_mutex;
    // Holds only what the user has set. Every access needs the mutex, including reads.
    std::unique_ptr<QSettings> m_settings;
    // Lives in memory only, so it has to be registered anew in each process.
    QVariantMap m_registered;
};
