// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "TQQueuedFileChooser.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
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
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"
#include "support/TQFakePointer.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQImageTextFieldCell.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsEmptyView.h"
#include "ui/main/TQMainItemsEmptyViewController.h"
#include "ui/main/TQMainItemsSuperviewController.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/main/TQPathControl.h"
#include "ui/systemitems/TQSystemItemsListModel.h"

namespace {

// Fetches the group that the main list shows. The helpers below call it anew each time, so they
// read the current state of the store.
std::shared_ptr<TQLoginItemsController> applications() {
    return tq::modelController()->applicationGroupController();
}

// A failed read yields an empty list, the same as an empty store.
QStringList storedNames() {
    return TQModelTestStore::names(applications()->items().value_or(QList<DBLoginItem*>()));
}

// Reads the names through the model's text role, as the view does. Comparing them with storedNames
// shows whether the list and the store agree in content and order.
QStringList listedNames(const TQLoginItemsListModel* model) {
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row).data(TQItemRoles::Text).toString());
    return names;
}

// A script to open at login, named as it shows in the list.
QString makeScript(const QString& name) {
    // The full path is returned for adding the item; its last part becomes the item's name, which
    // addItems relies on when it compares the names.
    const QString path = TQTestFiles::root() + QStringLiteral("/scripts/") + name;
    TQTestFiles::writeFile(path, "#!/bin/sh\nexit 0\n");
    // Adds the owner's execute permission to those the script already has, so it stays readable
    // and writable.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// Drives the main window as a user would, through drops, menu actions, keys and the pointer, and
// then compares three things: what the store holds, what the list model shows and what the widgets
// say. Alerts and file choosers are answered from queues filled beforehand, so each answer has to
// be queued before the action that asks for it.
class tst_TQMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void droppedRowsMoveAndOneUndoRestoresTheOrder();
    void aDropOntoARowIsRefused();
    void filesDroppedOnTheEmptyViewBringTheListBack();
    void autostartEntriesDroppedBetweenRowsAreImportedThere();
    void menuTitlesAndStatesFollowTheSelection_data();
    void menuTitlesAndStatesFollowTheSelection();
    void deletingAsksFirstAndTheLastItemLeavesTheEmptyView();
    void startupModeControlChangesTheModeAsOneUndoStep();
    void aMissingItemTurnsThePathYellow();
    void draggingARowWithTheMouseReordersTheStore();
    void addItemsOpensTheChosenFilesAndACancelAddsNothing();
    void aStoreChangeMovingOneItemKeepsTheSelectionAndTheScrollPosition();

private:
    void addItems(const QStringList& names);
    void select(const QList<int>& rows);
    QAction* menuAction(const QString& name);
    // Looks the controller up on each call, because the fixture is set up and torn down around
    // each test and a pointer kept from one test is no use in the next.
    TQMainItemsViewController* list() {
        return m_fixture.windows()->mainWindowController()->mainItemsViewController();
    }
    TQLoginItemsListModel* model() { return list()->itemsModel(); }

    TQWindowsTestFixture m_fixture;
    // Watches the list model during the whole test and turns a breach of the item model rules,
    // such as a wrong row count after a move, into a test failure.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// The autostart folder is emptied and the Dawnly entry put in place before the fixture is set up,
// so that nothing left by an earlier test is found there. The model tester comes last, as it needs
// the list model of the window.
void tst_TQMainWindow::init() {
    QDir(TQEngineTestFiles::autostartFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(TQEngineTestFiles::autostartFolder()));
    QVERIFY(TQEngineTestFiles::installDawnlyEntry());
    m_fixture.setUp({});
    m_fixture.windows()->showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->mainWindowController()->window()));
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_TQMainWindow::cleanup() {
    // The tester refers to the list model, so it goes first, before the fixture takes the windows
    // down.
    m_tester.reset();
    m_fixture.tearDown();
}

