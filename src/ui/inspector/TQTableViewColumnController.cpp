// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQTableViewColumnController.h"

#include <QHeaderView>
#include <QTableView>

#include "ui/framework/TQAccessibleFactory.h"
#include "ui/framework/TQViewControllerBase.h"
#include "ui/inspector/TQTableViewColumnControllerDelegate.h"

// Fills a one-column table with widgets taken from a delegate, one per row. A reload detaches the
// old widgets, asks the delegate for the new rows, brings the model's rows in line with them and
// then places the new widgets. The model itself holds no text, only keys that identify rows by
// their view controller. The delegate is kept as a plain pointer and must outlive its use here,
// while the table may go first.
TQ_DEFINE_LOGGER(TQTableViewColumnController)

TQTableViewColumnController::TQTableViewColumnController(QTableView* table,
                                                         TQTableViewColumnControllerDelegate* delegate,
                                                         QObject* parent)
    : TQSyncedRowsModel(parent)
    , m_table(table)
    , m_delegate(delegate) {
    Q_ASSERT_X(table, "TQTableViewColumnController", "Invalid parameter not satisfying: column != nil");
    table->setModel(this);
    // A screen reader meets the rows' editors, not empty cells.
    TQAccessibleFactory::renew(table);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row views take the keyboard focus themselves.
    table->setFocusPolicy(Qt::NoFocus);
    table->setTabKeyNavigation(false);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void TQTableViewColumnController::reloadTableView() {
    if (!m_table)
        return;
    // Runs over the old rows, before the sync, while their indexes still match the widgets placed
    // on them.
    for (int row = 0; row < m_rows.size(); ++row) {
        // The table deletes a view it drops only later; until then it must not take the focus.
        if (QWidget* old = m_table->indexWidget(index(row, 0)))
            old->hide();
        m_table->setIndexWidget(index(row, 0), nullptr);
    }
    const int count = m_delegate ? m_delegate->numberOfRowsInColumnController(this) : 0;
    QList<Row> next;
    // Counts earlier rows with the same controller so that every key is unique: controllers A, A,
    // B give (A, 0), (A, 1), (B, 0). Rows without a controller are told apart in the same way.
    QHash<const TQViewControllerBase*, int> seen;
    for (int row = 0; row < count; ++row) {
        const TQViewControllerBase* controller = m_delegate->viewControllerForRow(this, row);
        next.append({{controller, seen[controller]++}});
    }
    // The rows must exist in the model before widgets are placed, since setIndexWidget needs a
    // valid index.
    syncRows(m_rows, next, [](const Row& row) { return row.key; });
    // Asks the delegate a second time, so it must return the same controller for a row as it did
    // for the key above.
    for (int row = 0; row < count; ++row) {
        TQViewControllerBase* controller = m_delegate->viewControllerForRow(this, row);
        QWidget* view = controller ? controller->view() : nullptr;
        if (!view)
            continue;
        m_table->setIndexWidget(index(row, 0), view);
        m_table->setRowHeight(row, view->sizeHint().height());
    }
    // Row 0 decides for the whole table; an empty table counts as selectable without asking the
    // delegate.
    const bool selectable = m_rows.isEmpty() || (m_delegate && m_delegate->shouldSelectRow(this, 0));
    m_table->setSelectionMode(selectable ? QAbstractItemView::SingleSelection
                                         : QAbstractItemView::NoSelection);
}

int TQTableViewColumnController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TQTableViewColumnController::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

// Cells stay empty because the widget on top shows everything.
QVariant TQTableViewColumnController::data(const QModelIndex&, int) const {
    return {};
}

Qt::ItemFlags TQTableViewColumnController::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The delegate takes a non-const controller, hence the cast in this const method.
    const bool selectable = m_delegate && m_delegate->shouldSelectRow(
                                              const_cast<TQTableViewColumnController*>(this), index.row());
    return selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}
