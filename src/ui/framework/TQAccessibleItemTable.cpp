// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleItemTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "ui/framework/TQAccessibleItemCell.h"

namespace {

// Header cells are kept under negative keys, beside the body's cells.
qint64 cellKey(int row, int column, bool header) {
    // The row fills the upper 32 bits and the column the lower: row 2, column 3 gives 8589934595.
    // The cast to quint32 keeps a negative column from spreading its sign over the row's bits.
    const qint64 key = (qint64(row) << 32) | quint32(column);
    // The extra -1 puts header column 0 at -1; a plain negation would give 0, the key of body cell
    // (0, 0).
    return header ? -1 - key : key;
}

} // namespace

TQAccessibleItemTable::TQAccessibleItemTable(QTableView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

TQAccessibleItemTable::~TQAccessibleItemTable() {
    // The cells are held by QAccessible's registry under their ids, and m_cells is the record of
    // which ones are this table's, so they are deleted before it goes.
    forgetCells();
}

QTableView* TQAccessibleItemTable::view() const {
    return static_cast<QTableView*>(widget());
}

void* TQAccessibleItemTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// child() and indexOfChild() both shift rows by this number, so they stay each other's inverse
// only while it is the same for both.
int TQAccessibleItemTable::headerRows() const {
    return view()->horizontalHeader()->isVisible() ? 1 : 0;
}

int TQAccessibleItemTable::childCount() const {
    return (rowCount() + headerRows()) * columnCount();
}

QAccessibleInterface* TQAccessibleItemTable::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount())
        return nullptr;
    // Children are numbered row by row with the header's row first. With 3 columns and a visible
    // header, child 7 is 7 / 3 - 1 = row 1 and 7 % 3 = column 1, while child 1 gives row -1, the
    // header of column 1.
    const int row = index / columns - headerRows();
    const int column = index % columns;
    return row < 0 ? cached(0, column, true) : cached(row, column, false);
}

int TQAccessibleItemTable::indexOfChild(const QAccessibleInterface* child) const {
    auto* cell =
        child ? static_cast<QAccessibleTableCellInterface*>(
                    const_cast<QAccessibleInterface*>(child)->interface_cast(QAccessible::TableCellInterface))
              : nullptr;
    // An interface that is no table cell, or a cell of another table, has no index here.
    if (!cell || child->parent() != this)
        return -1;
    const bool header = child->role() == QAccessible::ColumnHeader;
    // The reverse of child(): row 1, column 1 under a visible header with 3 columns gives (1 + 1)
    // * 3 + 1 = 7.
    const int row = header ? 0 : cell->rowIndex() + headerRows();
    return row * columnCount() + cell->columnIndex();
}

QAccessibleInterface* TQAccessibleItemTable::childAt(int x, int y) const {
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(point);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TQAccessibleItemTable::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
}

QAccessibleInterface* TQAccessibleItemTable::cached(int row, int column, bool header) const {
    const qint64 key = cellKey(row, column, header);
    // A key not in the hash gives id 0, which names no interface, so a missing cell falls through
    // to be made.
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(m_cells.value(key)))
        return known;
    // The model is not null here: without one the counts are 0, so child() and cellAt() return
    // before they call this.
    QAbstractItemModel* model = view()->model();
    auto* cell = header ? new TQAccessibleItemCell(view(), QModelIndex(), column)
                        : new TQAccessibleItemCell(view(), model->index(row, column));
    // Registering hands the cell to QAccessible, so it is later deleted by its id and not with
    // delete.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void TQAccessibleItemTable::forgetCells() {
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

QAccessibleInterface* TQAccessibleItemTable::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return cached(row, column, false);
}

QAccessibleInterface* TQAccessibleItemTable::caption() const {
    return nullptr;
}

QAccessibleInterface* TQAccessibleItemTable::summary() const {
    return nullptr;
}

QString TQAccessibleItemTable::columnDescription(int column) const {
    return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString TQAccessibleItemTable::rowDescription(int) const {
    return {};
}

int TQAccessibleItemTable::columnCount() const {
    return view()->model() ? view()->model()->columnCount(view()->rootIndex()) : 0;
}

int TQAccessibleItemTable::rowCount() const {
    return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

int TQAccessibleItemTable::selectedCellCount() const {
    return view()->selectionModel() ? int(view()->selectionModel()->selectedIndexes().size()) : 0;
}

int TQAccessibleItemTable::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int TQAccessibleItemTable::selectedRowCount() const {
    return int(selectedRows().size());
}

QList<QAccessibleInterface*> TQAccessibleItemTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (!view()->selectionModel())
        return cells;
    const QModelIndexList indexes = view()->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes)
        cells.append(cellAt(index.row(), index.column()));
    return cells;
}

QList<int> TQAccessibleItemTable::selectedColumns() const {
    QList<int> columns;
    if (!view()->selectionModel())
        return columns;
    // Lists the columns selected in full, not each column with a selected cell; selectedRows()
    // treats rows likewise.
    const QModelIndexList indexes = view()->selectionModel()->selectedColumns();
    for (const QModelIndex& index : indexes)
        columns.append(index.column());
    return columns;
}

QList<int> TQAccessibleItemTable::selectedRows() const {
    QList<int> rows;
    if (!view()->selectionModel())
        return rows;
    const QModelIndexList indexes = view()->selectionModel()->selectedRows();
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    return rows;
}

bool TQAccessibleItemTable::isColumnSelected(int column) const {
    return view()->selectionModel() && view()->selectionModel()->isColumnSelected(column);
}

bool TQAccessibleItemTable::isRowSelected(int row) const {
    return view()->selectionModel() && view()->selectionModel()->isRowSelected(row);
}

bool TQAccessibleItemTable::selectRow(int row) {
    // A view without selection is refused first, so that true is not returned where selectRow()
    // would select nothing.
    if (row < 0 || row >= rowCount() || view()->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    view()->selectRow(row);
    return true;
}

bool TQAccessibleItemTable::selectColumn(int) {
    // Rows are what the tables' items are; a column of them means nothing to select.
    return false;
}

bool TQAccessibleItemTable::unselectRow(int row) {
    if (!view()->selectionModel() || row < 0 || row >= rowCount())
        return false;
    const QModelIndex index = view()->model()->index(row, 0, view()->rootIndex());
    // The Rows flag widens the index in column 0 to its whole row; without it only the first cell
    // would be deselected.
    view()->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool TQAccessibleItemTable::unselectColumn(int) {
    return false;
}

void TQAccessibleItemTable::modelChange(QAccessibleTableModelChangeEvent*) {
    // A cell follows its item when rows move, so that a screen reader keeps the object it is on; only the
    // cells of rows and columns that went are gone.
    QHash<qint64, QAccessible::Id> kept;
    for (auto entry = m_cells.cbegin(); entry != m_cells.cend(); ++entry) {
        auto* cell = static_cast<TQAccessibleItemCell*>(QAccessible::accessibleInterface(entry.value()));
        const bool header = entry.key() < 0;
        // The key is computed anew from where the cell is now: after a row is inserted above row
        // 2, its cell in column 1 moves from (2 << 32) | 1 to (3 << 32) | 1. Header cells keep row
        // 0 as rows move.
        const qint64 key = cell ? cellKey(header ? 0 : cell->rowIndex(), cell->columnIndex(), header) : 0;
        // A key holds one cell, so a second one that arrives at it is deleted rather than
        // overwriting the first, whose id would be lost.
        if (cell && cell->isValid() && !kept.contains(key))
            kept.insert(key, entry.value());
        else
            QAccessible::deleteAccessibleInterface(entry.value());
    }
    m_cells = kept;
}
