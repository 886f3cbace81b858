// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQPasteboardData.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQSystemItemValues.h"
#include "store/TQManagedObjectContext.h"
#include "support/TQWindowsTestFixture.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/framework/TQDialogs.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/preferences/TQIgnoredItemsModel.h"
#include "ui/preferences/TQPreferencesGeneralViewController.h"
#include "ui/preferences/TQPreferencesIgnoredItemsViewController.h"
#include "ui/preferences/TQPreferencesPane.h"
#include "ui/preferences/TQPreferencesWindowController.h"

using namespace TQEngineTestFiles;

namespace {

// The application's side, as far as the preferences need it: the enabled status is applied by asking
// first, as the application does, and a cancelled question restores the setting.
void applyEnabledStatus() {
    // The && stops before the dialog while the setting is on, so switching it on asks nothing.
    // With the setting off, a false result from the dialog counts as cancelled and turns the
    // setting on again. A list that has no value is passed on as an empty one.
    if (!tq::userDefaults().enableDawnly() &&
        !TQDialogs::sharedTQDialogs()->runDisableDawnlyDialogForApplicationItems(
            tq::modelController()->applicationGroupController()->items().value_or(QList<DBLoginItem*>())))
        tq::userDefaults().setEnableDawnly(true);
}

// A list without a value reads as an empty one here, so a comparison shows the missing names.
QStringList namesIn(TQLoginItemsController* group) {
    return TQModelTestStore::names(group->items().value_or(QList<DBLoginItem*>()));
}

} // namespace

// Qt Test finds the private slots by name. It runs initTestCase() once, calls each function once
// for each row of its _data() partner, and puts init() and cleanup() around every such row. So
// each row starts with an emptied autostart folder and newly made windows, and no test may count
// on what another one left behind.
class tst_TQPreferencesWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void storedDelayShowsAtItsPosition_data();
    void storedDelayShowsAtItsPosition();
    void movingTheSliderStoresOneOfTheDelays_data();
    void movingTheSliderStoresOneOfTheDelays();
    void aPositionOutsideTheSliderStoresTenSeconds();
    void paneNavigationWrapsAround();
    void aShorterPaneKeepsTheTopEdge();
    void reopenedTheWindowTakesThePanesSize_data();
    void reopenedTheWindowTakesThePanesSize();
    void cancellingTheDisableConfirmationKeepsDawnlyEnabled();
    void mainListRowsDroppedOnTheIgnoredListBecomeIgnored();
    void aDropOntoARowIsRefused();
    void deletingIgnoredItemsAsksFirst_data();
    void deletingIgnoredItemsAsksFirst();

private:
    // Asked for anew at each call, because a test may call makeWindows() in between. A pointer
    // taken before that need not be the current controller.
    TQPreferencesWindowController* preferences() {
        return m_fixture.windows()->preferencesWindowController();
    }
    // The cast is not checked at run time, so the General pane has to stay first in panes().
    TQPreferencesGeneralViewController* general() {
        return static_cast<TQPreferencesGeneralViewController*>(preferences()->panes().at(0));
    }
    // This counts on the Ignored Items pane being third, the same index 2 that the navigation test
    // expects.
    TQPreferencesIgnoredItemsViewController* ignoredPane() {
        return static_cast<TQPreferencesIgnoredItemsViewController*>(preferences()->panes().at(2));
    }
    DBLoginItem* storeItem(TQLoginItemsController* group, const QString& name);
    void drop(QMimeData* data, QPoint position);

    TQWindowsTestFixture m_fixture;
};

// What is set up here holds for the whole run, and init() does not repeat it.
void tst_TQPreferencesWindow::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
}

// The order matters. The fixture first sets up without windows, then the settings are cleared and
// the status handler is put in place, and only then are the windows made, so they meet a known
// state from their first moment.
void tst_TQPreferencesWindow::init() {
    // Entries of an earlier row would otherwise still be there. The folder itself has to exist
    // again before the fixture starts.
    QDir(autostartFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(autostartFolder()));
    m_fixture.setUp({.windows = false});
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
    DawnlyDefaults& defaults = tq::userDefaults();
    // Several tests compare the number of questions in asked. A stored choice to skip a dialog,
    // left over from before, could make that number wrong, so both keys are removed and not merely
    // set to a value.
    defaults.removeValue(DawnlyDefaults::SkipDisableDawnlyDialogKey);
    defaults.removeValue(DawnlyDefaults::SkipDeleteIgnoredItemsFromDatabaseDialogKey);
    // This has to come before a test touches the enable setting, because the question and the
    // restored setting both come from this handler.
    m_fixture.setStatusHandler(applyEnabledStatus);
    m_fixture.makeWindows();
}

