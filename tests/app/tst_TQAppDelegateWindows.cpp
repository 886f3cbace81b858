// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQSystemItemValues.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "support/TQTimerBarrier.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/errors/TQErrorsWindowController.h"
#include "ui/errors/TQHUDErrorDetailsCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQLauncherBadge.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"
#include "ui/welcome/TQWelcomeWindowController.h"

using namespace TQEngineTestFiles;

namespace {

// Writes down every report the windows get, in order.
class RecordingReceiver : public TQItemsNotificationReceiver {
public:
    // Keeps just the fact that a report came; the item lists and the error are dropped, so a test
    // compares plain strings.
    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler*,
                                           const std::optional<QList<TQSystemItem>>&,
                                           const std::optional<QList<TQSystemItem>>&,
                                           const TQError&) override {
        calls.append(QStringLiteral("attention"));
    }
    void itemsHandlerWillStartExecution(TQApplicationItemsHandler*) override {
        calls.append(QStringLiteral("run will start"));
    }
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler*) override {
        calls.append(QStringLiteral("run did end"));
    }
    void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler*, const TQObjectID&,
                                            const QString& name) override {
        // The item's name is part of the string, so comparing the whole list also checks the order
        // in which items were opened.
        calls.append(QStringLiteral("will open ") + name);
    }
    void itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler*, const TQObjectID&,
                                         const QString& name) override {
        calls.append(QStringLiteral("opened ") + name);
    }
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler*, const TQObjectID&, const QString& name,
                                         const TQError&) override {
        calls.append(QStringLiteral("failed ") + name);
    }
    QStringList calls;
};

// Listens to the launcher entry's updates on the session bus, as a dock does.
class BadgeListener : public QObject {
    Q_OBJECT

public:
    // Uses a connection of its own, named "dock", so that updates have to travel over the bus and
    // do not stay inside the application's connection.
    BadgeListener()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dock"))) {
        // The empty service and path match whatever sender and object path the signal has;
        // interface and signal name do the selecting.
        m_bus.connect(QString(), QString(), TQLauncherBadge::Interface, QStringLiteral("Update"), this,
                      SLOT(update(QDBusMessage)));
    }
    // Qt keeps named connections in a table for the whole process. Without this, a later listener
    // asking for "dock" would be given the old connection.
    ~BadgeListener() override { QDBusConnection::disconnectFromBus(QStringLiteral("dock")); }

    // Grows in step with `uris`: the same index in both lists belongs to the same signal.
    QList<QVariantMap> updates;
    QStringList uris;

public Q_SLOTS:
    void update(const QDBusMessage& message) {
        // value(0) yields an empty variant if the argument is missing, so a malformed signal adds
        // an empty entry and does not read out of range.
        uris.append(message.arguments().value(0).toString());
        // A map of variants arrives from the bus still packed in a QDBusArgument, which qdbus_cast
        // unpacks.
        updates.append(qdbus_cast<QVariantMap>(message.arguments().value(1)));
    }

private:
    QDBusConnection m_bus;
};

// Adds an item, backed by a recorder entry, to the current model's application group. The model
// must already use the test's store, which init() sees to; callers check the result for null.
DBLoginItem* storeItem(const QString& name) {
    const TQSystemItemValues values{name, recorderEntry(name), 0};
    return tq::modelController()->applicationGroupController()->createItemWithSystemItem(&values);
}

// The autostart entry by which Dawnly is registered; tests look at this file to see whether a
// login would start it.
QString dawnlyEntry() {
    return autostartFolder() + QStringLiteral("/dawnly.desktop");
}

} // namespace

// Drives a delegate with its real windows, a fresh store and an autostart folder of its own.
// Alerts are answered from a queue, so an answer has to be enqueued before the step that asks, and
// quitting is recorded instead of ending the process. Most tests launch, wait for
// initialWorkFinished and then act, because the launch itself ends earlier than the login work it
// starts.
class tst_TQAppDelegateWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void launchReachesTheWindowsInOrder();
    void aStartByTheUserOpensTheWindowsAndRunsNothing();
    void autoClose_data();
    void autoClose();
    void whatNeedsTheUserCancelsThePendingAutoClose_data();
    void whatNeedsTheUserCancelsThePendingAutoClose();
    void cancellingTheDisableConfirmationKeepsDawnlyRegistered();
    void disablingWinsOverAReadingInFlight();
    void errorsAreListedNewestFirstAndCleared();
    void badgeCountReachesTheSessionBus();
    void forbiddenReadingStillEndsTheLoginWork();
    void failedSaveAfterATerminationSignalStillQuits();
    void aCrashReportOfferDoesNotHoldUpTheLoginRun();

