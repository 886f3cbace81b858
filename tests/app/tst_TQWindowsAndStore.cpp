// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows show is what is stored and what the session will start: random actions through the
// windows' own actions, each followed by a comparison of the windows, the store as another process reads it
// and the autostart folder with a small model of what the user did.

#include <functional>

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "TQEngineTestFiles.h"
#include "TQQueuedAlertRunner.h"
#include "app/TQAppDelegate.h"
#include "app/TQProcessSetup.h"
#include "app/TQSingleInstance.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQUndoManager.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/inspector/TQConditionsTableModel.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/systemitems/TQSystemItemsListModel.h"
#include "ui/systemitems/TQSystemItemsViewController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"

using namespace TQEngineTestFiles;

namespace {

// One item as the user sees it. An entry is an autostart entry another program wrote; anything else is a
// script the user dropped into the list.
struct Item {
    // Identifies the item in the model, the list, the store and the folder. Names have to be
    // unique and, in the random run, free of spaces, because compare() cuts a name off at the
    // first one.
    QString name;
    bool entry = false;
    // The default is also what compare() expects of an item that was just dropped or imported: it
    // has to be stored as "shown".
    qint32 mode = TQStartupModeShow;
    // Whether the item has the startup condition named Work, the one condition that this test
    // switches.
    bool work = false;
    // For an ignored item: whether the session starts it (it was left or handed to the autostart list).
    bool withSession = false;

    bool operator==(const Item&) const = default;
};

// What the user should find after a step. An entry in none of the three lists is still waiting for
// a decision; that is not recorded, but follows from m_entries and holds().
struct State {
    // The index of an item is its row in the main list, so the order counts here.
    QList<Item> applications;
    QList<Item> ignored;
    // Entries taken over and then deleted from Dawnly's list: they stay hidden, nobody starts them.
    QStringList deletedEntries;

    // Tells whether the user has decided on an entry. Deleted ones count too, since they are not
    // offered again.
    bool holds(const QString& name) const {
        const auto named = [&name](const Item& item) {
            return item.name == name;
        };
        return std::any_of(applications.cbegin(), applications.cend(), named) ||
               std::any_of(ignored.cbegin(), ignored.cend(), named) || deletedEntries.contains(name);
    }
};

QStringList namesOf(const QList<Item>& items) {
    QStringList names;
    for (const Item& item : items)
        names.append(item.name);
    return names;
}

// Asks a second dawnly process, so the answer comes from what is stored and not from the objects
// of the application in this process. A failed start, a timeout or an error code gives a null
// value, which the callers read as an empty list.
QJsonValue readJson(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    // qWaitFor() keeps the event loop turning. waitForFinished() would block the application under
    // test meanwhile, and anything the child wanted from it would go unanswered.
    if (!process.waitForStarted() ||
        !QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000) ||
        process.exitCode() != 0)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// These words have to be those of the JSON output, because the lines of both describe() functions
// are compared as plain text. Any mode other than the two tested counts as shown.
QString modeName(qint32 mode) {
    return mode == TQStartupModeHide       ? QStringLiteral("hidden")
           : mode == TQStartupModeDisabled ? QStringLiteral("disabled")
                                           : QStringLiteral("shown");
}

// The items of `dawnly list --json` in the model's terms.
QStringList describe(const QJsonValue& items) {
    QStringList lines;
    for (const QJsonValue& item : items.toArray()) {
        const QJsonArray conditions = item[QLatin1String("conditions")].toArray();
        // A hidden item s1 with the condition becomes "s1 hidden work", without it "s1 hidden".
        // The describe() for the model builds the same lines, so the format has to change in both
        // together.
        lines.append(QStringLiteral("%1 %2%3").arg(
            item[QLatin1String("name")].toString(), item[QLatin1String("mode")].toString(),
            conditions.contains(QStringLiteral("Work")) ? QStringLiteral(" work") : QString()));
    }
    return lines;
}

// The entries waiting for a decision, as `dawnly system --json` lists them.
QStringList newEntries() {
    QStringList names;
    const QJsonObject system = readJson({QStringLiteral("system"), QStringLiteral("--json")}).toObject();
    for (const QJsonValue& entry : system[QLatin1String("entries")].toArray()) {
        if (entry[QLatin1String("class")].toString() == QLatin1String("new"))
            names.append(entry[QLatin1String("name")].toString());
    }
    return names;
}

// Looks the condition up by its display name at each use. It gives null when there is none, or
// when the conditions cannot be read; initTestCase() makes sure of it before toggleWork() depends
// on it.
DBStartupCondition* workCondition() {
    for (DBStartupCondition* condition :
         tq::modelController()->startupConditionsController()->conditions().value_or(
             QList<DBStartupCondition*>())) {
        if (condition->displayName() == QLatin1String("Work"))
            return condition;
    }
    return nullptr;
}

// The items as the application in this process holds them, the counterpart to what readJson() gets
// from outside. A read that fails looks like an empty group.
QList<DBLoginItem*> storedItems(bool ignored) {
    const std::shared_ptr<TQLoginItemsController> group =
        ignored ? tq::modelController()->ignoreGroupController()
                : tq::modelController()->applicationGroupController();
    return group->items().value_or(QList<DBLoginItem*>());
}

QStringList describe(const QList<Item>& items) {
    QStringList lines;
    for (const Item& item : items)
        lines.append(QStringLiteral("%1 %2%3").arg(item.name, modeName(item.mode),
                                                   item.work ? QStringLiteral(" work") : QString()));
    return lines;
}

} // namespace

