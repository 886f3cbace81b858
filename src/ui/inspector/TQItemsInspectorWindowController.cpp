// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQItemsInspectorWindowController.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/TQError.h"
#include "core/TQStrings.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "ui/cells/TQNamedEditorDelegate.h"
#include "ui/cells/TQUsedCheckBoxDelegate.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQDialogs.h"
#include "ui/framework/TQPanelWindow.h"
#include "ui/inspector/TQConditionsTableModel.h"
#include "ui/inspector/TQHotkeyConditionViewController.h"
#include "ui/inspector/TQItemLaunchViewController.h"
#include "ui/inspector/TQItemWaitsViewController.h"
#include "ui/inspector/TQPlaceholderView.h"
#include "ui/inspector/TQScheduledConditionViewController.h"
#include "ui/inspector/TQSessionConditionViewController.h"
#include "ui_TQItemsInspectorWindowController.h"

// Runs the inspector panel: the controls of the selected items on top, a table of conditions below
// them, and an editor for the one selected condition. setRepresentedObjects() hands the items to
// the table model and to the waits and launch controllers. The table's selection drives the rest:
// it decides which editor is shown, what can be deleted or moved, and how the Delete command
// reads. New conditions are made through TQConditionFunctions, after which the rows are rebuilt
// and the new one is selected for naming. Changes in the store, undo included, arrive in
// managedObjectContextObjectsDidUpdate(), which updates the rows first and the editors after them.
TQ_DEFINE_LOGGER(TQItemsInspectorWindowController)

namespace {

QStringList namesOf(const QList<DBStartupCondition*>& conditions) {
    QStringList names;
    for (const DBStartupCondition* condition : conditions)
        names.append(condition->niceDisplayName());
    return names;
}

} // namespace

TQItemsInspectorWindowController::TQItemsInspectorWindowController()
    : TQWindowControllerBase(QStringLiteral("ItemsInspectorPanel"))
    , m_ui(std::make_unique<Ui::TQItemsInspectorWindowController>()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    // The model must exist before buildWindow(), which attaches it to the table and connects to
    // its signals. The rebuild after that needs the table, since it reads the selection.
    m_model = new TQConditionsTableModel(this);
    buildWindow();
    rebuildRepresentedConditionValues();
    updateTexts();
    // Edit > Delete while the panel is the active window deletes the selected conditions.
    addActionHandler(
        TQActionNames::Delete, [this] { deleteSelectedItems(); },
        [this](QAction* action) {
            // The text is renewed from the selection each time the action is checked, and the
            // result is false with nothing selected.
            action->setText(deleteMenuTitle());
            return !selectedConditionModelObjects().isEmpty();
        });
}

TQItemsInspectorWindowController::~TQItemsInspectorWindowController() {
    // An open name editor commits when the window goes; the panel is no longer there to hear of it.
    disconnect(m_model, nullptr, this, nullptr);
    m_ui->conditionsTable->setModel(nullptr);
}

QTableView* TQItemsInspectorWindowController::conditionsTableView() const {
    return m_ui->conditionsTable;
}

QPushButton* TQItemsInspectorWindowController::newOtherButton() const {
    return m_ui->newOtherConditionButton;
}

TQPlaceholderView* TQItemsInspectorWindowController::editorPlaceholder() const {
    return m_ui->editorPlaceholder;
}

void TQItemsInspectorWindowController::buildWindow() {
    auto* window =
        new TQPanelWindow(QStringLiteral("itemsInspectorPanel"), tr("Items Inspector"), {380, 680});
    // The waits and launch views come from their own controllers. They join the window before the form's
    // widgets, so that they lead the focus chain as they lead the panel; in the layout they sit above the
    // separator.
    m_waits = new TQItemWaitsViewController(this, this);
    m_launch = new TQItemLaunchViewController(this, this);
    // With a rule editor open the controls can be taller than a small screen: they scroll there.
    QWidget* content = window->scrollingContent();
    m_waits->view()->setParent(content);
    m_launch->view()->setParent(content);
    m_ui->setupUi(content);
    content->setObjectName(QStringLiteral("itemsInspectorContent"));
    // The separator's index is looked up again for the second view, because the first insertion
    // moves it. With the separator at 3, the waits view goes to 3, the separator becomes 4, and
    // the launch view goes to 4, below the waits.
    m_ui->inspectorLayout->insertWidget(m_ui->inspectorLayout->indexOf(m_ui->waitsSeparator),
                                        m_waits->view());
    m_ui->inspectorLayout->insertWidget(m_ui->inspectorLayout->indexOf(m_ui->waitsSeparator),
                                        m_launch->view());
    setUpConditionsTable();
    setUpButtons();
    setWindow(window);
}

