// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QCborValue>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include "core/TQLogger.h"
#include "core/TQWorkspace.h"
#include "system/TQSystemItemAction.h"

class TQItemsProviding;

// One entry of a login list: its target in the file system, its name, how it is opened and, while
// Dawnly works on it, the decision taken about it.
class TQSystemItem {
    TQ_DECLARE_LOGGER

public:
    static inline const QString FullPathKey = QStringLiteral("TQFullPath");
    static inline const QString DisplayNameKey = QStringLiteral("TQDisplayName");
    static inline const QString NiceDisplayNameKey = QStringLiteral("TQNiceDisplayName");
    static inline const QString IconImageKey = QStringLiteral("TQIconImage");
    static inline const QString StartupModeKey = QStringLiteral("TQStartupMode");
    static inline const QString ActionKey = QStringLiteral("TQAction");
    static inline const QString IsMissingKey = QStringLiteral("TQIsMissing");
    static inline const QString StartupDelayKey = QStringLiteral("TQStartupDelay");
    // Only in the archive of an entry that has them.
    static inline const QString ArgumentsKey = QStringLiteral("TQArguments");
    static inline const QString EnvironmentKey = QStringLiteral("TQEnvironment");
    static inline const QString WorkingFolderKey = QStringLiteral("TQWorkingFolder");

    // An empty record, only for containers and decoding; real records come from the constructors below.
    TQSystemItem() = default;
    // Without a display name the workspace's display name of the path is used, without an icon the
    // workspace's icon of the path (a provider that has read the file may know it already). A missing
    // file has no icon.
    TQSystemItem(TQItemsProviding* provider, const QString& path,
                 const std::optional<QString>& displayName = std::nullopt,
                 const std::optional<QString>& iconImage = std::nullopt);

    // A new record for the same entry whose missing flag, nice name and icon are computed afresh from
    // the file system; reference, startup mode and action are kept. (The C++ copy constructor copies
    // the fields as they are.)
    TQSystemItem copy() const;
    // The record to ignore the entry by: an entry that names no target stands for its entry file.
    TQSystemItem ignorableItem() const;

    // The archive: a CBOR map with the eight keys above, and the launch keys where they say something.
    // Decoding recomputes nothing and gives a record without provider or reference; none when the value is
    // not a map.
    QCborValue encode() const;
    static std::optional<TQSystemItem> decode(const QCborValue& archive);

    // Name, path, startup mode and action; provider, reference, nice name, icon and missing flag are not
    // compared.
    bool operator==(const TQSystemItem& other) const;
    bool operator!=(const TQSystemItem& other) const { return !(*this == other); }

    // The display name and the record's identity, for log lines.
    QString description() const;
    // Whether the entry is Dawnly itself: the display name contains "dawnly" in any case.
    bool isDawnly() const;
    QUrl fullPathURL() const;
    // The kind string of the target file, or none.
    std::optional<QString> localizedDescription() const;
    static std::optional<QString> localizedDescriptionFromURL(const QUrl& url);

    // Empties names, path, icon, provider and reference; the numbers stay.
    void invalidate();

    TQItemsProviding* provider() const { return m_provider; }
    void setProvider(TQItemsProviding* provider) { m_provider = provider; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name) { m_displayName = name; }
    QString niceDisplayName() const { return m_niceDisplayName; }
    void setNiceDisplayName(const QString& name) { m_niceDisplayName = name; }
    QString fullPath() const { return m_fullPath; }
    void setFullPath(const QString& path) { m_fullPath = path; }
    // A theme icon name or an icon file path; empty when the file is missing.
    QString iconImage() const { return m_iconImage; }
    void setIconImage(const QString& icon) { m_iconImage = icon; }
    qint64 startupMode() const { return m_startupMode; }
    void setStartupMode(qint64 mode) { m_startupMode = mode; }
    // The seconds the session waits before it starts the entry (X-GNOME-Autostart-Delay).
    qint64 startupDelay() const { return m_startupDelay; }
    void setStartupDelay(qint64 seconds) { m_startupDelay = seconds; }
    // What the entry gives its program beyond its own command, as Dawnly wrote it into the entry.
    TQLaunchOptions launchOptions() const { return m_launchOptions; }
    void setLaunchOptions(const TQLaunchOptions& options) { m_launchOptions = options; }
    qint64 action() const { return m_action; }
    void setAction(qint64 action) { m_action = action; }
    bool isMissing() const { return m_isMissing; }
    void setIsMissing(bool missing) { m_isMissing = missing; }
    // The provider's own handle of the list entry; for the autostart list the entry file's path in the
    // autostart folder, as file-system bytes. Empty for records not read from a list.
    QByteArray reference() const { return m_reference; }
    void setReference(const QByteArray& reference) { m_reference = reference; }

private:
    TQItemsProviding* m_provider = nullptr;
    QString m_displayName;
    QString m_niceDisplayName;
    QString m_fullPath;
    QString m_iconImage;
    qint64 m_startupMode = 0;
    qint64 m_startupDelay = 0;
    TQLaunchOptions m_launchOptions;
    qint64 m_action = 0;
    bool m_isMissing = false;
    QByteArray m_reference;
};

size_t qHash(const TQSystemItem& item, size_t seed = 0);

Q_DECLARE_METATYPE(TQSystemItem)