void tst_TQPreferencesWindow::cleanup() {
    m_fixture.tearDown();
}

// The values live on this stack frame and are handed over by address, so the pointer is good only
// until the call returns. The callers check the result for null, which makes a failed creation
// stop the test at once.
DBLoginItem* tst_TQPreferencesWindow::storeItem(TQLoginItemsController* group, const QString& name) {
    const TQSystemItemValues values{name, recorderEntry(name), TQStartupModeShow};
    return group->createItemWithSystemItem(&values);
}

// The slider has five positions, for 5, 10, 15, 30 and 60 seconds. A stored delay shows at the
// first one that is not shorter: 11 is past 10, so it sits at position 2, the place of 15, while
// the text still says 11. The rows take both sides of each border.
void tst_TQPreferencesWindow::storedDelayShowsAtItsPosition_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << 0 << QStringLiteral("Immediately");
    QTest::newRow("5") << qint64(5) << 0 << QStringLiteral("After 5 seconds");
    QTest::newRow("6") << qint64(6) << 1 << QStringLiteral("After 6 seconds");
    QTest::newRow("10") << qint64(10) << 1 << QStringLiteral("After 10 seconds");
    QTest::newRow("11") << qint64(11) << 2 << QStringLiteral("After 11 seconds");
    QTest::newRow("15") << qint64(15) << 2 << QStringLiteral("After 15 seconds");
    QTest::newRow("16") << qint64(16) << 3 << QStringLiteral("After 16 seconds");
    QTest::newRow("30") << qint64(30) << 3 << QStringLiteral("After 30 seconds");
    QTest::newRow("31") << qint64(31) << 4 << QStringLiteral("After 31 seconds");
    QTest::newRow("45") << qint64(45) << 4 << QStringLiteral("After 45 seconds");
    QTest::newRow("60") << qint64(60) << 4 << QStringLiteral("After 1 minute");
    // Beyond the slider's values a stored delay reads as its longest.
    QTest::newRow("an hour") << qint64(3600) << 4 << QStringLiteral("After 1 minute");
    // In milliseconds this is 4294968000, which is 704 more than 32 bits can hold. Cut down to 32
    // bits it would look like less than a second, so the row checks that the limit is applied to
    // the seconds, before such a product can wrap.
    QTest::newRow("beyond a timer's milliseconds")
        << qint64(4294968) << 4 << QStringLiteral("After 1 minute");
    // A delay below zero reads like zero, yet the last check of the test still expects -5 in the
    // settings.
    QTest::newRow("negative") << qint64(-5) << 0 << QStringLiteral("Immediately");
}

void tst_TQPreferencesWindow::storedDelayShowsAtItsPosition() {
    QFETCH(qint64, stored);
    QFETCH(int, position);
    QFETCH(QString, text);
    // The delay is stored before the window is shown, so the pane has to pick it up while it
    // opens. The last check reads the key itself and not the getter, since a getter that limits
    // the value would hide a changed setting.
    tq::userDefaults().setInitialAutoCloseDelay(stored);
    m_fixture.windows()->showPreferencesWindow();
    QCOMPARE(general()->initialCloseDelaySlider()->value(), position);
    QCOMPARE(general()->initialCloseDelayStringValue(), text);
    // Showing is not changing: the stored value stays what it was.
    QCOMPARE(tq::userDefaults().value(DawnlyDefaults::StartupAutoCloseDelayKey).toLongLong(), stored);
}

