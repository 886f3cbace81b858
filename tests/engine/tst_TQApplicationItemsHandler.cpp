// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "core/DawnlyDefaults.h"
#include "core/DebuggingOptions.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsExecutionOperation.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQItemsReadingOperation.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "model/TQSystemItemValues.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"

using namespace TQItemsNotifications;
using namespace TQEngineTestFiles;

namespace {

// Every notification of the engine, in the order the main thread received them.
class NotificationLog : public QObject {
public:
    // Registers with a null sender, so the log also receives the notifications of a handler that
    // is created after it. The handler runs work on other threads, but the tests read the log on
    // the main thread once they have waited for the operations.
    NotificationLog() {
        for (const QString& name : {ApplicationItemsDidChange, ApplicationItemsDidUpdate, ExecutionWillStart,
                                    ItemExecutionWillStart, ItemExecutionWasSkipped, ItemExecutionDidFail,
                                    ItemExecutionDidEnd, ExecutionDidFail, ExecutionDidEnd})
            tq::notificationCenter()->addObserver(this, name, nullptr,
                                                  [this](const TQNotification& n) { received.append(n); });
    }
    // The callbacks hold this object's address, so they must be gone before the list they append
    // to is destroyed.
    ~NotificationLog() override { tq::notificationCenter()->removeObserver(this); }

    // Drops the first two characters and the word Notification from each name, which leaves short
    // forms such as ApplicationItemsDidChange for comparison with a literal list.
    QStringList names() const {
        QStringList all;
        for (const TQNotification& n : received)
            all.append(n.name.mid(2).remove(QStringLiteral("Notification")));
        return all;
    }

    // Keeps the whole notifications, as some tests go on to read the sender and the user info by
    // position.
    QList<TQNotification> received;
};

// Argument 1 is the name that recorderEntry() writes behind the program; a record without it
// yields an empty string. The programs run on their own after being started, so callers wait for
// the expected number and do not rely on the order.
QStringList launchedNames() {
    QStringList names;
    QList<TQLaunchRecord> all = TQLaunchRecord::readAll(records());
    for (const TQLaunchRecord& record : all)
        names.append(record.arguments.value(1));
    return names;
}

// Opens items through the desktop, except that the second open waits for `release` and then fails.
class GatedWorkspace : public TQDesktopWorkspace {
public:
    // Runs on the thread of the execution, not on the test's. The first open and those after the
    // second go to the desktop; the second reports that it has arrived, polls until it is
    // released, and then returns a failure without starting anything.
    TQLaunchResult openItem(const QString& path, quint32 flags, const TQLaunchOptions& options) override {
        if (++opened != 2)
            return TQDesktopWorkspace::openItem(path, flags, options);
        waiting = true;
        // There is no timeout, so a test must set release before it waits for the operations to
        // finish.
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return {false, EIO, QStringLiteral("Input/output error")};
    }

    // The execution thread and the main thread share these members without a lock, so they have to
    // be atomic.
    std::atomic<int> opened{0};
    std::atomic<bool> waiting{false};
    std::atomic<bool> release{false};
};

} // namespace

// Exercises the handler against a real autostart folder and a model store: reading passes that
// register Dawnly and sort the other entries, imports into the database, direct edits of the list,
// and runs that open the stored items. The work is queued and runs in the background, so a test
// typically sets up folder, store and options, starts an operation, waits for it, and then checks
// files, notifications and launch records. init() resets all these inputs, so the tests do not
// depend on each other's order.
class tst_TQApplicationItemsHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emptyListAddsDawnlyAndCachesNothing();
    void newEntryNeedsAttentionAndIgnoredEntryIsCached();
    void entryDawnlyStartsLeavesTheList();
    void twoChangesLeadToOneReadingPass();
    void removalWinsOverAPendingReading_data();
    void removalWinsOverAPendingReading();
    void removalModeRemovesOnlyDawnly();
    void forbiddenAddingChangesNothingAndAsksAgain();
    void importMovesTheIgnoredStoredItem();
    void laterDecisionChangesNothing();
    void addAndRemoveEmptyListsSucceed();
    void skippedWritesAreNoSuccess_data();
    void skippedWritesAreNoSuccess();
    void othersChangeIsAnnouncedAcrossOurEdit();
    void createSystemItemsFromData();

    void executionOfOneFailingItemAmongThree();
    void forbiddenExecutionPostsStartAndEndOnly();
    void emptyGroupPostsNothing();
    void emptyGroupStartedWithoutReadingOnlyEnds();
    void runsThatEndEarlyStillAnnounceTheirEnd_data();
    void runsThatEndEarlyStillAnnounceTheirEnd();
    void forbiddenReadingStillEndsThePass();
    void cancellingDuringARunEndsIt();
    void loginRunOpensAllowedItemsInStoredOrder();
    void changesFromAnotherThreadWhileExecutionsComeAndGo();

