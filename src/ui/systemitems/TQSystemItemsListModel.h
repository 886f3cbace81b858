#pragma once

#include "system/TQSystemItem.h"
#include "ui/framework/TQSyncedRowsModel.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the autostart items panel: the new entries, then the ignored ones, each section under its
// group title when both are present ("Ignored Items" whenever there are ignored entries). Group titles
// cannot be selected; only new entries can be dragged out. Rows come, go and move with their entries.
class TQSystemItemsListModel : public TQSyncedRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    explicit TQSystemItemsListModel(QObject* parent = nullptr);

    void setItems(const QList<TQSystemItem>& newItems, const QList<TQSystemItem>& ignoredItems);
    void clear();

    qint64 newItemsGroupIndex() const { return m_newItemsGroupIndex; }
    qint64 ignoredItemsGroupIndex() const { return m_ignoredItemsGroupIndex; }
    qint64 firstIgnoredItemIndex() const { return m_firstIgnoredItemIndex; }
    bool isGroupRow(int row) const;
    // The entry of a row; none for a group title.
    std::optional<TQSystemItem> itemAtRow(int row) const;
    bool isIgnoredRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // None, which refuses the drag, when a row of the ignored section is among the dragged ones.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    struct Row {
        QString title;
        std::optional<TQSystemItem> item;
        // The row's identity: its section and entry file, or its path and name.
        QString key;
    };

    // Names each row by what it shows, counting repeats so that every name is unique.
    static void nameRows(QList<Row>& rows);

    QList<Row> m_rows;
    qint64 m_newItemsGroupIndex = -1;
    qint64 m_ignoredItemsGroupIndex = -1;
    qint64 m_firstIgnoredItemIndex = -1;
};