// A key moves from the position at which the stored delay shows, not from the delay itself. The
// result is therefore one of the five steps, even when the stored value was between two of them.
void tst_TQPreferencesWindow::movingTheSliderStoresOneOfTheDelays_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("storedAfter");
    QTest::addColumn<QString>("text");
    QTest::newRow("Home from 45") << qint64(45) << int(Qt::Key_Home) << qint64(5)
                                  << QStringLiteral("After 5 seconds");
    // 45 shows at position 4, the place of 60. One step to the left is position 3, which stores
    // 30.
    QTest::newRow("Left from 45") << qint64(45) << int(Qt::Key_Left) << qint64(30)
                                  << QStringLiteral("After 30 seconds");
    // 0 shows at position 0, which it shares with 5, so one step to the right goes to position 1
    // and stores 10. The delay of 5 is passed over.
    QTest::newRow("Right from 0") << qint64(0) << int(Qt::Key_Right) << qint64(10)
                                  << QStringLiteral("After 10 seconds");
    // 12 shows at position 2, the place of 15, so a step to the right stores 30 and not 15.
    QTest::newRow("Right from 12") << qint64(12) << int(Qt::Key_Right) << qint64(30)
                                   << QStringLiteral("After 30 seconds");
    QTest::newRow("End from 0") << qint64(0) << int(Qt::Key_End) << qint64(60)
                                << QStringLiteral("After 1 minute");
    // 16 already belongs to position 3, so the step to the left gives 15, only one second less.
    QTest::newRow("Left from 16") << qint64(16) << int(Qt::Key_Left) << qint64(15)
                                  << QStringLiteral("After 15 seconds");
}

void tst_TQPreferencesWindow::movingTheSliderStoresOneOfTheDelays() {
    QFETCH(qint64, stored);
    QFETCH(int, key);
    QFETCH(qint64, storedAfter);
    QFETCH(QString, text);
    tq::userDefaults().setCloseAfterInitialExecution(true);
    tq::userDefaults().setInitialAutoCloseDelay(stored);
    m_fixture.windows()->showPreferencesWindow();
    QSlider* slider = general()->initialCloseDelaySlider();
    QVERIFY(QTest::qWaitForWindowExposed(slider->window()));
    slider->setFocus();
    // The key goes through the slider's own handling, so the test covers the way from the widget
    // to the stored setting and back to the text. A direct call of a setter would leave out the
    // first part.
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(tq::userDefaults().initialAutoCloseDelay(), storedAfter);
    QCOMPARE(general()->initialCloseDelayStringValue(), text);
}

// delayForPosition() is static, so no window is needed. A position without a delay of its own
// gives 10 and does not read outside the table.
void tst_TQPreferencesWindow::aPositionOutsideTheSliderStoresTenSeconds() {
    // One below the first position, one past the last, and one far outside.
    for (int position : {-1, 5, 17})
        QCOMPARE(TQPreferencesGeneralViewController::delayForPosition(position), qint64(10));
    // The limit has to match the number of entries in Delays: 0 to 4 are the positions that exist.
    for (int position = 0; position < 5; ++position)
        QCOMPARE(TQPreferencesGeneralViewController::delayForPosition(position),
                 TQPreferencesGeneralViewController::Delays.at(size_t(position)));
}

// The selection is followed through the previous action, the keyboard and the next action in turn,
// from 0 to 2, back to 0 and on to 1. Each check builds on the step before it, so the steps cannot
// change places.
void tst_TQPreferencesWindow::paneNavigationWrapsAround() {
    m_fixture.windows()->showPreferencesWindow();
    TQPreferencesWindowController* window = preferences();
    QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    QCOMPARE(window->indexOfSelectedController(), 0);
    QCOMPARE(window->window()->windowTitle(), QStringLiteral("General"));
    // The actions are looked up by object name, and findChild() gives null when no such name
    // exists. They are checked before the first trigger() for that reason.
    QAction* next = window->window()->findChild<QAction*>(QStringLiteral("goNextTab:"));
    QAction* previous = window->window()->findChild<QAction*>(QStringLiteral("goPreviousTab:"));
    QVERIFY(next && previous);
    // Backwards from the first is the last.
    previous->trigger();
    QCOMPARE(window->indexOfSelectedController(), 2);
    QCOMPARE(window->window()->windowTitle(), QStringLiteral("Ignored Items"));
    QVERIFY(ignoredPane()->view()->isVisible());
    // Forwards from the last is the first again, by the keyboard too.
    QTest::keyClick(window->window(), Qt::Key_PageDown, Qt::ControlModifier);
    // Index 2 plus one is past the last pane, so the selection starts over at 0.
    QCOMPARE(window->indexOfSelectedController(), 0);
    QVERIFY(general()->view()->isVisible());
    QVERIFY(!ignoredPane()->view()->isVisible());
    // Although the step came from pane 2, this is pane 0: the last selected controller is the one
    // showing now, not the one before it.
    QCOMPARE(window->lastSelectedController(), window->panes().at(0));
    next->trigger();
    QCOMPARE(window->indexOfSelectedController(), 1);
    // The selection came from the action and not from a click in the toolbar, so the toolbar has
    // to follow by itself.
    QVERIFY(window->toolbarItem(1)->isChecked());
    // A pane outside the list changes nothing.
    window->selectControllerAtIndex(3, false);
    // The panes are 0 to 2, which makes 3 the first index that has to be ignored.
    QCOMPARE(window->indexOfSelectedController(), 1);
}