// Runs the application inside the test process and keeps a model of it alongside. userAction()
// copies the current State to m_next, lets an action change both the application and m_next, and
// files m_next in m_history according to whether the undo manager gained a step. compare() then
// holds the state at m_at against the list, the store and the folder. The slots share one
// application, so the two fixed tests have to leave it without items and undo steps for the random
// run, whose model starts empty.
class tst_TQWindowsAndStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void anUndoneImportGivesTheEntryBackToTheSession();
    void anImportThatFailsIsToldAndChangesNothing();
    void randomActionsKeepWindowsStoreAndFolderTogether();

private:
    TQMainItemsViewController* list() const {
        return m_delegate->windowsController()->mainWindowController()->mainItemsViewController();
    }
    TQSystemItemsViewController* panel() const {
        return m_delegate->windowsController()->systemItemsWindowController()->itemsViewController();
    }
    QString context() const;
    void settle();
    void answerAnyQuestion();

    // The actions; each returns false when it had nothing to act on.
    bool writeEntry();
    bool dropScripts();
    bool decideOnEntry(bool import);
    bool selectRows();
    bool moveSelected(const QString& action, bool released);
    bool deleteSelected();
    bool reorder();
    bool changeMode();
    bool toggleWork();
    bool undoOrRedo(bool undo);

    void userAction(const std::function<bool(tst_TQWindowsAndStore*)>& action, const QString& name);
    void compare();

    // Answers alerts from a queue and records them in asked. answerAnyQuestion() replaces it
    // before each action, so asked tells only what the present action raised.
    std::shared_ptr<TQQueuedAlertRunner> m_runner;
    std::unique_ptr<TQAppDelegate> m_delegate;
    std::unique_ptr<TQSingleInstance> m_instance;
    QRandomGenerator m_random;
    // The seed given to m_random, kept so that context() can print it with a failure.
    quint32 m_seed = 0;
    QString m_lastAction;
    int m_actionCount = 0;
    // The state after each undo step, and where undo and redo stand in it.
    QList<State> m_history{State()};
    // The states behind this index are those that redo brings back: with three states and m_at 1,
    // one undo and one redo are possible.
    int m_at = 0;
    // The names of the entries written so far. They are not part of a State, because the files
    // come from another program and no undo takes them away.
    QStringList m_entries;
    // Only ever grows, even when a drop is undone, so no script name is used twice and compare()
    // can go through all of them by number.
    int m_scripts = 0;
    // What the last selection chose, as rows of the main list.
    QList<int> m_rows;
    // The state that the running action leads to. It counts only once userAction() files it; the
    // copy made for the next action overwrites whatever an action that gave up has left in it.
    State m_next;
};

