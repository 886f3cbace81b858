// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/systemitems/TQSystemItemsListModel.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include "core/TQStrings.h"
#include "engine/TQPasteboardData.h"
#include "engine/TQSystemWideTexts.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/cells/TQItemRoles.h"

// Lays out new, ignored and system-wide autostart entries as one flat list, with title rows
// between the sections. setItems builds the complete list anew, has nameRows give each row a key
// and lets syncRows bring m_rows in line with it by those keys. A row without an item is a title,
// and a row with a system-wide entry belongs to one of the last two sections; data, flags and
// mimeData decide by that. What setStartedTwice stores is kept apart from the rows and only
// changes their details text.
TQSystemItemsListModel::TQSystemItemsListModel(QObject* parent)
    : TQSyncedRowsModel(parent) {}

// Two new items and one ignored give a title at 0, new items at 1 and 2, a title at 3 and the
// ignored item at 4, so the stored positions are 0, 3 and 4. A section that is empty has no title
// and the position -1.
void TQSystemItemsListModel::setItems(const QList<TQSystemItem>& newItems,
                                      const QList<TQSystemItem>& ignoredItems,
                                      const QList<SystemWideRow>& systemWide) {
    QList<Row> rows;
    qint64 newGroup = -1;
    qint64 ignoredGroup = -1;
    qint64 firstIgnored = -1;
    if (!newItems.isEmpty()) {
        // New items get a title only when ignored ones follow. Otherwise they start at row 0 and
        // newGroup stays -1.
        if (!ignoredItems.isEmpty()) {
            newGroup = rows.size();
            rows.append(
                {TQStrings::systemItemsViewNewItemsListHeader(), std::nullopt, std::nullopt, QString()});
        }
        for (const TQSystemItem& item : newItems)
            rows.append({QString(), item, std::nullopt, QString()});
    }
    if (!ignoredItems.isEmpty()) {
        ignoredGroup = rows.size();
        rows.append(
            {TQStrings::systemItemsViewIgnoredItemsListHeader(), std::nullopt, std::nullopt, QString()});
        firstIgnored = rows.size();
        for (const TQSystemItem& item : ignoredItems)
            rows.append({QString(), item, std::nullopt, QString()});
    }
    QList<SystemWideRow> installed;
    QList<SystemWideRow> stranded;
    // Each entry goes into exactly one of the two lists and keeps its order there.
    for (const SystemWideRow& row : systemWide)
        (TQSystemWideEntries::isInsideSandbox(row.entry) ? stranded : installed).append(row);
    const qint64 systemWideGroup = addSystemWideSection(rows, tr("System-wide Entries"), installed);
    const qint64 strandedGroup = addSystemWideSection(rows, tr("Inside Sandboxes"), stranded);
    // The keys have to be in place before syncRows, which tells rows apart by nothing else.
    nameRows(rows);
    syncRows(m_rows, rows, [](const Row& row) { return row.key; });
    // These positions belong to the new list, so they are stored once m_rows holds it. Code that
    // runs during the sync still reads the old ones.
    m_newItemsGroupIndex = newGroup;
    m_ignoredItemsGroupIndex = ignoredGroup;
    m_firstIgnoredItemIndex = firstIgnored;
    m_systemWideGroupIndex = systemWideGroup;
    m_strandedGroupIndex = strandedGroup;
}

// Builds a key from the section, the entry and a counter. The section is part of it because the
// same entry may be listed in more than one section.
void TQSystemItemsListModel::nameRows(QList<Row>& rows) {
    QHash<QString, int> seen;
    // Stands in as the section for new items that have no title above them.
    QString section = QStringLiteral("new");
    for (Row& row : rows) {
        if (!row.item) {
            section = row.title;
            row.key = QStringLiteral("title:") + row.title;
            continue;
        }
        // An entry without a reference is told apart by its path and display name instead.
        const QString entry = row.item->reference().isEmpty()
                                  ? row.item->fullPath() + u'\n' + row.item->displayName()
                                  : QString::fromUtf8(row.item->reference());
        const QString key = section + u'\n' + entry;
        // The counter starts at 0 for a key not seen before, so two equal entries in one section
        // end in 0 and 1 and their keys stay unique.
        row.key = key + u'\n' + QString::number(seen[key]++);
    }
}

