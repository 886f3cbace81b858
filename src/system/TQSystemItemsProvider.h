// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include <QObject>
#include <QTimer>

#include "core/TQLogger.h"
#include "system/TQAutostartFolder.h"
#include "system/TQItemsProviding.h"
#include "system/desktopentry/TQDesktopEntry.h"

class QFileSystemWatcher;

// The session's login-items list, which on Linux is the user's XDG autostart folder: reads its entries
// into system items, adds and removes entries, and announces changes made by anyone else.
class TQSystemItemsProvider : public QObject, public TQItemsProviding {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    static inline const QString ListType = QStringLiteral("xdg-autostart");
    // Its sender is the provider as a TQItemsProviding pointer, the identity the items handler knows.
    static inline const QString LoginItemsDidChangeNotification =
        QStringLiteral("TQLoginItemsDidChangeNotification");
    // Dawnly's own key of an entry: open the item hidden.
    static inline const QString LaunchHiddenKey = QStringLiteral("X-Dawnly-LaunchHidden");
    // The seconds before the session starts the entry; GNOME's session reads it, others ignore it.
    static inline const QString StartupDelayKey = QStringLiteral("X-GNOME-Autostart-Delay");
    // Dawnly's own key of an entry it hid because it starts the entry itself; the login guard hands
    // back exactly these once Dawnly has been removed.
    static inline const QString TakenOverKey = QStringLiteral("X-Dawnly-TakenOver");
    // The file name of Dawnly's own entry, which runs the login guard.
    static inline const QByteArray OwnEntryName = QByteArrayLiteral("dawnly.desktop");

    // The session's list; none when it cannot be opened.
    static std::unique_ptr<TQSystemItemsProvider> create();
    static std::unique_ptr<TQSystemItemsProvider> createWithSystemListOfType(const QString& listType);
    ~TQSystemItemsProvider() override;

    QList<TQSystemItem> systemItemsByReadingFromList(TQError* error = nullptr) override;
    bool addSystemItem(const TQSystemItem& item, TQError* error = nullptr,
                       Addition* addition = nullptr) override;
    bool removeSystemItem(const TQSystemItem& item, TQError* error = nullptr) override;
    bool takeOverSystemItem(const TQSystemItem& item, TQError* error = nullptr) override;
    // Deletes the entry file: Dawnly's own entry holds nothing of the user's worth keeping hidden.
    bool deleteSystemItem(const TQSystemItem& item, TQError* error = nullptr) override;
    std::optional<TQSystemItem> systemItemAtPath(const QString& path) override;
    bool isChangeNotificationEnabled() const override;
    void setIsChangeNotificationEnabled(bool enabled) override;
    QString description() const override;

    // The record of a system-wide entry (one of TQSystemWideEntries): its target and reference are the
    // system file, which Dawnly starts once it has taken the entry over.
    static TQSystemItem systemWideItem(TQItemsProviding* provider, const QString& systemPath,
                                       const QString& displayName);

    // Why an entry read from the list has no path (it is no valid application entry), e.g. "key Exec
    // repeated" or "a dangling link"; none for an entry with a path.
    static std::optional<QString> problemOfEntry(const TQSystemItem& item);

    // Points Dawnly's own entry, unless it is gone or hidden, at the login guard of the running program,
    // and writes the guard again when it is gone or names another program (Dawnly was moved or updated).
    bool updateOwnEntry(TQError* error = nullptr);
    // Looks at the folder at once instead of after the debounce, announcing a change not announced yet.
    void checkForChangesNow();

    // Stops change notifications and forgets the list.
    void invalidate();

    QByteArray autostartFolderPath() const { return m_folder.path(); }

private:
    TQSystemItemsProvider(QString listType, QByteArray folderPath);

    // `realFolder` is the folder's real path, when known.
    std::optional<TQSystemItem> readEntry(const QByteArray& name, const std::optional<QByteArray>& realFolder,
                                          TQError* entryError);
    // Whether the session would start the entry at all.
    bool isStartedBySession(const TQDesktopEntry& entry) const;
    // The entry file for a target, or none with an errno status; `name` receives its file name and
    // `replace` whether it takes the place of an existing entry. The item's launch options extend its Exec
    // and set its Path (TQDesktopEntry::extendForLaunch).
    std::optional<QByteArray> entryDataForTarget(const QString& path, const QString& displayName, bool hidden,
                                                 qint64 delay, const TQLaunchOptions& options,
                                                 QByteArray* name, bool* replace, int* status) const;
    // The entry's delay in seconds: a whole number of them (GNOME's session also reads "2.5" as 2); 0 when
    // absent or not a number.
    static qint64 startupDelayOfEntry(const TQDesktopEntry& entry);
    // Whether `item` stands for Dawnly itself, as the reading pass names it when it registers Dawnly.
    static bool isOwnItem(const TQSystemItem& item);
    // Writes the login guard for the running program.
    bool writeLoginGuard(int* status) const;
    // Writes the login guard and Dawnly's own entry, which runs it.
    bool writeOwnEntry(const QString& displayName, int* status);
    // Hides the entry from the session; `takenOver` marks it as one Dawnly starts.
    bool hideEntry(const TQSystemItem& item, bool takenOver, TQError* error);
    // Hides the system-wide entry at `systemPath` by a user entry of its file name: a copy of it with
    // Hidden and Dawnly's mark, so that the login guard's hand-back leaves a copy the session starts.
    bool overrideSystemEntry(const TQSystemItem& item, const QByteArray& systemPath, TQError* error);
    // Gives the system-wide entry at `systemPath` back to the session by deleting Dawnly's user entry of
    // its name; a user entry that is not Dawnly's is left alone.
    bool removeSystemOverride(const TQSystemItem& item, const QByteArray& systemPath, TQError* error,
                              Addition* addition);
    // Takes an edit of our own into the fingerprint, so that it is not announced, while a change others
    // made meanwhile to the rest of the folder still is.
    void noteOwnWrite(const QByteArray& name);
    void failAdding(const TQSystemItem& item, int status, TQError* error) const;
    bool failRemoving(const TQSystemItem& item, int status, TQError* error) const;

    void watchedFolderChanged();
    void updateWatchedPaths();
    void checkForChanges();

    // Set at creation and never changed, like the folder, so that a reading pass on another thread reads
    // nothing the main thread writes.
    const QString m_listType;
    const TQAutostartFolder m_folder;
    // Forgets the list type for callers; atomic, as a reading pass may ask for the description.
    std::atomic<bool> m_invalidated{false};
    bool m_changeNotificationEnabled = false;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_debounceTimer;
    TQAutostartFolder::Fingerprint m_fingerprint;
};
