// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QTest>

#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "model/TQDatabaseProvider.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "ui/errors/TQErrorsWindowController.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQViewControllerBase.h"
#include "ui/framework/TQViewHandler.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"
#include "ui/lastlogin/TQLastLoginWindowController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/preferences/TQPreferencesWindowController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"
#include "ui/welcome/TQWelcomeWindowController.h"

namespace {

// A view controller that slides its content in from the right.
class SlidingController : public TQViewControllerBase {
public:
    SlidingController()
        : TQViewControllerBase(nullptr) {
        // The view is created without a parent widget, so it is a top-level window once shown. The
        // test that uses this class shows it as the container being switched, not as the content
        // put into it.
        setView(new QWidget);
    }
    // Both controllers are ignored, so the answer is the same for whatever pair is being switched.
    int animationForChangingContentFrom(TQViewControllerBase*, TQViewControllerBase*) override {
        return TQViewHandler::SlideFromRight;
    }
};

// Serves as the content being switched, and with an empty text also as the container in the row
// that does not slide. It does not override the animation choice, so the default of the base class
// applies there.
class LabelController : public TQViewControllerBase {
public:
    explicit LabelController(const QString& text)
        : TQViewControllerBase(nullptr) {
        setView(new QLabel(text));
    }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and does so again for each
// data row, so a row never relies on windows or settings left by the row before it. Tests that
// need windows call initializeWindows() themselves, after storing the settings it should start
// from.
class tst_TQWindowsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void togglingAPanelTwiceShowsThenHidesIt_data();
    void togglingAPanelTwiceShowsThenHidesIt();
    void closingTheInspectorFollowsTheSetting();
    void itemsRequiringAttentionOpenTheSystemItemsPanel();
    void windowsShownAtStart_data();
    void windowsShownAtStart();
    void aContentSwitchLeavesOneChildView_data();
    void aContentSwitchLeavesOneChildView();
    void actionsWithoutResponderAreDisabled();

private:
    // One object lives for the whole run and is set up and torn down around each row.
    TQWindowsTestFixture m_fixture;
};

void tst_TQWindowsController::init() {
    m_fixture.setUp({.itemsHandler = false});
}

void tst_TQWindowsController::cleanup() {
    m_fixture.tearDown();
}

// Each row pairs an action with the title its menu item has while the panel is hidden and the one
// it has while the panel shows. The column names must match the QFETCH names in the test.
void tst_TQWindowsController::togglingAPanelTwiceShowsThenHidesIt_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("showTitle");
    QTest::addColumn<QString>("hideTitle");
    QTest::newRow("items inspector") << TQActionNames::ToggleItemsInspectorPanel
                                     << TQStrings::menuItemShowItemsInspectorTitle()
                                     << TQStrings::menuItemHideItemsInspectorTitle();
    QTest::newRow("system items") << TQActionNames::ToggleSystemItemsPanel
                                  << TQStrings::menuItemShowSystemItemsTitle()
                                  << TQStrings::menuItemHideSystemItemsTitle();
    QTest::newRow("errors") << TQActionNames::ToggleErrorsPanel << TQStrings::menuItemShowAllErrorsTitle()
                            << TQStrings::menuItemHideAllErrorsTitle();
}

void tst_TQWindowsController::togglingAPanelTwiceShowsThenHidesIt() {
    QFETCH(QString, action);
    QFETCH(QString, showTitle);
    QFETCH(QString, hideTitle);
    m_fixture.windows()->initializeWindows();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->mainWindowController()->window()));
    // Looked up once and used to the end: the same QAction has to change its text in place as the
    // panel shows and hides.
    QAction* item = m_fixture.windows()->findMainMenuItemAssociatedWithAction(action);
    QVERIFY(item);
    QCOMPARE(item->text(), showTitle);
    // Asks for the controller at each call instead of keeping a pointer from before the first
    // trigger. An action that matches neither comparison ends up at the errors panel, so a row for
    // a new panel needs its own branch here.
    const auto panel = [&]() -> TQWindowControllerBase* {
        if (action == TQActionNames::ToggleItemsInspectorPanel)
            return m_fixture.windows()->itemsInspectorWindowController();
        if (action == TQActionNames::ToggleSystemItemsPanel)
            return m_fixture.windows()->systemItemsWindowController();
        return m_fixture.windows()->errorsWindowController();
    };
    // Only the inspector is checked against a stored setting; the other two rows skip those
    // comparisons.
    const bool inspector = action == TQActionNames::ToggleItemsInspectorPanel;

    item->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(panel()->window()));
    QCOMPARE(item->text(), hideTitle);
    // testFlag() wants all the bits of Qt::Tool, which include those of Qt::Dialog, so a plain
    // window or dialog does not pass.
    QVERIFY(panel()->window()->windowFlags().testFlag(Qt::Tool));
    if (inspector)
        QCOMPARE(tq::userDefaults().showItemsInspector(), true);

    item->trigger();
    // Polls, because the window may take a moment to hide. The title is then compared just once,
    // so it must have changed back by the time the window is gone.
    QTRY_VERIFY(!panel()->window()->isVisible());
    QCOMPARE(item->text(), showTitle);
    if (inspector)
        QCOMPARE(tq::userDefaults().showItemsInspector(), false);
    // Its frame is kept for the next time it shows.
    QVERIFY(!tq::userDefaults().windowFrame(panel()->frameName()).isEmpty());
}