private:
    // Asks the model controller at each call instead of keeping the pointer, since init() switches
    // to a fresh store before each test.
    TQLoginItemsController* applications() { return tq_application().get(); }
    static std::shared_ptr<TQLoginItemsController> tq_application() {
        return tq::modelController()->applicationGroupController();
    }
    static std::shared_ptr<TQLoginItemsController> tq_ignored() {
        return tq::modelController()->ignoreGroupController();
    }
    DBLoginItem* storeItem(TQLoginItemsController* group, const QString& name, const QString& path);
    void readOnce(TQApplicationItemsHandler& handler);

    // Handlers receive a raw pointer to this provider. They are local to the test functions, so
    // they are gone before cleanup() destroys it.
    std::unique_ptr<TQSystemItemsProvider> m_provider;
    std::shared_ptr<TQDatabaseProvider> m_store;
};

// Once is enough for both steps: useFreshFolders() empties the autostart folder and changes the
// records folder, but leaves the applications folder alone.
void tst_TQApplicationItemsHandler::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
}

// The folders come first, so that the provider is created on this test's empty autostart folder
// and not on one about to be deleted. The default and the options are reset because single tests
// disable Dawnly or forbid operations, and both settings outlive the test.
void tst_TQApplicationItemsHandler::init() {
    QVERIFY(useFreshFolders());
    m_store = TQModelTestStore::useFreshStore();
    m_provider = TQSystemItemsProvider::create();
    QVERIFY(m_provider);
    tq::userDefaults().setEnableDawnly(true);
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
}

// Destroys the provider before the next init() removes the folder that it watches.
void tst_TQApplicationItemsHandler::cleanup() {
    m_provider.reset();
}

// Stores an item in the given group with the mode that shows it at startup; tests that need
// another mode change it on the returned item.
DBLoginItem* tst_TQApplicationItemsHandler::storeItem(TQLoginItemsController* group, const QString& name,
                                                      const QString& path) {
    const TQSystemItemValues values{name, path, TQStartupModeShow};
    return group->createItemWithSystemItem(&values);
}

// Runs one complete pass: registers the list, queues the reading and waits for it. A failing
// QVERIFY leaves just this helper, so the calling test goes on, though it is marked as failed. The
// handler stays registered, and later passes in the same test can be started directly.
void tst_TQApplicationItemsHandler::readOnce(TQApplicationItemsHandler& handler) {
    handler.registerItemsProvider(m_provider.get());
    QVERIFY(handler.startReadingSystemItems(false));
    handler.waitUntilOperationsAreFinished();
}

void tst_TQApplicationItemsHandler::emptyListAddsDawnlyAndCachesNothing() {
    NotificationLog log;
    TQApplicationItemsHandler handler;
    readOnce(handler);
    // Exactly one notification: the entry that the pass itself wrote must not lead to a second
    // pass.
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsDidChange")});
    QVERIFY(QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
    // Nothing to decide is reported as an empty optional, not as an empty list. The error checked
    // below stays null, which tells this case from a failure.
    QVERIFY(!handler.itemsRequiringUserAttention().has_value());
    QVERIFY(!handler.ignoredItems().has_value());
    TQError error;
    handler.itemsRequiringUserAttention(&error);
    QVERIFY(error.isNull());

    // Dawnly's entry in the list is left alone on the next pass.
    const QByteArray written = TQTestFiles::readFile(autostartFolder() + QStringLiteral("/dawnly.desktop"));
    QVERIFY(handler.startReadingSystemItems(false));
    handler.waitUntilOperationsAreFinished();
    QCOMPARE(TQTestFiles::readFile(autostartFolder() + QStringLiteral("/dawnly.desktop")), written);
    // A second registration under another file name would leave the comparison above untouched, so
    // the files are counted too.
    QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files).size(), 1);
}

void tst_TQApplicationItemsHandler::newEntryNeedsAttentionAndIgnoredEntryIsCached() {
    QFile::copy(recorderEntry(QStringLiteral("Notes")), autostartFolder() + QStringLiteral("/notes.desktop"));
    QFile::copy(recorderEntry(QStringLiteral("Chat")), autostartFolder() + QStringLiteral("/chat.desktop"));
    // The stored path differs from the path in the autostart folder, so the entry has to be
    // recognised by something other than its full path.
    storeItem(tq_ignored().get(), QStringLiteral("Chat"), QStringLiteral("/elsewhere/chat.desktop"));
    TQApplicationItemsHandler handler;
    readOnce(handler);
    // Calling value() on an empty optional throws, so this line also requires that the pass found
    // something.
    const QList<TQSystemItem> attention = handler.itemsRequiringUserAttention().value();
    QCOMPARE(attention.size(), 1);
    QCOMPARE(attention.first().displayName(), QStringLiteral("Notes"));
    QCOMPARE(attention.first().action(), qint64(TQSystemItemActionImport));
    // The copies keep the list and the reference, so they can be removed later.
    QCOMPARE(attention.first().provider(), static_cast<TQItemsProviding*>(m_provider.get()));
    QVERIFY(!attention.first().reference().isEmpty());
    const QList<TQSystemItem> ignored = handler.ignoredItems().value();
    QCOMPARE(ignored.size(), 1);
    QCOMPARE(ignored.first().displayName(), QStringLiteral("Chat"));
    // Neither entry was touched.
    QVERIFY(!TQTestFiles::readFile(autostartFolder() + QStringLiteral("/notes.desktop")).contains("Hidden"));
    QVERIFY(!TQTestFiles::readFile(autostartFolder() + QStringLiteral("/chat.desktop")).contains("Hidden"));
}