// Adds items the way the program does and waits until they are stored. The last check compares the
// names with the whole store, so this works only as the first addition to an empty store.
void tst_TQMainWindow::addItems(const QStringList& names) {
    QVariantList paths;
    for (const QString& name : names)
        paths.append(makeScript(name));
    QVERIFY(
        TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(paths));
    // Adding goes on in the handler after the call returns; the store is complete only once its
    // operations are finished.
    m_fixture.handler()->waitUntilOperationsAreFinished();
    // Delivers the events still queued, so the list has caught up before a test looks at it.
    QCoreApplication::processEvents();
    QCOMPARE(storedNames(), names);
}

// Replaces the selection with exactly these rows in one step, so listeners do not see the rows
// arrive one by one. An empty list clears the selection. The current index stays where it was.
void tst_TQMainWindow::select(const QList<int>& rows) {
    QItemSelection selection;
    for (int row : rows)
        selection.select(model()->index(row), model()->index(row));
    list()->tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Returns the main menu's action after bringing titles and enabled states up to date. A test that
// changes the selection or the store has to call this again before it reads the text or the state.
QAction* tst_TQMainWindow::menuAction(const QString& name) {
    QAction* action = m_fixture.windows()->findMainMenuItemAssociatedWithAction(name);
    m_fixture.windows()->actionRouter()->validateActions();
    return action;
}

void tst_TQMainWindow::droppedRowsMoveAndOneUndoRestoresTheOrder() {
    addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
              QStringLiteral("E")});
    QCOMPARE(listedNames(model()), storedNames());
    // The rows are passed as 2, 0 but come back as 0, 2: the dragged data follows the order of the
    // list, so moved items keep their order among themselves.
    std::unique_ptr<QMimeData> rows(model()->mimeData({model()->index(2), model()->index(0)}));
    QCOMPARE(TQPasteboardData::rows(rows.get(), TQPasteboardData::ApplicationItemsType).value(),
             (QList<qint64>{0, 2}));
    // The target row counts in the list before the move. Row 4 means before E; once A and C are
    // taken out, they go in at 4 - 2 = 2, which gives B, D, A, C, E.
    QVERIFY(model()->dropMimeData(rows.get(), Qt::MoveAction, 4, 0, QModelIndex()));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("A"),
                                         QStringLiteral("C"), QStringLiteral("E")}));
    QCOMPARE(listedNames(model()), storedNames());
    // Saved to the store file, nothing left pending.
    QVERIFY(!m_fixture.store()->managedObjectContext()->hasChanges());

    QAction* undo = menuAction(TQActionNames::Undo);
    QVERIFY(undo->isEnabled());
    // "Undo " is 5 characters long, so a longer text means that the name of the step follows it.
    QVERIFY2(undo->text().startsWith(QStringLiteral("Undo ")) && undo->text().size() > 5,
             qPrintable(undo->text()));
    // A single undo has to bring both moved rows back, not one of them.
    undo->trigger();
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                         QStringLiteral("D"), QStringLiteral("E")}));
    QCOMPARE(listedNames(model()), storedNames());
}