private:
    void launch();
    // Launches with `recorder` listening at the windows, until the launch's own work is over.
    void launchRecording(RecordingReceiver& recorder);

    // Kept so that tests can find the store file and delete it to make a save fail.
    std::shared_ptr<TQDatabaseProvider> m_store;
    std::shared_ptr<TQQueuedAlertRunner> m_runner;
    std::unique_ptr<TQAppDelegate> m_delegate;
    // Holds the status of each requested quit, in order; an empty list means that Dawnly would
    // still be running.
    QList<int> m_quits;
};

void tst_TQAppDelegateWindows::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
}

// Runs before each test and each data row. The defaults and the store are set before the delegate
// is created, so it starts from known values.
void tst_TQAppDelegateWindows::init() {
    // An entry left by an earlier test would count as new, or as an existing registration, in the
    // next one.
    QDir(autostartFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(autostartFolder()));
    // The counter gives each run its own folder, records-1, then records-2 and so on, so a
    // recorder still writing for an earlier test cannot add to the records counted here.
    static int test = 0;
    qputenv("DAWNLY_RECORD_DIR",
            QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records-%1").arg(++test)));
    QVERIFY(QDir().mkpath(records()));
    m_store = TQModelTestStore::useFreshStore();
    m_runner = TQQueuedAlertRunner::install();
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setSkipWelcomeDialog(true);
    defaults.setShowItemsInspector(false);
    defaults.setPerformExecuteAtStartup(true);
    defaults.setCloseAfterInitialExecution(true);
    // One second is short enough to wait for; tests that must not see the timer fire store a
    // longer delay.
    defaults.setInitialAutoCloseDelay(1);
    // If an earlier choice to skip the confirmation were still stored, disabling Dawnly would not
    // ask, and the enqueued answer would go unused.
    defaults.removeValue(DawnlyDefaults::SkipDisableDawnlyDialogKey);
    m_quits.clear();
    m_delegate = std::make_unique<TQAppDelegate>();
    // Collects the status and returns, so the checks after a quit still run.
    m_delegate->setQuitFunction([this](int status) { m_quits.append(status); });
    // As Dawnly's own autostart entry starts it.
    m_delegate->setLoginStart(true);
}

void tst_TQAppDelegateWindows::cleanup() {
    // Background operations have to end before the delegate goes away. The handler can be missing,
    // hence the second check.
    if (m_delegate && m_delegate->applicationItemsHandler())
        m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    m_delegate.reset();
    // The application object is shared by all tests, so a switch turned off during one of them is
    // turned on again here.
    if (auto* app = qobject_cast<TQApplication*>(qApp))
        app->setShouldNotifyDelegateAboutEvents(true);
    // Alerts and answers have to balance: an alert without an answer fails the test, and so does
    // an answer that nobody asked for.
    QCOMPARE(m_runner->unansweredAlerts(), 0);
    QCOMPARE(m_runner->unusedAnswers(), 0);
    TQAlertRunner::setRunner(nullptr);
}

// Returns once the launch has finished, which does not mean that the login run or the first
// reading of the folder has. The spy exists before the call, so a signal sent during it is counted
// as well.
void tst_TQAppDelegateWindows::launch() {
    QSignalSpy launched(m_delegate.get(), &TQAppDelegate::didFinishLaunching);
    m_delegate->applicationDidFinishLaunching();
    QTRY_COMPARE(launched.size(), 1);
}

void tst_TQAppDelegateWindows::launchRecording(RecordingReceiver& recorder) {
    // Created before the launch because the work may end soon after it, before the receivers below
    // are registered.
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    // The run's reports arrive queued, so a receiver registered now hears all of them.
    TQWindowsController* windows = m_delegate->windowsController();
    // The same recorder listens at both controllers, yet the expected lists hold each report once:
    // a report sent to both would show up twice.
    windows->mainWindowController()->registerControllerForNotifications(&recorder);
    windows->systemItemsWindowController()->registerControllerForNotifications(&recorder);
    // Waits here because the recorder is a local of the test and must outlive the reports sent to
    // it.
    QTRY_COMPARE(finished.size(), 1);
}

void tst_TQAppDelegateWindows::launchReachesTheWindowsInOrder() {
    QVERIFY(storeItem(QStringLiteral("First")));
    QVERIFY(storeItem(QStringLiteral("Second")));
    // With auto-close on, the window checked below might be on its way out.
    tq::userDefaults().setCloseAfterInitialExecution(false);
    RecordingReceiver recorder;
    launchRecording(recorder);
    TQWindowsController* windows = m_delegate->windowsController();
    // Items open one after the other in the order they were stored, each ending before the next
    // begins. The look at the autostart folder reports last, after the run.
    QCOMPARE(recorder.calls, (QStringList{QStringLiteral("run will start"), QStringLiteral("will open First"),
                                          QStringLiteral("opened First"), QStringLiteral("will open Second"),
                                          QStringLiteral("opened Second"), QStringLiteral("run did end"),
                                          QStringLiteral("attention")}));
    // The launched programs write their records themselves, possibly after the item was reported
    // as opened, so the count is waited for.
    QTRY_COMPARE(TQLaunchRecord::readAll(records()).size(), 2);
    QVERIFY(windows->mainWindowController()->isWindowVisible());
    QVERIFY(QFile::exists(dawnlyEntry()));
}

// Opened from the menu, a launcher or a shell: the windows, a look at the autostart folder, and nothing
// else until the user asks.
void tst_TQAppDelegateWindows::aStartByTheUserOpensTheWindowsAndRunsNothing() {
    QVERIFY(storeItem(QStringLiteral("First")));
    QVERIFY(storeItem(QStringLiteral("Second")));
    // Undoes what init() set. Execution at startup stays on in the defaults, so the kind of start
    // alone is what prevents the run.
    m_delegate->setLoginStart(false);
    RecordingReceiver recorder;
    launchRecording(recorder);
    TQWindowsController* windows = m_delegate->windowsController();
    m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    // The single report comes from the look at the autostart folder; no run started or ended.
    QCOMPARE(recorder.calls, QStringList{QStringLiteral("attention")});
    QVERIFY(QTest::qWaitForWindowExposed(windows->mainWindowController()->window()));
    // Closing after the initial execution is on in the defaults too, but it applies to a login
    // start.
    QVERIFY(!m_delegate->isAutoClosePending());
    QVERIFY(TQLaunchRecord::readAll(records()).isEmpty());
    // Registered all the same, so that the next login is Dawnly's.
    QVERIFY(QFile::exists(dawnlyEntry()));
    // The setting still holds for the next login start.
    QVERIFY(tq::userDefaults().performExecuteAtStartup());

    // File > Execute Items Now runs them on request.
    QAction* execute = windows->findMainMenuItemAssociatedWithAction(TQActionNames::ExecuteItemsNow);
    // The lookup can give null, so the pointer is tested before it is used.
    QVERIFY(execute && execute->isEnabled());
    execute->trigger();
    QTRY_COMPARE(TQLaunchRecord::readAll(records()).size(), 2);
    QTRY_VERIFY(recorder.calls.contains(QStringLiteral("run did end")));
    // The reading pass that follows the run reports to the recorder too, while it still exists.
    m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    // A run on request is followed by a fresh look at the folder, just like a login run. It does
    // not arm the auto-close either, as the next two checks show.
    QCOMPARE(recorder.calls.constLast(), QStringLiteral("attention"));
    QVERIFY(!m_delegate->isAutoClosePending());
    QVERIFY(m_quits.isEmpty());
}

// Key presses and clicks count as the user being there; moving the mouse does not, so that row
// still quits.
void tst_TQAppDelegateWindows::autoClose_data() {
    QTest::addColumn<QString>("userInput");
    QTest::addColumn<bool>("newEntry");
    QTest::addColumn<bool>("quits");
    QTest::newRow("nothing needs the user") << QString() << false << true;
    QTest::newRow("a key press") << QStringLiteral("key") << false << false;
    QTest::newRow("a mouse click") << QStringLiteral("click") << false << false;
    QTest::newRow("a mouse move") << QStringLiteral("move") << false << true;
    QTest::newRow("an entry needs a decision") << QString() << true << false;
}

void tst_TQAppDelegateWindows::autoClose() {
    QFETCH(QString, userInput);
    QFETCH(bool, newEntry);
    QFETCH(bool, quits);
    // Copied before the launch so that the first look at the folder already finds it.
    if (newEntry)
        QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")),
                            autostartFolder() + QStringLiteral("/notes.desktop")));
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QWidget* window = m_delegate->windowsController()->mainWindowController()->window();
    // Input sent to a window that is not on screen yet might not reach it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (userInput == QLatin1String("key"))
        QTest::keyClick(window, Qt::Key_Down);
    else if (userInput == QLatin1String("click"))
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 60));
    else if (userInput == QLatin1String("move"))
        QTest::mouseMove(window, QPoint(40, 80));
    // The input above was sent before this wait, so the decision whether to close is made with it
    // already known.
    QTRY_COMPARE(finished.size(), 1);
    if (quits) {
        // The stored delay is one second.
        QVERIFY(m_delegate->isAutoClosePending());
        // The limit of 5000 ms leaves four seconds of slack over the stored delay.
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, QList<int>{0}, 5000);
        return;
    }
    // With user input or an entry to decide on, the close is not even scheduled; the wait below
    // confirms that nothing fires later.
    QVERIFY(!m_delegate->isAutoClosePending());
    // An auto-close armed by the launch would have fired by the time the barrier is passed.
    TQTimerBarrier::pass(std::chrono::seconds(1));
    QVERIFY(m_quits.isEmpty());
    if (newEntry)
        QVERIFY(m_delegate->windowsController()->isSystemItemsPanelVisible());
}

