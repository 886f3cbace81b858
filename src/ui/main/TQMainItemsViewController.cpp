// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainItemsViewController.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQModelTypes.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQLoginItemCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQColorScheme.h"
#include "ui/framework/TQDialogs.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQPathControl.h"
#include "ui_TQMainItemsViewController.h"

TQ_DEFINE_LOGGER(TQMainItemsViewController)

namespace {

QStringList namesOf(const QList<DBLoginItem*>& items) {
    QStringList names;
    for (const DBLoginItem* item : items)
        names.append(item->niceDisplayName());
    return names;
}

} // namespace

TQMainItemsViewController::TQMainItemsViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController)
    , m_ui(std::make_unique<Ui::TQMainItemsViewController>()) {
    buildView();
    buildContextMenu();
    registerActions();
    reloadItems();
}

TQMainItemsViewController::~TQMainItemsViewController() = default;

TQBackgroundColorTableView* TQMainItemsViewController::tableView() const {
    return m_ui->itemsList;
}

TQPathControl* TQMainItemsViewController::selectedItemPathControl() const {
    return m_ui->selectedItemPath;
}

QComboBox* TQMainItemsViewController::startupModeControl() const {
    return m_ui->startupModeControl;
}

void TQMainItemsViewController::buildView() {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    m_model = new TQLoginItemsListModel(this);
    m_ui->itemsList->setModel(m_model);
    m_itemsCell = new TQLoginItemCell(this);
    m_itemsCell->setRowHeight(40);
    m_ui->itemsList->setItemDelegate(m_itemsCell);
    for (qint32 mode : {TQStartupModeShow, TQStartupModeHide, TQStartupModeDisabled})
        m_ui->startupModeControl->addItem(TQLoginItemsListModel::startupModeText(mode), mode);
    setView(view);
    setKeyViews(m_ui->itemsList, m_ui->startupModeControl);

    connect(m_ui->itemsList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQMainItemsViewController::selectionDidChange);
    connect(m_ui->itemsList, &QAbstractItemView::activated, this,
            &TQMainItemsViewController::openSelectedItems);
    connect(m_ui->selectedItemPath, &TQPathControl::pathDoubleClicked, this,
            &TQMainItemsViewController::revealPathInFileManager);
    connect(m_ui->startupModeControl, &QComboBox::activated, this,
            [this](int index) { changeItemStartupMode(m_ui->startupModeControl->itemData(index).toInt()); });
}

void TQMainItemsViewController::buildContextMenu() {
    m_contextMenu = new QMenu(m_ui->itemsList);
    m_contextOpen = m_contextMenu->addAction(tr("Open"), this, &TQMainItemsViewController::openSelectedItems);
    m_contextReveal = m_contextMenu->addAction(tr("Show in File Manager"), this, [this] {
        const QList<DBLoginItem*> items = selectedItems();
        if (items.size() == 1)
            revealPathInFileManager(items.first()->fullPath());
    });
    m_contextMenu->addSeparator();
    m_contextMoveToIgnored =
        m_contextMenu->addAction(QString(), this, &TQMainItemsViewController::moveSelectionToIgnored);
    m_contextMoveToSystem =
        m_contextMenu->addAction(QString(), this, &TQMainItemsViewController::moveSelectionToSystem);
    m_contextMenu->addSeparator();
    m_contextDelete = m_contextMenu->addAction(QString(), this, &TQMainItemsViewController::deleteSelection);
    m_ui->itemsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->itemsList, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (!selectedItems().isEmpty())
            m_contextMenu->popup(m_ui->itemsList->viewport()->mapToGlobal(point));
    });
}

void TQMainItemsViewController::registerActions() {
    addActionHandler(
        TQActionNames::SelectAll, [this] { m_ui->itemsList->selectAll(); },
        [this](QAction*) { return m_model->rowCount() > 0; });
}