void tst_TQPreferencesWindow::aShorterPaneKeepsTheTopEdge() {
    m_fixture.windows()->showPreferencesWindow();
    QWidget* window = preferences()->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Wait until the window manager has placed the window.
    QTRY_VERIFY(window->frameGeometry().top() != window->geometry().top());
    // Taken only after the frame is in place, because a top edge read earlier could still move for
    // reasons that have nothing to do with the panes.
    const int top = window->frameGeometry().top();
    const int tall = window->height();
    preferences()->toolbarItem(1)->trigger();
    // The new size may arrive some time after the click, so this waits. First the window has to
    // become shorter at all, then its content has to reach the size of the new pane. Only then is
    // the top edge compared, as a value read halfway would prove little.
    QTRY_VERIFY(window->height() < tall);
    QTRY_COMPARE(preferences()->contentView()->size(), preferences()->selectedPaneSize());
    QCOMPARE(window->frameGeometry().top(), top);
}

// The first row keeps the same controllers between closing and opening. The other two make the
// windows anew, so a size or pane remembered from before can come only from what was stored.
void tst_TQPreferencesWindow::reopenedTheWindowTakesThePanesSize_data() {
    QTest::addColumn<int>("closedOn");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("closed on Appearance, opened again") << 1 << false;
    QTest::newRow("closed on Appearance, opened at the next start") << 1 << true;
    QTest::newRow("closed on Ignored Items, opened at the next start") << 2 << true;
}

void tst_TQPreferencesWindow::reopenedTheWindowTakesThePanesSize() {
    QFETCH(int, closedOn);
    QFETCH(bool, restarted);
    m_fixture.windows()->showPreferencesWindow();
    QVERIFY(QTest::qWaitForWindowExposed(preferences()->window()));
    preferences()->selectControllerAtIndex(closedOn, false);
    // The window has to reach the size of the other pane before it closes. Otherwise it could
    // close while still as large as General, and the test would pass without showing anything.
    QTRY_COMPARE(preferences()->contentView()->size(), preferences()->selectedPaneSize());
    preferences()->window()->close();
    // Only the windows are made again, not the whole fixture, so the settings written by the first
    // ones are still there, as they would be at a next start.
    if (restarted)
        m_fixture.makeWindows();
    m_fixture.windows()->showPreferencesPaneWithSelector(TQWindowsController::PreferencesPane::General);
    // Fetched again, since the earlier window may belong to controllers that makeWindows() has
    // replaced.
    QWidget* window = preferences()->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(preferences()->indexOfSelectedController(), 0);
    // The General pane gets all the room its form asks for, not that of the pane shown last.
    QTRY_COMPARE(preferences()->contentView()->size(), preferences()->selectedPaneSize());
    // The comparison above would also hold if the pane's size were worked out too small. This one
    // measures against what the layout itself needs.
    QVERIFY(general()->view()->height() >= general()->view()->minimumSizeHint().height());
}