void tst_TQMainWindow::aDropOntoARowIsRefused() {
    addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    std::unique_ptr<QMimeData> rows(model()->mimeData({model()->index(0)}));
    // Qt reports a drop onto an item as row and column -1 with that item as the parent; a drop
    // between rows has an invalid parent and a real row.
    QVERIFY(!model()->canDropMimeData(rows.get(), Qt::MoveAction, -1, -1, model()->index(2)));
    // The drop itself has to refuse too, and not rely on canDropMimeData having been asked first.
    QVERIFY(!model()->dropMimeData(rows.get(), Qt::MoveAction, -1, -1, model()->index(2)));
    // Row 3 equals the number of rows, which is the valid place after the last one. It shows that
    // the same data is accepted between rows.
    QVERIFY(model()->canDropMimeData(rows.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    // A type the list does not know is refused anywhere.
    QMimeData text;
    text.setText(QStringLiteral("A"));
    QVERIFY(!model()->canDropMimeData(&text, Qt::CopyAction, 1, 0, QModelIndex()));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

void tst_TQMainWindow::filesDroppedOnTheEmptyViewBringTheListBack() {
    TQMainItemsSuperviewController* content =
        m_fixture.windows()->mainWindowController()->itemsViewController();
    // The store is empty after init, so the window begins with the empty view.
    QCOMPARE(content->activeViewController(), content->emptyViewController());
    TQMainItemsEmptyView* empty = content->emptyViewController()->emptyView();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(makeScript(QStringLiteral("Backup"))),
                   QUrl::fromLocalFile(makeScript(QStringLiteral("Sync")))});
    const QPoint centre = empty->rect().center();
    // The events are sent straight to the view and stand in for a real drag. They only point to
    // the MIME data, which therefore has to live until both have been handled.
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(empty, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(empty->isDragging());
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(empty, &drop);
    // The highlight set by the drag entering has to end with the drop as well as with the drag
    // leaving.
    QVERIFY(!empty->isDragging());
    // The drop starts the import; the items are in the store only when the handler has finished.
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Backup"), QStringLiteral("Sync")}));
    QCOMPARE(content->activeViewController(), content->itemsViewController());
    // New items are selected.
    QCOMPARE(TQModelTestStore::names(list()->selectedItems()),
             (QStringList{QStringLiteral("Backup"), QStringLiteral("Sync")}));
}

void tst_TQMainWindow::autostartEntriesDroppedBetweenRowsAreImportedThere() {
    addItems({QStringLiteral("A"), QStringLiteral("B")});
    const QString entry = TQEngineTestFiles::autostartFolder() + QStringLiteral("/notes.desktop");
    QVERIFY(TQTestFiles::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Notes\nExec=true\n"));
    // The entry written above is known to the handler only after it has read the system items, so
    // the reading must finish before the items are asked for.
    QVERIFY(m_fixture.handler()->startReadingSystemItems(false));
    m_fixture.handler()->waitUntilOperationsAreFinished();
    const QList<TQSystemItem> attention = m_fixture.handler()->itemsRequiringUserAttention().value();
    QCOMPARE(attention.size(), 1);
    // The dragged data is made by the system items' own model, so the test covers both ends: what
    // that list writes and what the main list reads.
    TQSystemItemsListModel panelRows;
    panelRows.setItems(attention, {});
    std::unique_ptr<QMimeData> dragged(panelRows.mimeData({panelRows.index(0)}));
    QVERIFY(dragged);
    // Row 1 lies between A and B, and the imported item has to land there, not at the end.
    QVERIFY(model()->dropMimeData(dragged.get(), Qt::MoveAction, 1, 0, QModelIndex()));
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("Notes"), QStringLiteral("B")}));
    // The entry stays in the folder but is marked hidden, which by the desktop entry rules counts
    // as deleted. Without it Notes would start twice at login, from the entry and from Dawnly.
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    // The import went through without asking the user anything.
    QCOMPARE(m_fixture.runner()->asked.size(), 0);
}

// The names in each row are those of the selected rows in the list A, B, C: rows 0 and 2 give A
// and C.
void tst_TQMainWindow::menuTitlesAndStatesFollowTheSelection_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << QList<int>() << QStringList();
    QTest::newRow("one") << QList<int>{1} << QStringList{QStringLiteral("B")};
    QTest::newRow("two") << QList<int>{0, 2} << QStringList{QStringLiteral("A"), QStringLiteral("C")};
}