// The test function takes these texts apart: "hidden" at the start selects the hidden entry, and
// "at the end" as the ending makes the delay elapse at once. "hidden entry at the end" does both,
// while "entry" falls through to the plain copy.
void tst_TQAppDelegateWindows::whatNeedsTheUserCancelsThePendingAutoClose_data() {
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<bool>("quits");
    QTest::newRow("a new entry while the quit is pending") << QStringLiteral("entry") << false;
    QTest::newRow("a new entry as the delay ends") << QStringLiteral("entry at the end") << false;
    QTest::newRow("a failed item while the quit is pending") << QStringLiteral("failure") << false;
    QTest::newRow("a failed save while the quit is pending") << QStringLiteral("failed save") << false;
    QTest::newRow("an entry hidden from the session as the delay ends")
        << QStringLiteral("hidden entry at the end") << true;
}

// The decision to quit stands only as long as nothing comes to need the user before the quit.
void tst_TQAppDelegateWindows::whatNeedsTheUserCancelsThePendingAutoClose() {
    QFETCH(QString, arrival);
    QFETCH(bool, quits);
    DBLoginItem* broken = storeItem(QStringLiteral("Broken"));
    QVERIFY(broken);
    // Replaces the item's entry after the item was stored. Its Exec names a program that does not
    // exist, so opening the item must fail.
    QVERIFY(TQTestFiles::writeFile(recorderEntry(QStringLiteral("Broken")),
                                   "[Desktop Entry]\nType=Application\nName=Broken\nExec=/nonexistent/x\n"));
    // Long enough that the test, not the timer, decides when the delay ends.
    tq::userDefaults().setInitialAutoCloseDelay(600);
    // Otherwise the launch itself would open the broken item, and the error would come before the
    // close is pending.
    tq::userDefaults().setPerformExecuteAtStartup(false);
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QTRY_COMPARE(finished.size(), 1);
    // The starting point for the rows: without a pending close there would be nothing to cancel.
    QVERIFY(m_delegate->isAutoClosePending());

    const QString entry = autostartFolder() + QStringLiteral("/notes.desktop");
    if (arrival == QLatin1String("failure")) {
        // Opens the broken item now, which produces the error that has to cancel the close.
        m_delegate->executeItemsNow();
    } else if (arrival == QLatin1String("failed save")) {
        // Saving must have something to write, so the item is renamed first; with the store file
        // then removed, the save fails.
        broken->setDisplayName(QStringLiteral("Renamed"));
        QVERIFY(QFile::remove(m_store->storePath()));
        // The failed save raises an alert. The answer is enqueued first, and the application then
        // has to refuse to terminate.
        m_runner->enqueue(0);
        QVERIFY(!m_delegate->applicationShouldTerminate());
    } else if (arrival.startsWith(QLatin1String("hidden"))) {
        // Appending the line puts Hidden=true in the entry's last group. The file is new to the
        // folder but asks for no decision, so this row still quits.
        QVERIFY(TQTestFiles::writeFile(entry, TQTestFiles::readFile(recorderEntry(QStringLiteral("Notes"))) +
                                                  "Hidden=true\n"));
    } else {
        QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")), entry));
    }
    if (arrival.endsWith(QLatin1String("at the end"))) {
        // Before the folder's watch has told anyone.
        m_delegate->autoCloseDelayElapsed();
        // The end of the delay does not quit by itself. Even in the row that does quit, the list
        // is still empty here and fills up later.
        QVERIFY(m_quits.isEmpty());
    }
    if (quits) {
        QTRY_COMPARE(m_quits, QList<int>{0});
        return;
    }
    // An item failure or a new entry is noticed with some delay, so this is waited for; the two
    // checks after it rely on that having happened.
    QTRY_VERIFY(m_delegate->isAutoClosePrevented());
    QVERIFY(!m_delegate->isAutoClosePending());
    QVERIFY(m_quits.isEmpty());
    // The cause decides what the user sees: failures add exactly one error, and a new entry opens
    // the system items panel.
    if (arrival == QLatin1String("failure") || arrival == QLatin1String("failed save"))
        QCOMPARE(m_delegate->applicationErrors().size(), 1);
    else
        QVERIFY(m_delegate->windowsController()->isSystemItemsPanelVisible());
}

