// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "TQCommandLineRunner.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQConditionFunctions.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui/inspector/TQConditionsTableModel.h"
#include "ui/inspector/TQHotkeyConditionViewController.h"
#include "ui/inspector/TQItemLaunchViewController.h"
#include "ui/inspector/TQItemWaitsViewController.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"
#include "ui/inspector/TQPlaceholderView.h"
#include "ui/inspector/TQScheduleRuleViewController.h"
#include "ui/inspector/TQScheduledConditionViewController.h"
#include "ui/inspector/TQSessionConditionViewController.h"
#include "ui/main/TQMainWindowController.h"

using namespace Qt::StringLiterals;

namespace {

// The application's side, as far as the windows need it.
TQUndoManager* undoManager() {
    // Asked for anew at each call, so no test keeps a pointer to it from one setUp to the next.
    return TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
}

// Reads the controller, not the inspector's table, so a test can compare the stored order with the
// shown one. A fetch that fails counts as an empty list.
QList<DBStartupCondition*> storedConditions() {
    return tq::modelController()->startupConditionsController()->conditions().value_or(
        QList<DBStartupCondition*>());
}

// Gives the first condition of that name, or null where there is none; several tests read the null
// as proof that a condition was deleted, or not renamed.
DBStartupCondition* conditionNamed(const QString& name) {
    for (DBStartupCondition* condition : storedConditions()) {
        if (condition->displayName() == name)
            return condition;
    }
    return nullptr;
}

// Gives both sides of a QCOMPARE the plain type QList<int>, which the comparison needs to be the
// same.
QList<int> keysOf(const QList<int>& values) {
    return values;
}

// A cell editor hands its text over, and closes, on the next turn of the event loop.
void commitEditing() {
    QCoreApplication::processEvents();
}

} // namespace

// Each test gets a store of its own from init, with the default conditions Alt and Work, in this
// order. A test first adds its items and conditions, then calls makeInspector, which clears the
// undo stack and shows the window. From there it acts through clicks and keys where it can, and
// checks three places: the stored objects, the widgets, and the name or number of undo steps.
// Things made after makeInspector leave undo steps; things made before do not.
class tst_TQItemsInspector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aBoxShowsWhetherTheSelectedItemsCarryTheCondition();
    void clickingTheMixedBoxGivesThenTakesTheConditionAndUndoRestoresIt();
    void spaceTicksTheBoxOfTheCurrentRow();
    void withNoItemSelectedNothingCanBeAssigned();
    void creatingAConditionSelectsItAndOpensItsName_data();
    void creatingAConditionSelectsItAndOpensItsName();
    void aRefusedNameLeavesTheConditionAndSaysWhy();
    void theKeyEditorOffersOnlyTheFreeKeys_data();
    void theKeyEditorOffersOnlyTheFreeKeys();
    void choosingAKeyOrStatusIsOneStepThatUndoShows();
    void fourKeyConditionsLeaveNoRoomForAnother();
    void insertingAndDeletingRulesKeepsTheDeleteButtonRight();
    void aDayChangeIsUndoneByItsOwnStep();
    void aTimeNeverEndsTheWindowBeforeItStarts();
    void deletingAConditionItemsUseAsksFirst_data();
    void deletingAConditionItemsUseAsksFirst();
    void draggedRowsMoveBetweenRowsOnly();
    void theKeyboardMovesTheSelectedCondition();
    void walkingTheListWithTheKeysChangesNothing();
    void twoSelectedConditionsShowNoEditor();
    void tabReachesEveryControlOfTheEditor();
    void anUndoFromTheMainWindowUpdatesBoxesAndEditors();
    void theDelayAndWaitsChangeEverySelectedItemInOneStep();
    void itemsThatDifferShowMixedAndKeepWhatIsNotChanged();
    void theLaunchSettingsOfOneItemAreEditedAndUndone();
    void aNetworkConditionIsMadeFromTheMenuAndEdited();
    void aConditionMadeInTheInspectorDecidesTheNextCheck_data();
    void aConditionMadeInTheInspectorDecidesTheNextCheck();

private:
    void useStore(std::shared_ptr<TQDatabaseProvider> store);
    void makeInspector();
    QList<DBLoginItem*> addItems(const QStringList& names);
    int rowOf(const QString& name) const;
    void clickBox(int row);
    void select(const QString& name);
    TQScheduledConditionViewController* scheduleEditor() const;
    TQHotkeyConditionViewController* keyEditor() const;

    // Declared before the inspector and the tester, so it is destroyed after them even if cleanup
    // did not run; both depend on the store it holds.
    TQWindowsTestFixture m_fixture;
    // Null until makeInspector. The receiver set in init checks for this, and
    // anUndoFromTheMainWindowUpdatesBoxesAndEditors leaves it null and uses the inspector of the
    // windows instead.
    std::unique_ptr<TQItemsInspectorWindowController> m_inspector;
    // Watches the conditions model of m_inspector, so it has to be reset before that is.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_TQItemsInspector::init() {
    // Starts with neither the items handler nor the windows; the one test that needs the windows
    // makes them itself.
    m_fixture.setUp({.itemsHandler = false, .windows = false});
    // With this setting true the question before a deletion would be skipped, and
    // deletingAConditionItemsUseAsksFirst counts that question. It is set for each test, so none
    // depends on what ran before.
    tq::userDefaults().setSkipDeleteStartupConditionsFromDatabaseDialog(false);
    // The tests take Alt and Work from here by name and by position: Alt is row 0 with a key, Work
    // is row 1 with one rule, Monday to Friday from 9:00 to 17:00.
    tq::modelController()->createDefaultStartupConditions();
    // Without the windows the inspector alone follows the store's changes.
    m_fixture.setObjectsChangedReceiver([this](const QList<TQManagedObject*>& updated,
                                               const QList<TQManagedObject*>& inserted,
                                               const QList<TQManagedObject*>& deleted) {
        // The receiver is in place before the inspector exists, so changes made by addItems arrive
        // here with nothing to update.
        if (m_inspector)
            m_inspector->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    });
}

// Moves the test to another store. The default conditions init made belong to the store left
// behind, so they are asked for again.
void tst_TQItemsInspector::useStore(std::shared_ptr<TQDatabaseProvider> store) {
    m_fixture.useStore(std::move(store));
    tq::modelController()->createDefaultStartupConditions();
}

void tst_TQItemsInspector::makeInspector() {
    // Pending changes go through before the stack is cleared; in the other order, what the test
    // prepared could still leave a step behind.
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    // The tests rely on this empty stack: canUndo() being false later means the inspector has
    // changed nothing.
    undoManager()->removeAllActions();
    m_inspector = std::make_unique<TQItemsInspectorWindowController>();
    m_inspector->showWindow();
    // The clicks aim at rectangles from the table's layout, and several checks ask isVisible(), so
    // the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_inspector->window()));
    // From here on, any row change the model announces wrongly fails the running test, whatever
    // that test is about.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_inspector->conditionsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_TQItemsInspector::cleanup() {
    // Each goes before what it uses: the tester before the model in the inspector, the inspector
    // before the store in the fixture.
    m_tester.reset();
    m_inspector.reset();
    m_fixture.tearDown();
}

