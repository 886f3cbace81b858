// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/systemitems/TQSystemItemsViewController.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQStartedTwice.h"
#include "engine/TQStrandedImports.h"
#include "system/TQReAddedEntries.h"
#include "system/TQSandboxedApplications.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQGroupTextFieldCell.h"
#include "ui/cells/TQImageTextFieldCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQDialogs.h"
#include "ui/systemitems/TQSystemItemsListModel.h"
#include "ui_TQSystemItemsViewController.h"

// Shows the autostart entries as a list and lets the user import, ignore or delete the selected
// ones. A report from the items handler refills the model, puts the title cells in place, and
// restores the former selection or picks a starting row. A selection change sorts the chosen rows
// into three member lists, and the buttons, menu titles and commands work from those lists, not
// from the table. A command first asks through a dialog and hands the entries to the shared
// controller functions when that agrees.
TQ_DEFINE_LOGGER(TQSystemItemsViewController)

namespace {

QStringList namesOf(const QList<TQSystemItem>& items) {
    QStringList names;
    for (const TQSystemItem& item : items)
        names.append(item.niceDisplayName());
    return names;
}

// One flag per entry in the same order. An empty list gives no flags, which callers must tell
// apart from "none is missing".
QList<bool> missingFlagsOf(const QList<TQSystemItem>& items) {
    QList<bool> flags;
    for (const TQSystemItem& item : items)
        flags.append(item.isMissing());
    return flags;
}

// Entries Dawnly can open: an entry without a path (no valid application) is never imported.
QList<TQSystemItem> presentItems(const QList<TQSystemItem>& items) {
    QList<TQSystemItem> present;
    for (const TQSystemItem& item : items) {
        // Both tests are needed: an entry can be present and still have no path. Of one missing
        // entry, one without a path and one with a path, the last alone is kept.
        if (!item.isMissing() && !item.fullPath().isEmpty())
            present.append(item);
    }
    return present;
}

// The system-wide entries the session considers for this user; those it skips are the command line's.
QList<TQSystemItemsListModel::SystemWideRow> systemWideRows(TQApplicationItemsHandler* handler) {
    QList<TQSystemItemsListModel::SystemWideRow> rows;
    // value(0) gives null for an empty provider list. Without a handler or provider the result has
    // no rows, the stranded ones included.
    TQItemsProviding* provider = handler ? handler->itemsProviders().value(0) : nullptr;
    if (!provider)
        return rows;
    for (const TQSystemWideEntries::Entry& entry : TQSystemWideEntries::read()) {
        // NotStarted entries are dropped here; the other groups travel with their record, which
        // the selection code later reads to decide whether the row can be taken over.
        if (entry.group != TQSystemWideEntries::Group::NotStarted)
            rows.append({TQSystemItemsProvider::systemWideItem(provider, entry.path, entry.name), entry});
    }
    // No session starts these, so importing one takes nothing from the session.
    QList<TQSystemWideEntries::Entry> stranded = TQSandboxedApplications::strandedEntries();
    TQStrandedImports::markImported(stranded);
    // The item is built without a provider and points at the entry's target, or at its own path
    // when the target is empty.
    for (const TQSystemWideEntries::Entry& entry : std::as_const(stranded))
        rows.append(
            {TQSystemItem(nullptr, entry.target.isEmpty() ? entry.path : entry.target, entry.name), entry});
    return rows;
}

} // namespace

TQSystemItemsViewController::TQSystemItemsViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController)
    , m_ui(std::make_unique<Ui::TQSystemItemsViewController>()) {
    // The order matters: the menu is built on the table from buildView(), and the selection pass
    // sets the state of both the buttons and the menu actions, so it must come last.
    buildView();
    buildContextMenu();
    tableViewSelectionDidChange();
}

// Defined here, where the generated Ui class is complete; the unique_ptr in the header knows it by
// a forward declaration and could not delete it there.
TQSystemItemsViewController::~TQSystemItemsViewController() = default;

TQBackgroundColorTableView* TQSystemItemsViewController::tableView() const {
    return m_ui->systemItemsList;
}

