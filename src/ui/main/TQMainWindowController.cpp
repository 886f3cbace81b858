// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainWindowController.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQEnabledStatusHandler.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "store/TQUndoManager.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQFileChooser.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsSuperviewController.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui_TQMainWindowController.h"

TQ_DEFINE_LOGGER(TQMainWindowController)

namespace {

struct MenuEntry {
    const QString* name;
    const char* title;
    QKeySequence shortcut;
};

QAction* addEntry(QMenu* menu, const MenuEntry& entry) {
    QAction* action = menu->addAction(
        entry.title ? QCoreApplication::translate("TQMainWindowController", entry.title) : QString());
    action->setObjectName(*entry.name);
    action->setShortcut(entry.shortcut);
    // Menu shortcuts work from every Dawnly window, panels included.
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

// The platform's key for Preferences where it has one, else Ctrl+, as the desktops' own applications use.
QKeySequence preferencesShortcut() {
    const QKeySequence platform(QKeySequence::Preferences);
    return platform.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : platform;
}

} // namespace

TQMainWindowController::TQMainWindowController()
    : TQWindowControllerBase(QStringLiteral("MainWindow"))
    , m_ui(std::make_unique<Ui::TQMainWindowController>()) {
    buildWindow();
    registerActions();
    TQ_LOG_VERBOSE(QStringLiteral("Window did load."));
    m_superviewController = new TQMainItemsSuperviewController(this);
    m_superviewController->setParent(this);
    registerControllerForNotifications(m_superviewController);
    changeContentViewAndActivate(m_superviewController);
    connect(m_superviewController, &TQMainItemsSuperviewController::selectedItemsChanged, this, [this] {
        updateMenuTitles();
        Q_EMIT selectedItemsChanged();
    });
    updateMenuTitles();
    updateStatus();
}

TQMainWindowController::~TQMainWindowController() = default;

QPushButton* TQMainWindowController::lastErrorButton() const {
    return m_ui->errorButton;
}

void TQMainWindowController::buildWindow() {
    auto* window = new QMainWindow;
    m_ui->setupUi(window);
    connect(m_ui->errorButton, &QPushButton::clicked, this, [this] {
        if (QAction* toggle = menuBar()->findChild<QAction*>(TQActionNames::ToggleErrorsPanel))
            toggle->trigger();
    });
    buildMenuBar(window->menuBar());
    setWindow(window);
}

void TQMainWindowController::buildMenuBar(QMenuBar* bar) {
    using namespace TQActionNames;
    QMenu* file = bar->addMenu(tr("&File"));
    addEntry(file, {&AddItems, QT_TR_NOOP("Add Items…"), QKeySequence::Open});
    addEntry(file, {&ExecuteItemsNow, QT_TR_NOOP("Execute Items Now"), QKeySequence(Qt::CTRL | Qt::Key_R)});
    file->addSeparator();
    addEntry(file, {&RestartApplication, QT_TR_NOOP("Restart"), QKeySequence()});
    addEntry(file, {&Terminate, QT_TR_NOOP("Quit"), QKeySequence::Quit});
    QMenu* edit = bar->addMenu(tr("&Edit"));
    addEntry(edit, {&Undo, QT_TR_NOOP("Undo"), QKeySequence::Undo});
    addEntry(edit, {&Redo, QT_TR_NOOP("Redo"), QKeySequence::Redo});
    edit->addSeparator();
    addEntry(edit, {&Delete, QT_TR_NOOP("Delete"), QKeySequence::Delete})
        ->setShortcutContext(Qt::WindowShortcut);
    addEntry(edit, {&SelectAll, QT_TR_NOOP("Select All"), QKeySequence::SelectAll})
        ->setShortcutContext(Qt::WindowShortcut);
    edit->addSeparator();
    addEntry(edit, {&MoveSelectedItemsToIgnored, nullptr, QKeySequence()});
    addEntry(edit, {&MoveSelectedItemsToSystem, nullptr, QKeySequence()});
    edit->addSeparator();
    addEntry(edit, {&ShowPreferencesWindow, QT_TR_NOOP("Preferences…"), preferencesShortcut()});
    QMenu* view = bar->addMenu(tr("&View"));
    addEntry(view, {&ToggleItemsInspectorPanel, nullptr, QKeySequence(Qt::CTRL | Qt::Key_I)})
        ->setText(TQStrings::menuItemShowItemsInspectorTitle());
    addEntry(view, {&ToggleSystemItemsPanel, nullptr, QKeySequence(Qt::CTRL | Qt::Key_Y)})
        ->setText(TQStrings::menuItemShowSystemItemsTitle());
    addEntry(view, {&ToggleErrorsPanel, nullptr, QKeySequence(Qt::CTRL | Qt::Key_E)})
        ->setText(TQStrings::menuItemShowAllErrorsTitle());
    addEntry(view, {&ShowLastLoginWindow, QT_TR_NOOP("Last Login"), QKeySequence(Qt::CTRL | Qt::Key_L)});
    view->addSeparator();
    addEntry(view, {&ClearErrors, QT_TR_NOOP("Clear Errors"), QKeySequence()});
    QMenu* help = bar->addMenu(tr("&Help"));
    addEntry(help, {&ShowWelcomeWindow, QT_TR_NOOP("Welcome"), QKeySequence()});
    addEntry(help, {&ShowSupportFeedbackWindow, QT_TR_NOOP("Feedback…"), QKeySequence()});
    addEntry(help, {&ShowAboutPanel, QT_TR_NOOP("About Dawnly"), QKeySequence()});
}

void TQMainWindowController::registerActions() {
    using namespace TQActionNames;
    addActionHandler(AddItems, [this] { addItems(); });
    addActionHandler(
        Undo, [this] { undoOrRedo(true); },
        [this](QAction* action) { return validateUndoOrRedo(action, true); });
    addActionHandler(
        Redo, [this] { undoOrRedo(false); },
        [this](QAction* action) { return validateUndoOrRedo(action, false); });
    addActionHandler(
        Delete, [this] { deleteSelection(); },
        [this](QAction* action) {
            action->setText(TQStrings::contextMenuTitleForDeletingApplicationItems(selectedItemNames()));
            return !selectedItems().isEmpty();
        });
    addActionHandler(
        MoveSelectedItemsToIgnored, [this] { moveSelectionToIgnored(); },
        [this](QAction*) { return !selectedItems().isEmpty(); });
    addActionHandler(
        MoveSelectedItemsToSystem, [this] { moveSelectionToSystem(); },
        [this](QAction*) { return !selectedItems().isEmpty(); });
}

QStringList TQMainWindowController::selectedItemNames() const {
    QStringList names;
    for (const DBLoginItem* item : selectedItems())
        names.append(item->niceDisplayName());
    return names;
}

// The main menu's move entries read like the list's context menu.
void TQMainWindowController::updateMenuTitles() {
    const QStringList names = selectedItemNames();
    if (auto* action = menuBar()->findChild<QAction*>(TQActionNames::MoveSelectedItemsToIgnored))
        action->setText(TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored(names));
    if (auto* action = menuBar()->findChild<QAction*>(TQActionNames::MoveSelectedItemsToSystem))
        action->setText(TQStrings::contextMenuTitleForMovingApplicationItemsToSystem(names));
}

QMenuBar* TQMainWindowController::menuBar() const {
    return static_cast<QMainWindow*>(window())->menuBar();
}

QWidget* TQMainWindowController::contentView() const {
    return m_ui->mainContent;
}

QList<DBLoginItem*> TQMainWindowController::selectedItems() const {
    if (activeViewController() != m_superviewController)
        return {};
    return m_superviewController->selectedItems();
}

TQMainItemsViewController* TQMainWindowController::mainItemsViewController() const {
    return m_superviewController->itemsViewController();
}

void TQMainWindowController::updateStatus() {
    if (!m_ui->executionStatus->text().isEmpty() && !m_ui->executionStatus->property("counting").toBool())
        return;
    const int count = mainItemsViewController()->itemsModel()->rowCount();
    m_ui->executionStatus->setText(count == 1 ? tr("1 login item") : tr("%1 login items").arg(count));
    m_ui->executionStatus->setProperty("counting", true);
}

void TQMainWindowController::addItems() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QStringList paths =
        TQFileChooser::filesToOpen(TQStrings::importItemsOpenDialogTitle(), folder, window());
    if (paths.isEmpty())
        return;
    QVariantList array;
    for (const QString& path : paths)
        array.append(path);
    TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(array);
}

