// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleItemCell.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "ui/cells/TQUsedCheckBoxDelegate.h"

// Describes one table cell or column header to assistive tools by asking the view and its model on
// each call; only the view, the item's index and the column are kept. The index is persistent, so
// the cell follows its item when rows move, and the view pointer turns null when the view is
// destroyed. For that reason text(), rect() and state() test isValid() before they reach through
// either, then branch on isHeader(), as a header has no item to read. Changes go back through the
// model's setData() or the view's current index.
TQAccessibleItemCell::TQAccessibleItemCell(QTableView* view, const QModelIndex& index, int column)
    : m_view(view)
    , m_index(index)
    , m_column(index.isValid() ? index.column() : column) {}

bool TQAccessibleItemCell::isHeader() const {
    return !m_index.isValid() && m_column >= 0;
}

bool TQAccessibleItemCell::isValid() const {
    return m_view && (m_index.isValid() ||
                      (isHeader() && m_view->model() && m_column < m_view->model()->columnCount()));
}

QObject* TQAccessibleItemCell::object() const {
    // A cell has no QObject behind it, so window() has to take its window from the table.
    return nullptr;
}

QWindow* TQAccessibleItemCell::window() const {
    QAccessibleInterface* table = parent();
    return table ? table->window() : nullptr;
}

QAccessibleInterface* TQAccessibleItemCell::parent() const {
    return QAccessible::queryAccessibleInterface(m_view.data());
}

// The editor open on the cell, such as the name field of a condition being named.
QWidget* TQAccessibleItemCell::editor() const {
    return isValid() && !isHeader() ? m_view->indexWidget(m_index) : nullptr;
}

QAccessibleInterface* TQAccessibleItemCell::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(editor()) : nullptr;
}

int TQAccessibleItemCell::childCount() const {
    return editor() ? 1 : 0;
}

int TQAccessibleItemCell::indexOfChild(const QAccessibleInterface* child) const {
    // editor() is tested for null because a cell's object() is null too: without the test, a child
    // cell would match an editor that is not open.
    return child && editor() && child->object() == editor() ? 0 : -1;
}

QAccessibleInterface* TQAccessibleItemCell::childAt(int, int) const {
    return nullptr;
}

QString TQAccessibleItemCell::text(QAccessible::Text type) const {
    if (!isValid())
        return {};
    if (isHeader()) {
        return type == QAccessible::Name ? m_view->model()->headerData(m_column, Qt::Horizontal).toString()
                                         : QString();
    }
    switch (type) {
    case QAccessible::Name: {
        // The model's accessible text wins where it gives one, and the displayed text stands in
        // where it is empty.
        const QString text = m_index.data(Qt::AccessibleTextRole).toString();
        return text.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : text;
    }
    case QAccessible::Description:
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    case QAccessible::Help:
        return m_index.data(Qt::ToolTipRole).toString();
    case QAccessible::Value:
        // A checkable cell gives no value, as its check state is told by state().
        return isCheckable() ? QString() : m_index.data(Qt::DisplayRole).toString();
    default:
        return {};
    }
}

void TQAccessibleItemCell::setText(QAccessible::Text type, const QString& text) {
    if (!isValid() || isHeader() || type != QAccessible::Value || !(m_index.flags() & Qt::ItemIsEditable))
        return;
    m_view->model()->setData(m_index, text, Qt::EditRole);
}