void tst_TQWindowsAndStore::initTestCase() {
    TQProcessSetup::applyIdentity();
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
    QVERIFY(QDir().mkpath(autostartFolder()));
    // Installed before the launch, so that an alert raised on the way up already goes to the queue
    // instead of waiting for a click.
    m_runner = TQQueuedAlertRunner::install();
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setSkipWelcomeDialog(true);
    defaults.setShowItemsInspector(false);
    defaults.setCloseAfterInitialExecution(false);
    defaults.setPerformExecuteAtStartup(false);
    defaults.synchronize();
    m_instance = std::make_unique<TQSingleInstance>();
    QCOMPARE(m_instance->claim(), TQSingleInstance::Claim::Owned);
    m_delegate = std::make_unique<TQAppDelegate>();
    // A request to quit does nothing here; it must not end the test process.
    m_delegate->setQuitFunction([](int) {});
    m_instance->setDelegate(m_delegate.get());
    // The spy is connected before the launch, so the signal is caught however early it comes.
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    m_delegate->applicationDidFinishLaunching();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    // The factory conditions are there to use, and nothing before the test is an undo step.
    QVERIFY(workCondition());
    TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->removeAllActions();
    // Text that is not a number is read as 0, which is then the seed.
    m_seed = qEnvironmentVariableIsSet("DAWNLY_TEST_SEED") ? qEnvironmentVariable("DAWNLY_TEST_SEED").toUInt()
                                                           : QRandomGenerator::system()->generate();
    // The two fixed tests draw from this generator too, through decideOnEntry(). A seed therefore
    // repeats the random run only when the same slots run before it.
    m_random.seed(m_seed);
    qInfo("seed %u (DAWNLY_TEST_SEED=%u repeats this run)", m_seed, m_seed);
}

void tst_TQWindowsAndStore::cleanupTestCase() {
    // Qt Test calls this slot even when initTestCase() has failed, so the delegate may not exist.
    // Operations still running have to end before the objects they work with are destroyed.
    if (m_delegate && m_delegate->applicationItemsHandler())
        m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    m_delegate.reset();
    m_instance.reset();
    TQAlertRunner::setRunner(nullptr);
}

// Gives what is needed to repeat and place a failure, for example "seed 42, action 17 (reorder,
// rows 0 2, asked )". The rows are those of the last selection, which an earlier action may have
// made.
QString tst_TQWindowsAndStore::context() const {
    QStringList rows;
    for (int row : m_rows)
        rows.append(QString::number(row));
    QStringList asked;
    for (const TQAlert& alert : m_runner->asked)
        asked.append(alert.message);
    return QStringLiteral("seed %1, action %2 (%3, rows %4, asked %5)")
        .arg(m_seed)
        .arg(m_actionCount)
        .arg(m_lastAction, rows.join(u' '), asked.join(u'|'));
}

// Brings the application to rest before anything is checked. The order matters: the background
// operations end first, and then the events they have queued are delivered, without which a window
// could still show the old rows.
void tst_TQWindowsAndStore::settle() {
    m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
}

// Every question is answered with its first button, the one that goes ahead.
void tst_TQWindowsAndStore::answerAnyQuestion() {
    // A new runner starts with an empty record and without an answer that the action before did
    // not use.
    m_runner = TQQueuedAlertRunner::install();
    // One answer serves one question. An action that raises two alerts needs another one queued,
    // as in anImportThatFailsIsToldAndChangesNothing().
    m_runner->enqueue(0);
}

bool tst_TQWindowsAndStore::writeEntry() {
    // Entries are only added during the random run, so the size gives e1, e2 and so on without
    // repeats. The file and its Name key share the name, which lets compare() find the file of an
    // item.
    const QString name = QStringLiteral("e%1").arg(m_entries.size() + 1);
    if (!TQTestFiles::writeFile(autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop"),
                                "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n"))
        return false;
    m_entries.append(name);
    // Another program's change, which the application reads as its folder watch would make it.
    m_delegate->applicationItemsHandler()->startReadingSystemItems(false);
    // m_next stays as it is: the new entry counts as waiting because no list of the state holds
    // it.
    return true;
}

bool tst_TQWindowsAndStore::dropScripts() {
    const int count = 1 + int(m_random.bounded(2));
    // Any row from 0 up to the number of items, the last one meaning a drop behind the end.
    const int row = int(m_random.bounded(m_next.applications.size() + 1));
    QList<QUrl> urls;
    QList<Item> added;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("s%1").arg(++m_scripts);
        const QString path = TQTestFiles::root() + QStringLiteral("/scripts/") + name;
        TQTestFiles::writeFile(path, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        urls.append(QUrl::fromLocalFile(path));
        added.append({name});
    }
    QMimeData files;
    files.setUrls(urls);
    // The model gets the files as a view would hand them over after a drop, so no mouse has to be
    // simulated.
    if (!list()->itemsModel()->dropMimeData(&files, Qt::CopyAction, row, 0, QModelIndex()))
        return false;
    // The scripts stay together in the order of their URLs: s3 and s4 dropped at row 1 of [a, b]
    // give [a, s3, s4, b].
    for (int i = 0; i < added.size(); ++i)
        m_next.applications.insert(row + i, added[i]);
    return true;
}