void tst_TQAppDelegateWindows::cancellingTheDisableConfirmationKeepsDawnlyRegistered() {
    QVERIFY(storeItem(QStringLiteral("Notes")));
    tq::userDefaults().setPerformExecuteAtStartup(false);
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(QFile::exists(dawnlyEntry()));
    // The exact bytes are kept, because rewriting the entry with other content would also count as
    // a change.
    const QByteArray before = TQTestFiles::readFile(dawnlyEntry());

    TQWindowsController* windows = m_delegate->windowsController();
    // init() turned the welcome dialog off, so the launch did not show it.
    windows->showWelcomeWindow();
    QCheckBox* enable = windows->welcomeWindowController()->enableCheckBox();
    QVERIFY(QTest::qWaitForWindowExposed(enable->window()));
    QVERIFY(enable->isChecked());
    // Answer 1 cancels here. It is enqueued before the click because the alert is asked during the
    // click; the check after it does not wait.
    m_runner->enqueue(1);
    // On the box itself: the check box is wider than what it draws.
    QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(8, enable->height() / 2));
    QCOMPARE(m_runner->asked.size(), 1);
    QCOMPARE(m_runner->asked.first().message,
             QStringLiteral("Disable Dawnly and add Notes to the autostart list?"));
    QVERIFY(tq::userDefaults().enableDawnly());
    // The click cleared the box, so the cancelled change has to set it again to agree with the
    // setting.
    QVERIFY(enable->isChecked());
    // A write to the folder could happen in the background. Once the operations are over, the file
    // checks below are final.
    m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    QCOMPARE(TQTestFiles::readFile(dawnlyEntry()), before);
    QVERIFY(!QFile::exists(autostartFolder() + QStringLiteral("/notes.desktop")));
}