// Writes one desktop entry per name into the test folder and has the controller make items from
// them. The tests index the result in the order of the names, and get an empty list if the items
// could not be made. Called before makeInspector, so that adding the items is no undo step.
QList<DBLoginItem*> tst_TQItemsInspector::addItems(const QStringList& names) {
    QList<TQSystemItemValues> entries;
    for (const QString& name : names) {
        const QString path = TQTestFiles::root() + u"/"_s + name + u".desktop"_s;
        TQTestFiles::writeFile(path,
                               "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n");
        entries.append({name, path, TQStartupModeShow});
    }
    return tq::modelController()
        ->applicationGroupController()
        ->createItemsWithSystemItemsFromArray(entries)
        .value_or(QList<DBLoginItem*>());
}

// The row is looked up by name at each use, because creating, moving and deleting change the rows.
// A condition that is gone gives a negative number.
int tst_TQItemsInspector::rowOf(const QString& name) const {
    return m_inspector->conditionsModel()->rowOf(conditionNamed(name));
}

// Clicks the middle of the row's box cell as a mouse would. An item view gets its mouse events
// through the viewport, and visualRect is in the viewport's coordinates, so the click goes there
// and not to the table.
void tst_TQItemsInspector::clickBox(int row) {
    QTableView* table = m_inspector->conditionsTableView();
    const QRect cell =
        table->visualRect(m_inspector->conditionsModel()->index(row, TQConditionsTableModel::UsedColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Clicks the name and not the box, so the row is selected without the condition being given to or
// taken from an item.
void tst_TQItemsInspector::select(const QString& name) {
    QTableView* table = m_inspector->conditionsTableView();
    const QRect cell = table->visualRect(
        m_inspector->conditionsModel()->index(rowOf(name), TQConditionsTableModel::NameColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Null when no editor is shown or one of another kind, so a plain QVERIFY of it also checks that
// the right kind came up.
TQScheduledConditionViewController* tst_TQItemsInspector::scheduleEditor() const {
    return qobject_cast<TQScheduledConditionViewController*>(m_inspector->shownEditor());
}

// The same for a key condition: null unless the shown editor is the one for keys.
TQHotkeyConditionViewController* tst_TQItemsInspector::keyEditor() const {
    return qobject_cast<TQHotkeyConditionViewController*>(m_inspector->shownEditor());
}

void tst_TQItemsInspector::aBoxShowsWhetherTheSelectedItemsCarryTheCondition() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s, u"Mail"_s, u"Chat"_s});
    DBStartupCondition* work = conditionNamed(u"Work"_s);
    DBStartupCondition* alt = conditionNamed(u"Alt"_s);
    // Items may carry any number of conditions.
    items[0]->startupConditionsSet().add(work);
    // Notes now has Work and Alt, Mail gets Work alone, and Chat keeps none. Notes and Mail
    // together therefore show Work ticked and Alt mixed.
    items[0]->startupConditionsSet().add(alt);
    items[1]->startupConditionsSet().add(work);
    makeInspector();
    TQConditionsTableModel* model = m_inspector->conditionsModel();
    // Reads the box the way the view does, through the check state role, and finds the row by name
    // each time.
    const auto state = [&](const QString& name) {
        return model->index(rowOf(name), TQConditionsTableModel::UsedColumn)
            .data(Qt::CheckStateRole)
            .value<Qt::CheckState>();
    };
    m_inspector->setRepresentedObjects({items[0], items[1]});
    QCOMPARE(state(u"Work"_s), Qt::Checked);
    QCOMPARE(state(u"Alt"_s), Qt::PartiallyChecked);
    // The model's own number for a mixed box; the other two are 1 for all selected items and 0 for
    // none.
    QCOMPARE(model->usedStatus(rowOf(u"Alt"_s)), -1);
    m_inspector->setRepresentedObjects({items[2]});
    QCOMPARE(state(u"Work"_s), Qt::Unchecked);
    QCOMPARE(m_inspector->windowTitle(), u"Chat"_s);
    // An item already carrying two conditions gains a third.
    m_inspector->setRepresentedObjects({items[0]});
    // Made straight in the store while the window is open, so the third row can come only from the
    // change reaching the inspector.
    DBStartupCondition* weekend = TQConditionFunctions::createScheduledCondition(
        u"Weekend"_s, {{TQScheduleDaySaturdayAndSunday, QTime(8, 0), QTime(20, 0)}});
    QVERIFY(weekend);
    QCOMPARE(model->rowCount(), 3);
    clickBox(rowOf(u"Weekend"_s));
    // Work, Alt and the new Weekend: ticking one box leaves the other conditions of the item
    // alone.
    QCOMPARE(items[0]->startupConditions().size(), 3);
}

void tst_TQItemsInspector::clickingTheMixedBoxGivesThenTakesTheConditionAndUndoRestoresIt() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s, u"Mail"_s});
    DBStartupCondition* work = conditionNamed(u"Work"_s);
    items[0]->startupConditionsSet().add(work);
    makeInspector();
    m_inspector->setRepresentedObjects(items);
    const int row = rowOf(u"Work"_s);
    TQConditionsTableModel* model = m_inspector->conditionsModel();
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedBySome));

    // A mixed box goes to ticked, not to empty: Mail gains Work and Notes keeps it.
    clickBox(row);
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedByAll));
    QVERIFY(items[0]->startupConditions().contains(work) && items[1]->startupConditions().contains(work));
    // The step is named for both selected items, although only Mail lacked the condition.
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingConditionsForItems(2));
    // One undo brings back the mixed box at once.
    undoManager()->undo();
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedBySome));
    QVERIFY(!items[1]->startupConditions().contains(work));

    clickBox(row);
    // The box is mixed again after the undo, so the first of these clicks gives Work to both items
    // and the second takes it from both. That makes two steps.
    clickBox(row);
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedByNone));
    QVERIFY(!items[0]->startupConditions().contains(work) && !items[1]->startupConditions().contains(work));
    undoManager()->undo();
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedByAll));
    undoManager()->undo();
    QCOMPARE(model->usedStatus(row), int(TQConditionsTableModel::UsedBySome));
    // The second undo goes back to the mixed state with the right owner: Notes carries Work and
    // Mail does not.
    QVERIFY(items[0]->startupConditions().contains(work));
    // Three clicks and three undos leave the stack empty, so no click made more than one step.
    QVERIFY(!undoManager()->canUndo());
}

void tst_TQItemsInspector::spaceTicksTheBoxOfTheCurrentRow() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s});
    makeInspector();
    m_inspector->setRepresentedObjects(items);
    // The click leaves the current cell in the name column, so the Space that follows has to reach
    // the box from the neighbouring cell.
    select(u"Alt"_s);
    QTableView* table = m_inspector->conditionsTableView();
    QCOMPARE(table->currentIndex().column(), int(TQConditionsTableModel::NameColumn));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(items[0]->startupConditions().contains(conditionNamed(u"Alt"_s)));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(items[0]->startupConditions().isEmpty());
    // The change is in the store file already.
    QVERIFY(!m_fixture.store()->managedObjectContext()->hasChanges());
}

void tst_TQItemsInspector::withNoItemSelectedNothingCanBeAssigned() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s});
    // Notes carries Work but is not selected, so a box that went by all items and not by the
    // selection would show up here.
    items[0]->startupConditionsSet().add(conditionNamed(u"Work"_s));
    makeInspector();
    m_inspector->setRepresentedObjects({});
    QCOMPARE(m_inspector->windowTitle(), TQStrings::itemsInspectorWindowTitleForRepresentedObjects({}));
    QCOMPARE(m_inspector->window()->findChild<QLabel*>(u"inspectorTitle"_s)->text(), u"No Item Selected"_s);
    QVERIFY(!m_inspector->canAssignConditions());
    TQConditionsTableModel* model = m_inspector->conditionsModel();
    // Without items each row counts as used by none, Work included.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->usedStatus(row), 0);
    // The click lands on a real box; it must leave no undo step and must not take Work from Notes.
    clickBox(rowOf(u"Work"_s));
    QVERIFY(!undoManager()->canUndo());
    QCOMPARE(items[0]->startupConditions().size(), 1);
}