QRect TQAccessibleItemCell::rect() const {
    if (!isValid())
        return {};
    QRect area;
    QWidget* origin = m_view->viewport();
    if (isHeader()) {
        // Section positions count from the header's own viewport and not the table's, so the
        // origin for the mapping changes with them.
        QHeaderView* header = m_view->horizontalHeader();
        area = QRect(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                     header->height());
        origin = header->viewport();
    } else {
        area = m_view->visualRect(m_index);
    }
    // With the viewport's corner at (200, 150) on screen, a cell at (40, 20) in it is reported at
    // (240, 170), its size unchanged.
    return QRect(origin->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role TQAccessibleItemCell::role() const {
    if (isHeader())
        return QAccessible::ColumnHeader;
    return isCheckable() ? QAccessible::CheckBox : QAccessible::Cell;
}

QAccessible::State TQAccessibleItemCell::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QRect shown = rect();
    QRect visible = m_view->viewport()->rect();
    // rect() is in screen coordinates, so the viewport's rectangle is moved there before the two
    // are compared.
    visible.moveTopLeft(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    state.invisible = !m_view->isVisible() || !visible.intersects(shown);
    state.offscreen = state.invisible;
    if (isHeader())
        return state;
    const Qt::ItemFlags flags = m_index.flags();
    state.disabled = !(flags & Qt::ItemIsEnabled) || !m_view->isEnabled();
    if (flags & Qt::ItemIsSelectable && m_view->selectionMode() != QAbstractItemView::NoSelection) {
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    state.selected = isSelected();
    state.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
    state.editable = flags & Qt::ItemIsEditable;
    // A check state the user cannot turn, such as one on a disabled item, is still told as checked
    // or mixed, but with checkable false.
    if (isCheckable() || m_index.data(Qt::CheckStateRole).isValid()) {
        state.checkable = isCheckable();
        state.checked = checkState() == Qt::Checked;
        state.checkStateMixed = checkState() == Qt::PartiallyChecked;
    }
    return state;
}

void* TQAccessibleItemCell::interface_cast(QAccessible::InterfaceType type) {
    // Each interface is a separate base with its own address, so it is cast to that type before it
    // becomes a void*.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

int TQAccessibleItemCell::columnExtent() const {
    return 1;
}

QList<QAccessibleInterface*> TQAccessibleItemCell::columnHeaderCells() const {
    QAccessibleInterface* table = parent();
    if (isHeader() || !table || !m_view->horizontalHeader()->isVisible())
        return {};
    // With the header visible, the table numbers its header cells first, so child 2 is the header
    // of column 2. With it hidden, the same number would be a cell of the first row, hence the
    // test above.
    return {table->child(m_column)};
}

int TQAccessibleItemCell::columnIndex() const {
    return m_column;
}

int TQAccessibleItemCell::rowExtent() const {
    return 1;
}

QList<QAccessibleInterface*> TQAccessibleItemCell::rowHeaderCells() const {
    return {};
}

int TQAccessibleItemCell::rowIndex() const {
    return isHeader() ? -1 : m_index.row();
}

bool TQAccessibleItemCell::isSelected() const {
    return !isHeader() && m_view && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
}

QAccessibleInterface* TQAccessibleItemCell::table() const {
    return parent();
}

bool TQAccessibleItemCell::isCheckable() const {
    if (isHeader() || !m_index.isValid())
        return false;
    const Qt::ItemFlags flags = m_index.flags();
    // Both flags are required, so a disabled item with a check box has the Cell role and offers no
    // toggle.
    return flags & Qt::ItemIsUserCheckable && flags & Qt::ItemIsEnabled;
}

Qt::CheckState TQAccessibleItemCell::checkState() const {
    // Without check data the empty variant converts to 0, which is Qt::Unchecked.
    return m_index.data(Qt::CheckStateRole).value<Qt::CheckState>();
}

QStringList TQAccessibleItemCell::actionNames() const {
    if (!isValid() || isHeader())
        return {};
    if (isCheckable())
        return {toggleAction()};
    if (m_index.flags() & Qt::ItemIsSelectable && m_view->selectionMode() != QAbstractItemView::NoSelection)
        return {pressAction()};
    return {};
}

void TQAccessibleItemCell::doAction(const QString& actionName) {
    if (!isValid() || isHeader())
        return;
    if (actionName == toggleAction() && isCheckable())
        toggleCheck();
    else if (actionName == pressAction())
        select();
}

QStringList TQAccessibleItemCell::keyBindingsForAction(const QString& actionName) const {
    if (actionName == toggleAction() && isCheckable())
        return {QStringLiteral("Space")};
    return {};
}

void TQAccessibleItemCell::toggleCheck() {
    // The same turn a click on the box gives it.
    m_view->model()->setData(m_index, TQUsedCheckBoxDelegate::nextState(checkState()), Qt::CheckStateRole);
}

void TQAccessibleItemCell::select() {
    // The view applies its own selection mode and behaviour here, so where it selects whole rows
    // the row is selected with the cell.
    m_view->setCurrentIndex(m_index);
}
