#include "model/DBLoginItem.h"

#include <algorithm>

#include "core/TQConveniences.h"
#include "core/TQDate.h"
#include "core/TQWorkspace.h"
#include "model/TQDefaultLoginItemExecutionHandler.h"
#include "store/TQManagedObjectContext.h"

#include <QFileInfo>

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
    if (!m_iconImage)
        m_iconImage = tq::workspace()->iconNameForFile(fullPath());
    return *m_iconImage;
}

bool DBLoginItem::isMissing() const {
    const QString path = fullPath();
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

TQSystemItemValues DBLoginItem::newSystemItemFromAssignedValues() const {
    const qint32 mode =
        startupModeValue() == TQStartupModeDisabled ? qint32(TQStartupModeShow) : startupModeValue();
    return {displayName(), fullPath(), mode, delaySeconds()};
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
}

bool DBLoginItem::isRepresentingSystemItem(const TQSystemItemValues& systemItem) const {
    return displayName() == systemItem.displayName || fullPath() == systemItem.fullPath;
}

std::shared_ptr<DBLoginItemExecutionHandler> DBLoginItem::executionHandler() {
    if (!m_executionHandler) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing default login item execution handler..."));
        m_executionHandler = TQDefaultLoginItemExecutionHandler::executionHandler();
    }
    return m_executionHandler;
}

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
    if (items.isEmpty() || !items.first()->managedObjectContext())
        return;
    const QList<TQManagedObject*> objects(items.cbegin(), items.cend());
    items.first()->managedObjectContext()->prefetchRelationship(objects, QStringLiteral("startupConditions"));
}

QStringList DBLoginItem::keysAffectedByKey(const QString& key) const {
    if (key == QLatin1String("fullPath"))
        return {QStringLiteral("itemType"), QStringLiteral("fullPathURL"),
                QStringLiteral("localizedDescription"), QStringLiteral("niceDisplayName"),
                QStringLiteral("isMissing")};
    if (key == QLatin1String("displayName"))
        return {QStringLiteral("niceDisplayName")};
    return {};
}