// Imports or ignores one waiting entry with the panel's own buttons, and adds it at the end of the
// matching list. An ignored entry is left to the session, so its withSession is the opposite of
// import. The fixed tests call this directly with a single entry waiting, which makes the random
// choice certain.
bool tst_TQWindowsAndStore::decideOnEntry(bool import) {
    QStringList waiting;
    for (const QString& name : std::as_const(m_entries)) {
        if (!m_next.holds(name))
            waiting.append(name);
    }
    if (waiting.isEmpty())
        return false;
    const QString chosen = waiting.at(int(m_random.bounded(waiting.size())));
    TQSystemItemsListModel* rows = panel()->itemsModel();
    QItemSelectionModel* selection = panel()->tableView()->selectionModel();
    selection->clearSelection();
    // The row is found by its text; group rows are passed over, since they are headings and not
    // entries.
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->isGroupRow(row) && rows->index(row).data(TQItemRoles::Text).toString() == chosen)
            selection->select(rows->index(row), QItemSelectionModel::Select);
    }
    // Anything but one selected item means that the panel does not list the entry, or that the
    // click would act on something else.
    if (panel()->selectedItems().size() != 1)
        return false;
    QPushButton* button = import ? panel()->importDeleteButton() : panel()->ignoreButton();
    // A click in the panel makes it the window the user works in.
    QWidget* window = button->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window) || !button->isEnabled())
        return false;
    button->click();
    (import ? m_next.applications : m_next.ignored).append({chosen, true, TQStartupModeShow, false, !import});
    return true;
}

// Selects one or two rows of the main list and gives it the keyboard focus. The actions that work
// on items start here and find the chosen rows in m_rows. False means that the list is empty or
// that its window did not become active.
bool tst_TQWindowsAndStore::selectRows() {
    const qsizetype count = m_next.applications.size();
    if (count == 0)
        return false;
    m_rows.clear();
    const int first = int(m_random.bounded(count));
    m_rows.append(first);
    // With three items or more, a second row is drawn one time in three. When it hits the first
    // again, the selection stays at one row.
    if (count > 2 && m_random.bounded(3) == 0) {
        const int second = int(m_random.bounded(count));
        if (second != first)
            m_rows.append(second);
    }
    // The callers need ascending rows: they take items out from the back, which leaves the smaller
    // row numbers valid.
    std::sort(m_rows.begin(), m_rows.end());
    QItemSelection selection;
    TQLoginItemsListModel* model = list()->itemsModel();
    for (int row : std::as_const(m_rows))
        selection.select(model->index(row), model->index(row));
    list()->tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The menu's actions go to the list that has the keyboard.
    QWidget* window = list()->tableView()->window();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    list()->tableView()->setFocus(Qt::OtherFocusReason);
    return true;
}

// Moves the selection to the ignored items. released tells whether the action hands the items to
// the session's autostart list or keeps them from starting.
bool tst_TQWindowsAndStore::moveSelected(const QString& action, bool released) {
    if (!selectRows())
        return false;
    if (!m_delegate->windowsController()->actionRouter()->performAction(action))
        return false;
    // Goes from the back, yet keeps the order at the end of the ignored list. Rows 0 and 2 of [a,
    // b, c] moved behind [x]: c is inserted at 1 - 0 = 1, then a at 2 - 1 = 1, which gives [x, a,
    // c].
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        Item item = m_next.applications.takeAt(m_rows[i]);
        item.withSession = released;
        m_next.ignored.insert(m_next.ignored.size() - (m_rows.size() - 1 - i), item);
    }
    return true;
}

bool tst_TQWindowsAndStore::deleteSelected() {
    if (!selectRows() ||
        !m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Delete))
        return false;
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        const Item item = m_next.applications.takeAt(m_rows[i]);
        // A deleted entry still has its file in the folder, which has to stay hidden, so the model
        // remembers it. A script has no visible entry there and simply drops out.
        if (item.entry)
            m_next.deletedEntries.append(item.name);
    }
    return true;
}