// One row for each button with the names expected of the first and the second condition made. A
// taken schedule name gets a number; a key condition is named after the key it takes.
void tst_TQItemsInspector::creatingAConditionSelectsItAndOpensItsName_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("schedule") << u"newScheduleButton"_s << u"Schedule"_s << u"Schedule 2"_s;
    // Alt holds the default key condition, so a new one takes Ctrl, then Shift.
    QTest::newRow("key") << u"newHotkeyButton"_s << u"Ctrl"_s << u"Shift"_s;
}

void tst_TQItemsInspector::creatingAConditionSelectsItAndOpensItsName() {
    QFETCH(QString, button);
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    makeInspector();
    // Counted after the defaults are in, so the checks below hold however many of them there are.
    const int before = static_cast<int>(storedConditions().size());
    QTest::mouseClick(m_inspector->window()->findChild<QPushButton*>(button), Qt::LeftButton);

    DBStartupCondition* created = conditionNamed(firstName);
    QVERIFY(created);
    QCOMPARE(storedConditions().size(), before + 1);
    QCOMPARE(m_inspector->selectedConditionModelObjects(), QList<DBStartupCondition*>{created});
    QTableView* table = m_inspector->conditionsTableView();
    // The name is open for editing in its cell, all of it selected.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), table->viewport());
    QCOMPARE(table->currentIndex().column(), int(TQConditionsTableModel::NameColumn));
    QCOMPARE(editor->text(), firstName);
    QCOMPARE(editor->selectedText(), firstName);
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForAddingConditions(1));
    if (button == u"newScheduleButton"_s) {
        QVERIFY(scheduleEditor());
        // A new schedule starts with one rule, Monday to Friday from 9:00 to 17:00. Its delete
        // button is off, since a condition's last rule cannot be deleted.
        const QList<TQScheduleRuleViewController*> rules = scheduleEditor()->ruleViewControllers();
        QCOMPARE(rules.size(), 1);
        QCOMPARE(rules[0]->dayChoice()->currentData().toInt(), int(TQScheduleDayMondayToFriday));
        QCOMPARE(rules[0]->fromTimeEdit()->time(), QTime(9, 0));
        QCOMPARE(rules[0]->toTimeEdit()->time(), QTime(17, 0));
        QVERIFY(!rules[0]->deleteButton()->isEnabled());
    } else {
        QVERIFY(keyEditor());
        QCOMPARE(created->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationControl));
        QCOMPARE(keyEditor()->keyChoice()->currentText(), TQStrings::hotkeyDataControlDisplayName());
    }
    // Leaving the name as it is keeps it; a second condition gets a name of its own.
    QTest::keyClick(editor, Qt::Key_Escape);
    commitEditing();
    QTest::mouseClick(m_inspector->window()->findChild<QPushButton*>(button), Qt::LeftButton);
    // Had the Escape above dropped the first condition or renamed it, the second would not get
    // this name.
    QVERIFY(conditionNamed(secondName));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    commitEditing();

    // Two undos remove both conditions, so each creation is a single step and closing the name
    // with Escape adds none.
    undoManager()->undo();
    undoManager()->undo();
    QCOMPARE(storedConditions().size(), before);
    QCOMPARE(m_inspector->conditionsModel()->rowCount(), before);
    // With the created conditions gone nothing is selected, and the placeholder takes the editor's
    // place.
    QVERIFY(!m_inspector->shownEditor());
    QVERIFY(m_inspector->editorPlaceholder()->isVisible());
}

void tst_TQItemsInspector::aRefusedNameLeavesTheConditionAndSaysWhy() {
    makeInspector();
    QTableView* table = m_inspector->conditionsTableView();
    auto* problem = m_inspector->window()->findChild<QLabel*>(u"inspectorProblem"_s);
    select(u"Work"_s);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // An empty name is refused: the condition keeps its old one, the reason appears in the window,
    // and no undo step is made.
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    commitEditing();
    QVERIFY(conditionNamed(u"Work"_s));
    QVERIFY(problem->isVisible());
    QVERIFY(!undoManager()->canUndo());

    QTest::keyClick(table, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // A name that is accepted also takes the earlier message away.
    editor->setText(u"Office Hours"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    commitEditing();
    QVERIFY(conditionNamed(u"Office Hours"_s));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForRenamingConditions(1));
    QVERIFY(!problem->isVisible());
    undoManager()->undo();
    QCOMPARE(m_inspector->conditionsModel()->index(rowOf(u"Work"_s), 1).data().toString(), u"Work"_s);
}

// The position is where the condition's own key stands among the offered ones, which are Ctrl and
// then Super in both rows.
void tst_TQItemsInspector::theKeyEditorOffersOnlyTheFreeKeys_data() {
    QTest::addColumn<int>("ownKey");
    QTest::addColumn<int>("position");
    QTest::newRow("own key Ctrl") << int(TQHotkeyCombinationControl) << 0;
    QTest::newRow("own key Super") << int(TQHotkeyCombinationSuper) << 1;
}

void tst_TQItemsInspector::theKeyEditorOffersOnlyTheFreeKeys() {
    QFETCH(int, ownKey);
    QFETCH(int, position);
    // The default "Alt" condition holds Alt.
    QVERIFY(TQConditionFunctions::createHotkeyCondition(u"Shifted"_s, TQHotkeyCombinationShift,
                                                        TQHotkeyStatusPressed));
    // Alt and Shift are taken, so Ctrl and Super are left and this condition holds one of them.
    // Its editor offers its own key and the free one: for Ctrl that is Ctrl plus the free Super,
    // for Super it is the free Ctrl plus Super. The list is the same and only the selection
    // differs, 0 or 1.
    QVERIFY(TQConditionFunctions::createHotkeyCondition(u"Mine"_s, ownKey, TQHotkeyStatusPressed));
    makeInspector();
    select(u"Mine"_s);
    QVERIFY(keyEditor());
    QCOMPARE(
        keyEditor()->hotkeyCombinationValues(),
        (QStringList{TQStrings::hotkeyDataControlDisplayName(), TQStrings::hotkeyDataCommandDisplayName()}));
    // The values run parallel to the names above; the same index means the same key in both lists.
    QCOMPARE(keysOf(keyEditor()->hotkeyCombinationMappedValues()),
             (QList<int>{TQHotkeyCombinationControl, TQHotkeyCombinationSuper}));
    QCOMPARE(keyEditor()->keyChoice()->count(), 2);
    QCOMPARE(keyEditor()->hotkeyCombinationSelection(), position);
    // The default condition's editor offers its own Alt among the free keys.
    select(u"Alt"_s);
    QCOMPARE(keyEditor()->keyChoice()->currentText(), TQStrings::hotkeyDataOptionDisplayName());
    // Shift belongs to the condition made above, so Alt's editor must leave it out.
    QVERIFY(!keyEditor()->hotkeyCombinationValues().contains(TQStrings::hotkeyDataShiftDisplayName()));
}

void tst_TQItemsInspector::choosingAKeyOrStatusIsOneStepThatUndoShows() {
    DBStartupCondition* mine = TQConditionFunctions::createHotkeyCondition(
        u"Mine"_s, TQHotkeyCombinationControl, TQHotkeyStatusPressed);
    makeInspector();
    select(u"Mine"_s);
    // This pointer, and the one to the status choice below, are used again after the undos, so the
    // editor has to take in an undo by updating its controls and not by being built anew.
    QComboBox* key = keyEditor()->keyChoice();
    key->setFocus();
    // Ctrl, Shift, Super are offered; Down chooses Shift.
    QTest::keyClick(key, Qt::Key_Down);
    QCOMPARE(mine->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationShift));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingHotkeyCombination());
    // The sentence in the editor follows the new key at once, without the condition being selected
    // again.
    QVERIFY(keyEditor()->statusText().contains(u"Shift"_s));

    QComboBox* status = keyEditor()->statusChoice();
    status->setFocus();
    QTest::keyClick(status, Qt::Key_Down);
    QCOMPARE(mine->hotkey()->hotkeyStatusValue(), int(TQHotkeyStatusNotPressed));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingHotkeyStatus());

    // Undo runs backwards: first the status returns to pressed, then the key to Ctrl. Had the two
    // choices shared a step, the first undo would have brought both back.
    undoManager()->undo();
    QCOMPARE(status->currentData().toInt(), int(TQHotkeyStatusPressed));
    undoManager()->undo();
    QCOMPARE(mine->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationControl));
    QCOMPARE(key->currentText(), TQStrings::hotkeyDataControlDisplayName());
    QVERIFY(keyEditor()->statusText().contains(u"Ctrl"_s));
}