void tst_TQPreferencesWindow::cancellingTheDisableConfirmationKeepsDawnlyEnabled() {
    // With an item stored, the list that the handler passes to the question is not empty.
    QVERIFY(storeItem(tq::modelController()->applicationGroupController().get(), QStringLiteral("Notes")));
    m_fixture.windows()->showPreferencesWindow();
    QCheckBox* enable = general()->enableDawnlyButton();
    QVERIFY(QTest::qWaitForWindowExposed(enable->window()));
    QVERIFY(enable->isChecked());
    // The answer has to wait in the queue before the click, because the question is asked while
    // the click is being handled.
    m_fixture.runner()->enqueue(1); // Cancel
    // Eight pixels from the left edge, halfway down, is on the box itself. The middle of a check
    // box that the layout has stretched can lie beyond its text, where a click does nothing.
    QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(8, enable->height() / 2));
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    // Switching off counts as one change. Putting the setting back from inside the handler must
    // neither count as a second one nor ask again.
    QCOMPARE(m_fixture.statusChanges(), 1);
    QVERIFY(tq::userDefaults().enableDawnly());
    QVERIFY(enable->isChecked());
}

// Plays the events of a real drag in their order: enter, move, drop. They go to the viewport,
// which is where an item view receives them, so the position is in viewport coordinates. The data
// stays with the caller.
void tst_TQPreferencesWindow::drop(QMimeData* data, QPoint position) {
    QListView* view = ignoredPane()->ignoredItemsTableView();
    QWidget* viewport = view->viewport();
    // Both copy and move are offered, as a source would that leaves the choice to the target.
    QDragEnterEvent enter(position, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(position, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(position), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

void tst_TQPreferencesWindow::mainListRowsDroppedOnTheIgnoredListBecomeIgnored() {
    TQModelController* model = tq::modelController();
    TQLoginItemsController* applications = model->applicationGroupController().get();
    TQLoginItemsController* ignored = model->ignoreGroupController().get();
    // The order of creation gives the rows used below: Notes is 0, Mail is 1 and Chat is 2.
    for (const QString& name : {QStringLiteral("Notes"), QStringLiteral("Mail"), QStringLiteral("Chat")})
        QVERIFY(storeItem(applications, name));
    QVERIFY(storeItem(ignored, QStringLiteral("Backup")));
    m_fixture.windows()->showIgnoredItemsPreferencesPane();
    QTRY_COMPARE(preferences()->indexOfSelectedController(), 2);
    QListView* view = ignoredPane()->ignoredItemsTableView();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(view->model()->rowCount(), 1);
    // Watches the model until the test ends and reports a failure if its signals and its rows
    // disagree while the drop changes them.
    const QAbstractItemModelTester tester(view->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The rows have to arrive as insertions. A reset would also show the right names in the end,
    // but a view loses its selection when its model is reset.
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);

    // Rows 0 and 2 of the main list, as the main list puts them on the pasteboard, dropped below the last
    // ignored row.
    TQMainItemsViewController* mainList =
        m_fixture.windows()->mainWindowController()->mainItemsViewController();
    // The items were put straight into the group, so the main list is told to read them before its
    // rows are used.
    mainList->reloadItems();
    QAbstractItemModel* mainModel = mainList->itemsModel();
    QTRY_COMPARE(mainModel->rowCount(), 3);
    // Two rows that are not neighbours, so a drop that took a range instead of the single rows
    // would bring Mail along.
    QMimeData* data = mainModel->mimeData({mainModel->index(0, 0), mainModel->index(2, 0)});
    QVERIFY(data && data->hasFormat(TQPasteboardData::ApplicationItemsType));
    const QRect last = view->visualRect(view->model()->index(0, 0));
    // Twenty pixels below the only row is empty space, so the drop means the end of the list and
    // not a place beside Backup chosen by the half it falls on.
    drop(data, QPoint(last.center().x(), last.bottom() + 20));
    // The groups are compared only after the handler has finished, since a move may still be under
    // way when the drop event returns.
    m_fixture.handler()->waitUntilOperationsAreFinished();
    // The new names come after Backup and keep the order they had in the main list.
    QCOMPARE(namesIn(ignored),
             (QStringList{QStringLiteral("Backup"), QStringLiteral("Notes"), QStringLiteral("Chat")}));
    QCOMPARE(namesIn(applications), QStringList{QStringLiteral("Mail")});
    QTRY_COMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("Chat"));
    QCOMPARE(resets.size(), 0);
    // The caller owns what mimeData() returns. In a real drag the drag object would take it over,
    // but here the events only borrow it.
    delete data;
}

void tst_TQPreferencesWindow::aDropOntoARowIsRefused() {
    TQModelController* model = tq::modelController();
    QVERIFY(storeItem(model->applicationGroupController().get(), QStringLiteral("Notes")));
    QVERIFY(storeItem(model->ignoreGroupController().get(), QStringLiteral("Backup")));
    m_fixture.windows()->showIgnoredItemsPreferencesPane();
    QTRY_COMPARE(preferences()->indexOfSelectedController(), 2);
    // The model is asked directly, with a row as the parent, because that case cannot be reached
    // through the view.
    TQIgnoredItemsModel* ignored = ignoredPane()->ignoredItemsModel();
    QMimeData rows;
    // Row 0 of the application items, which is Notes. The data is good in itself, so a refusal can
    // come only from the place of the drop.
    TQPasteboardData::setRows(&rows, TQPasteboardData::ApplicationItemsType, {0});
    // Onto a row: a row is not a folder. The view turns a drop over a row into one beside it.
    QVERIFY(!ignored->canDropMimeData(&rows, Qt::MoveAction, -1, -1, ignored->index(0, 0)));
    // Refused here as well, because dropMimeData() can be called without asking canDropMimeData()
    // first.
    QVERIFY(!ignored->dropMimeData(&rows, Qt::MoveAction, -1, -1, ignored->index(0, 0)));
    QVERIFY(!ignored->flags(ignored->index(0, 0)).testFlag(Qt::ItemIsDropEnabled));
    // Nor is anything that is not an item or a file taken.
    QMimeData text;
    // The text reads like the path of a program, but it is plain text and not a file, and the
    // format decides.
    text.setText(QStringLiteral("/usr/bin/true"));
    // The place between rows is a good one this time, so the refusal has to come from the format.
    QVERIFY(!ignored->canDropMimeData(&text, Qt::CopyAction, 1, 0, {}));
    QVERIFY(!ignored->dropMimeData(&text, Qt::CopyAction, 1, 0, {}));
    // A refused drop must not have moved anything, so both groups still hold what they had.
    QCOMPARE(namesIn(model->ignoreGroupController().get()), QStringList{QStringLiteral("Backup")});
    QCOMPARE(namesIn(model->applicationGroupController().get()), QStringList{QStringLiteral("Notes")});
    // Between rows it is taken.
    QVERIFY(ignored->canDropMimeData(&rows, Qt::MoveAction, 0, 0, {}));
}

// The answer is the number of the button: 0 goes ahead and 1 cancels. Only the first takes Backup
// away.
void tst_TQPreferencesWindow::deletingIgnoredItemsAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("confirmed") << 0 << QStringList{QStringLiteral("Mail")};
    QTest::newRow("cancelled") << 1 << QStringList{QStringLiteral("Backup"), QStringLiteral("Mail")};
}

void tst_TQPreferencesWindow::deletingIgnoredItemsAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    TQLoginItemsController* ignored = tq::modelController()->ignoreGroupController().get();
    QVERIFY(storeItem(ignored, QStringLiteral("Backup")));
    QVERIFY(storeItem(ignored, QStringLiteral("Mail")));
    m_fixture.windows()->showIgnoredItemsPreferencesPane();
    QTRY_COMPARE(preferences()->indexOfSelectedController(), 2);
    QListView* view = ignoredPane()->ignoredItemsTableView();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QAction* remove = ignoredPane()->deleteSelectionAction();
    // Nothing is selected yet, so there is nothing to remove. The click on the first row, Backup,
    // is what turns the action on and puts the name into both titles.
    QVERIFY(!remove->isEnabled());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    QVERIFY(remove->isEnabled());
    QCOMPARE(remove->text(), QStringLiteral("Remove Backup From Ignored Items"));
    QCOMPARE(ignoredPane()->moveToApplicationAction()->text(),
             QStringLiteral("Move Backup to Application Items"));
    // Queued ahead of the key, because the number of questions is compared right after it without
    // any waiting.
    m_fixture.runner()->enqueue(answer);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    QCOMPARE(namesIn(ignored), left);
    // The group is already right at this point. The view may follow a little later, so its row
    // count is waited for.
    QTRY_COMPARE(view->model()->rowCount(), int(left.size()));
}

// Makes a main() with an application object that can show widgets. The moc file is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_TQPreferencesWindow)
#include "tst_TQPreferencesWindow.moc"