void TQItemsInspectorWindowController::setUpConditionsTable() {
    // The model comes first: setting it creates the selection model connected to below, and the
    // header has no sections to size before it.
    m_ui->conditionsTable->setModel(m_model);
    m_ui->conditionsTable->setItemDelegateForColumn(TQConditionsTableModel::UsedColumn,
                                                    new TQUsedCheckBoxDelegate(m_ui->conditionsTable));
    m_ui->conditionsTable->setItemDelegateForColumn(
        TQConditionsTableModel::NameColumn,
        new TQNamedEditorDelegate(tr("Condition name"), m_ui->conditionsTable));
    m_ui->conditionsTable->horizontalHeader()->setSectionResizeMode(TQConditionsTableModel::UsedColumn,
                                                                    QHeaderView::ResizeToContents);
    m_ui->conditionsTable->horizontalHeader()->setSectionResizeMode(TQConditionsTableModel::NameColumn,
                                                                    QHeaderView::Stretch);
    m_ui->conditionsTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The filter gives eventFilter() the table's key presses before the table handles them itself.
    m_ui->conditionsTable->installEventFilter(this);
    connect(m_ui->conditionsTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                // A scroll area reports the position relative to its viewport, not to the whole
                // widget, so it is the viewport that must map it; otherwise the menu would be off
                // by the header's height.
                contextMenu()->popup(m_ui->conditionsTable->viewport()->mapToGlobal(position));
            });
    connect(m_ui->conditionsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQItemsInspectorWindowController::tableViewSelectionDidChange);
    connect(m_model, &TQConditionsTableModel::renameRefused, this,
            &TQItemsInspectorWindowController::showProblem);
    connect(m_model, &TQConditionsTableModel::conditionsMoved, this,
            &TQItemsInspectorWindowController::selectConditions);
    // Any successful change of the table's data makes an earlier problem text out of date, so it
    // is cleared.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { showProblem({}); });
    m_ui->noConditionsPlaceholder->setTexts(
        tr("No Conditions"),
        tr("Add a schedule, a key, or a power, network or session condition with the buttons below."));
}

void TQItemsInspectorWindowController::setUpButtons() {
    auto* others = new QMenu(m_ui->newOtherConditionButton);
    others->setObjectName(QStringLiteral("newOtherConditionMenu"));
    const QList<std::pair<QString, int>> kinds{{tr("&Power Condition"), TQConditionTypePower},
                                               {tr("&Network Condition"), TQConditionTypeNetwork},
                                               {tr("&Session Condition"), TQConditionTypeSession}};
    for (const auto& [text, type] : kinds) {
        // A lambda cannot capture a structured binding in C++17, so the type is copied to a plain
        // variable first.
        const int kind = type;
        connect(others->addAction(text), &QAction::triggered, this,
                [this, kind] { createNewSessionStartupCondition(kind); });
    }
    // With a menu set the button opens it when pressed, so it has no clicked connection like its
    // neighbours.
    m_ui->newOtherConditionButton->setMenu(others);
    connect(m_ui->newScheduleButton, &QPushButton::clicked, this,
            &TQItemsInspectorWindowController::createNewScheduledStartupCondition);
    connect(m_ui->newHotkeyButton, &QPushButton::clicked, this,
            &TQItemsInspectorWindowController::createNewHotkeyStartupCondition);
    connect(m_ui->deleteConditionButton, &QPushButton::clicked, this,
            &TQItemsInspectorWindowController::deleteSelectedItems);
}