void tst_TQWindowsController::closingTheInspectorFollowsTheSetting() {
    // Has to be stored before initializeWindows(): no action is triggered here, so the setting
    // alone makes the inspector appear.
    tq::userDefaults().setShowItemsInspector(true);
    m_fixture.windows()->initializeWindows();
    TQWindowControllerBase* inspector = m_fixture.windows()->itemsInspectorWindowController();
    QVERIFY(QTest::qWaitForWindowExposed(inspector->window()));
    QVERIFY(m_fixture.windows()->isItemsInspectorPanelVisible());
    // Closes the window directly instead of through the menu action. The checks that follow do not
    // wait, so the visibility, the stored setting and the menu title must all be updated before
    // close() returns.
    inspector->window()->close();
    QVERIFY(!m_fixture.windows()->isItemsInspectorPanelVisible());
    QCOMPARE(tq::userDefaults().showItemsInspector(), false);
    QCOMPARE(m_fixture.windows()
                 ->findMainMenuItemAssociatedWithAction(TQActionNames::ToggleItemsInspectorPanel)
                 ->text(),
             TQStrings::menuItemShowItemsInspectorTitle());
}

void tst_TQWindowsController::itemsRequiringAttentionOpenTheSystemItemsPanel() {
    m_fixture.windows()->initializeWindows();
    const QString entry = TQTestFiles::root() + QStringLiteral("/notes.desktop");
    // Puts a real desktop entry on disk, so the item built from this path below refers to an
    // existing file.
    QVERIFY(TQTestFiles::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Notes\nExec=true\n"));
    const QList<TQSystemItem> attention{TQSystemItem(nullptr, entry)};
    // Calls the handler callback directly, with no sender, no second list and a default error, so
    // the one-item list is all there is to report.
    m_fixture.windows()->itemsHandlerItemsRequireAttention(nullptr, attention, std::nullopt, TQError());
    TQSystemItemsWindowController* panel = m_fixture.windows()->systemItemsWindowController();
    QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
    QCOMPARE(panel->newItems().size(), 1);
    // A second report leaves the open panel open.
    m_fixture.windows()->itemsHandlerItemsRequireAttention(nullptr, attention, std::nullopt, TQError());
    // A callback that toggled the panel would hide it on the second call. Both the controller's
    // own answer and the widget's state are checked, so the two cannot drift apart.
    QVERIFY(m_fixture.windows()->isSystemItemsPanelVisible());
    QVERIFY(panel->window()->isVisible());
}

void tst_TQWindowsController::windowsShownAtStart_data() {
    QTest::addColumn<bool>("firstLaunch");
    QTest::addColumn<bool>("askedForWelcome");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<bool>("preferences");
    // The first launch wins over the other two inputs: the welcome window shows although it was
    // not asked for, and the preferences stay closed although Dawnly is disabled.
    QTest::newRow("first launch") << true << false << false << true << false;
    QTest::newRow("later start") << false << false << true << false << false;
    QTest::newRow("later start, welcome asked for") << false << true << true << true << false;
    QTest::newRow("later start, disabled") << false << false << false << false << true;
    // Differs from the row above only in the request for the welcome window, which is enough to
    // turn welcome from false to true and preferences from true to false.
    QTest::newRow("later start, disabled, welcome asked for") << false << true << false << true << false;
}

// The welcome window shows on the first launch and when its check box asks for it, not at every start;
// a disabled Dawnly without it opens the General preferences, where it is enabled.
void tst_TQWindowsController::windowsShownAtStart() {
    QFETCH(bool, firstLaunch);
    QFETCH(bool, askedForWelcome);
    QFETCH(bool, enabled);
    QFETCH(bool, welcome);
    QFETCH(bool, preferences);
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setIsFirstLaunch(firstLaunch);
    // The setting has the opposite sense of the column: askedForWelcome = true is stored as skip =
    // false.
    defaults.setSkipWelcomeDialog(!askedForWelcome);
    defaults.setEnableDawnly(enabled);
    // Both questions are asked before any window is opened, so the answers come from the settings
    // just stored. The rest of the test checks that the windows then follow them.
    QCOMPARE(m_fixture.windows()->showWelcomeAtStartup(), welcome);
    QCOMPARE(m_fixture.windows()->showGeneralPrefsAtStartup(), preferences);
    m_fixture.windows()->initializeWindows();
    // Windows expected to stay hidden are checked once, without waiting, so this lets the startup
    // get as far as an exposed main window first.
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->mainWindowController()->window()));
    if (welcome)
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->welcomeWindowController()->window()));
    else
        QVERIFY(!m_fixture.windows()->welcomeWindowController()->isWindowVisible());
    if (preferences)
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->preferencesWindowController()->window()));
    else
        QVERIFY(!m_fixture.windows()->preferencesWindowController()->window()->isVisible());
}