void tst_TQApplicationItemsHandler::entryDawnlyStartsLeavesTheList() {
    const QString entry = autostartFolder() + QStringLiteral("/notes.desktop");
    QFile::copy(recorderEntry(QStringLiteral("Notes")), entry);
    // The stored item points at the autostart file itself. Deleting that file to stop the session
    // from starting it would leave Dawnly with nothing to open.
    storeItem(applications(), QStringLiteral("Notes"), entry);
    TQApplicationItemsHandler handler;
    readOnce(handler);
    // The file stays so Dawnly can still open it, but the session no longer starts it; the mark lets the
    // login guard hand it back should Dawnly be removed.
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    QVERIFY(TQTestFiles::readFile(entry).contains("X-Dawnly-TakenOver=true"));
    QVERIFY(!handler.itemsRequiringUserAttention().has_value());
}

void tst_TQApplicationItemsHandler::twoChangesLeadToOneReadingPass() {
    NotificationLog log;
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    // The notification carries a plain address. The cast to the interface comes first because the
    // address of a base class can differ from that of the whole object, and the sender must match
    // the pointer given to registerItemsProvider().
    const void* sender = static_cast<const TQItemsProviding*>(m_provider.get());
    tq::notificationCenter()->post(LoginItemsDidChange, sender);
    tq::notificationCenter()->post(LoginItemsDidChange, sender);
    // Checked without turning the event loop, so the pass must have been queued while the
    // notifications were being posted.
    QVERIFY(handler.isOperationRunning(TQItemsReadingOperation::Kind));
    handler.waitUntilOperationsAreFinished();
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsDidChange")});

    // While Dawnly is disabled, changes of the list start nothing.
    tq::userDefaults().setEnableDawnly(false);
    tq::notificationCenter()->post(LoginItemsDidChange, sender);
    QVERIFY(!handler.isOperationRunning(TQItemsReadingOperation::Kind));
}

void tst_TQApplicationItemsHandler::removalWinsOverAPendingReading_data() {
    QTest::addColumn<bool>("registered");
    QTest::newRow("Dawnly's entry in the list") << true;
    QTest::newRow("Dawnly's entry missing") << false;
}

// The user disables Dawnly while a pass is pending: the pass must not register Dawnly again, and the
// removal must not be dropped behind it. The pass reports to this thread, which does not turn its event
// loop until the wait below, so the pass always ends after Dawnly was disabled.
void tst_TQApplicationItemsHandler::removalWinsOverAPendingReading() {
    QFETCH(bool, registered);
    const QString own = autostartFolder() + QStringLiteral("/dawnly.desktop");
    TQApplicationItemsHandler handler;
    // This first pass registers Dawnly, which gives both rows the same start; the second row then
    // deletes the entry so that a pass would have a reason to write it again.
    readOnce(handler);
    QVERIFY(QFile::exists(own));
    if (!registered)
        QVERIFY(QFile::remove(own));
    QVERIFY(handler.startReadingSystemItems(false));
    // A second pass is not queued behind the pending one, and the caller learns it.
    QVERIFY(!handler.startReadingSystemItems(false));
    tq::userDefaults().setEnableDawnly(false);
    // Accepted although a reading pass is still pending, unlike the second reading request above.
    QVERIFY(handler.removeDawnlyFromSystemItems());
    handler.waitUntilOperationsAreFinished();
    // An entry the pending pass wrote would be left behind by the removal, hidden: there is none.
    if (registered)
        QVERIFY(TQTestFiles::readFile(own).contains("Hidden=true"));
    else
        QVERIFY(!QFile::exists(own));
}