// The items are let go first, which also empties the waits and launch controls. Editors are made
// on first use, so each may still be null here. The base class comes last, as the steps before it
// still work on the panel's widgets.
void TQItemsInspectorWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    setRepresentedObjects({});
    if (m_scheduledEditor) {
        m_scheduledEditor->setRepresentedObject(nullptr);
        m_scheduledEditor->invalidate();
    }
    if (m_hotkeyEditor)
        m_hotkeyEditor->invalidate();
    if (m_sessionEditor) {
        m_sessionEditor->setRepresentedObject(nullptr);
        m_sessionEditor->invalidate();
    }
    changeEditorSubviewAndActivate(nullptr);
    TQWindowControllerBase::invalidate();
}

void TQItemsInspectorWindowController::setRepresentedObjects(const QList<DBLoginItem*>& items) {
    TQ_LOG_DEBUG(QStringLiteral("Changing represented object to %1 items...").arg(items.size()));
    // items can be m_items itself, as when managedObjectContextObjectsDidUpdate() passes the
    // shortened list back, so m_items must not be cleared before items has been read. The texts
    // are built from m_items and need it set first.
    m_items = items;
    m_model->setItems(items);
    m_waits->setRepresentedObjects(items);
    m_launch->setRepresentedObjects(items);
    updateTexts();
    updateControls();
}

QString TQItemsInspectorWindowController::windowTitle() const {
    return TQStrings::itemsInspectorWindowTitleForRepresentedObjects(DBLoginItem::niceDisplayNames(m_items));
}

QString TQItemsInspectorWindowController::explanationText() const {
    return TQStrings::itemsInspectorExplanationTextForRepresentedObjects(
        DBLoginItem::niceDisplayNames(m_items));
}

QString TQItemsInspectorWindowController::missingText() const {
    return TQStrings::itemsInspectorMissingTextForRepresentedObjects(DBLoginItem::niceDisplayNames(m_items))
        .value_or(QString());
}

// Only a single item can be reported as missing; for several the warning stays hidden, whatever
// missingText() gives.
bool TQItemsInspectorWindowController::isMissing() const {
    return m_items.size() == 1 && m_items.constFirst()->isMissing();
}

bool TQItemsInspectorWindowController::canCreateHotkeyCondition() const {
    return m_model->canCreateHotkeyCondition();
}

void TQItemsInspectorWindowController::updateTexts() {
    TQ_LOG_DEBUG(QStringLiteral("Updating user interface texts..."));
    m_ui->inspectorTitle->setText(windowTitle());
    m_ui->inspectorExplanation->setText(explanationText());
    m_ui->inspectorMissing->setText(missingText());
    m_ui->inspectorMissing->setVisible(isMissing());
}

void TQItemsInspectorWindowController::updateControls() {
    // The count is that of the model's rows, not of the selected items: the table gives way to the
    // placeholder only when there is no condition to list.
    const bool any = m_model->rowCount() > 0;
    m_ui->conditionsStack->setCurrentWidget(any ? static_cast<QWidget*>(m_ui->conditionsTable)
                                                : m_ui->noConditionsPlaceholder);
    m_ui->newHotkeyButton->setEnabled(canCreateHotkeyCondition());
    m_ui->newHotkeyButton->setToolTip(
        canCreateHotkeyCondition() ? tr("Add a condition that lets items open at login only while a modifier "
                                        "key is held down, or not")
                                   : tr("Each of the four modifier keys already has its key condition."));
    m_ui->deleteConditionButton->setEnabled(!selectedConditionModelObjects().isEmpty());
}

// An empty text hides the line, so showProblem({}) is the way to clear it.
void TQItemsInspectorWindowController::showProblem(const QString& problem) {
    m_ui->inspectorProblem->setText(problem);
    m_ui->inspectorProblem->setVisible(!problem.isEmpty());
}

void TQItemsInspectorWindowController::rebuildRepresentedConditionValues() {
    // The rows follow their conditions, and the selection with them.
    m_model->rebuild();
    updateControls();
    // Called directly because the selection may stay the same while the conditions change, and
    // then selectionChanged is not sent. In the constructor this call also puts the first texts
    // into the editor's placeholder.
    tableViewSelectionDidChange();
}