bool tst_TQWindowsAndStore::reorder() {
    if (m_next.applications.size() < 2 || !selectRows())
        return false;
    TQLoginItemsListModel* model = list()->itemsModel();
    QModelIndexList indexes;
    for (int row : std::as_const(m_rows))
        indexes.append(model->index(row));
    // The caller owns what mimeData() returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model->mimeData(indexes));
    const int target = int(m_random.bounded(m_next.applications.size() + 1));
    if (!model->dropMimeData(dragged.get(), Qt::MoveAction, target, 0, QModelIndex()))
        return false;
    // The rows move to the drop place as it was counted with them still in their old places.
    QList<Item> moving;
    // Counts the moved rows above the drop place, which shifts up by that many once they are taken
    // out. Rows 0 and 2 of [a, b, c, d] dropped at 3: before is 2, [b, d] remains, and a and c go
    // in at 1 and 2, giving [b, a, c, d].
    int before = 0;
    for (int row : std::as_const(m_rows)) {
        moving.append(m_next.applications.at(row));
        before += row < target ? 1 : 0;
    }
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
        m_next.applications.removeAt(m_rows[i]);
    for (qsizetype i = 0; i < moving.size(); ++i)
        m_next.applications.insert(target - before + i, moving[i]);
    return true;
}

bool tst_TQWindowsAndStore::changeMode() {
    if (!selectRows())
        return false;
    // The upper bound of bounded() is exclusive, hence the + 1. The draw relies on the modes being
    // consecutive numbers from Show to Disabled.
    const qint32 mode = qint32(m_random.bounded(TQStartupModeShow, TQStartupModeDisabled + 1));
    QComboBox* control = list()->startupModeControl();
    control->setCurrentIndex(control->findData(int(mode)));
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the signal is sent by hand.
    Q_EMIT control->activated(control->currentIndex());
    for (int row : std::as_const(m_rows))
        m_next.applications[row].mode = mode;
    return true;
}

bool tst_TQWindowsAndStore::toggleWork() {
    if (!selectRows())
        return false;
    TQItemsInspectorWindowController* inspector =
        m_delegate->windowsController()->itemsInspectorWindowController();
    QList<DBLoginItem*> items;
    // A row of the list is taken as the position in the group. That holds because compare() has
    // found both in the same order after the action before.
    const QList<DBLoginItem*> stored = storedItems(false);
    for (int row : std::as_const(m_rows))
        items.append(stored.value(row));
    // The items are handed to the inspector directly, so the test does not depend on it following
    // the selection.
    inspector->setRepresentedObjects(items);
    TQConditionsTableModel* model = inspector->conditionsModel();
    const QModelIndex box = model->index(model->rowOf(workCondition()), TQConditionsTableModel::UsedColumn);
    // A click on the box: a box that some or none of the items tick gives the condition to all.
    const bool all = std::all_of(m_rows.cbegin(), m_rows.cend(),
                                 [this](int row) { return m_next.applications[row].work; });
    if (!model->setData(box, all ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole))
        return false;
    // With two items of which only one has the condition, all is false and both get it; it is
    // taken away only when both had it.
    for (int row : std::as_const(m_rows))
        m_next.applications[row].work = !all;
    return true;
}

bool tst_TQWindowsAndStore::undoOrRedo(bool undo) {
    TQUndoManager* manager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    const bool can = undo ? manager->canUndo() : manager->canRedo();
    // The application's undo and redo follow the steps the user took, no more.
    [&] {
        // QCOMPARE leaves its function with a bare return, which does not fit one that returns
        // bool, so it sits in a lambda of its own. A failure is only recorded here; the random run
        // notices it through currentTestFailed().
        QCOMPARE(can, undo ? m_at > 0 : m_at + 1 < m_history.size());
    }();
    if (!can || !m_delegate->windowsController()->actionRouter()->performAction(undo ? TQActionNames::Undo
                                                                                     : TQActionNames::Redo))
        return false;
    // Only the position moves. Both states stay in the history, so the opposite action can come
    // back to them, and userAction() files nothing for these two.
    m_at += undo ? -1 : 1;
    m_next = m_history[m_at];
    return true;
}

// Carries out one step on the application and the model together. An action that returns false
// leaves the history as it was, so the comparison that follows expects no change.
void tst_TQWindowsAndStore::userAction(const std::function<bool(tst_TQWindowsAndStore*)>& action,
                                       const QString& name) {
    m_lastAction = name;
    ++m_actionCount;
    m_next = m_history[m_at];
    TQUndoManager* manager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    // The count before the action is what shows afterwards whether it became a step that can be
    // undone.
    const int steps = manager->undoStepCount();
    answerAnyQuestion();
    if (!action(this))
        return;
    settle();
    // Undo and redo are recognised by their names in the table of the random run, so the strings
    // have to be the same in both places.
    const bool undoOrRedoAction = name == QLatin1String("undo") || name == QLatin1String("redo");
    if (!undoOrRedoAction && manager->undoStepCount() > steps) {
        // A new step ends what could be redone: with four states and m_at 1, the last two are
        // dropped, the new one becomes the third and m_at goes to 2.
        m_history.resize(m_at + 1);
        m_history.append(m_next);
        ++m_at;
    } else if (!undoOrRedoAction) {
        // No step: nothing of what the user sees may have changed either.
        m_history[m_at] = m_next;
    }
}