QList<DBLoginItem*> TQMainItemsViewController::selectedItems() const {
    QList<int> rows;
    for (const QModelIndex& index : m_ui->itemsList->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<DBLoginItem*> items;
    for (int row : std::as_const(rows)) {
        if (DBLoginItem* item = m_model->itemAtRow(row))
            items.append(item);
    }
    return items;
}

void TQMainItemsViewController::selectItems(const QList<DBLoginItem*>& items) {
    QItemSelection selection;
    int current = -1;
    for (const DBLoginItem* item : items) {
        const int row = m_model->rowOfItem(item);
        if (row < 0)
            continue;
        selection.select(m_model->index(row), m_model->index(row));
        if (current < 0)
            current = row;
    }
    if (current >= 0)
        m_ui->itemsList->selectionModel()->setCurrentIndex(m_model->index(current),
                                                           QItemSelectionModel::NoUpdate);
    m_ui->itemsList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        m_ui->itemsList->scrollTo(m_model->index(current));
}

void TQMainItemsViewController::reloadItems() {
    // The rows follow their items one by one, so the selection, the current row and the scroll position
    // stay with the items; the selection is announced once, after all rows have moved.
    {
        const QSignalBlocker blocker(m_ui->itemsList->selectionModel());
        m_model->reload();
    }
    selectionDidChange();
}

void TQMainItemsViewController::selectionDidChange() {
    const QList<DBLoginItem*> items = selectedItems();
    m_ui->selectedItemPath->setPath(items.size() == 1 ? items.first()->fullPath() : QString());
    m_ui->selectedItemPath->setBackgroundColor(items.size() == 1 && items.first()->isMissing()
                                                   ? TQColorScheme::color(TQColorScheme::Role::MissingItem)
                                                   : QColor());
    updateStartupModeControl();
    updateContextMenuTitles();
    Q_EMIT selectedItemsChanged();
}

void TQMainItemsViewController::updateStartupModeControl() {
    const QList<DBLoginItem*> items = selectedItems();
    m_ui->startupModeControl->setEnabled(!items.isEmpty());
    int mode = items.isEmpty() ? -1 : items.first()->startupModeValue();
    for (const DBLoginItem* item : items) {
        if (item->startupModeValue() != mode)
            mode = -1;
    }
    // Several items with different modes show none, until the user gives them one.
    m_ui->startupModeControl->setCurrentIndex(mode < 0 ? -1 : m_ui->startupModeControl->findData(mode));
}

void TQMainItemsViewController::updateContextMenuTitles() {
    const QList<DBLoginItem*> items = selectedItems();
    const QStringList names = namesOf(items);
    m_contextDelete->setText(TQStrings::contextMenuTitleForDeletingApplicationItems(names));
    m_contextMoveToIgnored->setText(TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored(names));
    m_contextMoveToSystem->setText(TQStrings::contextMenuTitleForMovingApplicationItemsToSystem(names));
    m_contextReveal->setEnabled(items.size() == 1);
}

void TQMainItemsViewController::moveSelectionToIgnored() {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runMoveLoginItemsToIgnored(items))
        return;
    TQ_LOG_INFO(QStringLiteral("Moving %1 selected application items to ignored list...").arg(items.size()));
    TQControllerFunctions::sharedTQControllerFunctions()->moveApplicationItemsToIgnoredGroup(items);
}

void TQMainItemsViewController::moveSelectionToSystem() {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runMoveLoginItemsToSystem(items))
        return;
    TQ_LOG_INFO(QStringLiteral("Moving %1 selected application items to Autostart...").arg(items.size()));
    TQControllerFunctions::sharedTQControllerFunctions()->moveApplicationItemsToSystemPreferences(items);
}

void TQMainItemsViewController::deleteSelection() {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runDeleteItemsFromDatabase(items))
        return;
    TQ_LOG_INFO(QStringLiteral("Deleting %1 selected application items.").arg(items.size()));
    TQControllerFunctions::sharedTQControllerFunctions()->deleteApplicationItems(items);
}

void TQMainItemsViewController::openSelectedItems() {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Opening %1 items...").arg(items.size()));
    TQControllerFunctions::sharedTQControllerFunctions()->openItems(items);
}

void TQMainItemsViewController::revealPathInFileManager(const QString& path) {
    if (path.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Revealing %1 in file manager...").arg(path));
    TQControllerFunctions::sharedTQControllerFunctions()->revealPathInFinder(path);
}

void TQMainItemsViewController::changeItemStartupMode(int mode) {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty())
        return;
    TQ_LOG_NORMAL(QStringLiteral("Item startup mode changed..."));
    TQControllerFunctions::sharedTQControllerFunctions()->setStartupModeForItems(items, mode);
}

void TQMainItemsViewController::itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                                         const QList<DBLoginItem*>& items) {
    TQViewControllerBase::itemsHandlerUpdatedItems(handler, items);
    TQ_LOG_DEBUG(QStringLiteral("Selecting items due to updated items reported from items handler..."));
    reloadItems();
    selectItems(items);
}

void TQMainItemsViewController::managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                                                     const QList<TQManagedObject*>& inserted,
                                                                     const QList<TQManagedObject*>& deleted) {
    TQViewControllerBase::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    reloadItems();
    QList<DBLoginItem*> created;
    for (TQManagedObject* object : inserted) {
        auto* item = dynamic_cast<DBLoginItem*>(object);
        if (item && m_model->rowOfItem(item) >= 0)
            created.append(item);
    }
    if (!created.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("Selecting %1 newly created application items...").arg(created.size()));
        selectItems(created);
    }
}