void TQSystemItemsListModel::setStartedTwice(const QList<QList<TQLoginStarters::Starter>>& programs,
                                             const QMap<QString, int>& reAdded) {
    m_startedTwice = programs;
    m_reAdded = reAdded;
    // Any row's details may have changed, so all of them are announced. An empty list has no valid
    // index to announce.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void TQSystemItemsListModel::clear() {
    // Going through setItems also puts the stored positions back to -1. The texts from
    // setStartedTwice stay for the next items.
    setItems({}, {});
}

// Appends a title and its entries and returns the title's position, or -1 without adding anything
// when there are no entries.
qint64 TQSystemItemsListModel::addSystemWideSection(QList<Row>& list, const QString& title,
                                                    const QList<SystemWideRow>& rows) {
    if (rows.isEmpty())
        return -1;
    const qint64 index = list.size();
    list.append({title, std::nullopt, std::nullopt, QString()});
    for (const SystemWideRow& row : rows)
        list.append({QString(), row.item, row.entry, QString()});
    return index;
}

bool TQSystemItemsListModel::isGroupRow(int row) const {
    // Read from the row itself, so that it holds also while the rows are moving.
    return row >= 0 && row < m_rows.size() && !m_rows.at(row).item;
}

// Holds for installed entries and those inside sandboxes alike, but not for the titles above them,
// which carry no entry.
bool TQSystemItemsListModel::isSystemWideRow(int row) const {
    return row >= 0 && row < m_rows.size() && m_rows.at(row).systemWide.has_value();
}

std::optional<TQSystemWideEntries::Entry> TQSystemItemsListModel::systemWideEntryAtRow(int row) const {
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).systemWide;
}

std::optional<TQSystemItem> TQSystemItemsListModel::itemAtRow(int row) const {
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).item;
}

// The system-wide sections come after the ignored items, so the position alone is not enough. With
// the first ignored item at 4, a title at 5 and a system-wide entry at 6, only row 4 is ignored.
bool TQSystemItemsListModel::isIgnoredRow(int row) const {
    return m_firstIgnoredItemIndex >= 0 && row >= m_firstIgnoredItemIndex && !isSystemWideRow(row) &&
           !isGroupRow(row);
}

int TQSystemItemsListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows below it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