QList<DBStartupCondition*> TQItemsInspectorWindowController::selectedConditionModelObjects() const {
    QList<DBStartupCondition*> conditions;
    QModelIndexList rows = m_ui->conditionsTable->selectionModel()->selectedRows();
    // selectedRows() gives no promised order. Sorting puts the conditions in table order, and
    // moving them depends on that: the first must be the topmost and the last the lowest.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows) {
        if (DBStartupCondition* condition = m_model->condition(index.row()))
            conditions.append(condition);
    }
    return conditions;
}

void TQItemsInspectorWindowController::selectConditions(const QList<DBStartupCondition*>& conditions) {
    QItemSelection selection;
    int current = -1;
    for (const DBStartupCondition* condition : conditions) {
        const int row = m_model->rowOf(condition);
        if (row < 0)
            continue;
        // The range covers the row from its first column to the name, because selectedRows()
        // reports only rows selected in full.
        selection.select(m_model->index(row, 0), m_model->index(row, TQConditionsTableModel::NameColumn));
        current = current < 0 ? row : current;
    }
    QItemSelectionModel* model = m_ui->conditionsTable->selectionModel();
    // The first condition found becomes the current row, from which the keyboard goes on. NoUpdate
    // keeps this step from touching the selection.
    if (current >= 0)
        model->setCurrentIndex(m_model->index(current, TQConditionsTableModel::NameColumn),
                               QItemSelectionModel::NoUpdate);
    // This replaces the whole selection in one step. When none of the conditions has a row, the
    // selection ends up empty.
    model->select(selection, QItemSelectionModel::ClearAndSelect);
}

TQScheduledConditionViewController* TQItemsInspectorWindowController::scheduledConditionViewController() {
    if (!m_scheduledEditor) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing scheduled condition view controller..."));
        m_scheduledEditor = new TQScheduledConditionViewController(this, this);
        // The schedule editor can change its key views while it is shown, so the tab order into it
        // has to be linked again each time.
        connect(m_scheduledEditor, &TQScheduledConditionViewController::keyViewsChanged, this,
                &TQItemsInspectorWindowController::linkEditorKeyViews);
        // The view belongs to the editor area from the start but stays hidden until
        // changeEditorSubviewAndActivate() puts it into the layout.
        m_scheduledEditor->view()->setParent(m_ui->conditionEditorArea);
        m_scheduledEditor->view()->hide();
    }
    return m_scheduledEditor;
}

TQHotkeyConditionViewController* TQItemsInspectorWindowController::hotkeyConditionViewController() {
    if (!m_hotkeyEditor) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing hotkey condition view controller..."));
        m_hotkeyEditor = new TQHotkeyConditionViewController(this, this);
        m_hotkeyEditor->view()->setParent(m_ui->conditionEditorArea);
        m_hotkeyEditor->view()->hide();
    }
    return m_hotkeyEditor;
}

void TQItemsInspectorWindowController::tableViewSelectionDidChange() {
    TQ_LOG_DEBUG(QStringLiteral("Table view selection did change."));
    const QList<DBStartupCondition*> selected = selectedConditionModelObjects();
    // An editor works on one condition only. With none or several selected the type is -1, no
    // editor is chosen, and the placeholder is shown.
    DBStartupCondition* condition = selected.size() == 1 ? selected.constFirst() : nullptr;
    const int type = condition ? condition->conditionTypeValue() : -1;
    // An editor of another kind lets go of its condition, so that it does not keep working on one
    // that is no longer selected.
    if (m_scheduledEditor && type != TQConditionTypeScheduled)
        m_scheduledEditor->setRepresentedObject(nullptr);
    if (m_hotkeyEditor && type != TQConditionTypeHotkey)
        m_hotkeyEditor->setRepresentedObject(nullptr);
    const bool sessionType =
        type == TQConditionTypePower || type == TQConditionTypeNetwork || type == TQConditionTypeSession;
    if (m_sessionEditor && !sessionType)
        m_sessionEditor->setRepresentedObject(nullptr);
    TQViewControllerBase* editor = nullptr;
    if (type == TQConditionTypeScheduled) {
        // The accessor has to come first, since it creates the editor that the next line uses
        // through the member.
        editor = scheduledConditionViewController();
        m_scheduledEditor->setRepresentedObject(condition);
    } else if (type == TQConditionTypeHotkey) {
        editor = hotkeyConditionViewController();
        m_hotkeyEditor->setRepresentedObject(condition);
    } else if (sessionType) {
        editor = sessionConditionViewController();
        m_sessionEditor->setRepresentedObject(condition);
    }
    if (selected.size() > 1)
        m_ui->editorPlaceholder->setTexts(tr("%n Conditions Selected", nullptr, int(selected.size())),
                                          tr("Select one condition to change its rules."));
    else
        m_ui->editorPlaceholder->setTexts(tr("No Condition Selected"),
                                          tr("Select a condition to change its rules."));
    // The editor already has its condition at this point, so it does not appear with the values of
    // the one before.
    changeEditorSubviewAndActivate(editor);
    updateControls();
}