void TQSystemItemsViewController::buildView() {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    m_model = new TQSystemItemsListModel(this);
    // Must come before the selectionModel() connection below: setting a model gives the view a new
    // selection model, and a connection made to an earlier one would not hear the changes.
    m_ui->systemItemsList->setModel(m_model);
    m_itemsCell = new TQImageTextFieldCell(this);
    m_groupCell = new TQGroupTextFieldCell(this);
    // The default for the whole view; useCellsForRows() overrides it on the title rows.
    m_ui->systemItemsList->setItemDelegate(m_itemsCell);
    // A form's button box holds only standard buttons.
    m_ignore = m_ui->buttons->addButton(tr("Ignore"), QDialogButtonBox::ActionRole);
    m_ignore->setObjectName(QStringLiteral("ignoreButton"));
    m_ignore->setToolTip(tr("Leave the selected new entries to the session"));
    m_importDelete = m_ui->buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_importDelete->setObjectName(QStringLiteral("importButton"));
    m_importDelete->setToolTip(tr("Let Dawnly open the selected entries at login"));
    setView(view);
    setKeyViews(m_ui->systemItemsList, m_importDelete);
    connect(m_ui->systemItemsList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQSystemItemsViewController::tableViewSelectionDidChange);
    // A double click runs the same command as the button, so on a selection of missing entries it
    // offers to delete them.
    connect(m_ui->systemItemsList, &QAbstractItemView::doubleClicked, this,
            &TQSystemItemsViewController::importSelectedItemsToDawnly);
    connect(m_importDelete, &QPushButton::clicked, this,
            &TQSystemItemsViewController::importSelectedItemsToDawnly);
    connect(m_ignore, &QPushButton::clicked, this, &TQSystemItemsViewController::handleSelectedItemsBySystem);
}

void TQSystemItemsViewController::buildContextMenu() {
    m_contextMenu = new QMenu(m_ui->systemItemsList);
    // The actions start without text; tableViewSelectionDidChange() fills in titles that fit the
    // selection and enables or disables them.
    m_contextImport =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::importSelectedItemsToDawnly);
    m_contextIgnore =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::handleSelectedItemsBySystem);
    m_contextMenu->addSeparator();
    m_contextDelete =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::deleteSelectedItems);
    m_ui->systemItemsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->systemItemsList, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // For a scroll area the requested point is in viewport coordinates, so mapping it from the
        // table itself would shift the menu by the frame and any header.
        m_contextMenu->popup(m_ui->systemItemsList->viewport()->mapToGlobal(point));
    });
    // The Delete key works in the panel itself, which has no menu bar of its own.
    auto* deleteKey = new QAction(tr("Delete"), m_ui->systemItemsList);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Limits the key to the time the list or a child of it has the focus. The shortcut works
    // through the widget the action is added to, hence addAction() below.
    deleteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QAction::triggered, this, &TQSystemItemsViewController::deleteSelectedItems);
    m_ui->systemItemsList->addAction(deleteKey);
    // The first function does the work; the second refreshes the action's title and answers
    // whether there is something to delete. System-wide entries are not in m_selectedItems, so
    // selecting them alone answers no.
    addActionHandler(
        TQActionNames::Delete, [this] { deleteSelectedItems(); },
        [this](QAction* action) {
            action->setText(TQStrings::contextMenuTitleForDeletingSystemItems(namesOf(m_selectedItems)));
            return !m_selectedItems.isEmpty();
        });
    addActionHandler(
        TQActionNames::SelectAll, [this] { m_ui->systemItemsList->selectAll(); },
        [this](QAction*) { return m_model->rowCount() > 0; });
}

void TQSystemItemsViewController::invalidate() {
    m_model->clear();
    m_selectedItems.clear();
    m_selectedNewItems.clear();
    TQViewControllerBase::invalidate();
}

void TQSystemItemsViewController::itemsHandlerItemsRequireAttention(
    TQApplicationItemsHandler* handler, const std::optional<QList<TQSystemItem>>& attention,
    const std::optional<QList<TQSystemItem>>& ignored, const TQError& error) {
    TQViewControllerBase::itemsHandlerItemsRequireAttention(handler, attention, ignored, error);
    TQ_LOG_DEBUG(
        QStringLiteral("Updating system items table view due to items being reported from items handler..."));
    // A report without a list counts as an empty one, both for the rows and for the message below.
    const QList<TQSystemItem> newItems = attention.value_or(QList<TQSystemItem>());
    // The references are taken before the model changes, because changing rows can change the
    // selection, and tableViewSelectionDidChange() then rewrites the lists they come from. Row
    // numbers would not do: the same entry may stand elsewhere after the report.
    QList<QByteArray> selected;
    for (const TQSystemItem& item : std::as_const(m_selectedItems) + m_selectedSystemWide)
        selected.append(item.reference());
    m_model->setStartedTwice(TQStartedTwice::programs(), TQReAddedEntries::counts());
    m_model->setItems(newItems, ignored.value_or(QList<TQSystemItem>()), systemWideRows(handler));
    // Has to follow setItems(), since the cells are assigned by row number and the titles may have
    // moved.
    useCellsForRows();
    m_ui->systemItemsMessage->setText(
        newItems.isEmpty() ? tr("Every entry of the autostart list is decided: Dawnly opens it or leaves it "
                                "to the session.")
                           : tr("Other programs added these entries to the autostart list. Import them to "
                                "open them with Dawnly, or ignore them to leave them to the session."));
    // A list read again while the user chooses keeps the choice.
    if (!reselect(selected))
        selectFirstNewItem();
    // Called directly as well, because selecting the same row numbers again may send no signal
    // although the entries behind them are new.
    tableViewSelectionDidChange();
}

