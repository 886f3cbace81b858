// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "core/DawnlyDefaults.h"
#include "core/DebuggingOptions.h"
#include "core/TQConveniences.h"
#include "core/TQLogLevel.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "core/TQWorkspace.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQErrorPresenter.h"
#include "engine/TQItemOpener.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQLoggingErrorPresenter.h"
#include "engine/TQPasteboardData.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQSystemItemValues.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQStoreError.h"
#include "store/TQUndoManager.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"

using namespace TQItemsNotifications;
using namespace TQEngineTestFiles;

namespace {

// Takes argument 1 of each launch record; value() gives an empty string instead of failing when a
// record has fewer arguments. The names are sorted so that a comparison doesn't depend on the
// order in which the records are read.
QStringList launchedNames() {
    QStringList names;
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(records()))
        names.append(record.arguments.value(1));
    names.sort();
    return names;
}

// Keeps the errors it is asked to present.
class RecordingPresenter : public TQErrorPresenter {
public:
    // Only collects, so a test can check both which errors were presented and that none was.
    void presentError(const TQError& error) override { presented.append(error); }
    QList<TQError> presented;
};

// Records the folders opened when no file manager answers.
class RecordingWorkspace : public TQWorkspace {
public:
    // Launches nothing and answers with a fixed result, so the paths in `opened` are the whole
    // effect of a call.
    TQLaunchResult openItem(const QString& path, quint32, const TQLaunchOptions&) override {
        opened.append(path);
        return {true, 0, {}};
    }
    QStringList opened;
};

// Shorthand for the process-wide instance. It outlives the single test, which is why init() and
// cleanup() attach and detach the handler of each test.
TQControllerFunctions* functions() {
    return TQControllerFunctions::sharedTQControllerFunctions();
}

// The raw pointer carries no ownership. The tests ask for it at each use instead of keeping it, as
// init() puts a fresh store in place for each test.
TQLoginItemsController* applications() {
    return tq::modelController()->applicationGroupController().get();
}

TQLoginItemsController* ignored() {
    return tq::modelController()->ignoreGroupController().get();
}

// A group whose items() holds no value reads as an empty list here, the same as a group without
// items.
QStringList names(TQLoginItemsController* group) {
    return TQModelTestStore::names(group->items().value_or(QList<DBLoginItem*>()));
}

// Without a path the item gets one under /opt, so "A" becomes "/opt/A"; no such file has to exist,
// which is enough for tests that only move items about. The item starts out in Show mode. The
// creation can leave changes pending and undo steps behind, so tests that look at the undo stack
// process and clear them afterwards.
DBLoginItem* storeItem(TQLoginItemsController* group, const QString& name, const QString& path = {}) {
    const TQSystemItemValues values{name, path.isEmpty() ? QStringLiteral("/opt/") + name : path,
                                    TQStartupModeShow};
    return group->createItemWithSystemItem(&values);
}

// The result follows the order of the group, not that of `wanted`. A name without an item is left
// out silently, so a misspelt name shows up only as a shorter list.
QList<DBLoginItem*> itemsNamed(TQLoginItemsController* group, const QStringList& wanted) {
    QList<DBLoginItem*> found;
    for (DBLoginItem* item : group->items().value_or(QList<DBLoginItem*>()))
        if (wanted.contains(item->displayName()))
            found.append(item);
    return found;
}

// The callers pass get() of the returned temporary straight into an operation. That works because
// the temporary lives until the end of the full expression, which includes the call; keeping the
// bare pointer beyond that statement would leave it dangling.
std::unique_ptr<QMimeData> rowsData(const QString& type, const QList<qint64>& rows) {
    auto data = std::make_unique<QMimeData>();
    TQPasteboardData::setRows(data.get(), type, rows);
    return data;
}

// Splitting an empty string would give a list with one empty name, which never equals the names of
// an empty group. The row "ignored to apps" needs this case, since it expects no ignored items to
// be left.
QStringList split(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(u',');
}

// One value for each operation that perform() can run. The data tables store them as int, which
// QFETCH handles without a registered metatype, and perform() casts them back. A new value needs a
// case there and a row in both tables: operationsAreOneNamedUndoStep_data() and
// failedSaveFailsTheOperation_data().
enum Operation {
    AddFromData,
    ImportSystemItems,
    AddFromFinder,
    AppsToIgnoredViaPasteboard,
    ReorderApps,
    AppsToIgnored,
    DeleteApps,
    IgnoreSystemItems,
    IgnoredFromFinder,
    IgnoredToAppsViaPasteboard,
    IgnoredToApps,
    DeleteIgnored,
    SystemItemsToAppsViaPasteboard,
    SystemItemsToIgnoredViaPasteboard,
};

} // namespace

// Tests the shared controller functions against a real store, an autostart folder and pasteboard
// data. init() builds a fresh store, provider, handler and presenter for each test, and cleanup()
// detaches them from the shared objects again. Most tests fill the groups, clear the undo stack,
// run an operation and then compare the names in both groups, the undo name, the log lines and the
// presented errors. The two table-driven operation tests share perform(), one checking success
// with undo and redo, the other a failing save.
class tst_TQControllerFunctions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneSharedInstance();
    void operationsAreOneNamedUndoStep_data();
    void operationsAreOneNamedUndoStep();
    void failedSaveFailsTheOperation_data();
    void failedSaveFailsTheOperation();
    void importOfIgnoredEntryMovesItAndUndoLeavesTheList();
    void rowsMoveInTheGroupsOrder();
    void reorderingIgnoredItemsIsNotUndoable();
    void movingToSystemListSkipsMissingFile();
    void emptyFileListQueuesReadingWithoutAStep();
    void openItemsOpensDisabledAndPostsFailures();
    void deleteSystemItemsLeavesTheStore();
    void listErrorsTakeTheStepBack();
    void revealFallsBackToTheFolder();
    void pasteboardRoundTrip();
    void fileNamesAreFilesOfThisMachine_data();
    void fileNamesAreFilesOfThisMachine();
    void badPasteboardContent_data();
    void badPasteboardContent();
    void loggingPresenterPrintsTheError();