void TQItemsInspectorWindowController::changeEditorSubviewAndActivate(TQViewControllerBase* editor) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Changing subview to %1...")
            .arg(editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("none")));
    for (TQViewControllerBase* other : {static_cast<TQViewControllerBase*>(m_scheduledEditor),
                                        static_cast<TQViewControllerBase*>(m_hotkeyEditor)}) {
        if (other && other != editor && other->view()) {
            m_ui->editorLayout->removeWidget(other->view());
            other->view()->hide();
        }
    }
    // A negative index means the view is not in the layout. When the selection moves between two
    // conditions of the same kind the view is still there and must not be added twice.
    if (editor && m_ui->editorLayout->indexOf(editor->view()) < 0)
        m_ui->editorLayout->addWidget(editor->view());
    if (editor)
        editor->view()->show();
    m_ui->editorPlaceholder->setVisible(!editor);
    // linkEditorKeyViews() reads m_shownEditor, so it must be set before that call.
    m_shownEditor = editor;
    setActiveViewController(editor);
    linkEditorKeyViews();
}

void TQItemsInspectorWindowController::linkEditorKeyViews() {
    // The panel's own controls lead into the shown editor; the focus chain closes by itself.
    if (m_shownEditor && m_shownEditor->firstKeyView() &&
        m_shownEditor->firstKeyView() != m_shownEditor->view())
        QWidget::setTabOrder(m_ui->deleteConditionButton, m_shownEditor->firstKeyView());
}

void TQItemsInspectorWindowController::createNewScheduledStartupCondition() {
    TQ_LOG_NORMAL(QStringLiteral("Creating new scheduled startup condition..."));
    createAndSelectStartupConditionOfType(TQConditionTypeScheduled);
}

void TQItemsInspectorWindowController::createNewHotkeyStartupCondition() {
    TQ_LOG_NORMAL(QStringLiteral("Creating new hotkey startup condition..."));
    // Checked here as well, so that the method does not depend on the button being disabled in
    // time.
    if (!canCreateHotkeyCondition())
        return;
    createAndSelectStartupConditionOfType(TQConditionTypeHotkey);
    hotkeyConditionViewController()->hotkeyBasedConditionWasAdded();
}

void TQItemsInspectorWindowController::createNewSessionStartupCondition(int type) {
    TQ_LOG_NORMAL(QStringLiteral("Creating new startup condition of type %1...").arg(type));
    createAndSelectStartupConditionOfType(type);
}

TQSessionConditionViewController* TQItemsInspectorWindowController::sessionConditionViewController() {
    if (!m_sessionEditor)
        m_sessionEditor = new TQSessionConditionViewController(this, this);
    return m_sessionEditor;
}

