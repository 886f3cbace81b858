// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

// Options that forbid operations while debugging; each key holds true to prevent its operation. An
// unreadable options file gives invalid options, which prevent everything.
class DebuggingOptions {
public:
    // Each key names what is forbidden, while the accessors below speak of what is allowed, so a
    // stored true under a key makes the matching can… method return false.
    static inline const QString PreventAddingItemsToSystemList =
        QStringLiteral("PreventAddingItemsToSystemList");
    static inline const QString PreventRemovingItemsFromSystemList =
        QStringLiteral("PreventRemovingItemsFromSystemList");
    static inline const QString PreventAddingObjectsToDatabase =
        QStringLiteral("PreventAddingObjectsToDatabase");
    static inline const QString PreventRemovingObjectsFromDatabase =
        QStringLiteral("PreventRemovingObjectsFromDatabase");
    static inline const QString PreventReadingSystemItems = QStringLiteral("PreventReadingSystemItems");
    static inline const QString PreventExecutingApplicationItems =
        QStringLiteral("PreventExecutingApplicationItems");

    // Keeps the login report unwritten; the runs are still in the log.
    static inline const QString PreventRecordingLoginReport = QStringLiteral("PreventRecordingLoginReport");

    // Starts valid with an empty map. A missing key counts as "not prevented", so such an object
    // allows every operation.
    DebuggingOptions() = default;
    explicit DebuggingOptions(QVariantMap options);
    // The map stays empty here too; only the cleared flag sets this object apart from a default
    // one, and isEnabled tests that flag before it looks at the map.
    static DebuggingOptions invalid();

    bool isValid() const { return m_valid; }
    // Holds the stored prevent values, not the can… answers. It is empty for invalid options as
    // well as for default ones, so ask isValid to tell the two apart.
    QVariantMap dictionary() const { return m_options; }

    // Answers whether the operation is allowed, not whether the key is set. Only a stored boolean
    // true gives false; the string "true" or the number 1 leaves the operation allowed.
    bool isEnabled(const QString& key) const;
    // Stores the opposite of `enabled`, so setEnabled(false, key) writes true. On invalid options
    // the map changes, but isEnabled still answers false.
    void setEnabled(bool enabled, const QString& key);

    bool canAddItemsToSystemList() const { return isEnabled(PreventAddingItemsToSystemList); }
    void setCanAddItemsToSystemList(bool can) { setEnabled(can, PreventAddingItemsToSystemList); }
    bool canRemoveItemsFromSystemList() const { return isEnabled(PreventRemovingItemsFromSystemList); }
    void setCanRemoveItemsFromSystemList(bool can) { setEnabled(can, PreventRemovingItemsFromSystemList); }
    bool canAddObjectsToDatabase() const { return isEnabled(PreventAddingObjectsToDatabase); }
    void setCanAddObjectsToDatabase(bool can) { setEnabled(can, PreventAddingObjectsToDatabase); }
    bool canRemoveObjectsFromDatabase() const { return isEnabled(PreventRemovingObjectsFromDatabase); }
    void setCanRemoveObjectsFromDatabase(bool can) { setEnabled(can, PreventRemovingObjectsFromDatabase); }
    bool canReadSystemItems() const { return isEnabled(PreventReadingSystemItems); }
    void setCanReadSystemItems(bool can) { setEnabled(can, PreventReadingSystemItems); }
    bool canExecuteApplicationItems() const { return isEnabled(PreventExecutingApplicationItems); }
    void setCanExecuteApplicationItems(bool can) { setEnabled(can, PreventExecutingApplicationItems); }
    bool canRecordLoginReport() const { return isEnabled(PreventRecordingLoginReport); }
    void setCanRecordLoginReport(bool can) { setEnabled(can, PreventRecordingLoginReport); }

private:
    QVariantMap m_options;
    // Cleared only by invalid(); no setter raises it again.
    bool m_valid = true;
};
