// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QTableView;

// What a screen reader sees of a table of items: its header and its cells, each cell with the item's
// state; a cell with a check box is a check box whose toggle turns the box as a click does, not the row's
// selection.
class TQAccessibleItemTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TQAccessibleItemTable(QTableView* view);
    ~TQAccessibleItemTable() override;

    QTableView* view() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* cellAt(int row, int column) const override;
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // The first child that is a cell: the header row comes first where it shows.
    int headerRows() const;
    QAccessibleInterface* cached(int row, int column, bool header) const;
    void forgetCells();

    mutable QHash<qint64, QAccessible::Id> m_cells;
};