private:
    void readOnce();
    // Applications A, B, C and ignored items X, Y, with no undo step.
    void fillGroups();
    // Returns what the operation returned. `error` may be null, and the undo test passes null.
    bool perform(int operation, TQError* error);
    QString currentUndoName() const { return functions()->undoManager()->undoActionName(); }

    // The handler is given this provider as a raw pointer, so the provider has to outlive it.
    // Declared before the handler, it is also destroyed after it.
    std::unique_ptr<TQSystemItemsProvider> m_provider;
    std::unique_ptr<TQApplicationItemsHandler> m_handler;
    std::shared_ptr<TQDatabaseProvider> m_store;
    // Installed once for the whole run and emptied in init(), so a test sees only the lines logged
    // since then or since its own clear().
    std::shared_ptr<TQCapturingLogSink> m_sink;
    std::shared_ptr<RecordingPresenter> m_presenter;
};

// Runs once before the first test. The log levels go down to Debug because several tests compare
// progress lines of the controller functions and the pasteboard code, which have to reach the
// sink.
void tst_TQControllerFunctions::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
    m_sink = TQCapturingLogSink::install();
    TQControllerFunctions::setLogLevel(TQLogLevel::Debug);
    TQItemOpener::setLogLevel(TQLogLevel::Debug);
    TQPasteboardData::setLogLevel(TQLogLevel::Debug);
}

// Order matters here: the folders come first, as the store and the provider are set up after them,
// and the provider has to exist before it is registered with the handler. Options and defaults are
// set again each time so that a test can't inherit them from the one before.
void tst_TQControllerFunctions::init() {
    QVERIFY(useFreshFolders());
    m_store = TQModelTestStore::useFreshStore();
    tq::userDefaults().setEnableDawnly(true);
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
    m_provider = TQSystemItemsProvider::create();
    QVERIFY(m_provider);
    m_handler = std::make_unique<TQApplicationItemsHandler>();
    m_handler->registerItemsProvider(m_provider.get());
    functions()->setApplicationItemsHandler(m_handler.get());
    m_presenter = std::make_shared<RecordingPresenter>();
    TQErrorPresenter::setPresenter(m_presenter);
    // The groups exist before each test, so their creation is no part of what a test undoes.
    applications();
    ignored();
    // Cleared last, so that lines logged while setting up don't count for the test.
    m_sink->clear();
}

// Undoes init() in the order the raw pointers require. Running operations are waited for first, as
// they may still use the handler and the provider; then the shared functions let go of the
// handler, and only then are the handler and the provider it refers to destroyed. The null check
// covers an init() that stopped at a failed check before it made the handler.
void tst_TQControllerFunctions::cleanup() {
    if (m_handler)
        m_handler->waitUntilOperationsAreFinished();
    functions()->setApplicationItemsHandler(nullptr);
    m_handler.reset();
    m_provider.reset();
    TQErrorPresenter::setPresenter(nullptr);
}

// Runs one reading pass to its end, so that the handler's lists can be examined right after. A
// failed QVERIFY leaves only this helper, not the calling test, though the test is still marked as
// failed.
void tst_TQControllerFunctions::readOnce() {
    QVERIFY(m_handler->startReadingSystemItems(false));
    m_handler->waitUntilOperationsAreFinished();
}

void tst_TQControllerFunctions::fillGroups() {
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        storeItem(applications(), name);
    for (const QString& name : {QStringLiteral("X"), QStringLiteral("Y")})
        storeItem(ignored(), name);
    // The pending changes are processed before the stack is cleared. In the other order, the undo
    // actions for the creations could be registered after the clearing, and the later check that a
    // single undo empties the stack would fail.
    m_store->managedObjectContext()->processPendingChanges();
    functions()->undoManager()->removeAllActions();
}

// Runs one operation on the groups left by fillGroups(): rows and indexes below count on
// applications A, B, C and ignored items X, Y. All four pasteboards are built on each call,
// whichever operation is chosen, which keeps them alive for the whole switch. New1 and New2 are
// entries of the test's own folders, not yet in any group.
bool tst_TQControllerFunctions::perform(int operation, TQError* error) {
    const QString new1 = recorderEntry(QStringLiteral("New1"));
    const QString new2 = recorderEntry(QStringLiteral("New2"));
    QMimeData files;
    TQPasteboardData::setFileNames(&files, {new1, new2});
    QMimeData oneFile;
    TQPasteboardData::setFileNames(&oneFile, {new1});
    QMimeData systemRows;
    // The items carry no provider, just as items read back from a pasteboard carry none;
    // pasteboardRoundTrip() checks that.
    TQPasteboardData::setSystemItems(&systemRows, {TQSystemItem(nullptr, new1), TQSystemItem(nullptr, new2)});
    QMimeData oneSystemRow;
    TQPasteboardData::setSystemItems(&oneSystemRow, {TQSystemItem(nullptr, new1)});

    bool ok = false;
    switch (Operation(operation)) {
    case AddFromData:
        // One element is a plain path and the other a file URL, so the operation has to accept
        // both kinds in the same array.
        ok = functions()->createApplicationItemsWithDataFromArray({new1, QUrl::fromLocalFile(new2)}, error);
        break;
    case ImportSystemItems:
        ok = functions()->createApplicationItemsByImportingSystemItemsFromArray({TQSystemItem(nullptr, new1)},
                                                                                error);
        break;
    case AddFromFinder:
        // Index 1 lies between A and B, so the new items land there in the order of the file list:
        // A, New1, New2, B, C.
        ok = functions()->createApplicationItemsFromFinderDataFromPasteboard(&files, 1, error);
        break;
    case AppsToIgnoredViaPasteboard:
        // The rows are deliberately out of order. A is row 0 and C is row 2, and they arrive as A,
        // C at index 1 of X, Y, which gives X, A, C, Y: the order of the group counts, not that of
        // the pasteboard.
        ok = functions()->moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(
            rowsData(TQPasteboardData::ApplicationItemsType, {2, 0}).get(), 1, error);
        break;
    case ReorderApps:
        // Row 2 is C, and moving it to index 0 gives C, A, B.
        ok = functions()->moveApplicationItemsFromPasteboardToIndex(
            rowsData(TQPasteboardData::ApplicationItemsType, {2}).get(), 0, error);
        break;
    case AppsToIgnored:
        ok = functions()->moveApplicationItemsToIgnoredGroup(
            itemsNamed(applications(), {QStringLiteral("B")}), error);
        break;
    case DeleteApps:
        ok = functions()->deleteApplicationItems(
            itemsNamed(applications(), {QStringLiteral("A"), QStringLiteral("C")}), error);
        break;
    case IgnoreSystemItems:
        ok = functions()->createIgnoredItemsByImportingSystemItemsFromArray({TQSystemItem(nullptr, new1)},
                                                                            error);
        break;
    case IgnoredFromFinder:
        ok = functions()->createIgnoredItemsFromFinderDataFromPasteboard(&oneFile, 0, error);
        break;
    case IgnoredToAppsViaPasteboard:
        // Row 1 of the ignored items is Y. Index 3 equals the number of applications, so it stands
        // for the position after C.
        ok = functions()->moveIgnoredItemsFromPasteboardToApplicationItemsAtIndex(
            rowsData(TQPasteboardData::IgnoredItemsType, {1}).get(), 3, error);
        break;
    case IgnoredToApps:
        // Moves the whole group. value() throws if the group has no list, so this case relies on
        // fillGroups() having run.
        ok = functions()->moveIgnoredItemsToApplicationGroup(ignored()->items().value(), error);
        break;
    case DeleteIgnored:
        ok = functions()->deleteIgnoredItems(itemsNamed(ignored(), {QStringLiteral("X")}), error);
        break;
    case SystemItemsToAppsViaPasteboard:
        ok = functions()->moveSystemItemsFromPasteboardToApplicationItemsAtIndex(&systemRows, 0, error);
        break;
    case SystemItemsToIgnoredViaPasteboard:
        ok = functions()->moveSystemItemsFromPasteboardToIgnoredItemsAtIndex(&oneSystemRow, 1, error);
        break;
    }
    return ok;
}

