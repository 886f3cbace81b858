// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include "core/TQLogger.h"
#include "store/TQObjectID.h"
#include "ui/framework/TQSyncedRowsModel.h"

class DBLoginItem;
#include "model/DBStartupCondition.h"

// Every startup condition as a row: whether the given items carry it (a tri-state box) and its name.
// Ticking a box, renaming and dragging rows are user operations, each one named undo step.
class TQConditionsTableModel : public TQSyncedRowsModel<QAbstractTableModel> {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    enum Column { UsedColumn = 0, NameColumn = 1, ColumnCount = 2 };
    // How many of the items carry a condition.
    enum UsedStatus { UsedByNone = 0, UsedByAll = 1, UsedBySome = -1 };
    static inline const QString PasteboardType = QStringLiteral("TQConditionsPBoardType");

    explicit TQConditionsTableModel(QObject* parent = nullptr);

    void setItems(const QList<DBLoginItem*>& items);
    QList<DBLoginItem*> items() const { return m_items; }
    // Reads the conditions again; rows come, go and move with their conditions, in the store's order.
    void rebuild();
    // Reads names and used status again, keeping the rows.
    void refresh();
    // Whether the rows still hold the stored conditions in their stored order.
    bool followsStore() const;

    DBStartupCondition* condition(int row) const;
    int rowOf(const DBStartupCondition* condition) const;
    int usedStatus(int row) const;
    QList<DBStartupCondition*> conditions() const;
    // Fewer than four key conditions exist: each modifier key serves one.
    bool canCreateHotkeyCondition() const;
    // Gives the row's condition to every item or takes it from all of them.
    bool setUsed(int row, bool used);
    // Moves the conditions of the rows to `row` (counted before the move).
    bool moveConditionRows(const QList<int>& rows, int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

Q_SIGNALS:
    // A new name was refused; the reason is for the user.
    void renameRefused(const QString& reason);
    // The rows were read again after the conditions moved.
    void conditionsMoved(const QList<DBStartupCondition*>& moved);

private:
    int computeUsedStatus(const DBStartupCondition* condition) const;

    struct Row {
        TQObjectID id;
        QPointer<DBStartupCondition> condition;
    };

    QList<Row> m_rows;
    QList<DBLoginItem*> m_items;
};
