// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addapplication/TQAddApplicationWindowController.h"

#include <algorithm>

#include <QDialog>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "ui/addapplication/TQInstalledApplicationsModel.h"
#include "ui_TQAddApplicationWindowController.h"

TQ_DEFINE_LOGGER(TQAddApplicationWindowController)

TQAddApplicationWindowController::TQAddApplicationWindowController()
    : TQWindowControllerBase(QStringLiteral("AddApplicationWindow"))
    , m_ui(std::make_unique<Ui::TQAddApplicationWindowController>()) {
    auto* window = new QDialog(nullptr);
    m_ui->setupUi(window);
    m_model = new TQInstalledApplicationsModel(this);
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setSourceModel(m_model);
    m_filter->setFilterRole(TQInstalledApplicationsModel::SearchRole);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_ui->applicationsList->setModel(m_filter);
    m_addButton = m_ui->addApplicationButtons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    m_addButton->setObjectName(QStringLiteral("addApplicationButton"));
    m_addButton->setDefault(true);
    connect(m_ui->addApplicationButtons, &QDialogButtonBox::accepted, this,
            &TQAddApplicationWindowController::addChosen);
    connect(m_ui->addApplicationButtons, &QDialogButtonBox::rejected, this, [this] { orderOut(); });
    connect(m_ui->applicationSearchField, &QLineEdit::textChanged, this,
            &TQAddApplicationWindowController::search);
    connect(m_ui->applicationsList, &QAbstractItemView::activated, this,
            &TQAddApplicationWindowController::addChosen);
    connect(m_ui->applicationsList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQAddApplicationWindowController::updateStates);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &TQAddApplicationWindowController::updateStates);
    connect(m_filter, &QAbstractItemModel::rowsInserted, this,
            &TQAddApplicationWindowController::updateStates);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this,
            &TQAddApplicationWindowController::updateStates);
    setWindow(window);
    updateStates();
}

TQAddApplicationWindowController::~TQAddApplicationWindowController() = default;

void TQAddApplicationWindowController::showWindow() {
    TQ_LOG_VERBOSE(QStringLiteral("Reading the installed applications..."));
    m_ui->applicationSearchField->clear();
    m_model->reload();
    m_ui->applicationsList->clearSelection();
    TQWindowControllerBase::showWindow();
    m_ui->applicationSearchField->setFocus();
}

QLineEdit* TQAddApplicationWindowController::searchField() const {
    return m_ui->applicationSearchField;
}

QListView* TQAddApplicationWindowController::applicationsList() const {
    return m_ui->applicationsList;
}

QStringList TQAddApplicationWindowController::chosenPaths() const {
    QModelIndexList rows = m_ui->applicationsList->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : std::as_const(rows))
        paths.append(row.data(TQInstalledApplicationsModel::PathRole).toString());
    return paths;
}

void TQAddApplicationWindowController::addChosen() {
    const QStringList paths = chosenPaths();
    if (paths.isEmpty())
        return;
    TQ_LOG_INFO(QStringLiteral("Adding %1 installed applications...").arg(paths.size()));
    QVariantList array;
    for (const QString& path : paths)
        array.append(path);
    // The same step as Add Items… and the command line's add: one undo step, the errors reported alike.
    TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(array);
    orderOut();
}

void TQAddApplicationWindowController::search(const QString& text) {
    m_filter->setFilterFixedString(text.trimmed());
    // The first match is chosen, so that Enter adds it.
    if (m_filter->rowCount() > 0)
        m_ui->applicationsList->setCurrentIndex(m_filter->index(0, 0));
    updateStates();
}

void TQAddApplicationWindowController::updateStates() {
    const bool any = m_filter->rowCount() > 0;
    m_ui->applicationsList->setVisible(any);
    m_ui->applicationsEmptyLabel->setVisible(!any);
    m_ui->applicationsEmptyLabel->setText(m_model->rowCount() == 0
                                              ? tr("No installed applications were found.")
                                              : tr("No installed application matches the search."));
    m_addButton->setEnabled(m_ui->applicationsList->selectionModel()->hasSelection());
}