void tst_TQMainWindow::menuTitlesAndStatesFollowTheSelection() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, names);
    addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Needed for the "none" case too: items just added come selected, and an empty list of rows
    // clears that selection.
    select(rows);
    QCOMPARE(TQModelTestStore::names(m_fixture.windows()->mainWindowController()->selectedItems()), names);
    const bool some = !rows.isEmpty();
    QAction* remove = menuAction(TQActionNames::Delete);
    // The expected titles come from the same string functions with the names in list order, so the
    // test checks that the right names reach the menu and not how they are worded.
    QCOMPARE(remove->text(), TQStrings::contextMenuTitleForDeletingApplicationItems(names));
    QCOMPARE(remove->isEnabled(), some);
    QAction* toIgnored = menuAction(TQActionNames::MoveSelectedItemsToIgnored);
    QCOMPARE(toIgnored->text(), TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored(names));
    QCOMPARE(toIgnored->isEnabled(), some);
    QAction* toSystem = menuAction(TQActionNames::MoveSelectedItemsToSystem);
    QCOMPARE(toSystem->text(), TQStrings::contextMenuTitleForMovingApplicationItemsToSystem(names));
    QCOMPARE(toSystem->isEnabled(), some);
    // The list's context menu has to read the same as the main menu for the same selection.
    QCOMPARE(list()->contextDeleteSelectionItem()->text(), remove->text());
    QCOMPARE(list()->contextMoveSelectionToIgnoredItem()->text(), toIgnored->text());
    // With items selected the title speaks of the items themselves, not of a selection in general.
    if (some) {
        QVERIFY(!remove->text().contains(QStringLiteral("Selection")));
    }
}

void tst_TQMainWindow::deletingAsksFirstAndTheLastItemLeavesTheEmptyView() {
    addItems({QStringLiteral("A"), QStringLiteral("B")});
    select({0});
    // Answer 1 is the one that keeps the item: the question is asked once and both names are still
    // stored.
    m_fixture.runner()->enqueue(1);
    menuAction(TQActionNames::Delete)->trigger();
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Answer 0 confirms the deletion. The item is still selected, since the refused attempt
    // changed nothing.
    m_fixture.runner()->enqueue(0);
    list()->tableView()->setFocus();
    menuAction(TQActionNames::Delete)->trigger();
    QCOMPARE(storedNames(), QStringList{QStringLiteral("B")});
    // The remaining item is selected by the user, then deleted with the Delete key.
    select({0});
    m_fixture.runner()->enqueue(0);
    // The key has to lead to the same question as the menu action, so the count of questions rises
    // from 2 to 3.
    QTest::keyClick(list()->tableView(), Qt::Key_Delete);
    QCOMPARE(m_fixture.runner()->asked.size(), 3);
    QVERIFY(storedNames().isEmpty());
    TQMainItemsSuperviewController* content =
        m_fixture.windows()->mainWindowController()->itemsViewController();
    // With the last item gone the window returns by itself to the empty view, the reverse of what
    // the dropped files do above.
    QCOMPARE(content->activeViewController(), content->emptyViewController());
    QVERIFY(content->emptyViewController()->view()->isVisible());
}

void tst_TQMainWindow::startupModeControlChangesTheModeAsOneUndoStep() {
    addItems({QStringLiteral("A"), QStringLiteral("B")});
    select({0, 1});
    QComboBox* mode = list()->startupModeControl();
    QCOMPARE(mode->currentData().toInt(), int(TQStartupModeShow));
    mode->setCurrentIndex(mode->findData(int(TQStartupModeHide)));
    // QComboBox emits activated only when the user picks an entry, not when code sets the index,
    // so the test emits it to act as the user's choice.
    Q_EMIT mode->activated(mode->currentIndex());
    // Reads the modes from the stored items in list order, not from the control, so the checks
    // show what was really changed.
    const auto modes = [] {
        QList<qint32> result;
        for (const DBLoginItem* item : applications()->items().value_or(QList<DBLoginItem*>()))
            result.append(item->startupModeValue());
        return result;
    };
    QCOMPARE(modes(), (QList<qint32>{TQStartupModeHide, TQStartupModeHide}));
    QAction* undo = menuAction(TQActionNames::Undo);
    // The step's name counts 2 items, which shows that the change was recorded as one step for
    // both.
    QCOMPARE(undo->text(),
             QStringLiteral("%1 %2").arg(QStringLiteral("Undo"),
                                         TQStrings::undoActionNameForChangingStartupModeForItems(2)));
    undo->trigger();
    QCOMPARE(modes(), (QList<qint32>{TQStartupModeShow, TQStartupModeShow}));
    // The control has to follow the undo, although nobody touched it.
    QCOMPARE(mode->currentData().toInt(), int(TQStartupModeShow));
    // Mixed modes show none.
    applications()->items().value().first()->setStartupModeValue(TQStartupModeDisabled);
    // The mode was set on the item directly and not through the window, so the list is told to
    // read its items again.
    list()->reloadItems();
    // Index -1 is a combo box with no current entry.
    QCOMPARE(mode->currentIndex(), -1);
}