void tst_TQApplicationItemsHandler::removalModeRemovesOnlyDawnly() {
    TQApplicationItemsHandler handler;
    readOnce(handler);
    // Added after the first pass, so the removal is the first operation that can meet this entry.
    QFile::copy(recorderEntry(QStringLiteral("Notes")), autostartFolder() + QStringLiteral("/notes.desktop"));
    // Created after the first pass, so that its notification is not counted with that of the
    // removal.
    NotificationLog log;
    QVERIFY(handler.removeDawnlyFromSystemItems());
    handler.waitUntilOperationsAreFinished();
    const QByteArray own = TQTestFiles::readFile(autostartFolder() + QStringLiteral("/dawnly.desktop"));
    QVERIFY(own.contains("Hidden=true"));
    // Dawnly's own entry is not one it starts in the session's place.
    QVERIFY(!own.contains("X-Dawnly-TakenOver"));
    QVERIFY(!TQTestFiles::readFile(autostartFolder() + QStringLiteral("/notes.desktop")).contains("Hidden"));
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsDidChange")});
    // Other entries are not asked about while Dawnly removes itself.
    QVERIFY(!handler.itemsRequiringUserAttention().has_value());
}

void tst_TQApplicationItemsHandler::forbiddenAddingChangesNothingAndAsksAgain() {
    DebuggingOptions options;
    options.setCanAddItemsToSystemList(false);
    tq::serviceProvider()->setDebuggingOptions(options);
    TQApplicationItemsHandler handler;
    readOnce(handler);
    QVERIFY(!QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
    // The second pass starts from the same empty list with adding allowed. It succeeds only if the
    // first one did not mark Dawnly as registered.
    QVERIFY(handler.startReadingSystemItems(false));
    handler.waitUntilOperationsAreFinished();
    QVERIFY(QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
}

void tst_TQApplicationItemsHandler::importMovesTheIgnoredStoredItem() {
    // The stored item and the entry share the name Notes but have different paths, so the import
    // has to match them without relying on the full path.
    DBLoginItem* ignored =
        storeItem(tq_ignored().get(), QStringLiteral("Notes"), QStringLiteral("/old/notes.desktop"));
    TQSystemItem entry(nullptr, recorderEntry(QStringLiteral("Notes")));
    // Differs from the mode that storeItem() used, so the check below can tell an updated item
    // from one that was just moved.
    entry.setStartupMode(TQStartupModeHide);
    entry.setAction(TQSystemItemActionImport);
    TQSystemItem fresh(nullptr, recorderEntry(QStringLiteral("Mail")));
    fresh.setAction(TQSystemItemActionImport);
    NotificationLog log;
    TQApplicationItemsHandler handler;
    const QList<DBLoginItem*> updated = handler.updateDatabaseWithSystemItemsFromArray({entry, fresh});
    QCOMPARE(updated.size(), 2);
    // Compares pointers: the ignored item itself moves to the application group, instead of being
    // deleted and created anew. The result follows the order of the input, with the new item
    // second.
    QCOMPARE(updated.first(), ignored);
    QCOMPARE(ignored->loginGroup(), applications()->group());
    QCOMPARE(ignored->fullPath(), entry.fullPath());
    QCOMPARE(ignored->startupModeValue(), qint32(TQStartupModeHide));
    QCOMPARE(TQModelTestStore::names(applications()->items().value()),
             (QStringList{QStringLiteral("Notes"), QStringLiteral("Mail")}));
    QVERIFY(tq_ignored()->items().value().isEmpty());
    // One notification covers the whole array and carries both items, not one notification for
    // each entry.
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsDidUpdate")});
    QCOMPARE(TQModelTestStore::names(updatedItems(log.received.first().userInfo)),
             (QStringList{QStringLiteral("Notes"), QStringLiteral("Mail")}));
}

// An entry put off for later leaves no trace: no item in the database, no updated item in the
// result and no notification.
void tst_TQApplicationItemsHandler::laterDecisionChangesNothing() {
    TQSystemItem entry(nullptr, recorderEntry(QStringLiteral("Notes")));
    entry.setAction(TQSystemItemActionLater);
    NotificationLog log;
    TQApplicationItemsHandler handler;
    QVERIFY(handler.updateDatabaseWithSystemItemsFromArray({entry}).isEmpty());
    QVERIFY(log.received.isEmpty());
    QVERIFY(applications()->items().value().isEmpty());
}

void tst_TQApplicationItemsHandler::addAndRemoveEmptyListsSucceed() {
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    TQError error;
    // With nothing to write, both calls count as successful and leave the error null.
    QVERIFY(handler.addItemsToSystemItems({}, &error));
    QVERIFY(handler.removeItemsFromSystemItems({}, &error));
    QVERIFY(error.isNull());
    // A missing file is never added, and that is no failure.
    QVERIFY(handler.addItemsToSystemItems({TQSystemItem(nullptr, QStringLiteral("/nowhere/gone.desktop"))},
                                          &error));
    QVERIFY(error.isNull());
    QVERIFY(QDir(autostartFolder()).entryList(QDir::Files).isEmpty());
}

void tst_TQApplicationItemsHandler::skippedWritesAreNoSuccess_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("adding forbidden") << QStringLiteral("add forbidden");
    QTest::newRow("file missing") << QStringLiteral("add missing");
    QTest::newRow("removing forbidden") << QStringLiteral("remove forbidden");
}

// A write that did not happen is not reported as done, and not as an error either.
void tst_TQApplicationItemsHandler::skippedWritesAreNoSuccess() {
    QFETCH(QString, write);
    const QString entry = autostartFolder() + QStringLiteral("/notes.desktop");
    // Removal needs an entry to work on, while the two adding cases start from an empty folder.
    if (write.startsWith(QLatin1String("remove")))
        QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")), entry));
    // Empty in the adding cases, as there is no such file yet; the final count uses that to choose
    // between 0 and 1.
    const QByteArray before = TQTestFiles::readFile(entry);
    DebuggingOptions options;
    // Each row forbids at most its own operation. In the missing file row both stay allowed, so
    // the absent file is the sole reason to skip the write.
    options.setCanAddItemsToSystemList(write != QLatin1String("add forbidden"));
    options.setCanRemoveItemsFromSystemList(write != QLatin1String("remove forbidden"));
    tq::serviceProvider()->setDebuggingOptions(options);
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    TQError error;
    bool written = true;
    if (write == QLatin1String("add forbidden"))
        written =
            handler.addItem(TQSystemItem(nullptr, recorderEntry(QStringLiteral("Notes"))), nullptr, &error);
    else if (write == QLatin1String("add missing"))
        written =
            handler.addItem(TQSystemItem(nullptr, QStringLiteral("/nowhere/gone.desktop")), nullptr, &error);
    else
        written = handler.removeItem(TQSystemItem(m_provider.get(), entry), nullptr, &error);
    // The return value says whether something was written, while the error says whether something
    // failed. Callers need both: false with a null error means that the write was skipped.
    QVERIFY(!written);
    QVERIFY(error.isNull());
    QCOMPARE(TQTestFiles::readFile(entry), before);
    // The added entry would be named after Notes.desktop, which the read of notes.desktop above
    // might not see, so the number of files is checked as well.
    QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files).size(), before.isEmpty() ? 0 : 1);
}