void TQItemsInspectorWindowController::createAndSelectStartupConditionOfType(int type) {
    TQ_LOG_VERBOSE(QStringLiteral("Creating and selecting startup condition of type %1...").arg(type));
    TQError error;
    DBStartupCondition* condition = nullptr;
    if (type == TQConditionTypePower || type == TQConditionTypeNetwork || type == TQConditionTypeSession) {
        const QString base = type == TQConditionTypePower     ? tr("Power")
                             : type == TQConditionTypeNetwork ? tr("Network")
                                                              : tr("Session");
        TQSessionRule rule;
        rule.type = type;
        condition = TQConditionFunctions::createSessionCondition(
            TQConditionFunctions::unusedConditionName(base), rule, &error);
    } else if (type == TQConditionTypeHotkey) {
        // Each modifier key can have one key condition, so without a free key there is nothing to
        // create and the method ends quietly.
        const std::optional<qint32> key = TQConditionFunctions::firstFreeKey();
        if (!key)
            return;
        const QString name =
            TQConditionFunctions::unusedConditionName(DBHotkeyConditionData::combinationName(*key));
        condition = TQConditionFunctions::createHotkeyCondition(name, *key, TQHotkeyStatusPressed, &error);
    } else {
        const QString name = TQConditionFunctions::unusedConditionName(tr("Schedule"));
        // A new schedule starts with one usable rule, Monday to Friday from 9:00 to 17:00, for the
        // user to change.
        const TQScheduleRule workdays{TQScheduleDayMondayToFriday, QTime(9, 0), QTime(17, 0)};
        condition = TQConditionFunctions::createScheduledCondition(name, {workdays}, &error);
    }
    if (!condition) {
        // The error may carry no reason, and then a general text stands in, so that a failure is
        // never silent.
        showProblem(error.isNull() ? tr("The condition could not be added.") : error.localizedDescription());
        return;
    }
    // The rebuild must come before the selection, because a condition is selected by its row and
    // the new one has none until then. Selecting it opens its editor through the selection signal.
    rebuildRepresentedConditionValues();
    selectConditions({condition});
    const QModelIndex name = m_model->index(m_model->rowOf(condition), TQConditionsTableModel::NameColumn);
    m_ui->conditionsTable->scrollTo(name);
    m_ui->conditionsTable->setFocus(Qt::OtherFocusReason);
    // The name opens for editing at once, so the generated name can be typed over. The row was
    // scrolled into view and the table focused just before.
    m_ui->conditionsTable->edit(name);
}

void TQItemsInspectorWindowController::deleteSelectedItems() {
    // The list is taken once, before the question, so that the conditions named in the dialog are
    // the ones deleted even if the selection changes meanwhile. A declined dialog changes nothing.
    const QList<DBStartupCondition*> conditions = selectedConditionModelObjects();
    if (conditions.isEmpty())
        return;
    if (!TQDialogs::sharedTQDialogs()->runDeleteStartupConditionsFromDatabase(conditions))
        return;
    TQ_LOG_NORMAL(QStringLiteral("Deleting %1 selected startup conditions.").arg(conditions.size()));
    if (m_scheduledEditor && conditions.contains(m_scheduledEditor->representedObject()))
        m_scheduledEditor->setRepresentedObject(nullptr);
    if (m_hotkeyEditor && conditions.contains(m_hotkeyEditor->representedObject()))
        m_hotkeyEditor->setRepresentedObject(nullptr);
    TQConditionFunctions::deleteConditions(conditions);
    rebuildRepresentedConditionValues();
}

void TQItemsInspectorWindowController::moveSelectedConditions(int step) {
    QList<int> rows;
    for (const DBStartupCondition* condition : selectedConditionModelObjects())
        rows.append(m_model->rowOf(condition));
    if (rows.isEmpty())
        return;
    // The target counts the moved rows in their old places.
    const int target = step < 0 ? rows.constFirst() - 1 : rows.constLast() + 2;
    // Rows 2 and 3 moved down give target 5, the place behind row 4, and moved up give 1. In a
    // table of five rows, moving rows 3 and 4 down would give 6 and is dropped; so is moving row 0
    // up, with -1.
    if (target < 0 || target > m_model->rowCount())
        return;
    m_model->moveConditionRows(rows, target);
}

QString TQItemsInspectorWindowController::deleteMenuTitle() const {
    return TQStrings::contextMenuTitleForDeletingStartupConditions(namesOf(selectedConditionModelObjects()));
}

