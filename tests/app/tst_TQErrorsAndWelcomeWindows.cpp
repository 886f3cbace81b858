// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "app/TQAppDelegate.h"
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
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/errors/TQErrorsWindowController.h"
#include "ui/errors/TQHUDErrorDetailsCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/welcome/TQWelcomeWindowController.h"

using namespace TQEngineTestFiles;

// Drives the application delegate inside the test process and checks two windows through their
// real widgets: the errors panel after a failed run, and the welcome window when news arrives.
// init() builds a fresh store, alert runner, settings and delegate for each test or data row, and
// cleanup() takes the delegate down and checks that no alert was left over. Tests call launch()
// themselves, so they can put items into the store before the application starts its work.
class tst_TQErrorsAndWelcomeWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aFailedRunShowsReasonAndStatusUntilCleared();
    void newsOpensTheWelcomeWindowOnlyWhenNew_data();
    void newsOpensTheWelcomeWindowOnlyWhenNew();

private:
    void launch();

    std::shared_ptr<TQDatabaseProvider> m_store;
    std::shared_ptr<TQQueuedAlertRunner> m_runner;
    std::unique_ptr<TQAppDelegate> m_delegate;
};

void tst_TQErrorsAndWelcomeWindows::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
}

void tst_TQErrorsAndWelcomeWindows::init() {
    // Entries left by an earlier test would otherwise be found by the next one.
    QDir(autostartFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(autostartFolder()));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
    QVERIFY(QDir().mkpath(records()));
    // Store, alert runner and defaults are reached through global access points, so they are put
    // in place before the delegate is built and can use them.
    m_store = TQModelTestStore::useFreshStore();
    m_runner = TQQueuedAlertRunner::install();
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions());
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setSkipWelcomeDialog(true);
    defaults.setShowItemsInspector(false);
    // Nothing runs at launch, so the error counted later can only come from the run the test
    // triggers itself.
    defaults.setPerformExecuteAtStartup(false);
    defaults.setCloseAfterInitialExecution(false);
    m_delegate = std::make_unique<TQAppDelegate>();
    // A request to quit must not end the test process, so it is swallowed here.
    m_delegate->setQuitFunction([](int) {});
}

void tst_TQErrorsAndWelcomeWindows::cleanup() {
    // Operations still under way are allowed to end before the delegate goes. The pointer is null
    // when init() stopped early, hence the check.
    if (m_delegate && m_delegate->applicationItemsHandler())
        m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    m_delegate.reset();
    // Both counts must be zero: an alert nobody expected fails the test, and so does a prepared
    // answer that was never asked for. Counting after the delegate is gone includes alerts raised
    // while it was taken down.
    QCOMPARE(m_runner->unansweredAlerts(), 0);
    QCOMPARE(m_runner->unusedAnswers(), 0);
    TQAlertRunner::setRunner(nullptr);
}

void tst_TQErrorsAndWelcomeWindows::launch() {
    // The spy is connected before the launch, so a signal sent during the call itself is counted
    // too. Exactly one is expected.
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    m_delegate->applicationDidFinishLaunching();
    QTRY_COMPARE(finished.size(), 1);
}

void tst_TQErrorsAndWelcomeWindows::aFailedRunShowsReasonAndStatusUntilCleared() {
    // The program path does not exist, so running this item has to fail. The item is stored before
    // launch() so that the application starts with it.
    const TQSystemItemValues broken{QStringLiteral("Notes"),
                                    recorderEntry(QStringLiteral("Notes"), "/nonexistent/notes-program"), 0};
    QVERIFY(tq::modelController()->applicationGroupController()->createItemWithSystemItem(&broken));
    launch();
    TQWindowsController* windows = m_delegate->windowsController();
    QVERIFY(QTest::qWaitForWindowExposed(windows->mainWindowController()->window()));
    QAction* execute = windows->findMainMenuItemAssociatedWithAction(TQActionNames::ExecuteItemsNow);
    QVERIFY(execute && execute->isEnabled());
    execute->trigger();
    // The run ends some time after the action was triggered, so the error is awaited rather than
    // read at once.
    QTRY_COMPARE(m_delegate->applicationErrors().size(), 1);
    const TQError error = m_delegate->applicationErrors().first();
    // The status is dereferenced further down for the expected row text, which is only allowed
    // once it is known to be there.
    QVERIFY(error.osStatus().has_value());
    QVERIFY(!error.localizedFailureReason().isEmpty());
    QCOMPARE(m_delegate->badgeCount(), 1u);

    // The main window's error button opens the panel.
    auto* button =
        windows->mainWindowController()->window()->findChild<QPushButton*>(QStringLiteral("errorButton"));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    TQErrorsWindowController* panel = windows->errorsWindowController();
    QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
    QListWidget* rows = panel->errorsList();
    QCOMPARE(rows->count(), 1);
    QVERIFY(!panel->emptyText()->isVisible());
    const QModelIndex row = rows->model()->index(0, 0);
    // The row joins both parts: a reason "No such file" with status 2 would read "No such file
    // (2)".
    QCOMPARE(TQHUDErrorDetailsCell::reasonText(row),
             QStringLiteral("%1 (%2)").arg(error.localizedFailureReason()).arg(*error.osStatus()));
    QCOMPARE(row.data().toString(), error.localizedDescription());
    QVERIFY(error.localizedDescription().contains(QStringLiteral("Notes")));
    // Clicking a row selects nothing.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    QVERIFY(rows->selectedItems().isEmpty());

    auto* clear = panel->window()->findChild<QPushButton*>(QStringLiteral("clearErrorsButton"));
    QVERIFY(clear && clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clearing takes effect within the click: errors, badge and list are compared without waiting.
    // Only the main window's button is given time to disappear.
    QVERIFY(m_delegate->applicationErrors().isEmpty());
    QCOMPARE(m_delegate->badgeCount(), 0u);
    QCOMPARE(rows->count(), 0);
    QVERIFY(panel->emptyText()->isVisible());
    QVERIFY(!clear->isEnabled());
    QTRY_VERIFY(!button->isVisible());
}

void tst_TQErrorsAndWelcomeWindows::newsOpensTheWelcomeWindowOnlyWhenNew_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("notify");
    // The three rows separate the two inputs: text that is new, text that was seen before, and a
    // notification without any text.
    QTest::newRow("new") << QStringLiteral("2026-03-05\nDawnly 1.1.\n\n2026-01-10\nDawnly 1.0.") << true;
    QTest::newRow("seen") << QStringLiteral("2026-03-05\nDawnly 1.1.") << false;
    QTest::newRow("new but empty") << QString() << true;
}

