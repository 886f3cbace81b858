// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQLoginItemsListModel.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QMimeData>

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQEnabledStatusHandler.h"
#include "engine/TQPasteboardData.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelTypes.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/framework/TQColorScheme.h"

namespace {

// What kind of file the item is and, when it does not simply open shown, how it opens.
QString detailsOf(const DBLoginItem* item) {
    // A missing file shows its path, since that tells the user what to look for. An existing one
    // shows its description, or the path when there is no description.
    QString details = item->isMissing() ? TQLoginItemsListModel::tr("File missing: %1").arg(item->fullPath())
                                        : item->localizedDescription().value_or(item->fullPath());
    if (item->startupModeValue() != TQStartupModeShow)
        details += QStringLiteral(" · ") + TQLoginItemsListModel::startupModeText(item->startupModeValue());
    return details;
}

QColor missingBackground() {
    return TQColorScheme::color(TQColorScheme::Role::MissingItem);
}

// A frame a tenth darker than the row.
QColor missingFrame() {
    const QColor background = missingBackground();
    return QColor::fromRgbF(background.redF() * 0.9, background.greenF() * 0.9, background.blueF() * 0.9);
}

// Marks a missing item's row also while it is selected: a yellow edge fading into the row.
QBrush missingMark() {
    QLinearGradient gradient(0, 0, 1, 0);
    // In object mode the coordinates run from 0 to 1 across whatever is painted, so the mark
    // scales with the row. On a row 400 pixels wide the edge stays solid for 6 pixels and has
    // faded out at 32.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    QColor edge = missingBackground();
    edge.setAlphaF(0.9);
    // Copied from the edge so that the fade changes only the alpha and not the hue.
    QColor clear = edge;
    clear.setAlphaF(0);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.015, edge);
    gradient.setColorAt(0.08, clear);
    return QBrush(gradient);
}

} // namespace

TQLoginItemsListModel::TQLoginItemsListModel(QObject* parent)
    : TQSyncedRowsModel(parent) {}

QStringList TQLoginItemsListModel::conditionNames(const DBLoginItem* item) {
    // The values arrive in no order meant for display, so they are sorted by their index.
    // std::sort is not stable: conditions with equal indexes may come out either way round.
    QList<DBStartupCondition*> conditions = item->startupConditions().values();
    std::sort(conditions.begin(), conditions.end(),
              [](const DBStartupCondition* a, const DBStartupCondition* b) {
                  return a->sortIndexValue() < b->sortIndexValue();
              });
    QStringList names;
    for (const DBStartupCondition* condition : std::as_const(conditions))
        names.append(condition->displayName());
    return names;
}

QString TQLoginItemsListModel::startupModeText(qint32 mode) {
    // Modes other than hide and disabled, unknown numbers included, read as opening shown.
    if (mode == TQStartupModeHide)
        return tr("Opens hidden");
    if (mode == TQStartupModeDisabled)
        return tr("Does not open");
    return tr("Opens shown");
}

void TQLoginItemsListModel::reload() {
    QList<Row> next;
    // The identifier is stored beside the pointer so that old and new rows can be matched by
    // row.id alone. The key function must not follow row.item, because an old row's item may have
    // been deleted by now.
    for (DBLoginItem* item : TQEnabledStatusHandler::applicationItems())
        next.append({item->objectID(), item});
    syncRows(m_rows, next, [](const Row& row) { return row.id; });
}

QList<DBLoginItem*> TQLoginItemsListModel::items() const {
    QList<DBLoginItem*> items;
    items.reserve(m_rows.size());
    for (const Row& row : m_rows)
        items.append(row.item);
    return items;
}

DBLoginItem* TQLoginItemsListModel::itemAtRow(int row) const {
    // Null for a row outside the list. data() relies on this, since an invalid index has row -1.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).item : nullptr;
}

