// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>

#include "store/TQManagedObject.h"
#include "ui/framework/TQSyncedRowsModel.h"

class DBLoginItem;

// The application items in the order they open, as rows for the item cells; rows drag out as their
// positions, and drops between rows reorder, take over ignored or autostart entries, or add files.
class TQLoginItemsListModel : public TQSyncedRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    explicit TQLoginItemsListModel(QObject* parent = nullptr);

    // Reads the application group again; rows come, go and move with their items.
    void reload();
    QList<DBLoginItem*> items() const;
    DBLoginItem* itemAtRow(int row) const;
    int rowOfItem(const DBLoginItem* item) const;
    // The identifier a row's item had when the rows were read, safe to ask after the item was deleted.
    TQObjectID idAtRow(int row) const {
        return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : TQObjectID();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    // Only between rows: a drop onto a row is refused.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    static QString startupModeText(qint32 mode);
    // The names of the item's conditions in their order, as its tags show them.
    static QStringList conditionNames(const DBLoginItem* item);

private:
    struct Row {
        TQObjectID id;
        DBLoginItem* item = nullptr;
    };

    QList<Row> m_rows;
};
