#include "ui/systemitems/TQSystemItemsViewController.h"
#include "ui_TQSystemItemsViewController.h"

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQGroupTextFieldCell.h"
#include "ui/cells/TQImageTextFieldCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQDialogs.h"
#include "ui/systemitems/TQSystemItemsListModel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

TQ_DEFINE_LOGGER(TQSystemItemsViewController)

namespace {

QStringList namesOf(const QList<TQSystemItem>& items) {
    QStringList names;
    for (const TQSystemItem& item : items)
        names.append(item.niceDisplayName());
    return names;
}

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
        if (!item.isMissing() && !item.fullPath().isEmpty())
            present.append(item);
    }
    return present;
}

} // namespace

TQSystemItemsViewController::TQSystemItemsViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController)
    , m_ui(std::make_unique<Ui::TQSystemItemsViewController>()) {
    buildView();
    buildContextMenu();
    tableViewSelectionDidChange();
}

TQSystemItemsViewController::~TQSystemItemsViewController() = default;

TQBackgroundColorTableView* TQSystemItemsViewController::tableView() const {
    return m_ui->systemItemsList;
}

void TQSystemItemsViewController::buildView() {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    m_model = new TQSystemItemsListModel(this);
    m_ui->systemItemsList->setModel(m_model);
    m_itemsCell = new TQImageTextFieldCell(this);
    m_groupCell = new TQGroupTextFieldCell(this);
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
    connect(m_ui->systemItemsList, &QAbstractItemView::doubleClicked, this,
            &TQSystemItemsViewController::importSelectedItemsToDawnly);
    connect(m_importDelete, &QPushButton::clicked, this,
            &TQSystemItemsViewController::importSelectedItemsToDawnly);
    connect(m_ignore, &QPushButton::clicked, this, &TQSystemItemsViewController::handleSelectedItemsBySystem);
}

void TQSystemItemsViewController::buildContextMenu() {
    m_contextMenu = new QMenu(m_ui->systemItemsList);
    m_contextImport =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::importSelectedItemsToDawnly);
    m_contextIgnore =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::handleSelectedItemsBySystem);
    m_contextMenu->addSeparator();
    m_contextDelete =
        m_contextMenu->addAction(QString(), this, &TQSystemItemsViewController::deleteSelectedItems);
    m_ui->systemItemsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->systemItemsList, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        m_contextMenu->popup(m_ui->systemItemsList->viewport()->mapToGlobal(point));
    });
    // The Delete key works in the panel itself, which has no menu bar of its own.
    auto* deleteKey = new QAction(tr("Delete"), m_ui->systemItemsList);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QAction::triggered, this, &TQSystemItemsViewController::deleteSelectedItems);
    m_ui->systemItemsList->addAction(deleteKey);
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
    const QList<TQSystemItem> newItems = attention.value_or(QList<TQSystemItem>());
    m_model->setItems(newItems, ignored.value_or(QList<TQSystemItem>()));
    useCellsForRows();
    m_ui->systemItemsMessage->setText(
        newItems.isEmpty() ? tr("Every entry of the autostart list is decided: Dawnly opens it or leaves it "
                                "to the session.")
                           : tr("Other programs added these entries to the autostart list. Import them to "
                                "open them with Dawnly, or ignore them to leave them to the session."));
    selectFirstNewItem();
    tableViewSelectionDidChange();
}

void TQSystemItemsViewController::useCellsForRows() {
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_ui->systemItemsList->setItemDelegateForRow(row, m_model->isGroupRow(row) ? m_groupCell : nullptr);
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

void TQSystemItemsViewController::tableViewSelectionDidChange() {
    QList<int> rows;
    for (const QModelIndex& index : m_ui->systemItemsList->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    m_selectedItems.clear();
    m_selectedNewItems.clear();
    for (int row : std::as_const(rows)) {
        const std::optional<TQSystemItem> item = m_model->itemAtRow(row);
        if (!item)
            continue;
        m_selectedItems.append(*item);
        if (!m_model->isIgnoredRow(row))
            m_selectedNewItems.append(*item);
    }
    const QList<bool> missing = missingFlagsOf(m_selectedItems);
    // Import needs an entry Dawnly can open, unless the button deletes because every entry is missing.
    m_canInvokeImport =
        !presentItems(m_selectedItems).isEmpty() || (!missing.isEmpty() && !missing.contains(false));
    m_canInvokeIgnore = !m_selectedNewItems.isEmpty();
    m_importDelete->setEnabled(m_canInvokeImport);
    m_ignore->setEnabled(m_canInvokeIgnore);
    const QStringList names = namesOf(m_selectedItems);
    m_contextImport->setText(TQStrings::contextMenuTitleForImportingSystemItems(names));
    m_contextImport->setEnabled(!presentItems(m_selectedItems).isEmpty());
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

void TQSystemItemsViewController::importSelectedItemsToDawnly() {
    if (m_selectedItems.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Importing or deleting %1 items to Dawnly...").arg(m_selectedItems.size()));
    const QList<TQSystemItem> present = presentItems(m_selectedItems);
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
    } else if (missing.size() == m_selectedItems.size()) {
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
    const QList<TQSystemItem> items = m_selectedItems;
    if (TQDialogs::sharedTQDialogs()->runDeleteSystemItemsFromSystem(items))
        TQControllerFunctions::sharedTQControllerFunctions()->deleteSystemItems(items);
}