// Another program adds an entry just before Dawnly writes one of its own: Dawnly's edit is not announced,
// the other program's change is.
void tst_TQApplicationItemsHandler::othersChangeIsAnnouncedAcrossOurEdit() {
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    // Serves merely as the identity under which the callback is registered and later removed.
    QObject observer;
    int changes = 0;
    tq::notificationCenter()->addObserver(&observer, TQSystemItemsProvider::LoginItemsDidChangeNotification,
                                          nullptr, [&changes](const TQNotification&) { ++changes; });
    // An edit of Dawnly's own comes first, then the copy that stands for the other program, then a
    // second own edit. Taking the folder's state after the last edit as known would swallow the
    // foreign change in between.
    QVERIFY(handler.addItem(TQSystemItem(nullptr, recorderEntry(QStringLiteral("Chat"))), nullptr));
    QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")),
                        autostartFolder() + QStringLiteral("/notes.desktop")));
    QVERIFY(handler.addItem(TQSystemItem(nullptr, recorderEntry(QStringLiteral("Mail"))), nullptr));
    // Turns the event loop until the count is 1, since the change is announced later and not
    // during the copy.
    QTRY_COMPARE(changes, 1);
    handler.waitUntilOperationsAreFinished();
    // Nothing else changed: the edits of Dawnly itself, also those of the reading pass, stay quiet. The
    // provider compares the folder at once rather than after its debounce, so no timing decides this.
    m_provider->checkForChangesNow();
    QCOMPARE(changes, 1);
    // The callback refers to the local counter, so it must not stay registered after this function
    // ends.
    tq::notificationCenter()->removeObserver(&observer);
}

void tst_TQApplicationItemsHandler::createSystemItemsFromData() {
    // An empty input gives an empty optional, not an empty list.
    QVERIFY(!TQApplicationItemsHandler::createSystemItemsFromDataFromArray({}).has_value());
    const QString path = recorderEntry(QStringLiteral("Notes"));
    const TQSystemItem item(m_provider.get(), path);
    // Mixes the three accepted forms: a path, a file URL and a finished item. The first two carry
    // no list, so their items have no provider; the third comes back equal to what went in.
    const QList<TQSystemItem> items = TQApplicationItemsHandler::createSystemItemsFromDataFromArray(
                                          {path, QUrl::fromLocalFile(path), QVariant::fromValue(item)})
                                          .value();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].fullPath(), item.fullPath());
    QVERIFY(!items[0].provider());
    QCOMPARE(items[1].fullPath(), item.fullPath());
    QCOMPARE(items[2], item);
}

