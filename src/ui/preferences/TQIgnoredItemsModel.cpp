// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences/TQIgnoredItemsModel.h"

#include <algorithm>

#include <QMimeData>

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQPasteboardData.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/main/TQLoginItemsListModel.h"

// Holds a flat list of login items read from the ignore group and serves it to an item view, with
// drag and drop. reload() builds the new rows and syncs them against the old ones; lookups, row
// count and roles read that stored list, so they show the state of the last reload. A drag carries
// row numbers, and a drop is checked, turned into a position and handed to TQControllerFunctions.
// dropMimeData() itself does not touch the rows: they change at the next reload().
TQ_DEFINE_LOGGER(TQIgnoredItemsModel)

namespace {

// The formats a drop is looked at in, in this order.
const QStringList DropTypes{TQPasteboardData::IgnoredItemsType, TQPasteboardData::ApplicationItemsType,
                            TQPasteboardData::SystemItemsType, TQPasteboardData::FileNamesType};

} // namespace

TQIgnoredItemsModel::TQIgnoredItemsModel(QObject* parent)
    : TQSyncedRowsModel(parent) {}

// Builds the complete new list first and leaves the difference to syncRows(), with the object ID
// as the key that tells which old and new rows are the same item.
void TQIgnoredItemsModel::reload() {
    QList<Row> next;
    // A group that yields no list counts as an empty one, so the model ends up without rows.
    for (DBLoginItem* item :
         tq::modelController()->ignoreGroupController()->items().value_or(QList<DBLoginItem*>()))
        next.append({item->objectID(), item});
    syncRows(m_rows, next, [](const Row& row) { return row.id; });
}

QList<DBLoginItem*> TQIgnoredItemsModel::items() const {
    QList<DBLoginItem*> items;
    items.reserve(m_rows.size());
    for (const Row& row : m_rows)
        items.append(row.item);
    return items;
}

// Gives null for a row outside the list, which data() relies on: an invalid index has row -1 and
// so ends as an empty value.
DBLoginItem* TQIgnoredItemsModel::item(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).item : nullptr;
}

int TQIgnoredItemsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which would be a row, has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TQIgnoredItemsModel::data(const QModelIndex& index, int role) const {
    DBLoginItem* loginItem = item(index.row());
    if (!loginItem || index.column() != 0)
        return {};
    switch (role) {
    case TQItemRoles::Text:
    case Qt::AccessibleTextRole:
        return loginItem->niceDisplayName();
    case TQItemRoles::Icon:
        return loginItem->iconImage();
    case TQItemRoles::Details:
        return loginItem->localizedDescription().value_or(QString());
    case Qt::ToolTipRole:
        return loginItem->fullPath();
    case TQItemRoles::Missing:
        return loginItem->isMissing();
    case TQItemRoles::Conditions:
        return TQLoginItemsListModel::conditionNames(loginItem);
    case ItemRole:
        // Travels as a void pointer, so a reader has to take it out as void* and cast it back to
        // DBLoginItem*. The model does not own the item.
        return QVariant::fromValue(static_cast<void*>(loginItem));
    default:
        return {};
    }
}

Qt::ItemFlags TQIgnoredItemsModel::flags(const QModelIndex& index) const {
    // Drops land between rows only: a row is not a folder.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TQIgnoredItemsModel::mimeTypes() const {
    return DropTypes;
}

// Only positions are written, not the items, so the data has meaning only against the order the
// list has at that moment. The caller takes over the returned object.
QMimeData* TQIgnoredItemsModel::mimeData(const QModelIndexList& indexes) const {
    QList<qint64> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    // The indexes come in no promised order; sorted, a selection of rows 4, 1 and 2 is written as
    // 1, 2, 4.
    std::sort(rows.begin(), rows.end());
    TQ_LOG_INFO(QStringLiteral("Starting drag operation for %1 rows...").arg(rows.size()));
    auto* data = new QMimeData;
    TQPasteboardData::setRows(data, TQPasteboardData::IgnoredItemsType, rows);
    return data;
}

Qt::DropActions TQIgnoredItemsModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

// Narrower than the drop actions: rows leave this list as a move, while a drag from elsewhere may
// also arrive as a copy.
Qt::DropActions TQIgnoredItemsModel::supportedDragActions() const {
    return Qt::MoveAction;
}

bool TQIgnoredItemsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                          const QModelIndex& parent) const {
    TQ_LOG_DEBUG(QStringLiteral("Validating drop at row %1, operation %2...").arg(row).arg(int(action)));
    // A valid parent means the drop is on a row instead of between two, which this list refuses.
    if (!data || parent.isValid() || (action != Qt::MoveAction && action != Qt::CopyAction))
        return false;
    return std::any_of(DropTypes.cbegin(), DropTypes.cend(),
                       [data](const QString& type) { return data->hasFormat(type); });
}

bool TQIgnoredItemsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Below the last row, or on the empty list, means at the end.
    const qint64 index = row < 0 ? qint64(m_rows.size()) : qint64(row);
    // With three rows, a drop reported at row -1 gets index 3, and one above the second row gets
    // index 1.
    TQ_LOG_INFO(QStringLiteral("Accepting drop on row %1, operation %2...").arg(index).arg(int(action)));
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    // The formats are tried in the order of DropTypes and the first one present decides, so data
    // that holds both ignored rows and file names is handled as a move within this list.
    if (data->hasFormat(TQPasteboardData::IgnoredItemsType))
        return functions->moveIgnoredItemsFromPasteboardToIndex(data, index);
    if (data->hasFormat(TQPasteboardData::ApplicationItemsType))
        return functions->moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(data, index);
    if (data->hasFormat(TQPasteboardData::SystemItemsType))
        return functions->moveSystemItemsFromPasteboardToIgnoredItemsAtIndex(data, index);
    // Needs no test of its own: canDropMimeData() found one of the four formats, and the other
    // three are ruled out by now.
    return functions->createIgnoredItemsFromFinderDataFromPasteboard(data, index);
}