void tst_TQErrorsAndWelcomeWindows::newsOpensTheWelcomeWindowOnlyWhenNew() {
    QFETCH(QString, message);
    QFETCH(bool, notify);
    launch();
    TQWindowsController* windows = m_delegate->windowsController();
    windows->updateWelcomeWindowWithNews(message, notify);
    TQWelcomeWindowController* welcome = windows->welcomeWindowController();
    // Availability follows the text, while visibility follows the notify flag alone. For the row
    // "new but empty" the news is therefore unavailable yet marked visible, and the window opens
    // all the same.
    QCOMPARE(welcome->isNewsMessageAvailable(), !message.isEmpty());
    QCOMPARE(welcome->isNewsMessageVisible(), notify);
    QCOMPARE(welcome->newsMessage(), message);
    QCOMPARE(welcome->isWindowVisible(), notify);
    // Seen news leaves the window closed, so it is opened by hand here; the layout checks below
    // need it on screen in every row.
    if (!notify)
        windows->showWelcomeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(welcome->window()));
    // The text needs both a notification and something to show. The button needs only the text, so
    // seen news can still be reached through it.
    QCOMPARE(welcome->newsText()->isVisible(), notify && !message.isEmpty());
    QCOMPARE(welcome->newsButton()->isVisible(), !message.isEmpty());
    // The window is as tall as what it shows: no empty band between its content and its bottom bar.
    QWidget* window = welcome->window();
    const auto gapAboveBottomBar = [&] {
        // Takes the lowest visible part of the content: the text, else the button, else the check
        // box. The casts give the branches one common pointer type.
        QWidget* last = welcome->newsText()->isVisible() ? welcome->newsText()
                        : welcome->newsButton()->isVisible()
                            ? static_cast<QWidget*>(welcome->newsButton())
                            : static_cast<QWidget*>(welcome->enableCheckBox());
        const auto* bottom = window->findChild<QWidget*>(QStringLiteral("showWelcomeCheckBox"));
        // Both points are mapped into window coordinates, as the widgets may have different
        // parents. If the content ends at 300 and the bottom check box begins at 330, the gap is
        // 30 and passes; a start at 341 would fail.
        return bottom->mapTo(window, QPoint()).y() - last->mapTo(window, QPoint(0, last->height())).y();
    };
    // The window may take its final size only after further events, so the gap is measured again
    // until it fits.
    QTRY_VERIFY2(gapAboveBottomBar() <= 40, qPrintable(QString::number(gapAboveBottomBar())));
    // Without text the button is hidden, so there is nothing left to click.
    if (message.isEmpty())
        return;
    QCOMPARE(welcome->newsText()->toPlainText(), message);
    // The button shows the news that were not new, and hides them again.
    QTest::mouseClick(welcome->newsButton(), Qt::LeftButton);
    QCOMPARE(welcome->newsText()->isVisible(), !notify);
    QCOMPARE(welcome->isNewsMessageVisible(), !notify);
    QTRY_VERIFY2(gapAboveBottomBar() <= 40, qPrintable(QString::number(gapAboveBottomBar())));
    // The height counts only where the click has shown the text, which is the "seen" row; in the
    // "new" row the click hid it. Together with the gap check, this keeps the window from fitting
    // merely by squeezing the text.
    QVERIFY(!welcome->newsText()->isVisible() || welcome->newsText()->height() >= 140);
}

QTEST_MAIN(tst_TQErrorsAndWelcomeWindows)
#include "tst_TQErrorsAndWelcomeWindows.moc"