// Holds the current state against each place where it shows. A check that fails leaves the
// function, so the first difference is the one reported, with context() to repeat it.
void tst_TQWindowsAndStore::compare() {
    const State& state = m_history[m_at];
    // The main window's list.
    QStringList shown;
    const TQLoginItemsListModel* rows = list()->itemsModel();
    for (int row = 0; row < rows->rowCount(); ++row)
        shown.append(rows->index(row).data(TQItemRoles::Text).toString());
    QStringList inContext;
    // Collected in the order the group returns the items, in which the indexes have to rise
    // strictly: 1, 2, 2 fails at the last pair, because adjacent_find() looks for a neighbour that
    // is not larger.
    QList<qint32> indexes;
    for (const DBLoginItem* item : storedItems(false)) {
        inContext.append(item->niceDisplayName() + u':' + QString::number(item->sortIndexValue()));
        indexes.append(item->sortIndexValue());
    }
    // The order is the sort indexes' alone, so no two siblings share one.
    QVERIFY2(std::adjacent_find(indexes.cbegin(), indexes.cend(), std::greater_equal<>()) == indexes.cend(),
             qPrintable(context() + QStringLiteral(": sort indexes ") + inContext.join(u' ')));
    QVERIFY2(shown == namesOf(state.applications),
             qPrintable(context() + QStringLiteral(": the list shows ") + shown.join(u' ') +
                        QStringLiteral(", the group holds ") + inContext.join(u' ') +
                        QStringLiteral(", expected ") + namesOf(state.applications).join(u' ')));
    // The store, as another process reads it.
    const QStringList stored = describe(readJson({QStringLiteral("list"), QStringLiteral("--json")}));
    QVERIFY2(stored == describe(state.applications),
             qPrintable(context() + QStringLiteral(": stored ") + stored.join(u", ") +
                        QStringLiteral("; expected ") + describe(state.applications).join(u", ")));
    const QStringList ignored =
        describe(readJson({QStringLiteral("list"), QStringLiteral("--ignored"), QStringLiteral("--json")}));
    // Only the names and order of ignored items are compared, not their modes or conditions. The
    // name is the first word of the line.
    QStringList ignoredNames;
    for (const QString& line : ignored)
        ignoredNames.append(line.section(u' ', 0, 0));
    QVERIFY2(ignoredNames == namesOf(state.ignored),
             qPrintable(context() + QStringLiteral(": ignored ") + ignoredNames.join(u' ') +
                        QStringLiteral("; expected ") + namesOf(state.ignored).join(u' ')));
    // The folder: an entry is hidden from the session exactly while Dawnly starts it, and a script has an
    // entry of its own exactly while it was handed to the autostart list.
    for (const QString& name : std::as_const(m_entries)) {
        const QByteArray bytes =
            TQTestFiles::readFile(autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop"));
        const bool startedByDawnly = std::any_of(state.applications.cbegin(), state.applications.cend(),
                                                 [&name](const Item& item) { return item.name == name; });
        // An entry moved to the ignored items without going to the autostart list stays hidden too.
        const bool keptFromSession =
            std::any_of(state.ignored.cbegin(), state.ignored.cend(),
                        [&name](const Item& item) { return item.name == name && !item.withSession; });
        // Each other entry, one still waiting for a decision included, has to be visible to the
        // session.
        const bool hidden = startedByDawnly || keptFromSession || state.deletedEntries.contains(name);
        QVERIFY2(bytes.contains("\nHidden=true") == hidden,
                 qPrintable(context() + QStringLiteral(": entry ") + name + QStringLiteral(" reads ") +
                            QString::fromUtf8(bytes)));
    }
    for (int number = 1; number <= m_scripts; ++number) {
        const QString name = QStringLiteral("s%1").arg(number);
        const QString path = autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
        const bool handedBack =
            std::any_of(state.ignored.cbegin(), state.ignored.cend(),
                        [&name](const Item& item) { return item.name == name && item.withSession; });
        // A file with Hidden=true counts as absent, because by the desktop entry rules the session
        // treats it as if it were not there. The line break in the search text makes sure that the
        // key starts a line.
        const bool visible = QFile::exists(path) && !TQTestFiles::readFile(path).contains("\nHidden=true");
        QVERIFY2(visible == handedBack,
                 qPrintable(context() + QStringLiteral(": entry of ") + name +
                            (visible ? QStringLiteral(" is there") : QStringLiteral(" is not"))));
    }
    // The entries waiting for a decision, as the panel and another process see them.
    QStringList waiting;
    for (const QString& name : std::as_const(m_entries)) {
        if (!state.holds(name))
            waiting.append(name);
    }
    // Both lists are sorted, since the order in which the command lists the entries is not under
    // test.
    QStringList listedNew = newEntries();
    listedNew.sort();
    waiting.sort();
    QVERIFY2(listedNew == waiting,
             qPrintable(context() + QStringLiteral(": waiting ") + listedNew.join(u' ') +
                        QStringLiteral("; expected ") + waiting.join(u' ')));
}

void tst_TQWindowsAndStore::anUndoneImportGivesTheEntryBackToTheSession() {
    const QString path = autostartFolder() + QStringLiteral("/chat.desktop");
    // The comment, the German name and the argument are there for the comparison after the undo:
    // the file has to come back byte for byte, not merely without its Hidden key.
    const QByteArray bytes = "[Desktop Entry]\n# written by the chat program\nType=Application\nName=Chat\n"
                             "Name[de]=Plaudern\nExec=true --tray\n";
    QVERIFY(TQTestFiles::writeFile(path, bytes));
    m_delegate->applicationItemsHandler()->startReadingSystemItems(false);
    settle();
    // This is the name the panel shows, by which decideOnEntry() finds the row, not the name of
    // the file.
    m_entries.append(QStringLiteral("Chat"));
    answerAnyQuestion();
    // Called without userAction(), so m_history stays untouched and keeps its single empty state
    // for the random run.
    QVERIFY(decideOnEntry(true));
    settle();
    QVERIFY(TQTestFiles::readFile(path).contains("\nHidden=true"));
    QCOMPARE(describe(readJson({QStringLiteral("list"), QStringLiteral("--json")})),
             QStringList{QStringLiteral("Chat shown")});

    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
    settle();
    // The session starts it again, as before the import; the panel and another process ask about it again.
    QCOMPARE(TQTestFiles::readFile(path), bytes);
    QVERIFY(describe(readJson({QStringLiteral("list"), QStringLiteral("--json")})).isEmpty());
    QStringList rows;
    for (int row = 0; row < panel()->itemsModel()->rowCount(); ++row)
        rows.append(panel()->itemsModel()->index(row).data(TQItemRoles::Text).toString());
    QVERIFY2(rows.contains(QStringLiteral("Chat")), qPrintable(rows.join(u' ')));
    QCOMPARE(newEntries(), QStringList{QStringLiteral("Chat")});

    // Redo takes it over again.
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Redo));
    settle();
    QVERIFY(TQTestFiles::readFile(path).contains("\nHidden=true"));
    QCOMPARE(describe(readJson({QStringLiteral("list"), QStringLiteral("--json")})),
             QStringList{QStringLiteral("Chat shown")});
    // The random actions start from nothing.
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
    settle();
    QVERIFY(QFile::remove(path));
    // writeEntry() numbers its entries from the size of this list, and compare() looks for a file
    // for each name in it.
    m_entries.clear();
    // The undone import could still be redone, while the model's history has nothing to redo;
    // undoOrRedo() would fail on that difference.
    TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->removeAllActions();
}

