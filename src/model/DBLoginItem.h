// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QUrl>

#include "core/TQLogger.h"
#include "model/TQExecutionRefusal.h"
#include "model/TQModelTypes.h"
#include "model/TQSystemItemValues.h"
#include "model/_DBLoginItem.h"

class DBLoginItemExecutionHandler;
class TQError;

// A login item: an application, document or script in one of the groups, with what the file system and
// the desktop say about its path.
class DBLoginItem : public _DBLoginItem {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // Seconds; a stored value beyond them reads as the bound.
    static constexpr qint32 MaxStartupDelay = 600;
    static constexpr qint32 DefaultWaitLimit = 30;
    static constexpr qint32 MaxWaitLimit = 600;

    DBLoginItem();

    // The seconds the item waits at its turn before it starts, 0 to MaxStartupDelay.
    qint32 delaySeconds() const;
    // The seconds each of its waits may take at most, 1 to MaxWaitLimit; DefaultWaitLimit when not set.
    qint32 waitLimitSeconds() const;
    bool waitsFor(TQItemWait wait) const;

    // What the item's program is started with beyond its own command: arguments after it, variables
    // ("NAME=value", each name once) added to the session's, and the folder it starts in (empty: the
    // entry's own or the home folder).
    QStringList extraArguments() const;
    void setExtraArguments(const QStringList& arguments);
    QStringList extraEnvironment() const;
    void setExtraEnvironment(const QStringList& variables);
    bool hasLaunchSettings() const;
    // A variable name a program can be given: letters, digits and "_", not starting with a digit.
    static bool isEnvironmentName(const QString& name);
    // "NAME=value" with a valid name, or none.
    static std::optional<std::pair<QString, QString>> environmentPair(const QString& variable);

    TQLoginItemType itemType() const;
    // An application's name without its extension; any other item's name as it is.
    QString niceDisplayName() const;
    // The names of `items` as a user reads them, in their order.
    static QStringList niceDisplayNames(const QList<DBLoginItem*>& items);
    // Empty when there is no path.
    QUrl fullPathURL() const;
    // The desktop's kind string of the file; none without a path or a kind.
    std::optional<QString> localizedDescription() const;
    // The icon's theme name or file, looked up on the first read and kept.
    QString iconImage() const;
    bool isMissing() const;

    // The item as an entry of a login list; a disabled item is listed as shown.
    TQSystemItemValues newSystemItemFromAssignedValues() const;
    // The entry needs a display name and a full path.
    void assignValuesFromSystemItem(const TQSystemItemValues& systemItem);
    // Same display name or same full path, compared exactly.
    bool isRepresentingSystemItem(const TQSystemItemValues& systemItem) const;
    // The handler that decides for and starts this item; a default one is installed on first use.
    std::shared_ptr<DBLoginItemExecutionHandler> executionHandler();
    void setExecutionHandler(std::shared_ptr<DBLoginItemExecutionHandler> handler);
    bool canExecuteAtDate(const QDateTime& date);
    // The same decision as canExecuteAtDate, with the reason when the item may not start.
    TQExecutionRefusal executionRefusalAtDate(const QDateTime& date);
    // Opens the item without any check; callers that want the checks ask canExecuteAtDate first.
    bool execute(TQError* error = nullptr);
    // Reads the startup conditions of all `items` (of one context) with one query instead of one per item;
    // when the store cannot be read, each item reads its own when asked, as it would have.
    static void prefetchStartupConditions(const QList<DBLoginItem*>& items);

    QStringList keysAffectedByKey(const QString& key) const override;

private:
    std::shared_ptr<DBLoginItemExecutionHandler> m_executionHandler;
    mutable std::optional<QString> m_iconImage;
};