bool TQMainWindowController::validateUndoOrRedo(QAction* action, bool undo) const {
    const TQUndoManager* manager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    const bool can = manager && (undo ? manager->canUndo() : manager->canRedo());
    const QString name = !manager ? QString() : undo ? manager->undoActionName() : manager->redoActionName();
    const QString verb = undo ? tr("Undo") : tr("Redo");
    action->setText(can && !name.isEmpty() ? QStringLiteral("%1 %2").arg(verb, name) : verb);
    return can;
}

void TQMainWindowController::undoOrRedo(bool undo) {
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    if (undo)
        functions->undo();
    else
        functions->redo();
}

void TQMainWindowController::itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler,
                                                                const TQObjectID& itemID,
                                                                const QString& displayName) {
    m_ui->executionStatus->setText(tr("Opening %1…").arg(displayName));
    m_ui->executionStatus->setProperty("counting", false);
    TQWindowControllerBase::itemsHandlerWillStartExecutingItem(handler, itemID, displayName);
}

void TQMainWindowController::itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) {
    m_ui->executionStatus->setText(tr("Login items opened."));
    m_ui->executionStatus->setProperty("counting", false);
    TQWindowControllerBase::itemsHandlerDidEndExecution(handler);
}

void TQMainWindowController::itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler,
                                                             const TQObjectID& itemID,
                                                             const QString& displayName,
                                                             const TQError& error) {
    m_ui->executionStatus->setText(tr("%1 could not be opened.").arg(displayName));
    m_ui->executionStatus->setProperty("counting", false);
    TQWindowControllerBase::itemsHandlerFailedExecutingItem(handler, itemID, displayName, error);
}

void TQMainWindowController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    TQ_LOG_DEBUG(QStringLiteral("Updating errors handling views due to %1 errors...").arg(errors.size()));
    m_lastErrorMessage = errors.isEmpty() ? QString() : errors.first().localizedDescription();
    m_ui->errorButton->setVisible(!errors.isEmpty());
    m_ui->errorButton->setText(errors.size() == 1 ? tr("1 Error") : tr("%1 Errors").arg(errors.size()));
    m_ui->errorButton->setToolTip(m_lastErrorMessage);
    TQWindowControllerBase::applicationErrorsDidUpdate(errors);
}

void TQMainWindowController::managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                                                  const QList<TQManagedObject*>& inserted,
                                                                  const QList<TQManagedObject*>& deleted) {
    TQWindowControllerBase::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    updateStatus();
}
