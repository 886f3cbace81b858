// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QTableView>

#include "core/TQLogger.h"
#include "ui/framework/TQSyncedRowsModel.h"

class TQTableViewColumnControllerDelegate;
class TQViewControllerBase;

// Drives a one-column table whose every row shows a live view: the delegate says how many rows there
// are and gives the view controller of each row, whose view the table holds in that row's cell. Rows come,
// go and move with their view controllers.
class TQTableViewColumnController : public TQSyncedRowsModel<QAbstractTableModel> {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQTableViewColumnController(QTableView* table, TQTableViewColumnControllerDelegate* delegate,
                                QObject* parent = nullptr);

    QTableView* tableView() const { return m_table; }
    // Drops every view the table holds, asks the delegate again and shows the new views.
    void reloadTableView();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QPointer<QTableView> m_table;
    TQTableViewColumnControllerDelegate* m_delegate;
    struct Row {
        // The row's controller, and how many rows before it have the same one.
        std::pair<const TQViewControllerBase*, int> key;
    };

    QList<Row> m_rows;
};
