// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBLoginItem.h"

#include <algorithm>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "core/TQConveniences.h"
#include "core/TQDate.h"
#include "core/TQWorkspace.h"
#include "model/TQDefaultLoginItemExecutionHandler.h"
#include "store/TQManagedObjectContext.h"

TQ_DEFINE_LOGGER(DBLoginItem)

DBLoginItem::DBLoginItem() = default;

TQLoginItemType DBLoginItem::itemType() const {
    switch (tq::workspace()->itemKindAtPath(fullPath())) {
    case TQWorkspace::ItemKind::Application:
        return TQLoginItemTypeApplication;
    case TQWorkspace::ItemKind::Document:
        return TQLoginItemTypeDocument;
    case TQWorkspace::ItemKind::Unknown:
        break;
    }
    return TQLoginItemTypeUnknown;
}

QString DBLoginItem::niceDisplayName() const {
    const QString name = displayName();
    // A name with no suffix reads the same for every kind: its file is not read for it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || itemType() != TQLoginItemTypeApplication)
        return name;
    return name.left(dot);
}

QStringList DBLoginItem::niceDisplayNames(const QList<DBLoginItem*>& items) {
    QStringList names;
    for (const DBLoginItem* item : items)
        names.append(item->niceDisplayName());
    return names;
}

QUrl DBLoginItem::fullPathURL() const {
    const QString path = fullPath();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

std::optional<QString> DBLoginItem::localizedDescription() const {
    const QString path = fullPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    const QString kind = tq::workspace()->kindStringForPath(path);
    if (kind.isEmpty())
        return std::nullopt;
    return kind;
}

QString DBLoginItem::iconImage() const {
    // The optional tells "not looked up yet" from an empty result, so even an empty name is kept
    // and not asked for again.
    if (!m_iconImage)
        m_iconImage = tq::workspace()->iconNameForFile(fullPath());
    return *m_iconImage;
}

bool DBLoginItem::isMissing() const {
    const QString path = fullPath();
    // QFileInfo::exists follows symbolic links, so a link whose target is gone counts as missing.
    return path.isEmpty() || !QFileInfo::exists(path);
}

qint32 DBLoginItem::delaySeconds() const {
    return std::clamp(startupDelayValue(), 0, MaxStartupDelay);
}

qint32 DBLoginItem::waitLimitSeconds() const {
    return std::clamp(waitLimit().value_or(DefaultWaitLimit), 1, MaxWaitLimit);
}

bool DBLoginItem::waitsFor(TQItemWait wait) const {
    return (waitFlagsValue() & wait) != 0;
}

namespace {

// Stored as a JSON array of strings, which keeps any character an argument or a value may hold.
QStringList stringsOfJson(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList strings;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        if (value.isString())
            strings.append(value.toString());
    }
    return strings;
}

QString jsonOfStrings(const QStringList& strings) {
    if (strings.isEmpty())
        return {};
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(strings)).toJson(QJsonDocument::Compact));
}

} // namespace

QStringList DBLoginItem::extraArguments() const {
    return stringsOfJson(launchArguments());
}

void DBLoginItem::setExtraArguments(const QStringList& arguments) {
    setLaunchArguments(jsonOfStrings(arguments));
}

QStringList DBLoginItem::extraEnvironment() const {
    QStringList variables;
    for (const QString& variable : stringsOfJson(launchEnvironment())) {
        if (environmentPair(variable))
            variables.append(variable);
    }
    return variables;
}

void DBLoginItem::setExtraEnvironment(const QStringList& variables) {
    setLaunchEnvironment(jsonOfStrings(variables));
}

bool DBLoginItem::hasLaunchSettings() const {
    return !launchArguments().isEmpty() || !launchEnvironment().isEmpty() || !workingFolder().isEmpty();
}

bool DBLoginItem::isEnvironmentName(const QString& name) {
    if (name.isEmpty() || name.front().isDigit())
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    });
}

std::optional<std::pair<QString, QString>> DBLoginItem::environmentPair(const QString& variable) {
    const qsizetype equals = variable.indexOf(QLatin1Char('='));
    if (equals <= 0 || !isEnvironmentName(variable.left(equals)))
        return std::nullopt;
    return std::pair{variable.left(equals), variable.mid(equals + 1)};
}