void tst_TQWindowsController::aContentSwitchLeavesOneChildView_data() {
    QTest::addColumn<bool>("slide");
    QTest::newRow("at once") << false;
    QTest::newRow("sliding") << true;
}

void tst_TQWindowsController::aContentSwitchLeavesOneChildView() {
    QFETCH(bool, slide);
    // Declared before the two content controllers, so it is destroyed after them.
    std::unique_ptr<TQViewControllerBase> parent;
    if (slide)
        parent = std::make_unique<SlidingController>();
    else
        parent = std::make_unique<LabelController>(QString());
    parent->view()->resize(300, 200);
    parent->view()->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent->view()));
    LabelController first(QStringLiteral("first"));
    LabelController second(QStringLiteral("second"));
    TQViewHandler::changeContentViewAndActivate(parent.get(), &first);
    // Follows the first switch without a pause, so in the sliding row it can arrive while that one
    // is still moving.
    TQViewHandler::changeContentViewAndActivate(parent.get(), &second);
    // The controller side is compared at once, while the views below are polled: the outgoing view
    // may stay until its slide ends, but the active controller and the list of children must
    // already be right.
    QCOMPARE(parent->activeViewController(), &second);
    QCOMPARE(parent->childViewControllers(), QList<TQViewControllerBase*>{&second});
    QTRY_COMPARE(TQViewHandler::subviews(parent->view()).size(), 1);
    QCOMPARE(TQViewHandler::subviews(parent->view()).first(), second.view());
    // Compared with the parent's current rect, not with 300 x 200, so it also holds if the window
    // system gave the window another size.
    QTRY_COMPARE(second.view()->geometry(), parent->view()->rect());
    // Switching to what is shown already changes nothing.
    TQViewHandler::changeContentViewAndActivate(parent.get(), &second);
    QCOMPARE(TQViewHandler::subviews(parent->view()).size(), 1);
    parent->invalidate();
}

void tst_TQWindowsController::actionsWithoutResponderAreDisabled() {
    m_fixture.windows()->initializeWindows();
    TQActionRouter* router = m_fixture.windows()->actionRouter();
    // Brings the enabled states up to date before they are read below.
    router->validateActions();
    // Nothing to undo in a fresh store, nothing selected to delete, and errors are the application's.
    QVERIFY(!m_fixture.windows()->findMainMenuItemAssociatedWithAction(TQActionNames::Undo)->isEnabled());
    QVERIFY(!m_fixture.windows()->findMainMenuItemAssociatedWithAction(TQActionNames::Delete)->isEnabled());
    // The return value tells whether the action was carried out, so the router must refuse it by
    // itself and not rely on the disabled menu item.
    QVERIFY(!router->performAction(TQActionNames::Delete));
    QVERIFY(m_fixture.windows()
                ->findMainMenuItemAssociatedWithAction(TQActionNames::ShowPreferencesWindow)
                ->isEnabled());
    QVERIFY(router->performAction(TQActionNames::ShowPreferencesWindow));
    QVERIFY(m_fixture.windows()->preferencesWindowController()->isWindowVisible());
    // View ▸ Last Login opens its window from the main menu.
    QAction* lastLogin =
        m_fixture.windows()->findMainMenuItemAssociatedWithAction(TQActionNames::ShowLastLoginWindow);
    // The pointer is tested first, so a missing menu item fails the test instead of crashing it.
    QVERIFY(lastLogin && lastLogin->isEnabled());
    lastLogin->trigger();
    QTRY_VERIFY(m_fixture.windows()->lastLoginWindowController()->isWindowVisible());
}

// Generates main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_TQWindowsController)
#include "tst_TQWindowsController.moc"
