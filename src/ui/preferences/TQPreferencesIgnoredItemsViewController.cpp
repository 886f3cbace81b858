// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences/TQPreferencesIgnoredItemsViewController.h"

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "store/TQManagedObject.h"
#include "ui/cells/TQLoginItemCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQDialogs.h"
#include "ui/framework/TQIcons.h"
#include "ui/preferences/TQIgnoredItemsModel.h"
#include "ui_TQPreferencesIgnoredItemsViewController.h"

// Shows the ignored items in a list and lets the user delete them or move them to the
// application's items. TQIgnoredItemsModel supplies the rows, and the selected rows are turned
// into items whenever an action needs them. The actions pass those items to TQControllerFunctions
// and do not edit the list themselves. It is reload() that brings the list up to date, when the
// pane appears and when the items handler or the managed object context reports changes.
TQ_DEFINE_LOGGER(TQPreferencesIgnoredItemsViewController)

namespace {

// Keeps the order of the items, so titles built from the names follow the order of the list.
QStringList namesOf(const QList<DBLoginItem*>& items) {
    QStringList names;
    for (DBLoginItem* item : items)
        names.append(item->niceDisplayName());
    return names;
}

} // namespace

TQPreferencesIgnoredItemsViewController::TQPreferencesIgnoredItemsViewController(
    TQWindowControllerBase* windowController)
    : TQPreferencesPane(windowController)
    , m_ui(std::make_unique<Ui::TQPreferencesIgnoredItemsViewController>()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    m_model = new TQIgnoredItemsModel(this);
    m_ui->ignoredItemsTableView->setModel(m_model);
    m_ui->ignoredItemsTableView->setItemDelegate(new TQLoginItemCell(m_ui->ignoredItemsTableView));

    // Said on the list itself, so that it still takes drops while empty.
    m_empty =
        new QLabel(tr("No ignored items.\nAutostart entries you leave to the autostart list appear here."),
                   m_ui->ignoredItemsTableView->viewport());
    m_empty->setObjectName(QStringLiteral("ignoredItemsEmptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    // The label lies over the list's viewport and would otherwise take the mouse events meant for
    // the list.
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layout stretches the label over the whole viewport and keeps it so when the list is
    // resized.
    auto* emptyLayout = new QVBoxLayout(m_ui->ignoredItemsTableView->viewport());
    emptyLayout->addWidget(m_empty);

    m_moveToApplication = new QAction(m_ui->ignoredItemsTableView);
    m_moveToApplication->setObjectName(QStringLiteral("ignoredContextMoveToApplicationItem"));
    m_deleteSelection = new QAction(m_ui->ignoredItemsTableView);
    m_deleteSelection->setObjectName(QStringLiteral("ignoredContextDeleteSelectionItem"));
    m_deleteSelection->setShortcut(QKeySequence::Delete);
    // The Delete key works only while the list itself has the focus, so it does not fire from
    // another control in the window.
    m_deleteSelection->setShortcutContext(Qt::WidgetShortcut);
    m_ui->ignoredItemsTableView->addAction(m_moveToApplication);
    // Adding the action to the list is also what makes its shortcut work there.
    m_ui->ignoredItemsTableView->addAction(m_deleteSelection);
    connect(m_moveToApplication, &QAction::triggered, this, [this] { ignoredItemsMoveToApplicationItems(); });
    connect(m_deleteSelection, &QAction::triggered, this, [this] { deleteSelectedItems(); });
    addActionHandler(
        TQActionNames::Delete, [this] { deleteSelectedItems(); },
        [this](QAction* action) {
            // Runs when the action's state is asked for: it names the selected items in the
            // action's text, and the result tells whether there is anything to delete.
            const QList<DBLoginItem*> selected = ignoredItemsSelectedItems();
            action->setText(TQStrings::preferencesContextMenuTitleForDeletingSelection(namesOf(selected)));
            return !selected.isEmpty();
        });

    setView(view);
    setKeyViews(m_ui->ignoredItemsTableView, m_ui->ignoredItemsTableView);
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    // Must come after setModel(), which gives the view a new selection model; a connection made
    // earlier would be to the old one.
    connect(m_ui->ignoredItemsTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQPreferencesIgnoredItemsViewController::updateContextItems);
    const auto showEmpty = [this] {
        m_empty->setVisible(m_model->rowCount() == 0);
    };
    // The label starts out visible, so a first load without items needs no signal to show it.
    // These connections are made before reload() so that the first rows to arrive hide it.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, showEmpty);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, showEmpty);
    connect(m_model, &QAbstractItemModel::modelReset, this, showEmpty);
    reload();
}

// Defined here because the form's class is complete only in this file, and unique_ptr needs that
// to delete it.
TQPreferencesIgnoredItemsViewController::~TQPreferencesIgnoredItemsViewController() = default;

QListView* TQPreferencesIgnoredItemsViewController::ignoredItemsTableView() const {
    return m_ui->ignoredItemsTableView;
}

QIcon TQPreferencesIgnoredItemsViewController::toolbarItemImage() const {
    return TQIcons::ignoredItems();
}

void TQPreferencesIgnoredItemsViewController::viewWillAppear() {
    reload();
}

// Cuts the selection model off before the base class winds down, so a late change of selection no
// longer reaches updateContextItems() and the items behind the rows.
void TQPreferencesIgnoredItemsViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    disconnect(m_ui->ignoredItemsTableView->selectionModel(), nullptr, this, nullptr);
    TQPreferencesPane::invalidate();
}

QList<DBLoginItem*> TQPreferencesIgnoredItemsViewController::ignoredItemsSelectedItems() const {
    QModelIndexList rows = m_ui->ignoredItemsTableView->selectionModel()->selectedRows();
    // selectedRows() follows no set order; sorting puts the items in list order, so rows picked as
    // 5 and then 2 come out as 2, 5.
    std::sort(rows.begin(), rows.end());
    QList<DBLoginItem*> items;
    for (const QModelIndex& row : std::as_const(rows)) {
        // A row the model no longer has gives null and is left out, so callers get only real items
        // and may get an empty list.
        if (DBLoginItem* item = m_model->item(row.row()))
            items.append(item);
    }
    return items;
}

void TQPreferencesIgnoredItemsViewController::reload() {
    // The rows follow their items, and the selection with them.
    m_model->reload();
    // Called even when the selection stays the same, since a selected item may have a new name and
    // the action texts contain it.
    updateContextItems();
}

// Both texts and both enabled states come from one reading of the selection, so they agree with
// each other; with nothing selected the actions are disabled.
void TQPreferencesIgnoredItemsViewController::updateContextItems() {
    const QStringList names = namesOf(ignoredItemsSelectedItems());
    m_moveToApplication->setText(TQStrings::preferencesContextMenuTitleForMovingItemsToApplication(names));
    m_deleteSelection->setText(TQStrings::preferencesContextMenuTitleForDeletingSelection(names));
    m_moveToApplication->setEnabled(!names.isEmpty());
    m_deleteSelection->setEnabled(!names.isEmpty());
}

// Checks the selection itself instead of relying on the action being disabled. Does not reload:
// the rows change when the pane is told of the update.
void TQPreferencesIgnoredItemsViewController::ignoredItemsMoveToApplicationItems() {
    const QList<DBLoginItem*> selected = ignoredItemsSelectedItems();
    if (selected.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Moving %1 ignored items to application items...").arg(selected.size()));
    TQControllerFunctions::sharedTQControllerFunctions()->moveIgnoredItemsToApplicationGroup(selected);
}

// Shared by the list's own action, the Delete action handler and deleteSelection(), so each of
// them asks the same question before anything is deleted.
void TQPreferencesIgnoredItemsViewController::deleteSelectedItems() {
    if (ignoredItemsSelectedItems().isEmpty())
        return;
    TQ_LOG_NORMAL(
        QStringLiteral("Deleting %1 selected ignored items.").arg(ignoredItemsSelectedItems().size()));
    if (!TQDialogs::sharedTQDialogs()->runDeleteIgnoredItemsFromDatabase(ignoredItemsSelectedItems()))
        return;
    // Read again after the question: the store may have changed while it was asked.
    const QList<DBLoginItem*> selected = ignoredItemsSelectedItems();
    // The selected items may have gone while the question was open; nothing is deleted then.
    if (!selected.isEmpty())
        TQControllerFunctions::sharedTQControllerFunctions()->deleteIgnoredItems(selected);
}

void TQPreferencesIgnoredItemsViewController::deleteSelection() {
    deleteSelectedItems();
}

// Lets the base class handle the update first, then reads the whole group again without looking at
// which items changed.
void TQPreferencesIgnoredItemsViewController::itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                                                       const QList<DBLoginItem*>& items) {
    TQPreferencesPane::itemsHandlerUpdatedItems(handler, items);
    reload();
}

void TQPreferencesIgnoredItemsViewController::managedObjectContextObjectsDidUpdate(
    const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
    const QList<TQManagedObject*>& deleted) {
    TQPreferencesPane::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    // Any change may touch the ignore group, a row's name or the conditions it shows.
    reload();
}