void tst_TQApplicationItemsHandler::executionOfOneFailingItemAmongThree() {
    storeItem(applications(), QStringLiteral("One"), recorderEntry(QStringLiteral("One")));
    // The desktop entry is valid but names a program that does not exist, so this item fails at
    // opening and not earlier.
    storeItem(applications(), QStringLiteral("Two"),
              recorderEntry(QStringLiteral("Two"), "/nowhere/program"));
    storeItem(applications(), QStringLiteral("Three"), recorderEntry(QStringLiteral("Three")));
    NotificationLog log;
    TQApplicationItemsHandler handler;
    QVERIFY(handler.startExecutingItems());
    // A second request while a run is pending also returns true, but the notifications below show
    // a single run. A second reading request, by contrast, returns false.
    QVERIFY(handler.startExecutingItems());
    handler.waitUntilOperationsAreFinished();
    // A failing item posts its failure and then its end, and the run carries on with the third
    // item. The failure of the run as a whole comes once, after the last item and before the end
    // of the run.
    QCOMPARE(log.names(), (QStringList{
                              QStringLiteral("ApplicationItemsExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionDidEnd"),
                              QStringLiteral("ApplicationItemsItemExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionDidFail"),
                              QStringLiteral("ApplicationItemsItemExecutionDidEnd"),
                              QStringLiteral("ApplicationItemsItemExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionDidEnd"),
                              QStringLiteral("ApplicationItemsExecutionDidFail"),
                              QStringLiteral("ApplicationItemsExecutionDidEnd"),
                          }));
    // Position 4, counted from zero in the list above, is the failure of the second item; position
    // 8, used further down, is the failure of the run.
    const TQNotification failed = log.received.at(4);
    QCOMPARE(failed.sender, static_cast<const void*>(&handler));
    QCOMPARE(itemDisplayName(failed.userInfo), QStringLiteral("Two"));
    const TQError error = TQItemsNotifications::error(failed.userInfo);
    QCOMPARE(error.code(), 4);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed opening Two!"));
    QVERIFY(error.osStatus().has_value());
    const QVariantList records = failures(log.received.at(8).userInfo);
    // The run collects its failures: one record here, holding the same item name and error code as
    // the item's own notification.
    QCOMPARE(records.size(), 1);
    QCOMPARE(itemDisplayName(records.first().toMap()), QStringLiteral("Two"));
    QCOMPARE(TQItemsNotifications::error(records.first().toMap()).code(), 4);
    // Waits because the opened programs write their records in their own time, possibly after the
    // run has ended.
    QTRY_COMPARE(launchedNames().size(), 2);
    QVERIFY(launchedNames().contains(QStringLiteral("One")));
    QVERIFY(launchedNames().contains(QStringLiteral("Three")));
}

void tst_TQApplicationItemsHandler::forbiddenExecutionPostsStartAndEndOnly() {
    storeItem(applications(), QStringLiteral("One"), recorderEntry(QStringLiteral("One")));
    DebuggingOptions options;
    options.setCanExecuteApplicationItems(false);
    tq::serviceProvider()->setDebuggingOptions(options);
    NotificationLog log;
    TQApplicationItemsHandler handler;
    // The start is accepted even though execution is forbidden. The run then posts its start and
    // end with no item in between, so observers of a run still see it finish.
    QVERIFY(handler.startExecutingItems());
    handler.waitUntilOperationsAreFinished();
    QCOMPARE(log.names(), (QStringList{QStringLiteral("ApplicationItemsExecutionWillStart"),
                                       QStringLiteral("ApplicationItemsExecutionDidEnd")}));
    QVERIFY(launchedNames().isEmpty());
}

void tst_TQApplicationItemsHandler::emptyGroupPostsNothing() {
    NotificationLog log;
    TQApplicationItemsHandler handler;
    // With an empty group the request is refused at once, so nobody is left waiting for an end
    // that would not be posted.
    QVERIFY(!handler.startExecutingItems());
    handler.waitUntilOperationsAreFinished();
    QVERIFY(log.received.isEmpty());
}

// The run reads the group on its own thread and finds it empty: it only announces its end.
void tst_TQApplicationItemsHandler::emptyGroupStartedWithoutReadingOnlyEnds() {
    NotificationLog log;
    TQApplicationItemsHandler handler;
    // This call does not look at the group beforehand, so it returns true even for an empty one,
    // and the emptiness is discovered during the run.
    QVERIFY(handler.startExecutingItemsWithoutReading());
    handler.waitUntilOperationsAreFinished();
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsExecutionDidEnd")});
    QVERIFY(launchedNames().isEmpty());
}

void tst_TQApplicationItemsHandler::runsThatEndEarlyStillAnnounceTheirEnd_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("group emptied before the run starts") << false;
    QTest::newRow("run cancelled before it starts") << true;
}