// There are four keys and the default Alt condition holds one, so three more conditions use them
// up.
void tst_TQItemsInspector::fourKeyConditionsLeaveNoRoomForAnother() {
    makeInspector();
    auto* newKey = m_inspector->window()->findChild<QPushButton*>(u"newHotkeyButton"_s);
    for (int made = 0; made < 3; ++made) {
        QVERIFY(newKey->isEnabled());
        m_inspector->createNewHotkeyStartupCondition();
        // Creating opens the name in its cell; it is closed before the next round so that the next
        // condition starts from an idle table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        commitEditing();
    }
    QVERIFY(!m_inspector->canCreateHotkeyCondition());
    QVERIFY(!newKey->isEnabled());
    const qsizetype count = storedConditions().size();
    // The button is disabled by now, so the method is called directly: it has to refuse by itself,
    // since a menu or another caller can reach it without the button.
    m_inspector->createNewHotkeyStartupCondition();
    QCOMPARE(storedConditions().size(), count);

    // No item uses "Super", so deleting it asks nothing.
    select(u"Super"_s);
    QTest::keyClick(m_inspector->conditionsTableView(), Qt::Key_Delete);
    QVERIFY(!conditionNamed(u"Super"_s));
    QVERIFY(m_fixture.runner()->asked.isEmpty());
    // Deleting Super frees its key, and the button has to notice without further help.
    QVERIFY(newKey->isEnabled());
}

void tst_TQItemsInspector::insertingAndDeletingRulesKeepsTheDeleteButtonRight() {
    makeInspector();
    select(u"Work"_s);
    TQScheduledConditionViewController* editor = scheduleEditor();
    QVERIFY(editor);
    // The rule rows come and go as rows, never as a reset.
    const QAbstractItemModelTester tester(editor->schedulesTableView()->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Fetched at each use: inserting and deleting change the list, and a copy kept from before
    // could name rules that are gone.
    const auto rules = [&] {
        return editor->ruleViewControllers();
    };
    // One entry per rule, telling whether its delete button is enabled.
    const auto deletable = [&] {
        QList<bool> result;
        for (TQScheduleRuleViewController* rule : rules())
            result.append(rule->deleteButton()->isEnabled());
        return result;
    };
    const auto days = [&] {
        QList<int> result;
        for (TQScheduleRuleViewController* rule : rules())
            result.append(rule->dayChoice()->currentData().toInt());
        return result;
    };
    QCOMPARE(deletable(), QList<bool>{false});
    // Each rule has its own insert button, which puts the new rule directly below. With two rules
    // either may go, so both delete buttons come on.
    rules()[0]->insertButton()->click();
    QCOMPARE(deletable(), (QList<bool>{true, true}));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForAddingSchedules(1));
    // The second rule becomes Saturday; a rule inserted after the first goes between them.
    rules()[1]->dayChoice()->setCurrentIndex(rules()[1]->dayChoice()->findData(int(TQScheduleDaySaturday)));
    // Setting the index in code does not send activated(), which QComboBox keeps for a choice by
    // the user, so it is sent by hand to have the new day stored.
    Q_EMIT rules()[1]->dayChoice()->activated(rules()[1]->dayChoice()->currentIndex());
    rules()[0]->insertButton()->click();
    QCOMPARE(days(),
             (QList<int>{TQScheduleDayMondayToFriday, TQScheduleDayMondayToFriday, TQScheduleDaySaturday}));
    QCOMPARE(deletable(), (QList<bool>{true, true, true}));
    // The keyboard goes on with the new rule.
    QCOMPARE(QApplication::focusWidget(), rules()[1]->dayChoice());

    // Removes the Saturday rule at the end, from three rules to two. The next deletion leaves one,
    // and its button goes off again.
    rules()[2]->deleteButton()->click();
    QCOMPARE(days(), (QList<int>{TQScheduleDayMondayToFriday, TQScheduleDayMondayToFriday}));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForDeletingSchedules(1));
    rules()[0]->deleteButton()->click();
    QCOMPARE(deletable(), QList<bool>{false});
    QCOMPARE(conditionNamed(u"Work"_s)->schedules().size(), 1);

    // Undo brings the rules back into the editor at once.
    undoManager()->undo();
    // The first undo returns the second deletion, giving two rules and two enabled buttons. The
    // next returns the Saturday rule, with its day and in its old place at the end.
    QCOMPARE(deletable(), (QList<bool>{true, true}));
    undoManager()->undo();
    QCOMPARE(days(),
             (QList<int>{TQScheduleDayMondayToFriday, TQScheduleDayMondayToFriday, TQScheduleDaySaturday}));
    // Rule rows are not selectable.
    QCOMPARE(editor->schedulesTableView()->selectionMode(), QAbstractItemView::NoSelection);
}

void tst_TQItemsInspector::aDayChangeIsUndoneByItsOwnStep() {
    makeInspector();
    select(u"Work"_s);
    QVERIFY(scheduleEditor());
    // value(0) gives null for an empty list instead of failing an assertion, so the QVERIFY below
    // can report it.
    TQScheduleRuleViewController* rule = scheduleEditor()->ruleViewControllers().value(0);
    QVERIFY(rule);
    // The stored rule is kept in hand because it outlives a rebuilt row; after the undo the row's
    // controls are fetched from the editor again.
    DBScheduledConditionData* data = rule->representedObject();
    rule->dayChoice()->setFocus();
    // One step down from Monday to Friday is Saturday and Sunday.
    QTest::keyClick(rule->dayChoice(), Qt::Key_Down);
    QCOMPARE(data->scheduleDayValue(), int(TQScheduleDaySaturdayAndSunday));
    QCOMPARE(undoManager()->undoActionName(), u"Change Schedule Day"_s);
    undoManager()->undo();
    QCOMPARE(data->scheduleDayValue(), int(TQScheduleDayMondayToFriday));
    QCOMPARE(scheduleEditor()->ruleViewControllers().value(0)->dayChoice()->currentData().toInt(),
             int(TQScheduleDayMondayToFriday));
}