// The user disables Dawnly while a reading pass is on its way: the pass must not register Dawnly again
// and the removal must not be dropped.
void tst_TQAppDelegateWindows::disablingWinsOverAReadingInFlight() {
    tq::userDefaults().setPerformExecuteAtStartup(false);
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QTRY_COMPARE(finished.size(), 1);
    // With the entry gone, the reading pass has a reason to register Dawnly again, which is what
    // must not win.
    QFile::remove(dawnlyEntry());
    m_delegate->applicationItemsHandler()->checkForItemsRequiringUserAttention();
    // Changed without waiting for the pass just started, so the removal meets it while it may
    // still be running.
    tq::userDefaults().setEnableDawnly(false);
    m_delegate->handleDawnlyEnabledDisabledStatus();
    m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    // Two outcomes count as not registered: the file is gone, or it says Hidden=true, which the
    // desktop treats like a missing entry.
    QVERIFY(!QFile::exists(dawnlyEntry()) || TQTestFiles::readFile(dawnlyEntry()).contains("Hidden=true"));
}

void tst_TQAppDelegateWindows::errorsAreListedNewestFirstAndCleared() {
    tq::userDefaults().setPerformExecuteAtStartup(false);
    launch();
    TQError first =
        TQError::errorWithCode(TQError::OpenItemFailed, QStringLiteral("Notes could not be opened."),
                               QStringLiteral("No such file or directory"));
    // The status appears in parentheses after the reason: "No such file or directory" with 2
    // becomes "No such file or directory (2)".
    first.setOSStatus(2);
    const TQError second = TQError::errorWithCode(TQError::OpenItemFailed,
                                                  QStringLiteral("Mail could not be opened."), QString());
    m_delegate->updateApplicationErrorsWithError(first);
    m_delegate->updateApplicationErrorsWithError(second);
    // The error added last comes first, and the rows of the list follow the same order.
    QCOMPARE(m_delegate->applicationErrors(), (QList<TQError>{second, first}));
    QCOMPARE(m_delegate->badgeCount(), 2u);
    TQWindowsController* windows = m_delegate->windowsController();
    QListWidget* rows = windows->errorsWindowController()->errorsList();
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("Mail could not be opened."));
    // This error has neither a reason nor a status, so the row has no reason line, not even an
    // empty pair of parentheses.
    QCOMPARE(TQHUDErrorDetailsCell::reasonText(rows->model()->index(0, 0)), QString());
    QCOMPARE(rows->item(1)->text(), QStringLiteral("Notes could not be opened."));
    QCOMPARE(TQHUDErrorDetailsCell::reasonText(rows->model()->index(1, 0)),
             QStringLiteral("No such file or directory (2)"));
    QAction* clear = windows->findMainMenuItemAssociatedWithAction(TQActionNames::ClearErrors);
    // The menu item's state is brought up to date by validation. Triggering an action that is
    // still disabled would do nothing.
    windows->actionRouter()->validateActions();
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QVERIFY(m_delegate->applicationErrors().isEmpty());
    QCOMPARE(m_delegate->badgeCount(), 0u);
    windows->actionRouter()->validateActions();
    QVERIFY(!clear->isEnabled());
}