// Whoever waits for the end of a run (the check for new items, the auto-close) hears of it however the run
// ends.
void tst_TQApplicationItemsHandler::runsThatEndEarlyStillAnnounceTheirEnd() {
    QFETCH(bool, cancel);
    DBLoginItem* item =
        storeItem(applications(), QStringLiteral("Item"), recorderEntry(QStringLiteral("Item")));
    QVERIFY(item);
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    NotificationLog log;
    // The reading pass hands its result to this thread and waits, so the run queued behind it cannot start
    // before this test has emptied the group or cancelled it.
    QVERIFY(handler.startReadingSystemItems(false));
    // The group still holds its item at this point, otherwise the request would be refused as in
    // emptyGroupPostsNothing().
    QVERIFY(handler.startExecutingItems());
    if (cancel)
        handler.cancelItemsOperations();
    else
        QCOMPARE(applications()->deleteItems({item}), 1);
    handler.waitUntilOperationsAreFinished();
    // Looks for the end among the names instead of comparing the whole list, because the reading
    // pass ahead of the run can post a notification of its own.
    QVERIFY2(log.names().contains(QStringLiteral("ApplicationItemsExecutionDidEnd")),
             qPrintable(log.names().join(QLatin1Char(' '))));
    QVERIFY(launchedNames().isEmpty());
}