void tst_TQMainWindow::aMissingItemTurnsThePathYellow() {
    addItems({QStringLiteral("A"), QStringLiteral("B")});
    // Removes the script but leaves the item in the store, so its path now leads nowhere.
    QFile::remove(applications()->items().value().at(1)->fullPath());
    list()->reloadItems();
    select({1});
    TQPathControl* path = list()->selectedItemPathControl();
    QCOMPARE(path->path(), applications()->items().value().at(1)->fullPath());
    QCOMPARE(path->backgroundColor(), QColor::fromRgbF(1.0, 1.0, 0.5));
    // Only the row of the missing item has a background colour; for A the role gives none.
    QVERIFY(model()->index(1).data(TQItemRoles::BackgroundColor).value<QColor>().isValid());
    QVERIFY(!model()->index(0).data(TQItemRoles::BackgroundColor).value<QColor>().isValid());
    // In a dark palette the mark darkens too, so that the light text stays readable on it.
    const QPalette light = QGuiApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // The palette belongs to the whole application, so the colour is read and the light palette
    // put back before the next check. A failing check leaves the function at once and would
    // otherwise leave the later tests with the dark palette.
    QGuiApplication::setPalette(dark);
    const QColor darkMark = model()->index(1).data(TQItemRoles::BackgroundColor).value<QColor>();
    QGuiApplication::setPalette(light);
    QVERIFY(darkMark.lightnessF() < 0.5);
    // The preferred text colour of 30 would be hard to read on the dark mark, so a light one of
    // 250 is chosen instead.
    QCOMPARE(TQImageTextFieldCell::readableTextColor(darkMark, QColor(30, 30, 30)), QColor(250, 250, 250));
    // With two items selected there is no single path to show, so both the path and its yellow
    // background have to go.
    select({0, 1});
    QVERIFY(!path->backgroundColor().isValid());
    QVERIFY(path->path().isEmpty());
}

