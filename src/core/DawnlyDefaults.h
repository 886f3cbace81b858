// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariantMap>

// The one place that knows the settings keys: typed accessors over the user's settings file, with the
// factory defaults as a fallback domain that is never written. Safe to use from any thread. A settings
// file that cannot be read as a file (a named pipe, a folder, a device) is left alone: the settings then
// live in memory for the process, starting from the factory values.
class DawnlyDefaults {
public:
    static inline const QString CommonLoggingLevelKey = QStringLiteral("CommonLoggingLevel");
    static inline const QString IsFirstLaunchKey = QStringLiteral("IsFirstLaunch");
    static inline const QString EnableDawnlyKey = QStringLiteral("EnableDawnly");
    static inline const QString UseVerboseLogMessageFormatKey = QStringLiteral("UseVerboseLogMessageFormat");
    static inline const QString PerformItemsExecuteAtStartupKey =
        QStringLiteral("PerformItemsExecuteAtStartup");
    static inline const QString StartupCloseAfterExecutionKey = QStringLiteral("StartupCloseAfterExecution");
    // Seconds, 0 to MaximumInitialAutoCloseDelay; 0 means the application's own delay.
    static inline const QString StartupAutoCloseDelayKey = QStringLiteral("StartupAutoCloseDelay");
    // The longest delay the preferences offer.
    static constexpr qint64 MaximumInitialAutoCloseDelay = 60;
    // Not offered in the preferences: how long the login report follows each started program, in
    // milliseconds (1000 to the product's 30 000), so that tests need not wait the whole period.
    static inline const QString LoginReportFollowMillisecondsKey =
        QStringLiteral("LoginReportFollowMilliseconds");
    static constexpr qint64 LoginReportFollowMilliseconds = 30000;
    static inline const QString ShowDockAndMainMenuKey = QStringLiteral("ShowDockAndMainMenu");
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
    static inline const QString LastAddItemsFolderKey = QStringLiteral("LastAddItemsFolder");
    static inline const QString WindowFramePrefix = QStringLiteral("WindowFrame_");
    // The item cell's spacing in points: the gaps 0 to MaximumConditionGap, the offset 0 to
    // MaximumConditionTextOffset.
    static constexpr double MaximumConditionGap = 32;
    static constexpr double MaximumConditionTextOffset = 16;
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
    QVariantMap registeredDefaults() const;
    QString fileName() const { return m_fileName; }
    // Why the settings file is not read, for a line in the log; empty when it is read.
    QString refusal() const { return m_refusal; }
    // Whether the user's own settings hold `key` (the fallback domain does not count).
    bool hasUserValue(const QString& key) const;

    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void removeValue(const QString& key);
    bool boolValue(const QString& key) const;
    // A number read from the settings, brought into [minimum, maximum]; an unreadable one is 0.
    qint64 integerValue(const QString& key, qint64 minimum, qint64 maximum) const;
    double doubleValue(const QString& key, double minimum, double maximum) const;
    QString stringValue(const QString& key) const;
    // Writes pending changes to the file now.
    void synchronize();

    // Both conversions always give a result: an unknown name becomes 31 and an unknown value
    // becomes "info".
    static int levelValueForName(const QString& name);
    static QString levelNameForValue(int value);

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
    qint64 initialAutoCloseDelay() const;
    void setInitialAutoCloseDelay(qint64 seconds);
    qint64 loginReportFollowMilliseconds() const;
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
    void setColorScheme(const QString& value);
    // Where File ▸ Add Items… chose files last; the user's home until then, or when that folder is gone.
    QString lastAddItemsFolder() const;
    void setLastAddItemsFolder(const QString& folder);
    // A window's saved geometry under its frame name; empty when none was saved.
    QByteArray windowFrame(const QString& frameName) const;
    void setWindowFrame(const QString& frameName, const QByteArray& frame);
    double loginItemCellGapBeforeConditions() const;
    double loginItemCellGapBetweenConditions() const;
    double loginItemCellOffsetBetweenConditionFrameAndText() const;
    QString loginItemCellAdditionalConditionsMarker() const;

private:
    QString m_fileName;
    QString m_refusal;
    mutable QMutex m_mutex;
    // None when the file is refused; the user's values are then kept in m_unsaved.
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_unsaved;
    // Lives in memory only, so it has to be registered anew in each process.
    QVariantMap m_registered;
};