// Goes over all rows, not just the titles: a null delegate removes a row's own one and brings back
// the view's default. If a title moves from row 3 to row 4, row 3 would otherwise keep drawing its
// entry as a title.
void TQSystemItemsViewController::useCellsForRows() {
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_ui->systemItemsList->setItemDelegateForRow(row, m_model->isGroupRow(row) ? m_groupCell : nullptr);
}

bool TQSystemItemsViewController::reselect(const QList<QByteArray>& references) {
    // The matches are gathered first and selected in one step, so the selection handler does not
    // run once per row with a partial choice.
    QItemSelection rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const std::optional<TQSystemItem> item = m_model->itemAtRow(row);
        // Entries with an empty reference are skipped, as one such entry would match all others
        // without a reference.
        if (item && !item->reference().isEmpty() && references.contains(item->reference()))
            rows.select(m_model->index(row), m_model->index(row));
    }
    if (rows.isEmpty())
        return false;
    m_ui->systemItemsList->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    // Moves the keyboard position to the first restored row; NoUpdate keeps the rest of a multiple
    // selection, which a plain change of the current row could drop.
    m_ui->systemItemsList->selectionModel()->setCurrentIndex(rows.indexes().constFirst(),
                                                             QItemSelectionModel::NoUpdate);
    return true;
}

// The panel opens to decide about what is new: the first new entry is ready for Import or Ignore.
void TQSystemItemsViewController::selectFirstNewItem() {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isGroupRow(row) && !m_model->isIgnoredRow(row)) {
            m_ui->systemItemsList->setCurrentIndex(m_model->index(row));
            return;
        }
    }
}