void tst_TQApplicationItemsHandler::forbiddenReadingStillEndsThePass() {
    // Only reading is forbidden here. Adding stays allowed, yet Dawnly's entry must not be
    // written, because the pass cannot know what the list already holds.
    tq::serviceProvider()->setDebuggingOptions(
        DebuggingOptions({{DebuggingOptions::PreventReadingSystemItems, true}}));
    TQApplicationItemsHandler handler;
    NotificationLog log;
    readOnce(handler);
    QCOMPARE(log.names(), QStringList{QStringLiteral("ApplicationItemsDidChange")});
    QVERIFY(!QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
}

void tst_TQApplicationItemsHandler::cancellingDuringARunEndsIt() {
    // Three items for two opens: the third one must stay unopened, which the count at the end
    // confirms.
    for (int i = 0; i < 3; ++i)
        storeItem(applications(), QStringLiteral("Item%1").arg(i),
                  recorderEntry(QStringLiteral("Item%1").arg(i)));
    // The second open holds until the main thread has cancelled the run, then fails.
    auto workspace = std::make_shared<GatedWorkspace>();
    tq::serviceProvider()->setWorkspace(workspace);
    NotificationLog log;
    TQApplicationItemsHandler handler;
    QVERIFY(handler.startExecutingItems());
    // Returns once the execution thread is inside the second open, so the cancellation lands in
    // the middle of it.
    QTRY_VERIFY(workspace->waiting.load());
    handler.cancelItemsOperations();
    // Has to come before the wait below; the open would otherwise poll for ever and the operation
    // would never finish.
    workspace->release = true;
    handler.waitUntilOperationsAreFinished();
    // Done before the checks, as a failing one returns early and would leave the gated workspace
    // in place for the tests that follow.
    tq::serviceProvider()->restoreDefaultServices();
    // The failure of the open that was under way is still posted; its did-end is not.
    QCOMPARE(log.names(), (QStringList{
                              QStringLiteral("ApplicationItemsExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionDidEnd"),
                              QStringLiteral("ApplicationItemsItemExecutionWillStart"),
                              QStringLiteral("ApplicationItemsItemExecutionDidFail"),
                              QStringLiteral("ApplicationItemsExecutionDidEnd"),
                          }));
    QCOMPARE(workspace->opened.load(), 2);
}

void tst_TQApplicationItemsHandler::loginRunOpensAllowedItemsInStoredOrder() {
    // Stores four items and lets the run leave out two of them for different reasons, one by its
    // condition and one by its mode.
    TQStartupConditionsController* conditions = tq::modelController()->startupConditionsController().get();
    DBStartupCondition* never = conditions->createConditionWithType(TQConditionTypeScheduled);
    never->setDisplayName(QStringLiteral("Never"));
    // A window that wraps past midnight contains no minute.
    DBScheduledConditionData* rule = *never->schedulesSet().values().begin();
    rule->setScheduleFromTime(QDateTime(QDate(2026, 1, 1), QTime(23, 59)));
    rule->setScheduleToTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    DBLoginItem* first =
        storeItem(applications(), QStringLiteral("First"), recorderEntry(QStringLiteral("First")));
    DBLoginItem* skipped =
        storeItem(applications(), QStringLiteral("Skipped"), recorderEntry(QStringLiteral("Skipped")));
    DBLoginItem* disabled =
        storeItem(applications(), QStringLiteral("Disabled"), recorderEntry(QStringLiteral("Disabled")));
    storeItem(applications(), QStringLiteral("Last"), recorderEntry(QStringLiteral("Last")));
    skipped->startupConditionsSet().add(never);
    disabled->setStartupModeValue(TQStartupModeDisabled);
    // The target index counts positions before the move, so 4 means behind the last of the four
    // items. The stored order becomes Skipped, Disabled, Last, First, which differs from the order
    // of creation.
    applications()->moveItems({first}, 4);
    QVERIFY(tq::databaseProvider()->save());

    NotificationLog log;
    TQApplicationItemsHandler handler;
    QVERIFY(handler.startExecutingItems());
    handler.waitUntilOperationsAreFinished();
    QStringList opened;
    // The order is taken from the notifications, which follow the run, and not from the launch
    // records, whose programs finish in any order.
    for (const TQNotification& n : log.received) {
        if (n.name == ItemExecutionWillStart)
            opened.append(itemDisplayName(n.userInfo));
    }
    QCOMPARE(opened, (QStringList{QStringLiteral("Last"), QStringLiteral("First")}));
    // Each item left out is announced with its reason, in stored order.
    QStringList skippedItems;
    // Each skipped item becomes one text of name, reason and condition name. A disabled item has
    // no condition to blame, so its text ends in a bare colon.
    for (const TQNotification& n : log.received) {
        if (n.name == ItemExecutionWasSkipped)
            skippedItems.append(QStringLiteral("%1:%2:%3")
                                    .arg(itemDisplayName(n.userInfo))
                                    .arg(refusal(n.userInfo).reason)
                                    .arg(refusal(n.userInfo).conditionName));
    }
    QCOMPARE(skippedItems, (QStringList{QStringLiteral("Skipped:%1:Never").arg(TQExecutionRefusal::Condition),
                                        QStringLiteral("Disabled:%1:").arg(TQExecutionRefusal::Disabled)}));
    QTRY_COMPARE(launchedNames().size(), 2);
    QStringList launched = launchedNames();
    // Sorted because the two programs write their records independently of each other.
    launched.sort();
    QCOMPARE(launched, (QStringList{QStringLiteral("First"), QStringLiteral("Last")}));
}

void tst_TQApplicationItemsHandler::changesFromAnotherThreadWhileExecutionsComeAndGo() {
    storeItem(applications(), QStringLiteral("One"), recorderEntry(QStringLiteral("One")));
    NotificationLog log;
    TQApplicationItemsHandler handler;
    handler.registerItemsProvider(m_provider.get());
    std::atomic<bool> done{false};
    // Writes and removes files while the main thread starts and cancels runs. Seven names and a
    // removal on each third step share no factor, so over 21 steps each file is both written and
    // removed. The thread lasts at least 400 ms: 200 steps with a pause of 2 ms.
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i) {
            const QString path = autostartFolder() + QStringLiteral("/entry-%1.desktop").arg(i % 7);
            if (i % 3 == 2)
                QFile::remove(path);
            else
                TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nName=Entry " +
                                                 QByteArray::number(i % 7) + "\nExec=/bin/true\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        done = true;
    });
    int rounds = 0;
    // No check may stand between the start of the thread and join(): an early return would destroy
    // a std::thread that is still joinable, which ends the program. The result of starting a run
    // is ignored for the same reason, and since it may be refused.
    while (!done) {
        handler.startExecutingItems();
        // Lets this thread take in folder changes and results of the operations, for at most about
        // 5 ms a round, so that they mix with the starts and cancellations.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (++rounds % 3 == 0)
            handler.cancelItemsOperations();
    }
    // From here on nothing else writes to the folder, so the checks below compare against a fixed
    // state.
    writer.join();
    // The folder is quiet now: its last change is taken in at once instead of after the debounce, and the
    // watch ends so that no late event of the writer queues a pass behind the last read below.
    m_provider->checkForChangesNow();
    m_provider->setIsChangeNotificationEnabled(false);
    handler.waitUntilOperationsAreFinished();
    // A fresh pass over the quiet folder, because the earlier ones saw states that have changed
    // since.
    QVERIFY(handler.startReadingSystemItems(false));
    handler.waitUntilOperationsAreFinished();
    QVERIFY(log.names().contains(QStringLiteral("ApplicationItemsDidChange")));
    // Every entry still in the folder is either Dawnly or waiting for a decision: no pass was half done.
    const QStringList left =
        QDir(autostartFolder()).entryList({QStringLiteral("entry-*.desktop")}, QDir::Files);
    // The last seven steps, 193 to 199, decide what is left: steps 194 and 197 remove entry-5 and
    // entry-1, so five files remain and five decisions are due. value_or covers the empty optional
    // that stands for no decisions.
    QCOMPARE(handler.itemsRequiringUserAttention().value_or(QList<TQSystemItem>()).size(), left.size());
    // The passes and cancelled runs must not have imported an entry or lost the stored item.
    QCOMPARE(TQModelTestStore::names(applications()->items().value()), QStringList{QStringLiteral("One")});
    QVERIFY(QFile::exists(autostartFolder() + QStringLiteral("/dawnly.desktop")));
}

// Supplies a QCoreApplication, whose event loop delivers what the background operations report to
// the main thread.
QTEST_GUILESS_MAIN(tst_TQApplicationItemsHandler)
#include "tst_TQApplicationItemsHandler.moc"