void tst_TQItemsInspector::aTimeNeverEndsTheWindowBeforeItStarts() {
    makeInspector();
    select(u"Work"_s);
    TQScheduleRuleViewController* rule = scheduleEditor()->ruleViewControllers().value(0);
    QVERIFY(rule);
    QTimeEdit* from = rule->fromTimeEdit();
    from->setFocus();
    // Up steps whichever part of the time is selected. With the hour selected, 9:00 becomes 10:00.
    from->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(from, Qt::Key_Up);
    QCOMPARE(TQConditionFunctions::ruleValue(rule->representedObject()).from, QTime(10, 0));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingFromTimeForSchedule());
    // The end field moves its lower limit along with the start, which keeps the window from being
    // turned round at the other side.
    QCOMPARE(rule->toTimeEdit()->minimumTime(), QTime(10, 0));
    // The start cannot pass the end.
    for (int step = 0; step < 10; ++step)
        QTest::keyClick(from, Qt::Key_Up);
    // Ten presses from 10:00 would reach 20:00. Seven of them reach 17:00, where the rule ends,
    // and the other three do nothing.
    QCOMPARE(TQConditionFunctions::ruleValue(rule->representedObject()).from, QTime(17, 0));
    undoManager()->undo();
    // One undo goes back a single hour, so each press that changed the time is a step and the
    // three at the limit left none.
    QCOMPARE(from->time(), QTime(16, 0));
}

// The answer is the index of the button the queued runner presses: 0 deletes, 1 keeps the
// condition.
void tst_TQItemsInspector::deletingAConditionItemsUseAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << 0 << true;
    QTest::newRow("refused") << 1 << false;
}

void tst_TQItemsInspector::deletingAConditionItemsUseAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    const QList<DBLoginItem*> items = addItems({u"Notes"_s});
    items[0]->startupConditionsSet().add(conditionNamed(u"Work"_s));
    makeInspector();
    m_inspector->setRepresentedObjects(items);
    select(u"Work"_s);
    QVERIFY(scheduleEditor());
    // The answer has to be waiting before the action is triggered, because the question is asked
    // and answered within that call.
    m_fixture.runner()->enqueue(answer);
    QMenu* menu = m_inspector->contextMenu();
    // The menu is never opened here, so the signal that opening would send is sent by hand, and
    // what the menu prepares on it is in place.
    Q_EMIT menu->aboutToShow();
    QAction* remove = menu->findChild<QAction*>(u"deleteSelectedItems:"_s);
    QVERIFY(remove);
    QCOMPARE(remove->text(), TQStrings::contextMenuTitleForDeletingStartupConditions({u"Work"_s}));
    remove->trigger();
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    // The next four checks go together for both answers: when confirmed, the condition, its use by
    // the item, its row and its editor are gone; when refused, all four are still there.
    QCOMPARE(!conditionNamed(u"Work"_s), deleted);
    QCOMPARE(items[0]->startupConditions().isEmpty(), deleted);
    QCOMPARE(rowOf(u"Work"_s) < 0, deleted);
    QCOMPARE(!m_inspector->shownEditor(), deleted);
    if (deleted) {
        QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForDeletingConditions(1));
        undoManager()->undo();
        QVERIFY(rowOf(u"Work"_s) >= 0);
        // Undoing the deletion also gives the condition back to the item that carried it, not just
        // to the list.
        QCOMPARE(m_inspector->conditionsModel()->usedStatus(rowOf(u"Work"_s)), 1);
    }
}

void tst_TQItemsInspector::draggedRowsMoveBetweenRowsOnly() {
    TQConditionFunctions::createScheduledCondition(u"C"_s,
                                                   {{TQScheduleDayEveryDay, QTime(0, 0), QTime(23, 59)}});
    makeInspector();
    TQConditionsTableModel* model = m_inspector->conditionsModel();
    QCOMPARE(TQModelTestStore::names(model->conditions()), (QStringList{u"Alt"_s, u"Work"_s, u"C"_s}));
    // A view that selects whole rows drags both cells of the row. The data is made from both here,
    // and still one condition is moved.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(2, 0), model->index(2, 1)}));
    QVERIFY(dragged->hasFormat(TQConditionsTableModel::PasteboardType));
    // Onto a row: refused.
    QVERIFY(!model->canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model->index(0, 1)));
    // Qt describes a drop onto an item by row -1 with that item as the parent, and a drop between
    // rows by a row number with no parent. The drop itself is tried as well, because it must
    // refuse without relying on canDropMimeData having been asked.
    QVERIFY(!model->dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model->index(0, 1)));
    QCOMPARE(TQModelTestStore::names(storedConditions()), (QStringList{u"Alt"_s, u"Work"_s, u"C"_s}));
    // Between rows: moved there, one step.
    QVERIFY(model->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, {}));
    // Row 0 means before the first row, so C goes from the end to the top while Alt and Work keep
    // their order. The store and the table have to agree on it.
    QCOMPARE(TQModelTestStore::names(storedConditions()), (QStringList{u"C"_s, u"Alt"_s, u"Work"_s}));
    QCOMPARE(TQModelTestStore::names(model->conditions()), (QStringList{u"C"_s, u"Alt"_s, u"Work"_s}));
    QCOMPARE(TQModelTestStore::names(m_inspector->selectedConditionModelObjects()), QStringList{u"C"_s});
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForReorderingConditions(1));
    undoManager()->undo();
    QCOMPARE(TQModelTestStore::names(model->conditions()), (QStringList{u"Alt"_s, u"Work"_s, u"C"_s}));
}

void tst_TQItemsInspector::theKeyboardMovesTheSelectedCondition() {
    makeInspector();
    select(u"Alt"_s);
    QTableView* table = m_inspector->conditionsTableView();
    // Ctrl and Down move the condition itself, where Down alone would move the selection. Alt
    // changes places with Work and stays selected, which is what lets the next keys act on it
    // again.
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(TQModelTestStore::names(storedConditions()), (QStringList{u"Work"_s, u"Alt"_s}));
    QCOMPARE(TQModelTestStore::names(m_inspector->selectedConditionModelObjects()), QStringList{u"Alt"_s});
    // Already last: nothing moves.
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(TQModelTestStore::names(storedConditions()), (QStringList{u"Work"_s, u"Alt"_s}));
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(TQModelTestStore::names(storedConditions()), (QStringList{u"Alt"_s, u"Work"_s}));
}

void tst_TQItemsInspector::walkingTheListWithTheKeysChangesNothing() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s});
    makeInspector();
    m_inspector->setRepresentedObjects(items);
    DBStartupCondition* work = conditionNamed(u"Work"_s);
    // Reads the days from the stored rules and not from the editor, so a change made by a stray
    // key would be seen even if the editor did not show it.
    const auto days = [work] {
        QList<int> values;
        for (const auto& rule : work->schedules())
            values.append(rule->scheduleDayValue());
        return values;
    };
    const QList<int> before = days();
    QTableView* table = m_inspector->conditionsTableView();
    table->setFocus(Qt::OtherFocusReason);
    // The window system may hand over the focus a little later, so this waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), table);
    // The keys go wherever the keyboard focus is, as a user's do.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
        // Selecting Work brings up an editor with day choices. If it took the focus, the next Down
        // would change a rule's day; sending each key to the focused widget, and checking after
        // each that this is still the table, catches that.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), table);
    }
    // With two rows, Home goes to Alt, Down to Work, the second Down stays there, Up returns to
    // Alt and the last Down ends on Work.
    QCOMPARE(TQModelTestStore::names(m_inspector->selectedConditionModelObjects()), QStringList{u"Work"_s});
    QVERIFY(scheduleEditor());
    QCOMPARE(days(), before);
    QVERIFY(!undoManager()->canUndo());
    QVERIFY(!m_fixture.store()->managedObjectContext()->hasChanges());
}