void tst_TQWindowsAndStore::anImportThatFailsIsToldAndChangesNothing() {
    const QString path = autostartFolder() + QStringLiteral("/notes.desktop");
    const QByteArray bytes = "[Desktop Entry]\nType=Application\nName=Notes\nExec=true\n";
    QVERIFY(TQTestFiles::writeFile(path, bytes));
    m_delegate->applicationItemsHandler()->startReadingSystemItems(false);
    settle();
    // A file where the folder keeps its temporary files: the entry cannot be rewritten.
    const QString obstacle = autostartFolder() + QStringLiteral("/.dawnly-tmp");
    QVERIFY(TQTestFiles::writeFile(obstacle, "in the way"));
    // Errors from earlier may still be in the list, so only the growth is compared.
    const qsizetype errors = m_delegate->applicationErrors().size();
    m_entries.append(QStringLiteral("Notes"));
    answerAnyQuestion();
    // A second answer, for the alert that tells of the failure; the first is used up by the
    // question before the import.
    m_runner->enqueue(0);
    // True only means that the button was clicked; the import itself fails afterwards, while
    // settle() waits.
    QVERIFY(decideOnEntry(true));
    settle();
    // The question, then the failure, told in an alert and kept in the errors panel.
    QCOMPARE(m_runner->asked.size(), 2);
    QCOMPARE(m_runner->asked.last().style, TQAlert::Style::Warning);
    QCOMPARE(m_delegate->applicationErrors().size(), errors + 1);
    QVERIFY(describe(readJson({QStringLiteral("list"), QStringLiteral("--json")})).isEmpty());
    QCOMPARE(TQTestFiles::readFile(path), bytes);
    // A failed import must not leave a step behind, or undo would offer to take back something
    // that never happened.
    QVERIFY(!TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->canUndo());
    // The random run rewrites entries in the same folder and would fail in the same way with this
    // file in place.
    QVERIFY(QFile::remove(obstacle));
    QVERIFY(QFile::remove(path));
    m_entries.clear();
    // Reads the folder again, so that the application no longer offers Notes when the random run
    // begins.
    m_delegate->applicationItemsHandler()->startReadingSystemItems(false);
    settle();
}

