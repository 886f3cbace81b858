// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMap>

#include "system/TQLoginStarters.h"
#include "system/TQSystemItem.h"
#include "system/TQSystemWideEntries.h"
#include "ui/framework/TQSyncedRowsModel.h"

// The rows of the autostart items panel: the new entries, then the ignored ones, each section under its
// group title when both are present ("Ignored Items" whenever there are ignored entries), then the
// system-wide entries and those left inside sandboxes, each under its own title. Group titles cannot be
// selected; only new entries can be dragged out. Rows come, go and move with their entries.
class TQSystemItemsListModel : public TQSyncedRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    explicit TQSystemItemsListModel(QObject* parent = nullptr);

    // A system-wide entry with the record Dawnly takes it over by.
    struct SystemWideRow {
        TQSystemItem item;
        TQSystemWideEntries::Entry entry;
    };

    void setItems(const QList<TQSystemItem>& newItems, const QList<TQSystemItem>& ignoredItems,
                  const QList<SystemWideRow>& systemWide = {});
    void clear();
    // The programs more than one starter starts: a row among their starters says so instead of its kind;
    // and how often each entry came back after Dawnly hid it, by file name.
    void setStartedTwice(const QList<QList<TQLoginStarters::Starter>>& programs,
                         const QMap<QString, int>& reAdded);

    qint64 newItemsGroupIndex() const { return m_newItemsGroupIndex; }
    qint64 ignoredItemsGroupIndex() const { return m_ignoredItemsGroupIndex; }
    qint64 firstIgnoredItemIndex() const { return m_firstIgnoredItemIndex; }
    bool isGroupRow(int row) const;
    // The entry of a row; none for a group title.
    std::optional<TQSystemItem> itemAtRow(int row) const;
    bool isIgnoredRow(int row) const;
    bool isSystemWideRow(int row) const;
    // The system-wide entry of a row; none for other rows.
    std::optional<TQSystemWideEntries::Entry> systemWideEntryAtRow(int row) const;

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
        std::optional<TQSystemWideEntries::Entry> systemWide;
        // The row's identity: its section and entry file, or its path and name.
        QString key;
    };

    // Names each row by what it shows, counting repeats so that every name is unique.
    static void nameRows(QList<Row>& rows);
    // Appends a group title and its rows; the title's row, or -1 without rows.
    static qint64 addSystemWideSection(QList<Row>& list, const QString& title,
                                       const QList<SystemWideRow>& rows);
    QString detailsOfRow(const Row& row, bool tooltip) const;

    QList<Row> m_rows;
    qint64 m_newItemsGroupIndex = -1;
    qint64 m_ignoredItemsGroupIndex = -1;
    qint64 m_firstIgnoredItemIndex = -1;
    qint64 m_systemWideGroupIndex = -1;
    qint64 m_strandedGroupIndex = -1;
    QList<QList<TQLoginStarters::Starter>> m_startedTwice;
    QMap<QString, int> m_reAdded;
};
