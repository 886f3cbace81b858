// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include "core/TQLogger.h"
#include "store/TQObjectID.h"
#include "ui/framework/TQSyncedRowsModel.h"

class DBLoginItem;

// The ignored items in their stored order, with the roles the item cells read, dragged as row positions and
// taking drops of rows from Dawnly's lists, autostart entries and files between its rows.
class TQIgnoredItemsModel final : public TQSyncedRowsModel<QAbstractListModel> {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // Beside the cells' roles: the row's item.
    static constexpr int ItemRole = Qt::UserRole + 1;

    explicit TQIgnoredItemsModel(QObject* parent = nullptr);

    // Reads the ignore group again; rows come, go and move with their items.
    void reload();
    DBLoginItem* item(int row) const;
    QList<DBLoginItem*> items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    struct Row {
        TQObjectID id;
        DBLoginItem* item = nullptr;
    };

    QList<Row> m_rows;
};