// The undo manager is the one of the current store's context, not one the functions keep for
// themselves. With a fresh store in each init(), no test can undo the steps of another.
void tst_TQControllerFunctions::oneSharedInstance() {
    QCOMPARE(TQControllerFunctions::sharedTQControllerFunctions(), functions());
    QCOMPARE(functions()->applicationItemsHandler(), m_handler.get());
    QCOMPARE(functions()->undoManager(), m_store->managedObjectContext()->undoManager());
}

// Each row gives the operation, the undo name, the endings of the first and last log line, and the
// names in both groups afterwards as comma-separated lists. The undo names spell out a count only
// above one: two files give "Add 2 Items", one system item gives "Import Item".
void tst_TQControllerFunctions::operationsAreOneNamedUndoStep_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("apps");
    QTest::addColumn<QString>("ignores");

    // Before each row: applications A,B,C and ignored items X,Y.
    QTest::newRow("add paths") << int(AddFromData) << "Add 2 Items"
                               << "Creating 2 application items..."
                               << "Finished creating application items."
                               << "A,B,C,New1,New2"
                               << "X,Y";
    QTest::newRow("import system items") << int(ImportSystemItems) << "Import Item"
                                         << "Creating application items by importing 1 system items..."
                                         << "Finished importing application items."
                                         << "A,B,C,New1"
                                         << "X,Y";
    QTest::newRow("add files at index")
        << int(AddFromFinder) << "Add 2 Items"
        << "Creating application items from file manager data from pasteboard..."
        << "Finished creating application items."
        << "A,New1,New2,B,C"
        << "X,Y";
    QTest::newRow("rows to ignored")
        << int(AppsToIgnoredViaPasteboard) << "Move 2 Items To Ignored Items"
        << "Moving application items from pasteboard to ignored items at index 1..."
        << "Finished moving application items to ignored group."
        << "B"
        << "X,A,C,Y";
    QTest::newRow("reorder rows") << int(ReorderApps) << "Reorder Item"
                                  << "Moving application items from pasteboard to index 0..."
                                  << "Finished moving application items to index."
                                  << "C,A,B"
                                  << "X,Y";
    QTest::newRow("apps to ignored") << int(AppsToIgnored) << "Move Item To Ignored Items"
                                     << "Moving 1 application items to ignored group..."
                                     << "Finished moving application items to ignored group."
                                     << "A,C"
                                     << "X,Y,B";
    QTest::newRow("delete apps") << int(DeleteApps) << "Delete 2 Items"
                                 << "Deleting 2 application items..."
                                 << "Finished deleting application items."
                                 << "B"
                                 << "X,Y";
    QTest::newRow("ignore system items") << int(IgnoreSystemItems) << "Mark Item As Ignored"
                                         << "Creating ignored items by importing 1 system items..."
                                         << "Finished importing ignored items."
                                         << "A,B,C"
                                         << "X,Y,New1";
    QTest::newRow("ignored files") << int(IgnoredFromFinder) << "Add Ignore Item"
                                   << "Creating ignored items from file manager data from pasteboard..."
                                   << "Finished creating ignored items."
                                   << "A,B,C"
                                   << "New1,X,Y";
    QTest::newRow("ignored rows to apps")
        << int(IgnoredToAppsViaPasteboard) << "Move Ignored Item To Items"
        << "Moving ignored items from pasteboard to application items at index 3..."
        << "Finished moving ignored items to application group."
        << "A,B,C,Y"
        << "X";
    // The empty last column means that no ignored item is left. X and Y go after C in their old
    // order.
    QTest::newRow("ignored to apps") << int(IgnoredToApps) << "Move 2 Ignored Items To Items"
                                     << "Moving 2 ignored items to application group..."
                                     << "Finished moving ignored items to application group."
                                     << "A,B,C,X,Y"
                                     << "";
    QTest::newRow("delete ignored") << int(DeleteIgnored) << "Delete Ignored Item"
                                    << "Deleting 1 ignored items..."
                                    << "Finished deleting ignored items."
                                    << "A,B,C"
                                    << "Y";
    QTest::newRow("system rows to apps")
        << int(SystemItemsToAppsViaPasteboard) << "Import 2 Items"
        << "Moving system items from pasteboard to application items at index 0..."
        << "Finished importing system items to application group."
        << "New1,New2,A,B,C"
        << "X,Y";
    QTest::newRow("system rows to ignored")
        << int(SystemItemsToIgnoredViaPasteboard) << "Mark Item As Ignored"
        << "Moving system items from pasteboard to ignored items at index 1..."
        << "Finished importing system items to ignore group."
        << "A,B,C"
        << "X,New1,Y";
}