// Draws actions by weight, carries each out through userAction() and compares after each one, so a
// difference shows up right at the action that caused it.
void tst_TQWindowsAndStore::randomActionsKeepWindowsStoreAndFolderTogether() {
    using Action = std::function<bool(tst_TQWindowsAndStore*)>;
    struct Choice {
        Action action;
        const char* name;
        // The share of the draws: the weights add up to 26, so undo with 4 comes up in about 4 of
        // 26 actions.
        int weight;
    };
    const QList<Choice> choices{
        {&tst_TQWindowsAndStore::writeEntry, "new autostart entry", 2},
        {&tst_TQWindowsAndStore::dropScripts, "drop scripts", 3},
        {[](tst_TQWindowsAndStore* self) { return self->decideOnEntry(true); }, "import entry", 3},
        {[](tst_TQWindowsAndStore* self) { return self->decideOnEntry(false); }, "ignore entry", 1},
        {[](tst_TQWindowsAndStore* self) {
             return self->moveSelected(TQActionNames::MoveSelectedItemsToSystem, true);
         },
         "move to autostart", 2},
        {[](tst_TQWindowsAndStore* self) {
             return self->moveSelected(TQActionNames::MoveSelectedItemsToIgnored, false);
         },
         "move to ignored", 1},
        {&tst_TQWindowsAndStore::deleteSelected, "delete", 2},
        {&tst_TQWindowsAndStore::reorder, "reorder", 2},
        {&tst_TQWindowsAndStore::changeMode, "startup mode", 2},
        {&tst_TQWindowsAndStore::toggleWork, "condition", 2},
        {[](tst_TQWindowsAndStore* self) { return self->undoOrRedo(true); }, "undo", 4},
        {[](tst_TQWindowsAndStore* self) { return self->undoOrRedo(false); }, "redo", 2},
    };
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.weight;
    // Changes only the length of the run: with the same seed, a shorter run is the beginning of a
    // longer one. Text that is not a number counts as 0 actions.
    const int actions = qEnvironmentVariableIsSet("DAWNLY_TEST_ACTIONS")
                            ? qEnvironmentVariableIntValue("DAWNLY_TEST_ACTIONS")
                            : 150;
    for (int i = 0; i < actions; ++i) {
        int pick = int(m_random.bounded(total));
        const Choice* chosen = &choices.first();
        // Walks through the table and takes each weight off the number drawn until it falls inside
        // one. A 6 becomes 4 after the first weight of 2 and 1 after the next of 3, which is below
        // 3 and picks "import entry".
        for (const Choice& choice : choices) {
            if (pick < choice.weight) {
                chosen = &choice;
                break;
            }
            pick -= choice.weight;
        }
        userAction(chosen->action, QString::fromLatin1(chosen->name));
        // A failed check leaves only the function it stands in, so the loop has to ask. Going on
        // with a model that no longer fits would bury the first difference under later ones.
        if (QTest::currentTestFailed())
            return;
        // Also done after an action that had nothing to act on, when everything has to be as
        // before.
        compare();
        if (QTest::currentTestFailed())
            return;
    }
}

// The windows are real ones in this process, so the test needs the full application object that
// this macro creates.
QTEST_MAIN(tst_TQWindowsAndStore)
#include "tst_TQWindowsAndStore.moc"
