// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQConditionsTableModel.h"

#include <QCborArray>
#include <QCborValue>
#include <QMimeData>

#include "core/TQError.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"

// Shows the stored startup conditions as a flat table and turns check box clicks, name edits and
// row drags into calls to TQConditionFunctions. Rows are a copy of the store's order: rebuild()
// takes it anew, followsStore() tells whether it still holds, and refresh() makes views read the
// cells again without touching the rows. The used state is not stored but worked out from the
// current items whenever a cell is read. A drag travels as a list of row numbers, which the drop
// turns back into conditions before anything moves.
TQ_DEFINE_LOGGER(TQConditionsTableModel)

namespace {

constexpr int HotkeyConditionLimit = 4;

// Reads back the row numbers that mimeData() wrote, sorted and without repeats, so the order of
// selection has no effect: 3, 1, 3 becomes 1, 3. Data that is not a CBOR array gives an empty
// list. An entry that is not a number becomes -1, for which condition() returns null, so
// moveConditionRows() skips it.
QList<int> rowsFrom(const QMimeData* data) {
    QList<int> rows;
    const QCborArray array =
        QCborValue::fromCbor(data->data(TQConditionsTableModel::PasteboardType)).toArray();
    for (const QCborValue& value : array)
        rows.append(static_cast<int>(value.toInteger(-1)));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

TQConditionsTableModel::TQConditionsTableModel(QObject* parent)
    : TQSyncedRowsModel(parent) {}

// The items affect the Used column and not the set of rows, so a refresh is enough. The pointers
// are kept without ownership, and setUsed() passes them on, so the list must be replaced before
// one of its items is deleted.
void TQConditionsTableModel::setItems(const QList<DBLoginItem*>& items) {
    m_items = items;
    refresh();
}

namespace {

// A missing controller and a missing list both come out as an empty list, so callers need no
// separate case for a store that is not there.
QList<DBStartupCondition*> storedConditions() {
    const std::shared_ptr<TQStartupConditionsController> controller =
        tq::modelController()->startupConditionsController();
    return controller ? controller->conditions().value_or(QList<DBStartupCondition*>())
                      : QList<DBStartupCondition*>();
}

} // namespace

void TQConditionsTableModel::rebuild() {
    TQ_LOG_DEBUG(QStringLiteral("Rebuilding represented condition values..."));
    QList<Row> next;
    for (DBStartupCondition* condition : storedConditions())
        next.append({condition->objectID(), condition});
    // The object id is the key that pairs old rows with new ones, so a row keeps its identity when
    // its condition changes place.
    syncRows(m_rows, next, [](const Row& row) { return row.id; });
}

// Compares the condition objects themselves, position by position. With A, B stored and B, A in
// the rows the answer is false, although both hold the same conditions. A row whose condition was
// deleted reads as null and so counts as a difference too. The sizes are compared first because
// the loop uses the store's positions to index the rows.
bool TQConditionsTableModel::followsStore() const {
    const QList<DBStartupCondition*> stored = storedConditions();
    if (stored.size() != m_rows.size())
        return false;
    for (qsizetype row = 0; row < stored.size(); ++row) {
        if (m_rows.at(row).condition != stored.at(row))
            return false;
    }
    return true;
}

void TQConditionsTableModel::refresh() {
    // The row check keeps an empty table from announcing a range that ends at row -1.
    TQ_LOG_DEBUG(QStringLiteral("Updating represented condition values used status..."));
    // A condition that has gone from the store leaves its row until the rows are read again.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, UsedColumn), index(rowCount() - 1, NameColumn));
}

// Returns null both for a row out of range and for a condition that was deleted while its row
// remained. The other methods rely on this as their range check, so they test the pointer and not
// the row.
DBStartupCondition* TQConditionsTableModel::condition(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).condition.data() : nullptr;
}

int TQConditionsTableModel::rowOf(const DBStartupCondition* condition) const {
    for (int row = 0; row < m_rows.size(); ++row) {
        // The null test matters because rows of deleted conditions also read as null; without it,
        // a search for null would find such a row.
        if (condition && m_rows.at(row).condition == condition)
            return row;
    }
    return -1;
}

// Rows whose condition is gone are left out, so the list can be shorter than rowCount() and its
// positions must not be used as row numbers.
QList<DBStartupCondition*> TQConditionsTableModel::conditions() const {
    QList<DBStartupCondition*> result;
    for (const Row& row : m_rows) {
        if (row.condition)
            result.append(row.condition);
    }
    return result;
}

// Counts how many of the selected items are among the condition's items. With three items
// selected, two carriers give UsedBySome, three give UsedByAll and none gives UsedByNone. An empty
// selection counts as UsedByNone.
int TQConditionsTableModel::computeUsedStatus(const DBStartupCondition* condition) const {
    if (!condition || m_items.isEmpty())
        return UsedByNone;
    const QSet<DBLoginItem*> carriers = condition->items();
    qsizetype count = 0;
    for (DBLoginItem* item : m_items)
        count += carriers.contains(item) ? 1 : 0;
    return count == 0 ? UsedByNone : count == m_items.size() ? UsedByAll : UsedBySome;
}

int TQConditionsTableModel::usedStatus(int row) const {
    return computeUsedStatus(condition(row));
}

bool TQConditionsTableModel::canCreateHotkeyCondition() const {
    int count = 0;
    for (const DBStartupCondition* condition : conditions())
        count += condition->conditionTypeValue() == TQConditionTypeHotkey ? 1 : 0;
    // Strictly less, so with three key conditions a fourth may still be created, and with four the
    // answer is no.
    return count < HotkeyConditionLimit;
}

bool TQConditionsTableModel::setUsed(int row, bool used) {
    TQ_LOG_DEBUG(QStringLiteral("Used value changed for table row %1...").arg(row));
    if (!TQConditionFunctions::setConditionOfItems(condition(row), m_items, used))
        return false;
    // Sent after a successful change and for the one cell it concerns; a refusal leaves the views
    // alone and returns false through setData().
    Q_EMIT dataChanged(index(row, UsedColumn), index(row, UsedColumn), {Qt::CheckStateRole});
    return true;
}

// The rows are turned into condition pointers before the move, because row numbers stop being
// right once the order changes. Rows without a condition are skipped, and if none is left the
// store is not asked to move anything.
bool TQConditionsTableModel::moveConditionRows(const QList<int>& rows, int row) {
    QList<DBStartupCondition*> moved;
    for (int source : rows) {
        if (DBStartupCondition* condition = this->condition(source))
            moved.append(condition);
    }
    if (moved.isEmpty() || !TQConditionFunctions::moveConditions(moved, row))
        return false;
    // The rows must be read again before the signal goes out, so that a receiver calling rowOf()
    // finds the moved conditions at their new places.
    rebuild();
    Q_EMIT conditionsMoved(moved);
    return true;
}

int TQConditionsTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TQConditionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TQConditionsTableModel::data(const QModelIndex& index, int role) const {
    const DBStartupCondition* condition = this->condition(index.row());
    if (!condition)
        return {};
    if (index.column() == UsedColumn) {
        const int status = computeUsedStatus(condition);
        if (role == Qt::CheckStateRole)
            return status == UsedByAll    ? Qt::Checked
                   : status == UsedBySome ? Qt::PartiallyChecked
                                          : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
            if (m_items.isEmpty())
                return tr("Select items in the main window to give them \"%1\".")
                    .arg(condition->displayName());
            return status == UsedByAll ? tr("All selected items have \"%1\".").arg(condition->displayName())
                   : status == UsedBySome
                       ? tr("Some selected items have \"%1\".").arg(condition->displayName())
                       : tr("No selected item has \"%1\".").arg(condition->displayName());
        }
        // The Used column has no display text, so the box stands alone in its cell.
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return condition->displayName();
    if (role == Qt::ToolTipRole)
        return condition->conditionTypeValue() == TQConditionTypeHotkey ? tr("Key condition")
                                                                        : tr("Schedule");
    return {};
}

bool TQConditionsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    DBStartupCondition* condition = this->condition(index.row());
    if (!condition)
        return false;
    // A partly checked value counts as used, so it gives the condition to all items; only an
    // unchecked value takes it away.
    if (index.column() == UsedColumn && role == Qt::CheckStateRole)
        return setUsed(index.row(), value.value<Qt::CheckState>() != Qt::Unchecked);
    if (index.column() != NameColumn || role != Qt::EditRole)
        return false;
    TQ_LOG_DEBUG(QStringLiteral("Condition display name changed for table row %1...").arg(index.row()));
    const QString name = value.toString().trimmed();
    // Compared after trimming, so closing the editor without a real change, or with added spaces
    // at the ends, succeeds without calling renameCondition().
    if (name == condition->displayName())
        return true;
    TQError error;
    if (!TQConditionFunctions::renameCondition(condition, name, &error)) {
        Q_EMIT renameRefused(error.localizedDescription());
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant TQConditionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (role == Qt::ToolTipRole)
        return section == UsedColumn ? tr("Whether the selected items have the condition") : QVariant();
    return section == UsedColumn ? tr("Used") : tr("Condition");
}

Qt::ItemFlags TQConditionsTableModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the space outside the cells. It accepts drops and the cells do
    // not, which keeps drops between rows.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    // With no items selected the box cannot be ticked, as there would be nothing to give the
    // condition to.
    if (index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    else if (!m_items.isEmpty())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

Qt::DropActions TQConditionsTableModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions TQConditionsTableModel::supportedDragActions() const {
    return Qt::MoveAction;
}

QStringList TQConditionsTableModel::mimeTypes() const {
    return {PasteboardType};
}

QMimeData* TQConditionsTableModel::mimeData(const QModelIndexList& indexes) const {
    QCborArray rows;
    QList<int> seen;
    for (const QModelIndex& index : indexes) {
        // A selected row brings one index for each selected cell. With both cells of row 2
        // selected, the number 2 is written once.
        if (index.isValid() && !seen.contains(index.row())) {
            seen.append(index.row());
            rows.append(index.row());
        }
    }
    TQ_LOG_INFO(QStringLiteral("Starting drag operation for %1 rows...").arg(rows.size()));
    auto* data = new QMimeData;
    data->setData(PasteboardType, rows.toCborValue().toCbor());
    return data;
}

bool TQConditionsTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                             int column, const QModelIndex& parent) const {
    TQ_LOG_DEBUG(QStringLiteral("Validating drop at row %1, operation %2...").arg(row).arg(int(action)));
    Q_UNUSED(column)
    // Between rows only: a condition dropped onto another would mean nothing.
    return data && data->hasFormat(PasteboardType) && !parent.isValid();
}

bool TQConditionsTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                          const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    TQ_LOG_INFO(QStringLiteral("Accepting drop on row %1, operation %2...").arg(row).arg(int(action)));
    // A drop that is not at a particular row arrives as -1 and is taken as the end of the table:
    // with five rows, the target is 5. The action does not matter here, as a copy is carried out
    // as a move as well.
    return moveConditionRows(rowsFrom(data), row < 0 ? rowCount() : row);
}