void tst_TQAppDelegateWindows::badgeCountReachesTheSessionBus() {
    // Without a session bus no update could arrive, so the test stops with a clear message instead
    // of running into a timeout.
    if (!QDBusConnection::sessionBus().isConnected())
        QFAIL("This test runs on a private session bus (run-isolated --dbus).");
    BadgeListener dock;
    tq::userDefaults().setPerformExecuteAtStartup(false);
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    // The first reading pass replaces the attention count; it must be over before the test sets its own.
    QTRY_COMPARE(finished.size(), 1);
    // Three items that need attention and one error make the badge count 4, which is what the
    // listener waits for below.
    m_delegate->updateApplicationItemsRequiringUserAttention(3);
    m_delegate->updateApplicationErrorsWithError(
        TQError::errorWithCode(TQError::OpenItemFailed, QStringLiteral("x")));
    // The dock's match rule reaches the bus a little later than its connection; until the dock has heard
    // an update, the count is sent again.
    const auto heard = [&dock](qint64 count) {
        // The list is checked for being empty first, since last() may not be called on an empty
        // list.
        return !dock.updates.isEmpty() &&
               dock.updates.last().value(QStringLiteral("count")).toLongLong() == count;
    };
    // The comma expression sends the count again at each retry and then looks at what the listener
    // has received.
    QTRY_VERIFY((m_delegate->requestUserAttentionWithCurrentIssues(), heard(4)));
    QCOMPARE(dock.updates.last().value(QStringLiteral("count-visible")).toBool(), true);
    QCOMPARE(dock.uris.last(), QStringLiteral("application://org.dawnly.Dawnly.desktop"));
    m_delegate->clearErrors();
    // Clearing the errors is expected to take the whole count from 4 to 0, not just down to the 3
    // set for the items.
    QTRY_VERIFY(heard(0));
    QCOMPARE(dock.updates.last().value(QStringLiteral("count-visible")).toBool(), false);
}