int TQLoginItemsListModel::rowOfItem(const DBLoginItem* item) const {
    for (int row = 0; row < m_rows.size(); ++row) {
        // Compares addresses without reading the item, so a pointer that is no longer listed
        // simply gives -1.
        if (m_rows.at(row).item == item)
            return row;
    }
    return -1;
}

int TQLoginItemsListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: rows exist only under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TQLoginItemsListModel::data(const QModelIndex& index, int role) const {
    const DBLoginItem* item = itemAtRow(index.row());
    if (!item || index.parent().isValid())
        return {};
    switch (role) {
    case TQItemRoles::Text:
        return item->niceDisplayName();
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1, %2").arg(item->niceDisplayName(), detailsOf(item));
    case TQItemRoles::Icon:
        return item->iconImage();
    case TQItemRoles::Details:
        return detailsOf(item);
    case Qt::ToolTipRole:
        return item->fullPath();
    case TQItemRoles::Missing:
        return item->isMissing();
    case TQItemRoles::Conditions:
        return TQLoginItemsListModel::conditionNames(item);
    case TQItemRoles::BackgroundColor:
        // An empty variant leaves the role unset for items whose file is present; only missing
        // ones supply a colour, as with the frame and the image below.
        return item->isMissing() ? QVariant(missingBackground()) : QVariant();
    case TQItemRoles::FrameColor:
        return item->isMissing() ? QVariant(missingFrame()) : QVariant();
    case TQItemRoles::BackgroundImage:
        return item->isMissing() ? QVariant(missingMark()) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags TQLoginItemsListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the list itself. Without the drop flag here, views would refuse
    // drops between rows and in the empty space.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Rows take drops so that a drop onto one is seen as such and refused, not turned into an insertion.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList TQLoginItemsListModel::mimeTypes() const {
    // canDropMimeData() accepts exactly these types, and dropMimeData() treats whatever is not one
    // of the first three as file names. A type added here needs its own branch there.
    return {TQPasteboardData::ApplicationItemsType, TQPasteboardData::IgnoredItemsType,
            TQPasteboardData::SystemItemsType, TQPasteboardData::FileNamesType};
}

Qt::DropActions TQLoginItemsListModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions TQLoginItemsListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

QMimeData* TQLoginItemsListModel::mimeData(const QModelIndexList& indexes) const {
    QList<qint64> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    // A view may pass several indexes for one row and in the order of selection. std::unique
    // removes only neighbouring duplicates, so the sort must come first: 3, 1, 3 becomes 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return nullptr;
    // The caller takes ownership of the new object. It carries row positions and not items, so it
    // describes the list only as it stands at the start of the drag.
    auto* data = new QMimeData;
    TQPasteboardData::setRows(data, TQPasteboardData::ApplicationItemsType, rows);
    return data;
}

bool TQLoginItemsListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                            const QModelIndex& parent) const {
    // For a drop between rows the parent is the invalid root; a valid one means that the pointer
    // is on a row.
    if (!data || parent.isValid())
        return false;
    const QStringList types = mimeTypes();
    return std::any_of(types.cbegin(), types.cend(),
                       [data](const QString& type) { return data->hasFormat(type); });
}

bool TQLoginItemsListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                         const QModelIndex& parent) {
    // Repeats the check because this method can be called without it; past this point the data is
    // not null and has one of the four types.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // A negative row means that the drop hit no gap between rows, so it goes to the end: with five
    // rows the index becomes 5.
    const qint64 index = row < 0 ? qint64(m_rows.size()) : row;
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    if (data->hasFormat(TQPasteboardData::ApplicationItemsType))
        functions->moveApplicationItemsFromPasteboardToIndex(data, index);
    else if (data->hasFormat(TQPasteboardData::IgnoredItemsType))
        functions->moveIgnoredItemsFromPasteboardToApplicationItemsAtIndex(data, index);
    else if (data->hasFormat(TQPasteboardData::SystemItemsType))
        functions->moveSystemItemsFromPasteboardToApplicationItemsAtIndex(data, index);
    else
        functions->createApplicationItemsFromFinderDataFromPasteboard(data, index);
    return true;
}