QMenu* TQItemsInspectorWindowController::contextMenu() {
    // The menu is built once and used again, so whatever depends on the selection is set in
    // aboutToShow below and not here.
    if (m_contextMenu)
        return m_contextMenu;
    m_contextMenu = new QMenu(m_ui->conditionsTable);
    m_contextMenu->setObjectName(QStringLiteral("conditionsContextMenu"));
    QAction* remove = m_contextMenu->addAction(deleteMenuTitle(), this,
                                               &TQItemsInspectorWindowController::deleteSelectedItems);
    remove->setObjectName(QStringLiteral("deleteSelectedItems:"));
    // The shortcuts here tell the user the keys; the presses in the table are handled by
    // eventFilter(). A change of key has to be made in both places.
    remove->setShortcut(QKeySequence::Delete);
    m_contextMenu->addSeparator();
    QAction* up = m_contextMenu->addAction(tr("Move Up"), this, [this] { moveSelectedConditions(-1); });
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    QAction* down = m_contextMenu->addAction(tr("Move Down"), this, [this] { moveSelectedConditions(1); });
    down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(m_contextMenu, &QMenu::aboutToShow, this, [this, remove, up, down] {
        const QList<DBStartupCondition*> selected = selectedConditionModelObjects();
        remove->setText(deleteMenuTitle());
        remove->setEnabled(!selected.isEmpty());
        // The same bounds as in moveSelectedConditions(): up needs a row above the first selected
        // one, down a row below the last. With four rows and the last selected row at 3, down is
        // disabled.
        up->setEnabled(!selected.isEmpty() && m_model->rowOf(selected.constFirst()) > 0);
        down->setEnabled(!selected.isEmpty() &&
                         m_model->rowOf(selected.constLast()) < m_model->rowCount() - 1);
    });
    return m_contextMenu;
}

bool TQItemsInspectorWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_ui->conditionsTable || event->type() != QEvent::KeyPress)
        return TQWindowControllerBase::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int row = m_ui->conditionsTable->currentIndex().row();
    // A condition used by none or only some of the items becomes used by all; one used by all
    // becomes unused. The key is taken even when conditions cannot be assigned, so the table does
    // not act on it either. Without a current row the row is -1 and the key passes on.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && row >= 0) {
        // Space ticks the box of the current row from either column.
        if (canAssignConditions())
            m_model->setUsed(row, m_model->usedStatus(row) != TQConditionsTableModel::UsedByAll);
        return true;
    }
    if (key->matches(QKeySequence::Delete) || key->key() == Qt::Key_Backspace) {
        deleteSelectedItems();
        return true;
    }
    // Ctrl must be the only modifier, so that other combinations with the arrows keep their
    // meaning in the table.
    if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        moveSelectedConditions(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    // The key was not one of ours, so the table handles it as usual.
    return false;
}

void TQItemsInspectorWindowController::managedObjectContextObjectsDidUpdate(
    const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
    const QList<TQManagedObject*>& deleted) {
    TQWindowControllerBase::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    bool conditionsChanged = false;
    bool itemsGone = false;
    for (TQManagedObject* object : inserted + deleted)
        conditionsChanged = conditionsChanged || qobject_cast<DBStartupCondition*>(object);
    for (TQManagedObject* object : deleted) {
        // removeAll() must stand before the ||: the other way round, the first removed item would
        // make the test true and later deleted items would stay in m_items, which holds plain
        // pointers.
        if (auto* item = qobject_cast<DBLoginItem*>(object))
            itemsGone = m_items.removeAll(item) > 0 || itemsGone;
    }
    // The shortened list goes through the setter so that the model, the waits, the launch part and
    // the texts all drop the deleted items before the rows are brought up to date.
    if (itemsGone)
        setRepresentedObjects(m_items);
    // An undone reorder changes only sort indexes.
    if (conditionsChanged || !m_model->followsStore()) {
        TQ_LOG_DEBUG(QStringLiteral(
            "Rebuilding cached data after adding or removing startup condition to object context..."));
        rebuildRepresentedConditionValues();
    } else {
        // The same conditions in the same order need no new rows, so the selection and the shown
        // editor are left alone.
        m_model->refresh();
        updateControls();
    }
    // An undo of a rule or key change shows at once in the editor.
    if (m_scheduledEditor)
        m_scheduledEditor->updateViewFromStore();
    // The editors follow the rows, because a rebuild can give them another condition or none. Each
    // may still be null when no condition of its kind has been selected yet.
    if (m_hotkeyEditor)
        m_hotkeyEditor->updateViewFromStore();
    if (m_sessionEditor)
        m_sessionEditor->updateViewFromStore();
    // The item controls exist from the start and are read again on every change of the store, as
    // an undo may touch only an item and no condition.
    m_waits->updateViewFromStore();
    m_launch->updateViewFromStore();
}