namespace {

// An entry that is no valid application says why instead of what kind of file it is.
QString detailsOf(const TQSystemItem& item) {
    // An empty path is checked first, because the texts below need a path to show.
    if (item.fullPath().isEmpty()) {
        const QString problem =
            TQSystemItemsProvider::problemOfEntry(item).value_or(TQSystemItemsListModel::tr("unreadable"));
        return TQSystemItemsListModel::tr("Cannot be imported: %1").arg(problem);
    }
    if (item.isMissing())
        return TQSystemItemsListModel::tr("File missing: %1").arg(item.fullPath());
    return item.localizedDescription().value_or(item.fullPath());
}

// A system-wide entry says who starts it and, when Dawnly cannot take it over, why.
QString detailsOfSystemWide(const TQSystemWideEntries::Entry& entry) {
    const QString reason = TQSystemWideTexts::reasonText(entry);
    if (entry.group == TQSystemWideEntries::Group::Session)
        return TQSystemItemsListModel::tr("The session starts it for every user");
    // The desktop's parts and the stranded entries are named by their reason itself ("part of the desktop",
    // "inside the snap …"); the others by who starts them, then why.
    const bool reasonNamesTheGroup = entry.group == TQSystemWideEntries::Group::Desktop ||
                                     entry.group == TQSystemWideEntries::Group::Stranded;
    QString text = TQSystemWideTexts::groupText(entry.group);
    if (reasonNamesTheGroup && !reason.isEmpty())
        text = reason;
    else if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    // An empty text has no first character to change. Reasons are worded to follow a colon, so
    // "part of the desktop" on its own becomes "Part of the desktop".
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

// A second start says so first: the row's kind is on the tooltip then. A program's entry that came back after
// Dawnly hid it says how often.
QString TQSystemItemsListModel::detailsOfRow(const Row& row, bool tooltip) const {
    // Titles have no item to read here; data answers for them before it gets this far.
    const TQSystemItem& item = *row.item;
    const QString details = row.systemWide ? detailsOfSystemWide(*row.systemWide) : detailsOf(item);
    const QString twice =
        TQSystemWideTexts::startedTwiceText(m_startedTwice, QFile::decodeName(item.reference()));
    // The list has room for the second start alone, while the tooltip puts the usual details on a
    // line below it.
    QString text = twice.isEmpty() ? details : (tooltip ? twice + QLatin1Char('\n') + details : twice);
    if (tooltip && row.systemWide)
        text += QLatin1Char('\n') + row.systemWide->path;
    // The counts are looked up by file name without the folder, and a name that is not in the map
    // gives 0. System-wide rows are left out even if their file has the same name.
    if (const int times = m_reAdded.value(QFileInfo(QFile::decodeName(item.reference())).fileName());
        times > 0 && !row.systemWide)
        text = TQSystemWideTexts::reAddedText(times) + QStringLiteral(": ") + text;
    return text;
}

QVariant TQSystemItemsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    // Titles answer only for their text and for being a group row. Item rows return nothing for
    // the group role, which reads as false.
    if (!row.item) {
        if (role == TQItemRoles::Text || role == Qt::AccessibleTextRole)
            return row.title;
        if (role == TQItemRoles::GroupRow)
            return true;
        return {};
    }
    const TQSystemItem& item = *row.item;
    switch (role) {
    case TQItemRoles::Text:
    case Qt::AccessibleTextRole:
        return item.niceDisplayName();
    case TQItemRoles::Icon:
        return item.iconImage();
    case TQItemRoles::Details:
    case Qt::ToolTipRole:
        // Both roles share one text builder; the flag asks for the longer form.
        return detailsOfRow(row, role == Qt::ToolTipRole);
    case TQItemRoles::Missing:
        return item.isMissing();
    default:
        return {};
    }
}

// Titles can't be selected, and system-wide entries can be selected but not dragged, in keeping
// with mimeData, which refuses them.
Qt::ItemFlags TQSystemItemsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled;
    if (isSystemWideRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TQSystemItemsListModel::mimeTypes() const {
    return {TQPasteboardData::SystemItemsType};
}

Qt::DropActions TQSystemItemsListModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

// Returns null when the selection can't be dragged, which keeps the view from starting a drag. One
// ignored or system-wide row among the selected ones is enough to refuse them all.
QMimeData* TQSystemItemsListModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    // The indexes may come in any order and name a row twice. Sorting puts equal rows side by side
    // for unique and the highest row last for the check below.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With the first ignored item at 4, rows 1 and 4 are refused because 4 >= 4. The position is
    // never 0, as a title always precedes it, and -1 means that nothing is ignored.
    if (rows.isEmpty() || (m_firstIgnoredItemIndex > 0 && rows.last() >= m_firstIgnoredItemIndex) ||
        std::any_of(rows.cbegin(), rows.cend(), [this](int row) { return isSystemWideRow(row); }))
        return nullptr;
    QList<TQSystemItem> items;
    for (int row : std::as_const(rows)) {
        // Titles have no item and are skipped, so a selection of titles alone ends up empty and
        // gives null.
        if (const std::optional<TQSystemItem> item = itemAtRow(row))
            items.append(*item);
    }
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    TQPasteboardData::setSystemItems(data, items);
    return data;
}