TQSystemItemValues DBLoginItem::newSystemItemFromAssignedValues() const {
    const qint32 mode =
        startupModeValue() == TQStartupModeDisabled ? qint32(TQStartupModeShow) : startupModeValue();
    return {displayName(),    fullPath(),         mode,           delaySeconds(),
            extraArguments(), extraEnvironment(), workingFolder()};
}

void DBLoginItem::assignValuesFromSystemItem(const TQSystemItemValues& systemItem) {
    Q_ASSERT_X(!systemItem.displayName.isEmpty(), "DBLoginItem::assignValuesFromSystemItem",
               "Invalid parameter not satisfying: [systemItem displayName].length > 0");
    Q_ASSERT_X(!systemItem.fullPath.isEmpty(), "DBLoginItem::assignValuesFromSystemItem",
               "Invalid parameter not satisfying: [systemItem fullPath] != nil");
    TQ_LOG_DEBUG(QStringLiteral("Assigning values from system item %1...").arg(systemItem.displayName));
    setDisplayName(systemItem.displayName);
    setFullPath(systemItem.fullPath);
    setStartupModeValue(systemItem.startupMode);
    // An item that never had a delay keeps none stored, as before delays existed.
    if (systemItem.startupDelay > 0 || startupDelay())
        setStartupDelayValue(std::clamp(systemItem.startupDelay, 0, MaxStartupDelay));
    // Only what differs is set: an entry without them records no change.
    if (extraArguments() != systemItem.arguments)
        setExtraArguments(systemItem.arguments);
    QStringList variables;
    for (const QString& variable : systemItem.environment) {
        if (environmentPair(variable))
            variables.append(variable);
    }
    if (extraEnvironment() != variables)
        setExtraEnvironment(variables);
    if (workingFolder() != systemItem.workingFolder)
        setWorkingFolder(systemItem.workingFolder.isEmpty() ? QString() : systemItem.workingFolder);
}

bool DBLoginItem::isRepresentingSystemItem(const TQSystemItemValues& systemItem) const {
    // Either match is enough, so an entry still counts as this item after a rename or after a
    // move, but not after both.
    return displayName() == systemItem.displayName || fullPath() == systemItem.fullPath;
}

std::shared_ptr<DBLoginItemExecutionHandler> DBLoginItem::executionHandler() {
    if (!m_executionHandler) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing default login item execution handler..."));
        m_executionHandler = TQDefaultLoginItemExecutionHandler::executionHandler();
    }
    return m_executionHandler;
}

// A null handler returns the item to the default one, which executionHandler installs at the next
// use.
void DBLoginItem::setExecutionHandler(std::shared_ptr<DBLoginItemExecutionHandler> handler) {
    m_executionHandler = std::move(handler);
}

bool DBLoginItem::canExecuteAtDate(const QDateTime& date) {
    TQ_LOG_DEBUG(QStringLiteral("Validating execution at %1...").arg(TQDate::logString(date)));
    return executionHandler()->canExecuteItem(this, date);
}

TQExecutionRefusal DBLoginItem::executionRefusalAtDate(const QDateTime& date) {
    TQ_LOG_DEBUG(QStringLiteral("Validating execution at %1...").arg(TQDate::logString(date)));
    return executionHandler()->refusalForItem(this, date);
}

bool DBLoginItem::execute(TQError* error) {
    TQ_LOG_DEBUG(QStringLiteral("Executing..."));
    return executionHandler()->executeItem(this, error);
}

void DBLoginItem::prefetchStartupConditions(const QList<DBLoginItem*>& items) {
    // The first item stands for the whole list, which is why all items must share its context.
    if (items.isEmpty() || !items.first()->managedObjectContext())
        return;
    const QList<TQManagedObject*> objects(items.cbegin(), items.cend());
    items.first()->managedObjectContext()->prefetchRelationship(objects, QStringLiteral("startupConditions"));
}

QStringList DBLoginItem::keysAffectedByKey(const QString& key) const {
    // niceDisplayName depends on itemType, which is read from the path, so a new path can change
    // the nice name while displayName stays the same.
    if (key == QLatin1String("fullPath"))
        return {QStringLiteral("itemType"), QStringLiteral("fullPathURL"),
                QStringLiteral("localizedDescription"), QStringLiteral("niceDisplayName"),
                QStringLiteral("isMissing")};
    if (key == QLatin1String("displayName"))
        return {QStringLiteral("niceDisplayName")};
    return {};
}
