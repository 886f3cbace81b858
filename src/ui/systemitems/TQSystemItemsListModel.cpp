#include "ui/systemitems/TQSystemItemsListModel.h"

#include "core/TQStrings.h"
#include "engine/TQPasteboardData.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/cells/TQItemRoles.h"

#include <QMimeData>

#include <algorithm>

TQSystemItemsListModel::TQSystemItemsListModel(QObject* parent)
    : TQSyncedRowsModel(parent) {}

void TQSystemItemsListModel::setItems(const QList<TQSystemItem>& newItems,
                                      const QList<TQSystemItem>& ignoredItems) {
    QList<Row> rows;
    qint64 newGroup = -1;
    qint64 ignoredGroup = -1;
    qint64 firstIgnored = -1;
    if (!newItems.isEmpty()) {
        if (!ignoredItems.isEmpty()) {
            newGroup = rows.size();
            rows.append({TQStrings::systemItemsViewNewItemsListHeader(), std::nullopt, QString()});
        }
        for (const TQSystemItem& item : newItems)
            rows.append({QString(), item, QString()});
    }
    if (!ignoredItems.isEmpty()) {
        ignoredGroup = rows.size();
        rows.append({TQStrings::systemItemsViewIgnoredItemsListHeader(), std::nullopt, QString()});
        firstIgnored = rows.size();
        for (const TQSystemItem& item : ignoredItems)
            rows.append({QString(), item, QString()});
    }
    nameRows(rows);
    syncRows(m_rows, rows, [](const Row& row) { return row.key; });
    m_newItemsGroupIndex = newGroup;
    m_ignoredItemsGroupIndex = ignoredGroup;
    m_firstIgnoredItemIndex = firstIgnored;
}

void TQSystemItemsListModel::nameRows(QList<Row>& rows) {
    QHash<QString, int> seen;
    QString section = QStringLiteral("new");
    for (Row& row : rows) {
        if (!row.item) {
            section = row.title;
            row.key = QStringLiteral("title:") + row.title;
            continue;
        }
        const QString entry = row.item->reference().isEmpty()
                                  ? row.item->fullPath() + u'\n' + row.item->displayName()
                                  : QString::fromUtf8(row.item->reference());
        const QString key = section + u'\n' + entry;
        row.key = key + u'\n' + QString::number(seen[key]++);
    }
}

void TQSystemItemsListModel::clear() {
    setItems({}, {});
}

bool TQSystemItemsListModel::isGroupRow(int row) const {
    // Read from the row itself, so that it holds also while the rows are moving.
    return row >= 0 && row < m_rows.size() && !m_rows.at(row).item;
}

std::optional<TQSystemItem> TQSystemItemsListModel::itemAtRow(int row) const {
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).item;
}

bool TQSystemItemsListModel::isIgnoredRow(int row) const {
    return m_firstIgnoredItemIndex >= 0 && row >= m_firstIgnoredItemIndex;
}

int TQSystemItemsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

namespace {

// An entry that is no valid application says why instead of what kind of file it is.
QString detailsOf(const TQSystemItem& item) {
    if (item.fullPath().isEmpty()) {
        const QString problem =
            TQSystemItemsProvider::problemOfEntry(item).value_or(TQSystemItemsListModel::tr("unreadable"));
        return TQSystemItemsListModel::tr("Cannot be imported: %1").arg(problem);
    }
    if (item.isMissing())
        return TQSystemItemsListModel::tr("File missing: %1").arg(item.fullPath());
    return item.localizedDescription().value_or(item.fullPath());
}

} // namespace

QVariant TQSystemItemsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    if (!row.item) {
        if (role == TQItemRoles::Text || role == Qt::AccessibleTextRole)
            return row.title;
        if (role == TQItemRoles::GroupRow)
            return true;
        return {};
    }
    const TQSystemItem& item = *row.item;
    switch (role) {
    case TQItemRoles::Text:
    case Qt::AccessibleTextRole:
        return item.niceDisplayName();
    case TQItemRoles::Icon:
        return item.iconImage();
    case TQItemRoles::Details:
    case Qt::ToolTipRole:
        return detailsOf(item);
    case TQItemRoles::Missing:
        return item.isMissing();
    default:
        return {};
    }
}

Qt::ItemFlags TQSystemItemsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TQSystemItemsListModel::mimeTypes() const {
    return {TQPasteboardData::SystemItemsType};
}

Qt::DropActions TQSystemItemsListModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

QMimeData* TQSystemItemsListModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() || (m_firstIgnoredItemIndex > 0 && rows.last() >= m_firstIgnoredItemIndex))
        return nullptr;
    QList<TQSystemItem> items;
    for (int row : std::as_const(rows)) {
        if (const std::optional<TQSystemItem> item = itemAtRow(row))
            items.append(*item);
    }
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    TQPasteboardData::setSystemItems(data, items);
    return data;
}