// Follows one operation through do, undo and redo. The error pointer is null, so the operations
// also have to cope with a caller that doesn't ask for the reason.
void tst_TQControllerFunctions::operationsAreOneNamedUndoStep() {
    QFETCH(int, operation);
    QFETCH(QString, undoName);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(QString, apps);
    QFETCH(QString, ignores);

    fillGroups();
    TQUndoManager* undo = functions()->undoManager();
    // fillGroups() may have logged as well; without this, lines.first() might not be the
    // operation's own first line.
    m_sink->clear();

    QVERIFY(perform(Operation(operation), nullptr));
    QCOMPARE(names(applications()), split(apps));
    QCOMPARE(names(ignored()), split(ignores));
    const QStringList lines = m_sink->lines();
    QVERIFY2(lines.first().endsWith(firstLine), qPrintable(lines.first()));
    QVERIFY2(lines.last().endsWith(lastLine), qPrintable(lines.last()));
    // The opening line may appear just once, so an operation that hands its work to another one
    // must not announce it twice.
    QCOMPARE(lines.filter(firstLine).size(), 1);

    QCOMPARE(currentUndoName(), undoName);
    undo->undo();
    QCOMPARE(names(applications()),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    QCOMPARE(names(ignored()), (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    // fillGroups() left the stack empty, so if a single undo() leaves nothing to undo, the
    // operation was exactly one step, however many items it touched.
    QVERIFY(!undo->canUndo());
    QCOMPARE(undo->redoActionName(), undoName);
    // Redo has to bring back the order as well as the membership, since the lists are compared
    // position by position.
    undo->redo();
    QCOMPARE(names(applications()), split(apps));
    QCOMPARE(names(ignored()), split(ignores));
    QVERIFY(m_presenter->presented.isEmpty());
}

// Only the operation varies, because the outcome is the same for each: failure with the store's
// error. The row names match those of the undo table, so a failure is easy to compare between the
// two.
void tst_TQControllerFunctions::failedSaveFailsTheOperation_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("add paths") << int(AddFromData);
    QTest::newRow("import system items") << int(ImportSystemItems);
    QTest::newRow("add files at index") << int(AddFromFinder);
    QTest::newRow("rows to ignored") << int(AppsToIgnoredViaPasteboard);
    QTest::newRow("reorder rows") << int(ReorderApps);
    QTest::newRow("apps to ignored") << int(AppsToIgnored);
    QTest::newRow("delete apps") << int(DeleteApps);
    QTest::newRow("ignore system items") << int(IgnoreSystemItems);
    QTest::newRow("ignored files") << int(IgnoredFromFinder);
    QTest::newRow("ignored rows to apps") << int(IgnoredToAppsViaPasteboard);
    QTest::newRow("ignored to apps") << int(IgnoredToApps);
    QTest::newRow("delete ignored") << int(DeleteIgnored);
    QTest::newRow("system rows to apps") << int(SystemItemsToAppsViaPasteboard);
    QTest::newRow("system rows to ignored") << int(SystemItemsToIgnoredViaPasteboard);
}

// The store file goes away under the running program: every operation's save fails, and the caller
// learns it from the operation itself, with the store's reason, rather than from a later report.
void tst_TQControllerFunctions::failedSaveFailsTheOperation() {
    QFETCH(int, operation);
    // The groups are filled while the file is still there, so that the operation's own save is the
    // first one to meet the missing file.
    fillGroups();
    QVERIFY(QFile::remove(m_store->storePath()));
    TQError error;
    QVERIFY(!perform(operation, &error));
    QCOMPARE(error.domain(), TQStoreError::Domain);
    QCOMPARE(error.code(), int(TQStoreError::StoreFileChanged));
    // The error has gone to the caller through the pointer, so it must not be presented to the
    // user a second time.
    QVERIFY(m_presenter->presented.isEmpty());
}

// Drops a session entry, already known as an ignored item, onto the applications. The stored item
// has to move rather than be duplicated, the desktop file has to be switched off, and undo has to
// reverse both together.
void tst_TQControllerFunctions::importOfIgnoredEntryMovesItAndUndoLeavesTheList() {
    const QString entry = autostartFolder() + QStringLiteral("/notes.desktop");
    QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")), entry));
    storeItem(applications(), QStringLiteral("A"));
    storeItem(applications(), QStringLiteral("B"));
    // The item is stored under the entry's path before the reading pass, so the pass lists the
    // entry among the ignored ones. Without a stored item it would require the user's attention
    // instead, as in deleteSystemItemsLeavesTheStore().
    DBLoginItem* notes = storeItem(ignored(), QStringLiteral("Notes"), entry);
    readOnce();
    const QList<TQSystemItem> listed = m_handler->ignoredItems().value_or(QList<TQSystemItem>());
    QCOMPARE(listed.size(), 1);
    m_store->managedObjectContext()->processPendingChanges();
    functions()->undoManager()->removeAllActions();

    QMimeData dragged;
    TQPasteboardData::setSystemItems(&dragged, listed);
    QVERIFY(functions()->moveSystemItemsFromPasteboardToApplicationItemsAtIndex(&dragged, 1));
    QCOMPARE(names(applications()),
             (QStringList{QStringLiteral("A"), QStringLiteral("Notes"), QStringLiteral("B")}));
    // Compares through the pointer obtained before the drop, which shows that the same object
    // changed its group. An equal name in the applications list alone wouldn't rule out a newly
    // created item.
    QCOMPARE(notes->loginGroup(), applications()->group());
    QVERIFY(names(ignored()).isEmpty());
    QCOMPARE(currentUndoName(), QStringLiteral("Import Item"));
    // The import takes the entry out of the session's list in the same step, and stores it.
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    // No unsaved changes may remain: the operation saves by itself, and so do undo and redo
    // further down.
    QVERIFY(!m_store->managedObjectContext()->hasChanges());

    // Undo gives the entry back to the session as it was.
    QVERIFY(functions()->undo());
    QCOMPARE(names(applications()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(notes->loginGroup(), ignored()->group());
    QVERIFY(!functions()->undoManager()->canUndo());
    // The whole content is compared with the source of the copy, so undo must restore the file
    // exactly, not merely drop the Hidden line.
    QCOMPARE(TQTestFiles::readFile(entry), TQTestFiles::readFile(recorderEntry(QStringLiteral("Notes"))));
    QVERIFY(!m_store->managedObjectContext()->hasChanges());

    QVERIFY(functions()->redo());
    QCOMPARE(notes->loginGroup(), applications()->group());
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    m_handler->waitUntilOperationsAreFinished();
    // After the redo the entry no longer counts as ignored. The handler reports an empty list as
    // no value rather than as a list without elements.
    QVERIFY(!m_handler->ignoredItems().has_value());
}

// Rows 4, 0, 2 arrive as I0, I2, I4 behind X, and I1, I3, I5 stay. The rows all refer to positions
// before the move; if they were applied one after another to the shrinking group, removing row 0
// first would turn row 2 into I3.
void tst_TQControllerFunctions::rowsMoveInTheGroupsOrder() {
    for (int i = 0; i < 6; ++i)
        storeItem(applications(), QStringLiteral("I%1").arg(i));
    storeItem(ignored(), QStringLiteral("X"));
    m_store->managedObjectContext()->processPendingChanges();
    QVERIFY(functions()->moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(
        rowsData(TQPasteboardData::ApplicationItemsType, {4, 0, 2}).get(), TQPasteboardData::EndIndex));
    QCOMPARE(names(ignored()), (QStringList{QStringLiteral("X"), QStringLiteral("I0"), QStringLiteral("I2"),
                                            QStringLiteral("I4")}));
    QCOMPARE(names(applications()),
             (QStringList{QStringLiteral("I1"), QStringLiteral("I3"), QStringLiteral("I5")}));
    QCOMPARE(currentUndoName(), QStringLiteral("Move 3 Items To Ignored Items"));
}

// Moves row 2, Z, to the front of X, Y, Z. Unlike the reordering of applications, this must leave
// nothing to undo, yet the new order still has to be saved.
void tst_TQControllerFunctions::reorderingIgnoredItemsIsNotUndoable() {
    for (const QString& name : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
        storeItem(ignored(), name);
    m_store->managedObjectContext()->processPendingChanges();
    TQUndoManager* undo = functions()->undoManager();
    undo->removeAllActions();
    QVERIFY(functions()->moveIgnoredItemsFromPasteboardToIndex(
        rowsData(TQPasteboardData::IgnoredItemsType, {2}).get(), 0));
    QCOMPARE(names(ignored()), (QStringList{QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("Y")}));
    // Processed before the check, so that an undo action registered late, together with the
    // pending changes, would be noticed.
    m_store->managedObjectContext()->processPendingChanges();
    QVERIFY(!undo->canUndo());
    // Registration must be on again after the operation; left off, the user's next steps could not
    // be undone either.
    QVERIFY(undo->isUndoRegistrationEnabled());
    QVERIFY(!m_store->managedObjectContext()->hasChanges());
}

// Sends two applications to the autostart list, one of which has no file. The call still succeeds
// and both items become ignored ones, but only "Present" gets an entry written, and the missing
// file isn't presented as an error.
void tst_TQControllerFunctions::movingToSystemListSkipsMissingFile() {
    DBLoginItem* present =
        storeItem(applications(), QStringLiteral("Present"), recorderEntry(QStringLiteral("Present")));
    DBLoginItem* gone =
        storeItem(applications(), QStringLiteral("Gone"), QStringLiteral("/nowhere/gone.desktop"));
    present->setStartupModeValue(TQStartupModeDisabled);
    m_store->managedObjectContext()->processPendingChanges();
    QVERIFY(functions()->moveApplicationItemsToSystemPreferences({present, gone}));
    QCOMPARE(names(ignored()), (QStringList{QStringLiteral("Present"), QStringLiteral("Gone")}));
    QVERIFY(names(applications()).isEmpty());
    QCOMPARE(currentUndoName(), QStringLiteral("Move 2 Items To Autostart"));
    // Writing to the folder may go on after the call returns, so the entries are counted only once
    // the operations are finished.
    m_handler->waitUntilOperationsAreFinished();
    QStringList entries = QDir(autostartFolder()).entryList({QStringLiteral("*.desktop")}, QDir::Files);
    entries.sort();
    // sort() compares character codes, so the capital P comes before the lower-case d.
    QCOMPARE(entries, (QStringList{QStringLiteral("Present.desktop"), QStringLiteral("dawnly.desktop")}));
    // A disabled item goes to the list as one the session starts, and the next pass leaves it there.
    QVERIFY(!TQTestFiles::readFile(autostartFolder() + QStringLiteral("/Present.desktop"))
                 .contains("\nHidden=true"));
    QVERIFY(m_presenter->presented.isEmpty());

    // The entry written for the item goes with the undo, and comes back with the redo.
    QVERIFY(functions()->undo());
    QCOMPARE(names(applications()), (QStringList{QStringLiteral("Present"), QStringLiteral("Gone")}));
    QVERIFY(!QFile::exists(autostartFolder() + QStringLiteral("/Present.desktop")));
    QVERIFY(functions()->redo());
    QCOMPARE(names(ignored()), (QStringList{QStringLiteral("Present"), QStringLiteral("Gone")}));
    QVERIFY(QFile::exists(autostartFolder() + QStringLiteral("/Present.desktop")));
}

// An empty drop succeeds without adding anything, but still starts a reading pass. No step may be
// left over that undo would offer to the user.
void tst_TQControllerFunctions::emptyFileListQueuesReadingWithoutAStep() {
    storeItem(applications(), QStringLiteral("A"));
    m_store->managedObjectContext()->processPendingChanges();
    TQUndoManager* undo = functions()->undoManager();
    undo->setActionName(QStringLiteral("Earlier Step"));
    QMimeData empty;
    // Setting an empty list still gives the pasteboard a file list, one with no names in it. That
    // differs from having no file data at all, for which the operations return false.
    TQPasteboardData::setFileNames(&empty, {});
    QVERIFY(functions()->createApplicationItemsFromFinderDataFromPasteboard(&empty, 0));
    // Checked right after the call, without waiting, since the pass would otherwise have ended.
    // cleanup() waits for it.
    QVERIFY(m_handler->isOperationRunning(TQItemsReadingOperation::Kind));
    QCOMPARE(names(applications()), QStringList{QStringLiteral("A")});
    // The group is named but holds no change, so the store drops it and the earlier step keeps its name.
    QCOMPARE(currentUndoName(), QStringLiteral("Earlier Step"));
    // The undo group has to be closed on this path too; an open one would swallow the steps that
    // follow.
    QCOMPARE(undo->groupingLevel(), 0);
}

// Opens three items with the failing one in the middle. A disabled item is launched all the same,
// and the failure doesn't keep the last one from starting, although the call as a whole returns
// false.
void tst_TQControllerFunctions::openItemsOpensDisabledAndPostsFailures() {
    DBLoginItem* disabled =
        storeItem(applications(), QStringLiteral("Disabled"), recorderEntry(QStringLiteral("Disabled")));
    disabled->setStartupModeValue(TQStartupModeDisabled);
    // The desktop file itself exists; only the program it names is missing, so the failure comes
    // from the launch and not from reading the entry.
    DBLoginItem* failing = storeItem(applications(), QStringLiteral("Failing"),
                                     recorderEntry(QStringLiteral("Failing"), "/nowhere/program"));
    DBLoginItem* last = storeItem(ignored(), QStringLiteral("Last"), recorderEntry(QStringLiteral("Last")));
    QList<TQNotification> received;
    QObject observer;
    tq::notificationCenter()->addObserver(&observer, ControllerItemExecutionDidFail, nullptr,
                                          [&](const TQNotification& n) { received.append(n); });
    QVERIFY(!functions()->openItems({disabled, failing, last}));
    tq::notificationCenter()->removeObserver(&observer);
    // Nothing waits for the notification, so it has to be posted before openItems() returns.
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().sender, static_cast<const void*>(functions()));
    QCOMPARE(itemID(received.first().userInfo), failing->objectID());
    QCOMPARE(itemDisplayName(received.first().userInfo), QStringLiteral("Failing"));
    const TQError error = TQItemsNotifications::error(received.first().userInfo);
    QCOMPARE(error.code(), int(TQError::OpenItemFailed));
    // The launched programs write their records in their own time, so the comparison is retried
    // until they appear. "Failing" must not be among them.
    QTRY_COMPARE(launchedNames(), (QStringList{QStringLiteral("Disabled"), QStringLiteral("Last")}));
    QVERIFY(m_presenter->presented.isEmpty());
}

// Deletes an entry that belongs to no stored item. The desktop file stays in place and is only
// marked as hidden; both groups and the undo stack remain empty, so this deletion can't be taken
// back with undo.
void tst_TQControllerFunctions::deleteSystemItemsLeavesTheStore() {
    const QString entry = autostartFolder() + QStringLiteral("/notes.desktop");
    QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")), entry));
    readOnce();
    const QList<TQSystemItem> attention =
        m_handler->itemsRequiringUserAttention().value_or(QList<TQSystemItem>());
    QCOMPARE(attention.size(), 1);
    m_store->managedObjectContext()->processPendingChanges();
    functions()->undoManager()->removeAllActions();
    QVERIFY(functions()->deleteSystemItems(attention));
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    // The user's deletion: no login guard may bring the entry back.
    QVERIFY(!TQTestFiles::readFile(entry).contains("X-Dawnly-TakenOver"));
    m_handler->waitUntilOperationsAreFinished();
    QVERIFY(!m_handler->itemsRequiringUserAttention().has_value());
    QVERIFY(names(applications()).isEmpty());
    QVERIFY(names(ignored()).isEmpty());
    QVERIFY(!functions()->undoManager()->canUndo());
    QVERIFY(m_presenter->presented.isEmpty());
}

// Checks a failing removal and a failing addition in turn. Both return false and present one error
// each, with a code that tells the two directions apart.
void tst_TQControllerFunctions::listErrorsTakeTheStepBack() {
    // Without a list to write to, removing and adding fail; the store change is taken back and the user is
    // told.
    m_handler->unregisterItemsProvider(m_provider.get());
    QVERIFY(!functions()->deleteSystemItems({TQSystemItem(nullptr, recorderEntry(QStringLiteral("Notes")))}));
    QCOMPARE(m_presenter->presented.size(), 1);
    QCOMPARE(m_presenter->presented.first().code(), int(TQError::RemoveSystemItemsFailed));

    // A file where the list keeps its temporary files makes every write fail, whoever runs the test.
    QVERIFY(TQTestFiles::writeFile(autostartFolder() + QStringLiteral("/.dawnly-tmp"), "in the way"));
    m_handler->registerItemsProvider(m_provider.get());
    DBLoginItem* item =
        storeItem(applications(), QStringLiteral("Present"), recorderEntry(QStringLiteral("Present")));
    m_store->managedObjectContext()->processPendingChanges();
    // The addition fails only at the autostart list, after the item could already have moved in
    // the store. The checks below make sure that it is back among the applications and that no
    // step named after Autostart is left.
    const bool added = functions()->moveApplicationItemsToSystemPreferences({item});
    QVERIFY(!added);
    QVERIFY(names(ignored()).isEmpty());
    QCOMPARE(names(applications()), QStringList{QStringLiteral("Present")});
    QVERIFY(!functions()->undoManager()->undoActionName().contains(QLatin1String("Autostart")));
    // The presenter isn't cleared in between, so the count includes the error of the removal
    // above.
    QCOMPARE(m_presenter->presented.size(), 2);
    QCOMPARE(m_presenter->presented.last().code(), int(TQError::AddSystemItemsFailed));
}

// Reveals one full path and one relative path. The first falls back to opening the folder that
// holds the file, here the "apps" folder of the test root; the second is refused and opens
// nothing.
void tst_TQControllerFunctions::revealFallsBackToTheFolder() {
    // Without the address of a session bus no file manager can be asked over D-Bus, whatever runs
    // on the machine, so the fallback is taken. The variable stays unset for the rest of the
    // process.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    auto workspace = std::make_shared<RecordingWorkspace>();
    const std::shared_ptr<TQWorkspace> previous = tq::workspace();
    tq::serviceProvider()->setWorkspace(workspace);
    const QString path = recorderEntry(QStringLiteral("Shown"));
    QVERIFY(functions()->revealPathInFinder(path));
    QVERIFY(!functions()->revealPathInFinder(QStringLiteral("relative/path")));
    tq::serviceProvider()->setWorkspace(previous);
    QCOMPARE(workspace->opened, QStringList{TQTestFiles::root() + QStringLiteral("/apps")});
    const QStringList lines = m_sink->lines();
    QVERIFY(lines.filter(QStringLiteral("Revealing %1 in file manager...").arg(path)).size() == 1);
    // The closing line is logged for the refused path as well, hence two of them for two calls.
    QCOMPARE(lines.filter(QStringLiteral("Finished revealing path in file manager.")).size(), 2);
}

// Writes each kind of content and reads it back. Rows come back sorted and without duplicates, so
// 4, 0, 2, 2 turns into 0, 2, 4, which the moves rely on to keep the order of the group.
void tst_TQControllerFunctions::pasteboardRoundTrip() {
    QMimeData data;
    TQPasteboardData::setRows(&data, TQPasteboardData::ApplicationItemsType, {4, 0, 2, 2});
    QCOMPARE(TQPasteboardData::rows(&data, TQPasteboardData::ApplicationItemsType).value(),
             (QList<qint64>{0, 2, 4}));
    // Rows are bound to their type: positions among the applications must not be taken for
    // positions among the ignored items.
    QVERIFY(!TQPasteboardData::rows(&data, TQPasteboardData::IgnoredItemsType).has_value());

    TQSystemItem item(m_provider.get(), recorderEntry(QStringLiteral("Notes")));
    item.setStartupMode(TQStartupModeHide);
    item.setAction(TQSystemItemActionIgnore);
    TQPasteboardData::setSystemItems(&data, {item});
    const QList<TQSystemItem> decoded = TQPasteboardData::systemItems(&data).value();
    // The lists compare equal although the original has a provider and the decoded item has none,
    // so equality of system items doesn't take the provider into account.
    QCOMPARE(decoded, QList<TQSystemItem>{item});
    QVERIFY(!decoded.first().provider());

    TQPasteboardData::setFileNames(&data, {QStringLiteral("/opt/with space/a b.desktop")});
    QCOMPARE(TQPasteboardData::fileNames(&data).value(),
             QStringList{QStringLiteral("/opt/with space/a b.desktop")});
    // The end marker is the greatest qint64, 2^63 - 1. No real position reaches it, and an
    // operation has to bring it down to the group's size before it inserts.
    QCOMPARE(TQPasteboardData::EndIndex, qint64(9223372036854775807LL));
}

void tst_TQControllerFunctions::fileNamesAreFilesOfThisMachine_data() {
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("no host") << QByteArray("file:///opt/a%20b.desktop\r\n")
                             << QStringList{QStringLiteral("/opt/a b.desktop")};
    QTest::newRow("localhost") << QByteArray("file://localhost/opt/x\r\nfile://LocalHost/y\r\n")
                               << QStringList{QStringLiteral("/opt/x"), QStringLiteral("/y")};
    QTest::newRow("another host") << QByteArray("file://server/opt/x\r\nfile://[::1]/opt/y\r\n")
                                  << QStringList();
    QTest::newRow("resource paths") << QByteArray("file:::\r\nfile::/FactoryDefaults.plist\r\n")
                                    << QStringList();
    QTest::newRow("runs of slashes") << QByteArray("file://:///opt/x\r\nfile:////opt//y/\r\n")
                                     << QStringList{QStringLiteral("/opt/x"), QStringLiteral("/opt/y/")};
}

void tst_TQControllerFunctions::fileNamesAreFilesOfThisMachine() {
    QFETCH(QByteArray, uriList);
    QFETCH(QStringList, paths);
    QMimeData dropped;
    // The bytes are set directly, because setFileNames() takes paths and so couldn't produce
    // foreign hosts or odd slashes.
    dropped.setData(TQPasteboardData::FileNamesType, uriList);
    // value() also requires that a list is there. When all URLs are dropped, the result is an
    // empty list, not a missing one.
    QCOMPARE(TQPasteboardData::fileNames(&dropped).value(), paths);
    // What is read can be put on the pasteboard again and reads back the same.
    QMimeData written;
    TQPasteboardData::setFileNames(&written, paths);
    QCOMPARE(TQPasteboardData::fileNames(&written).value(), paths);
}

// Each row gives a pasteboard type, its raw content, whether the operation succeeds, part of a log
// line that must appear, and the applications left. Content that is unreadable as a whole makes
// the operation fail, while single bad elements are skipped and the rest still succeeds.
void tst_TQControllerFunctions::badPasteboardContent_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("apps");

    const QString apps = TQPasteboardData::ApplicationItemsType;
    const QString system = TQPasteboardData::SystemItemsType;
    const QString files = TQPasteboardData::FileNamesType;
    auto cbor = [](const QCborValue& value) {
        return value.toCbor();
    };
    QCborMap withoutPath;
    withoutPath.insert(TQSystemItem::DisplayNameKey, QStringLiteral("Nameless"));
    // Valid names, but too many of them: the list is refused as a whole instead of being cut
    // short, so no item is created.
    QByteArray manyFiles;
    for (int i = 0; i < 10000; ++i)
        manyFiles += "file:///opt/item-" + QByteArray::number(i) + ".desktop\r\n";

    // Before each row: applications A,B,C; rows of A,B,C are dropped at the end of the ignored items.
    QTest::newRow("bad CBOR") << apps << QByteArray("\xff\x01\x9f", 3) << false << "is not valid CBOR"
                              << "A,B,C";
    // The array announces two elements, and without its last byte only one is there. It must be
    // rejected entirely rather than read as one row.
    QTest::newRow("truncated CBOR") << apps << cbor(QCborArray{1, 2}).chopped(1) << false
                                    << "is not valid CBOR"
                                    << "A,B,C";
    QTest::newRow("rows not an array") << apps << cbor(QCborValue(2)) << false << "is not an array"
                                       << "A,B,C";
    QTest::newRow("empty rows") << apps << cbor(QCborArray{}) << true << "Moving 0 items to index"
                                << "A,B,C";
    // Three applications make 0 to 2 the valid rows. Of the five elements only 1 qualifies, so B
    // moves and A, C stay; 3 is already one too far, and the string is no row at all.
    QTest::newRow("negative and out of range rows")
        << apps << cbor(QCborArray{-1, 1, 3, 99, QStringLiteral("x")}) << true
        << "Ignoring pasteboard row 99 beyond"
        << "A,C";
    QTest::newRow("negative row logged")
        << apps << cbor(QCborArray{-5}) << true << "row -5 that is no row position"
        << "A,B,C";
    QTest::newRow("system map without path")
        << system << cbor(QCborArray{withoutPath}) << true << "without a full path"
        << "A,B,C";
    // A copy of the map above with a path added. It starts with a colon and so names a Qt
    // resource, not a file, and counts as no full path.
    QCborMap resourcePath = withoutPath;
    resourcePath.insert(TQSystemItem::FullPathKey, QStringLiteral(":/FactoryDefaults.plist"));
    QTest::newRow("system resource path")
        << system << cbor(QCborArray{resourcePath}) << true << "without a full path"
        << "A,B,C";
    // Even a string holding a full path is skipped: an element has to be a map with the path under
    // its key.
    QTest::newRow("system not maps") << system << cbor(QCborArray{1, QStringLiteral("/opt/x")}) << true
                                     << "without a full path"
                                     << "A,B,C";
    QTest::newRow("system bad CBOR") << system << QByteArray("\xa1", 1) << false << "is not valid CBOR"
                                     << "A,B,C";
    QTest::newRow("non-local file URLs")
        << files << QByteArray("https://example.org/x.desktop\r\nfile:relative\r\n") << true
        << "is not a local file"
        << "A,B,C";
    QTest::newRow("10000 file names") << files << manyFiles << false << "Refusing 10000 file names"
                                      << "A,B,C";
}

// The type decides which operation gets the data: application rows go to the ignored items, system
// items and files to the applications, in each case at the end.
void tst_TQControllerFunctions::badPasteboardContent() {
    QFETCH(QString, type);
    QFETCH(QByteArray, content);
    QFETCH(bool, succeeds);
    QFETCH(QString, logLine);
    QFETCH(QString, apps);

    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        storeItem(applications(), name);
    m_store->managedObjectContext()->processPendingChanges();
    functions()->undoManager()->removeAllActions();
    m_sink->clear();
    QMimeData data;
    data.setData(type, content);
    bool ok = false;
    if (type == TQPasteboardData::ApplicationItemsType)
        ok = functions()->moveApplicationItemsFromPasteboardToIgnoredItemsAtIndex(&data,
                                                                                  TQPasteboardData::EndIndex);
    else if (type == TQPasteboardData::SystemItemsType)
        ok = functions()->moveSystemItemsFromPasteboardToApplicationItemsAtIndex(&data,
                                                                                 TQPasteboardData::EndIndex);
    else
        ok = functions()->createApplicationItemsFromFinderDataFromPasteboard(&data,
                                                                             TQPasteboardData::EndIndex);
    QCOMPARE(ok, succeeds);
    QVERIFY2(!m_sink->lines().filter(logLine).isEmpty(), qPrintable(m_sink->lines().join(u'\n')));
    QCOMPARE(names(applications()), split(apps));
    // What left the applications must have arrived among the ignored items, so the two counts add
    // up to three. With A, C left that is one ignored item; for the system and file rows it is
    // none.
    QCOMPARE(names(ignored()).size(), 3 - split(apps).size());
    // Content of the wrong type is no data for the other operations either.
    QVERIFY(!functions()->moveIgnoredItemsFromPasteboardToApplicationItemsAtIndex(&data, 0));
}

// Prints an error with two detailed errors into a file. The message comes first, then each
// detailed one on its own line, indented by two spaces.
void tst_TQControllerFunctions::loggingPresenterPrintsTheError() {
    QFile output(TQTestFiles::root() + QStringLiteral("/presented.txt"));
    QVERIFY(output.open(QIODevice::ReadWrite));
    // The stream gets a duplicate of the descriptor, so fclose() closes only the copy and QFile
    // keeps its own.
    std::FILE* stream = fdopen(dup(output.handle()), "w");
    QVERIFY(stream);
    TQLoggingErrorPresenter presenter(stream);
    presenter.presentError(TQError::detailedErrorWithCode(
        TQError::AddSystemItemsFailed, QStringLiteral("Failed adding items to Autostart."), QString(),
        {TQError::errorWithCode(TQError::AddSystemItemsFailed, QStringLiteral("First failed")),
         TQError::errorWithCode(TQError::AddSystemItemsFailed, QStringLiteral("Second failed"))}));
    // Closing flushes the stream's buffer; read before that, the file could still be empty.
    std::fclose(stream);
    QCOMPARE(TQTestFiles::readFile(output.fileName()),
             QByteArray("Failed adding items to Autostart.\n  First failed\n  Second failed\n"));
    QCOMPARE(m_sink->lines().filter(QStringLiteral("Presenting error")).size(), 1);
}

// Runs the tests with a QCoreApplication, so no display is needed, while QTRY_COMPARE still has an
// event loop to work with.
QTEST_GUILESS_MAIN(tst_TQControllerFunctions)
#include "tst_TQControllerFunctions.moc"