// Rebuilds the three selection lists from the table, then derives the import and ignore flags, the
// enabled states and the titles from them. The commands trust these lists, so this must run after
// a change of rows or selection.
void TQSystemItemsViewController::tableViewSelectionDidChange() {
    QList<int> rows;
    for (const QModelIndex& index : m_ui->systemItemsList->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model reports rows in no promised order; sorted, the lists and the names in
    // the titles follow the order on screen.
    std::sort(rows.begin(), rows.end());
    m_selectedItems.clear();
    m_selectedNewItems.clear();
    m_selectedSystemWide.clear();
    for (int row : std::as_const(rows)) {
        const std::optional<TQSystemItem> item = m_model->itemAtRow(row);
        if (!item)
            continue;
        // A system-wide entry is never deleted or ignored: only taking it over writes, and only to the
        // user's folder.
        if (const std::optional<TQSystemWideEntries::Entry> entry = m_model->systemWideEntryAtRow(row)) {
            // System-wide entries of other groups end up in no list, so selecting them alone
            // leaves Import, Ignore and Delete disabled.
            if (entry->group == TQSystemWideEntries::Group::Session ||
                entry->group == TQSystemWideEntries::Group::Stranded)
                m_selectedSystemWide.append(*item);
            continue;
        }
        // Ignored entries go into this list too; the new ones are in both, so m_selectedNewItems
        // is a subset of m_selectedItems.
        m_selectedItems.append(*item);
        if (!m_model->isIgnoredRow(row))
            m_selectedNewItems.append(*item);
    }
    // With flags {true, true} the button is enabled to delete. With {true, false} it is enabled
    // only if the second entry has a path to import or a system-wide entry is selected as well. An
    // empty selection gives no flags and must not count as "all missing".
    const QList<bool> missing = missingFlagsOf(m_selectedItems);
    // Import needs an entry Dawnly can open, unless the button deletes because every entry is missing.
    m_canInvokeImport = !presentItems(m_selectedItems).isEmpty() || !m_selectedSystemWide.isEmpty() ||
                        (!missing.isEmpty() && !missing.contains(false));
    m_canInvokeIgnore = !m_selectedNewItems.isEmpty();
    m_importDelete->setEnabled(m_canInvokeImport);
    m_ignore->setEnabled(m_canInvokeIgnore);
    const QStringList names = namesOf(m_selectedItems);
    m_contextImport->setText(
        TQStrings::contextMenuTitleForImportingSystemItems(names + namesOf(m_selectedSystemWide)));
    // Stricter than the button: the menu has its own Delete, so Import stays disabled when the
    // selected entries are all missing.
    m_contextImport->setEnabled(!presentItems(m_selectedItems).isEmpty() || !m_selectedSystemWide.isEmpty());
    m_contextIgnore->setText(TQStrings::contextMenuTitleForIgnoringSystemItems(names));
    m_contextIgnore->setEnabled(m_canInvokeIgnore);
    m_contextDelete->setText(TQStrings::contextMenuTitleForDeletingSystemItems(names));
    m_contextDelete->setEnabled(!m_selectedItems.isEmpty());
    updateImportButtonTitle();
}

void TQSystemItemsViewController::updateImportButtonTitle() {
    m_importDelete->setText(
        TQStrings::importDeleteButtonTitleForSystemItems(missingFlagsOf(m_selectedItems)));
}

// Serves the button, the double click and the menu. Entries that can be opened win: with two
// present and one missing, the two are offered for import and the missing one is left alone.
// Deleting is offered when nothing can be imported and the selected entries are all missing.
void TQSystemItemsViewController::importSelectedItemsToDawnly() {
    if (m_selectedItems.isEmpty() && m_selectedSystemWide.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Importing or deleting %1 items to Dawnly...")
                      .arg(m_selectedItems.size() + m_selectedSystemWide.size()));
    // System-wide entries need no filter here, since the selection pass let in just the groups
    // that can be taken over.
    const QList<TQSystemItem> present = presentItems(m_selectedItems) + m_selectedSystemWide;
    QList<TQSystemItem> missing;
    for (const TQSystemItem& item : std::as_const(m_selectedItems)) {
        if (item.isMissing())
            missing.append(item);
    }
    if (!present.isEmpty()) {
        TQ_LOG_VERBOSE(QStringLiteral("Importing %1 items to Dawnly...").arg(present.size()));
        if (TQDialogs::sharedTQDialogs()->runImportSystemItemsToDawnly(present))
            TQControllerFunctions::sharedTQControllerFunctions()
                ->createApplicationItemsByImportingSystemItemsFromArray(present);
    } else if (!missing.isEmpty() && missing.size() == m_selectedItems.size()) {
        // Reached only when the missing entries make up the whole selection; one present entry
        // without a path among them is enough to do nothing.
        TQ_LOG_VERBOSE(QStringLiteral("Deleting %1 items from Autostart...").arg(missing.size()));
        if (TQDialogs::sharedTQDialogs()->runDeleteSystemItemsFromSystem(missing))
            TQControllerFunctions::sharedTQControllerFunctions()->deleteSystemItems(missing);
    }
}

void TQSystemItemsViewController::handleSelectedItemsBySystem() {
    if (m_selectedItems.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Marking %1 items as handled by system...").arg(m_selectedItems.size()));
    QList<TQSystemItem> items;
    // The dialog and the command both get the converted entries, so what the user confirms is what
    // is stored.
    for (const TQSystemItem& item : std::as_const(m_selectedItems))
        items.append(item.ignorableItem());
    if (TQDialogs::sharedTQDialogs()->runHandleSystemItemsBySystem(items))
        TQControllerFunctions::sharedTQControllerFunctions()
            ->createIgnoredItemsByImportingSystemItemsFromArray(items);
}

void TQSystemItemsViewController::deleteSelectedItems() {
    if (m_selectedItems.isEmpty())
        return;
    TQ_LOG_INFO(QStringLiteral("Deleting %1 items from system list due to delete key pressed...")
                    .arg(m_selectedItems.size()));
    // A copy, because a report or a selection change rewrites m_selectedItems; the entries
    // confirmed in the dialog are then the ones deleted.
    const QList<TQSystemItem> items = m_selectedItems;
    if (TQDialogs::sharedTQDialogs()->runDeleteSystemItemsFromSystem(items))
        TQControllerFunctions::sharedTQControllerFunctions()->deleteSystemItems(items);
}