void tst_TQAppDelegateWindows::forbiddenReadingStillEndsTheLoginWork() {
    QVERIFY(storeItem(QStringLiteral("Notes")));
    // Set before the launch so that the first look at the folder is already forbidden. init() puts
    // the normal options back for the next test.
    tq::serviceProvider()->setDebuggingOptions(
        DebuggingOptions({{DebuggingOptions::PreventReadingSystemItems, true}}));
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QTRY_COMPARE(finished.size(), 1);
    // The end of the login work must not depend on a reading pass that does not take place;
    // otherwise Dawnly would stay open after a login.
    QVERIFY(m_delegate->isAutoClosePending());
}

// After a termination signal a failed save is logged and Dawnly quits anyway; asked from the menu, a
// failed save keeps it running so that nothing is lost.
void tst_TQAppDelegateWindows::failedSaveAfterATerminationSignalStillQuits() {
    DBLoginItem* item = storeItem(QStringLiteral("Notes"));
    QVERIFY(item);
    tq::userDefaults().setPerformExecuteAtStartup(false);
    launch();
    // A change not saved yet, and a store file that is gone.
    item->setDisplayName(QStringLiteral("Renamed"));
    const QString path = m_store->storePath();
    QVERIFY(QFile::remove(path));
    // This one answer is for the quit from the menu. The signal that follows gets none, so an
    // alert there would fail in cleanup().
    m_runner->enqueue(0);
    m_delegate->terminate(TQAppDelegate::Termination::UserQuit);
    QVERIFY(m_quits.isEmpty());
    // The failed save reaches the errors list and the user.
    QTRY_COMPARE(m_runner->asked.size(), 1);
    // The failed save is listed once, although it is both logged as an error and shown in an
    // alert.
    QCOMPARE(m_delegate->applicationErrors().size(), 1);
    m_delegate->terminate(TQAppDelegate::Termination::Signal);
    // Checked without waiting: the signal quits during the call. Status 1 tells that the save did
    // not succeed.
    QCOMPARE(m_quits, QList<int>{1});
    // What the event loop's end does next; it also stands the watchdog down.
    m_delegate->invalidate();
}

// The offer waits for the user's answer; by then the login run must already be on its way.
void tst_TQAppDelegateWindows::aCrashReportOfferDoesNotHoldUpTheLoginRun() {
    QVERIFY(storeItem(QStringLiteral("Notes")));
    const QString reports =
        tq::serviceProvider()->applicationSupportFolder() + QStringLiteral("/CrashReports");
    // The report has to be there before the launch, which is when it is looked for.
    QVERIFY(TQTestFiles::writeFile(reports + QStringLiteral("/crash-20261215-120000-42.txt"), "signal 11"));
    bool runQueuedWhenAsked = false;
    // The launch has queued the run by the time it has finished.
    m_runner->whenAsked = [this, &runQueuedWhenAsked](const TQAlert&) {
        // Sampled while the alert is being asked. Checking after the launch would not tell which
        // of the two came first.
        runQueuedWhenAsked = m_delegate->hasFinishedLaunching();
    };
    m_runner->enqueue(1);
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    launch();
    QTRY_COMPARE(m_runner->asked.size(), 1);
    QVERIFY(runQueuedWhenAsked);
    // The login work goes on to its end, and the one stored item leaves its one record.
    QTRY_COMPARE(finished.size(), 1);
    QTRY_COMPARE(TQLaunchRecord::readAll(records()).size(), 1);
    // Offered once: the report is marked as seen.
    QVERIFY(QFile::exists(reports + QStringLiteral("/crash-20261215-120000-42.txt.seen")));
    // The callback refers to a local variable, so it is removed before that variable goes out of
    // scope.
    m_runner->whenAsked = nullptr;
}

// A main function of its own is needed because the tests run with a TQApplication, the type
// cleanup() looks for, and the standard test macros would create a different application object.
// It exists before the test object and outlives it.
int main(int argc, char** argv) {
    TQApplication app(argc, argv);
    tst_TQAppDelegateWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TQAppDelegateWindows.moc"