void tst_TQItemsInspector::twoSelectedConditionsShowNoEditor() {
    makeInspector();
    select(u"Alt"_s);
    QVERIFY(keyEditor());
    // Shift extends the selection from Alt to Work, so two rows are selected and no single
    // condition is left to edit.
    QTest::keyClick(m_inspector->conditionsTableView(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(m_inspector->selectedConditionModelObjects().size(), 2);
    QVERIFY(!m_inspector->shownEditor());
    QVERIFY(m_inspector->editorPlaceholder()->isVisible());
    QCOMPARE(m_inspector->editorPlaceholder()->title(), u"2 Conditions Selected"_s);
    QCOMPARE(m_inspector->deleteMenuTitle(),
             TQStrings::contextMenuTitleForDeletingStartupConditions({u"Alt"_s, u"Work"_s}));
}

void tst_TQItemsInspector::tabReachesEveryControlOfTheEditor() {
    makeInspector();
    select(u"Work"_s);
    // With one rule its delete button is disabled and Tab would pass it by. A second rule enables
    // both, so each control of each row can be reached.
    scheduleEditor()->ruleViewControllers()[0]->insertButton()->click();
    const QList<TQScheduleRuleViewController*> rules = scheduleEditor()->ruleViewControllers();
    QCOMPARE(rules.size(), 2);
    QWidget* window = m_inspector->window();
    // The expected order is the table and the four buttons below it, then five controls for each
    // of the two rules: 5 + 2 × 5 = 15 stops.
    QList<QWidget*> expected{m_inspector->conditionsTableView(),
                             window->findChild<QPushButton*>(u"newScheduleButton"_s),
                             window->findChild<QPushButton*>(u"newHotkeyButton"_s),
                             window->findChild<QPushButton*>(u"newOtherConditionButton"_s),
                             window->findChild<QPushButton*>(u"deleteConditionButton"_s)};
    for (TQScheduleRuleViewController* rule : rules)
        expected += QList<QWidget*>{rule->dayChoice(), rule->fromTimeEdit(), rule->toTimeEdit(),
                                    rule->insertButton(), rule->deleteButton()};
    m_inspector->conditionsTableView()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached{QApplication::focusWidget()};
    // Stops at the expected number of widgets and not at a certain one, so the loop ends even if
    // Tab goes in a wrong order or a circle.
    while (reached.size() < expected.size()) {
        QWidget* focus = QApplication::focusWidget();
        // A time field takes Tab from its hour to its minutes first.
        if (auto* time = qobject_cast<QTimeEdit*>(focus))
            time->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(focus, Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QCOMPARE(reached, expected);
    // A button without text, such as one with just an icon, must have an accessible name for
    // screen readers. Other kinds of controls pass this check unseen.
    for (QWidget* control : std::as_const(expected))
        QVERIFY2(!control->accessibleName().isEmpty() || !qobject_cast<QAbstractButton*>(control) ||
                     !static_cast<QAbstractButton*>(control)->text().isEmpty(),
                 qPrintable(control->objectName()));
    // The name counts from one, so the rule at index 1 is rule 2; this tells the like buttons of
    // several rows apart.
    QCOMPARE(rules[1]->deleteButton()->accessibleName(), u"Delete rule 2"_s);
}

void tst_TQItemsInspector::anUndoFromTheMainWindowUpdatesBoxesAndEditors() {
    const QList<DBLoginItem*> items = addItems({u"Notes"_s, u"Mail"_s});
    // makeInspector is not used in this test, so what it does for the undo stack is done here in
    // the same order.
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    undoManager()->removeAllActions();
    // The settings come before the windows are made: the inspector is to open with them, and no
    // welcome dialog is to stand in between.
    tq::userDefaults().setShowItemsInspector(true);
    tq::userDefaults().setSkipWelcomeDialog(true);
    tq::userDefaults().setEnableDawnly(true);
    m_fixture.makeWindows();
    m_fixture.windows()->initializeWindows();
    TQItemsInspectorWindowController* inspector = m_fixture.windows()->itemsInspectorWindowController();
    QVERIFY(QTest::qWaitForWindowExposed(inspector->window()));
    QWidget* mainWindow = m_fixture.windows()->mainWindowController()->window();
    mainWindow->activateWindow();
    // Activation is granted by the window system some time after the request, so the test waits
    // for it before using the menu.
    QTRY_VERIFY(mainWindow->isActiveWindow());
    // Triggers an action of the main menu as a user would. The menu is not opened, so the actions
    // are validated by hand first; otherwise isEnabled() could tell of an earlier state.
    const auto perform = [&](const QString& name) {
        QAction* action = m_fixture.windows()->findMainMenuItemAssociatedWithAction(name);
        QVERIFY(action);
        m_fixture.windows()->actionRouter()->validateActions();
        QVERIFY(action->isEnabled());
        action->trigger();
    };
    // The main window's selection reaches the inspector.
    perform(TQActionNames::SelectAll);
    QCOMPARE(inspector->representedObjects().size(), 2);

    // Selected in code and not by a click, so the main window can stay the active one.
    inspector->selectConditions({conditionNamed(u"Work"_s)});
    auto* editor = qobject_cast<TQScheduledConditionViewController*>(inspector->shownEditor());
    QVERIFY(editor);
    TQConditionsTableModel* model = inspector->conditionsModel();
    const int row = model->rowOf(conditionNamed(u"Work"_s));
    // Two steps are made from here: the tick gives Work to both items, then a second rule is
    // inserted.
    QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    editor->ruleViewControllers()[0]->insertButton()->click();
    QCOMPARE(editor->ruleViewControllers().size(), 2);

    perform(TQActionNames::Undo);
    QCOMPARE(editor->ruleViewControllers().size(), 1);
    // The first undo removes the inserted rule alone; the tick is the older step and still stands.
    // The same editor is asked again, so it has to survive the undo.
    QCOMPARE(model->usedStatus(row), 1);
    perform(TQActionNames::Undo);
    QCOMPARE(model->usedStatus(row), 0);
    QVERIFY(items[0]->startupConditions().isEmpty() && items[1]->startupConditions().isEmpty());
    // Redo starts with the step undone last, which is the tick and not the rule.
    perform(TQActionNames::Redo);
    QCOMPARE(model->usedStatus(row), 1);
}

void tst_TQItemsInspector::theDelayAndWaitsChangeEverySelectedItemInOneStep() {
    const QList<DBLoginItem*> items = addItems({u"Chat"_s, u"Sync"_s, u"Notes"_s});
    makeInspector();
    TQItemWaitsViewController* waits = m_inspector->itemWaitsViewController();
    // With no item selected there is nothing to delay, so the field is off.
    QVERIFY(!waits->delayField()->isEnabled());
    m_inspector->setRepresentedObjects({items[0], items[1]});
    QVERIFY(waits->delayField()->isEnabled());
    // The limit says how long to wait for something, so it stays off until an item waits for the
    // network or the tray; ticking the network below turns it on.
    QVERIFY(!waits->limitField()->isEnabled());
    // A delay of 0 is shown as a word and not as a number.
    QCOMPARE(waits->delayField()->text(), u"None"_s);

    waits->delayField()->setFocus();
    // Selects the old text so that the typed digits replace it instead of joining it.
    waits->delayField()->selectAll();
    QTest::keyClicks(waits->delayField(), u"12"_s);
    QTest::keyClick(waits->delayField(), Qt::Key_Return);
    QCOMPARE(items[0]->delaySeconds(), 12);
    QCOMPARE(items[1]->delaySeconds(), 12);
    // Notes is not selected and keeps its 0, while Chat and Sync share one step.
    QCOMPARE(items[2]->delaySeconds(), 0);
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingDelayForItems(2));

    QTest::mouseClick(waits->networkChoice(), Qt::LeftButton);
    QVERIFY(items[0]->waitsFor(TQItemWaitNetwork) && items[1]->waitsFor(TQItemWaitNetwork));
    QVERIFY(!items[0]->waitsFor(TQItemWaitTray));
    QVERIFY(waits->limitField()->isEnabled());
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingWaitsForItems(2));

    undoManager()->undo();
    // Passes on what is still pending after the undo, so that the inspector has heard of it before
    // its controls are read.
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    QVERIFY(!items[0]->waitsFor(TQItemWaitNetwork));
    QVERIFY(!waits->networkChoice()->isChecked());
    undoManager()->undo();
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    QCOMPARE(items[0]->delaySeconds(), 0);
    QCOMPARE(waits->delayField()->value(), 0);
}

// One item's arguments, variables and folder, each typed as one line and each its own undo step; several
// selected items, or a line that cannot be read, change nothing and say why.
void tst_TQItemsInspector::theLaunchSettingsOfOneItemAreEditedAndUndone() {
    const QList<DBLoginItem*> items = addItems({u"Chat"_s, u"Sync"_s});
    // A program, as the file system alone tells.
    QVERIFY(QFile::setPermissions(items[0]->fullPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    makeInspector();
    TQItemLaunchViewController* launch = m_inspector->itemLaunchViewController();
    QVERIFY(!launch->argumentsField()->isEnabled());
    // These fields work on a single item, so with two selected they are off and a note says why.
    m_inspector->setRepresentedObjects({items[0], items[1]});
    QVERIFY(!launch->argumentsField()->isEnabled());
    QVERIFY(launch->noteLabel()->isVisible());
    QVERIFY(launch->noteLabel()->text().contains(u"one item at a time"_s));
    m_inspector->setRepresentedObjects({items[0]});
    QVERIFY(launch->argumentsField()->isEnabled());
    QVERIFY(!launch->noteLabel()->isVisible());

    // Replaces the whole line and confirms it with Return, so each call is one edit and, where the
    // line can be read, one undo step.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    type(launch->argumentsField(), u"--drop-down \"two words\" 50%% $HOME"_s);
    // The quotes join two words into one argument, the doubled percent sign becomes a single one,
    // and $HOME stays as written and is not replaced by a folder.
    QCOMPARE(items[0]->extraArguments(),
             (QStringList{u"--drop-down"_s, u"two words"_s, u"50%"_s, u"$HOME"_s}));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingArgumentsForItems(1));
    type(launch->environmentField(), u"GDK_BACKEND=x11 \"NOTE=a b\""_s);
    // The second variable is quoted as a whole because its value has a space; the quotes are not
    // part of it.
    QCOMPARE(items[0]->extraEnvironment(), (QStringList{u"GDK_BACKEND=x11"_s, u"NOTE=a b"_s}));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingEnvironmentForItems(1));
    type(launch->folderField(), u"/tmp"_s);
    QCOMPARE(items[0]->workingFolder(), u"/tmp"_s);
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingWorkingFolderForItems(1));
    QCOMPARE(items[1]->extraArguments(), QStringList());

    // Broken quoting and a word that is no variable are refused, with the reason.
    const int steps = undoManager()->undoStepCount();
    // The quote is never closed, so the line cannot be split into arguments.
    type(launch->argumentsField(), u"\"open"_s);
    QVERIFY(launch->noteLabel()->isVisible());
    QVERIFY2(launch->noteLabel()->text().startsWith(u"The arguments cannot be read"_s),
             qPrintable(launch->noteLabel()->text()));
    // A variable's name cannot start with a digit, so this word is refused and the two variables
    // from before stay.
    type(launch->environmentField(), u"1X=2"_s);
    QVERIFY(launch->noteLabel()->text().contains(u"is no NAME=value"_s));
    QCOMPARE(undoManager()->undoStepCount(), steps);
    QCOMPARE(items[0]->extraEnvironment().size(), 2);

    // Undo gives the fields back what the item had.
    undoManager()->undo();
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    QCOMPARE(launch->folderField()->text(), QString());
    undoManager()->undo();
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    QCOMPARE(launch->environmentField()->text(), QString());
    // The field shows the stored arguments written out anew and not the line as it was typed. The
    // stored 50% has its sign doubled again, and $HOME comes back quoted and with a backslash.
    QCOMPARE(launch->argumentsField()->text(), u"--drop-down \"two words\" 50%% \"\\$HOME\""_s);
}

// Two items with different delays, waits and limits: the part says so instead of showing the first item's
// values, and a change of one wait leaves each item's other wait and its delay as they were.
void tst_TQItemsInspector::itemsThatDifferShowMixedAndKeepWhatIsNotChanged() {
    const QList<DBLoginItem*> items = addItems({u"Chat"_s, u"Sync"_s});
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    // Chat gets a delay of 5 seconds and waits up to 20 seconds for the tray, while Sync stays as
    // it was made. Both calls come before makeInspector, so neither can be undone later.
    QVERIFY(functions->setStartupDelayForItems({items[0]}, 5));
    QVERIFY(functions->setWaitsForItems({items[0]}, TQItemWaitTray, 20));
    makeInspector();
    TQItemWaitsViewController* waits = m_inspector->itemWaitsViewController();
    m_inspector->setRepresentedObjects({items[0], items[1]});
    QCOMPARE(waits->delayField()->text(), u"Mixed"_s);
    QCOMPARE(waits->limitField()->text(), u"Mixed"_s);
    QCOMPARE(waits->trayChoice()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(waits->networkChoice()->checkState(), Qt::Unchecked);
    // One of the two items waits for something, and that is enough to make the limit editable.
    QVERIFY(waits->limitField()->isEnabled());

    // Leaving the mixed delay untouched changes nothing.
    Q_EMIT waits->delayField()->editingFinished();
    // A field also sends editingFinished when it merely loses the focus. Taking "Mixed" for a
    // number at that moment would give both items the same delay.
    QCOMPARE(items[0]->delaySeconds(), 5);
    QCOMPARE(items[1]->delaySeconds(), 0);

    QTest::mouseClick(waits->networkChoice(), Qt::LeftButton);
    QVERIFY(items[0]->waitsFor(TQItemWaitNetwork) && items[1]->waitsFor(TQItemWaitNetwork));
    // The network wait is added to what each item already has. Writing one set of waits to both
    // would either take the tray from Chat or give it to Sync.
    QVERIFY(items[0]->waitsFor(TQItemWaitTray));
    QVERIFY(!items[1]->waitsFor(TQItemWaitTray));
    QCOMPARE(items[0]->waitLimitSeconds(), 20);
    // Nor is the limit evened out: Chat keeps its 20 seconds and Sync the default.
    QCOMPARE(items[1]->waitLimitSeconds(), int(DBLoginItem::DefaultWaitLimit));
    QCOMPARE(waits->trayChoice()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(waits->networkChoice()->checkState(), Qt::Checked);

    // A click on the mixed box gives every item the wait, in one step.
    QTest::mouseClick(waits->trayChoice(), Qt::LeftButton);
    QVERIFY(items[1]->waitsFor(TQItemWaitTray));
    QCOMPARE(waits->trayChoice()->checkState(), Qt::Checked);
    undoManager()->undo();
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    // The single undo gives each item its own state back, so Chat has the tray wait and Sync has
    // not. Clearing it for both would lose what Chat had before the click.
    QVERIFY(items[0]->waitsFor(TQItemWaitTray));
    QVERIFY(!items[1]->waitsFor(TQItemWaitTray));
    QCOMPARE(waits->trayChoice()->checkState(), Qt::PartiallyChecked);
}

void tst_TQItemsInspector::aNetworkConditionIsMadeFromTheMenuAndEdited() {
    makeInspector();
    QMenu* menu = m_inspector->newOtherButton()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    // The network condition is the second of the three entries.
    menu->actions().at(1)->trigger();
    // Lets the events that creating the condition queued run before the new condition and its
    // editor are looked at.
    commitEditing();
    DBStartupCondition* network = conditionNamed(u"Network"_s);
    QVERIFY(network);
    QCOMPARE(network->conditionTypeValue(), int(TQConditionTypeNetwork));
    QCOMPARE(m_inspector->selectedConditionModelObjects(), QList<DBStartupCondition*>{network});
    auto* editor = qobject_cast<TQSessionConditionViewController*>(m_inspector->shownEditor());
    QVERIFY(editor);
    // Asks whether the control is shown within the window, whatever the state of the window
    // itself.
    QVERIFY(editor->networkChoice()->isVisibleTo(m_inspector->window()));
    QVERIFY(!editor->networkNames()->isEnabled());
    // Online by default; nothing answers for the network in the test, so the condition would refuse.
    QCOMPARE(
        editor->nowText(),
        u"Now it keeps its items from opening: no network service tells whether the computer is online."_s);

    editor->networkChoice()->setCurrentIndex(1);
    // As with the day choice, the change of index alone does not count as the user's choice, so
    // the signal is sent too.
    Q_EMIT editor->networkChoice()->activated(1);
    QVERIFY(editor->networkNames()->isEnabled());
    // Choosing named networks opens the name field but stores nothing yet. The rule stays at
    // online until there is a name to go with it.
    QCOMPARE(network->network()->networkRuleValue(), int(TQNetworkRuleOnline));
    editor->networkNames()->setText(u"Home, Office 2 ,"_s);
    Q_EMIT editor->networkNames()->editingFinished();
    QCOMPARE(network->network()->networkRuleValue(), int(TQNetworkRuleNamedNetworks));
    // The line is split at the commas, the space around each piece is dropped, and the empty piece
    // after the last comma is left out. The space inside "Office 2" stays, and the field then
    // shows the tidied line.
    QCOMPARE(network->network()->networkNameList(), (QStringList{u"Home"_s, u"Office 2"_s}));
    QCOMPARE(undoManager()->undoActionName(), TQStrings::undoActionNameForChangingNetworkRule());
    QCOMPARE(editor->networkNames()->text(), u"Home, Office 2"_s);

    undoManager()->undo();
    m_fixture.store()->managedObjectContext()->processPendingChanges();
    // The names and the rule were stored as one step, so one undo returns the rule to online and
    // the choice to its first entry.
    QCOMPARE(network->network()->networkRuleValue(), int(TQNetworkRuleOnline));
    QCOMPARE(editor->networkChoice()->currentIndex(), 0);
}

void tst_TQItemsInspector::aConditionMadeInTheInspectorDecidesTheNextCheck_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("opens");
    // The test makes a rule for Saturday and Sunday from 9:00 to 18:00. Saturday at 10:00 is
    // inside it, Saturday at 22:00 is past its end, and Monday at 10:00 fits the hours but not the
    // days.
    QTest::newRow("Saturday morning") << u"2026-12-19 10:00"_s << true;
    QTest::newRow("Saturday night") << u"2026-12-19 22:00"_s << false;
    QTest::newRow("Monday morning") << u"2026-12-21 10:00"_s << false;
}

void tst_TQItemsInspector::aConditionMadeInTheInspectorDecidesTheNextCheck() {
    QFETCH(QString, moment);
    QFETCH(bool, opens);
    using namespace TQCommandLineRunner;
    // The command line makes the store and its item; the window then works on the same file.
    QVERIFY(QDir(supportFolder()).removeRecursively());
    const QString entry = desktopEntry(TQTestFiles::root() + u"/hello.desktop"_s, u"Hello"_s);
    QCOMPARE(dawnly({u"add"_s, entry}).status, 0);
    // Opens the file the command line has just written, so the window and the later check share
    // one store.
    auto store = std::make_shared<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType,
                                                      supportFolder() + u"/Dawnly.data"_s);
    // The model controller gets the store first, because useStore asks it for the default
    // conditions right after.
    tq::modelController()->setDatabaseProvider(store);
    useStore(store);
    const QList<DBLoginItem*> items =
        tq::modelController()->applicationGroupController()->items().value_or(QList<DBLoginItem*>());
    // The item added by the command line is the only one, so the report below can be read at index
    // 0.
    QCOMPARE(items.size(), 1);
    makeInspector();
    m_inspector->setRepresentedObjects(items);

    QTest::mouseClick(m_inspector->window()->findChild<QPushButton*>(u"newScheduleButton"_s), Qt::LeftButton);
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(name);
    // The name opens with all its text selected, so typing replaces the suggested one.
    QTest::keyClicks(name, u"Weekend"_s);
    QTest::keyClick(name, Qt::Key_Return);
    commitEditing();
    QTableView* table = m_inspector->conditionsTableView();
    // The new condition is still the current row after its name is confirmed, so Space gives it to
    // the selected item.
    QTest::keyClick(table, Qt::Key_Space);
    TQScheduleRuleViewController* rule = scheduleEditor()->ruleViewControllers().value(0);
    QVERIFY(rule);
    rule->dayChoice()->setFocus();
    QTest::keyClick(rule->dayChoice(), Qt::Key_Down);
    QTimeEdit* to = rule->toTimeEdit();
    to->setFocus();
    to->setSelectedSection(QDateTimeEdit::HourSection);
    // With the hour selected, one step moves the end of the rule from 17:00 to 18:00.
    QTest::keyClick(to, Qt::Key_Up);
    QCOMPARE(TQConditionFunctions::ruleValue(rule->representedObject()),
             (TQScheduleRule{TQScheduleDaySaturdayAndSunday, QTime(9, 0), QTime(18, 0)}));

    // The command line reads the store for itself, so the answer is right only if the inspector's
    // changes have reached the file. The moment is passed along, so the result does not depend on
    // the day the test runs.
    const QJsonObject report = dawnly({u"check"_s, u"--at"_s, moment, u"--json"_s}).json().toObject();
    const QJsonObject item = report[QLatin1String("items")].toArray().at(0).toObject();
    QCOMPARE(item[QLatin1String("name")].toString(), u"Hello"_s);
    QCOMPARE(item[QLatin1String("opens")].toBool(), opens);
    // The report names the condition that keeps the item from opening, and leaves the name empty
    // when it opens.
    QCOMPARE(item[QLatin1String("condition")].toString(), opens ? QString() : u"Weekend"_s);
}

QTEST_MAIN(tst_TQItemsInspector)
#include "tst_TQItemsInspector.moc"