void tst_TQMainWindow::draggingARowWithTheMouseReordersTheStore() {
    addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    QWidget* window = m_fixture.windows()->mainWindowController()->window();
    window->activateWindow();
    // The gesture goes through a pointer device and not through events sent to the widget, so the
    // window must be active before it begins.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The new items came selected; the press picks the first alone.
    list()->tableView()->clearSelection();
    TQFakePointer pointer;
    QVERIFY(pointer.isValid());
    TQBackgroundColorTableView* table = list()->tableView();
    QWidget* viewport = table->viewport();
    // The pointer works in screen coordinates, so the centre of the row is mapped from the
    // viewport.
    const QPoint start = viewport->mapToGlobal(table->visualRect(model()->index(0)).center());
    // Near the lower edge of the last row: the drop goes below it, at the end of the list.
    const QRect last = table->visualRect(model()->index(3));
    const QPoint target = viewport->mapToGlobal(QPoint(last.center().x(), last.bottom() - 2));
    // The drag runs its own event loop, so the gesture is played from timers that fire inside it.
    QList<std::function<void()>> gesture{[&] { pointer.moveTo(start.x(), start.y()); },
                                         [&] {
                                             pointer.setButton(true);
                                         }};
    // Six steps lead from the start to the target, since a drag begins only after the pointer has
    // moved some way with the button down. Multiplying before dividing makes step 6 land exactly
    // on the target height. The step is captured by value because the functions run after the loop
    // has ended.
    for (int step = 1; step <= 6; ++step)
        gesture.append(
            [&, step] { pointer.moveTo(start.x(), start.y() + step * (target.y() - start.y()) / 6); });
    gesture.append([&] { pointer.moveTo(target.x(), target.y()); });
    gesture.append([&] { pointer.setButton(false); });
    // The ten actions fire 150 ms apart, from 150 ms to 1500 ms.
    for (qsizetype i = 0; i < gesture.size(); ++i)
        QTimer::singleShot(int(150 * (i + 1)), this, gesture.at(i));
    // The timeout is much longer than the gesture's 1.5 seconds. It has to stay so, because the
    // functions refer to local variables that are gone once this function returns.
    QTRY_COMPARE_WITH_TIMEOUT(
        storedNames(),
        (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A")}),
        10000);
}

void tst_TQMainWindow::addItemsOpensTheChosenFilesAndACancelAddsNothing() {
    addItems({QStringLiteral("A")});
    // One answer holding two files: the chooser is asked once and both are added.
    m_fixture.chooser()->enqueue({makeScript(QStringLiteral("B")), makeScript(QStringLiteral("C"))});
    QAction* add = menuAction(TQActionNames::AddItems);
    QVERIFY(add && add->isEnabled());
    add->trigger();
    QCOMPARE(m_fixture.chooser()->asked.size(), 1);
    QCOMPARE(m_fixture.chooser()->asked.constFirst().title, TQStrings::importItemsOpenDialogTitle());
    // The chooser has to open in the user's applications folder.
    QCOMPARE(m_fixture.chooser()->asked.constFirst().folder,
             QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    const QStringList added{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QCOMPARE(storedNames(), added);
    // The store is checked at once, while the list is given time to catch up.
    QTRY_COMPARE(listedNames(model()), added);

    // An empty answer stands for a cancelled chooser. The question is counted, but the store stays
    // as it was.
    m_fixture.chooser()->enqueue({});
    add->trigger();
    QCOMPARE(m_fixture.chooser()->asked.size(), 2);
    QCOMPARE(storedNames(), added);
}

void tst_TQMainWindow::aStoreChangeMovingOneItemKeepsTheSelectionAndTheScrollPosition() {
    QStringList names;
    // Forty items make the list long enough to scroll. The numbers are padded to two digits, from
    // "Item 00" to "Item 39".
    for (int number = 0; number < 40; ++number)
        names.append(QStringLiteral("Item %1").arg(number, 2, 10, QLatin1Char('0')));
    addItems(names);
    QAbstractItemView* table = list()->tableView();
    // Unlike the helper select, this also sets the current index, which is checked after the move.
    table->selectionModel()->setCurrentIndex(model()->index(20), QItemSelectionModel::ClearAndSelect);
    table->scrollTo(model()->index(20), QAbstractItemView::PositionAtCenter);
    QScrollBar* bar = table->verticalScrollBar();
    const int scrolled = bar->value();
    QVERIFY2(scrolled > 0, "the list is too short to scroll");
    // Keeps the item itself, since its row number changes with the move.
    DBLoginItem* selected = model()->itemAtRow(20);
    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    QSignalSpy moves(model(), &QAbstractItemModel::rowsMoved);

    // The first item goes to the end, through the store: every row above the selected one moves up.
    TQLoginItemsController* group = applications().get();
    // The target 40 is the number of items before the move, so it means the end of the list.
    QVERIFY(TQControllerFunctions::sharedTQControllerFunctions()->moveLoginItems(
        {model()->itemAtRow(0)}, group, group, names.size(), nullptr));
    QTRY_COMPARE(listedNames(model()), storedNames());
    QCOMPARE(storedNames().constLast(), names.constFirst());

    // A reset would make the view drop its selection and current index, so the model has to report
    // the change as one moved row.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(list()->selectedItems(), QList<DBLoginItem*>{selected});
    // One row above it has left, so the same item is now at 19 instead of 20, while the scroll bar
    // has not moved.
    QCOMPARE(table->currentIndex().row(), 19);
    QCOMPARE(bar->value(), scrolled);
}

QTEST_MAIN(tst_TQMainWindow)
#include "tst_TQMainWindow.moc"
