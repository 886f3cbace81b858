// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQWindowsController.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "engine/TQLoginReport.h"
#include "system/x11/TQX11Activation.h"
#include "ui/addapplication/TQAddApplicationWindowController.h"
#include "ui/errors/TQErrorsWindowController.h"
#include "ui/framework/TQAccessibleFactory.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowModifiersFeed.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"
#include "ui/lastlogin/TQLastLoginWindowController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/preferences/TQPreferencesWindowController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"
#include "ui/welcome/TQWelcomeWindowController.h"

TQ_DEFINE_LOGGER(TQWindowsController)

namespace {

// Gives strings because QString::arg() with two strings fills two places, while with two numbers
// it would take the second as a field width.
QString itemCount(qsizetype n) {
    return QString::number(n);
}

} // namespace

// Creates no window. The controllers are made on first use by their getters, so construction stays
// cheap and a window that is never opened is never built.
TQWindowsController::TQWindowsController(TQWindowsControllerDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate) {
    TQAccessibleFactory::install();
    // The router gets a function rather than a list, because the chain changes with the active
    // window and with the controllers that exist at the moment it is asked for.
    m_router = new TQActionRouter([this] { return responderChain(); }, this);
    registerActions();
    // The chain follows the active window, so the menus follow it too.
    connect(qApp, &QApplication::focusChanged, m_router, [this] { m_router->validateActions(); });
}

// Takes the window controllers down while this object's members still exist, since the handlers
// connected to their signals read those members.
TQWindowsController::~TQWindowsController() {
    invalidate();
}

// Makes this controller a responder for the actions that open windows. As responderChain()
// contains it whatever window is active, they can be reached from everywhere.
void TQWindowsController::registerActions() {
    using namespace TQActionNames;
    addActionHandler(ShowWelcomeWindow, [this] { showWelcomeWindow(); });
    addActionHandler(ShowMainWindow, [this] { showMainWindow(); });
    addActionHandler(ToggleItemsInspectorPanel, [this] { toggleItemsInspectorPanel(); });
    addActionHandler(ToggleSystemItemsPanel, [this] { toggleSystemItemsPanel(); });
    addActionHandler(ToggleErrorsPanel, [this] { toggleErrorsPanel(); });
    addActionHandler(ShowPreferencesWindow, [this] { showPreferencesWindow(); });
    addActionHandler(ShowLastLoginWindow, [this] { showLastLoginWindow(); });
    addActionHandler(ShowAddApplicationWindow, [this] { showAddApplicationWindow(); });
}

// Meant to run once, at startup. showWindow() brings its window forward, so the order matters: the
// main window comes after the inspector, and the welcome or preferences window after the main one.
void TQWindowsController::initializeWindows() {
    TQ_LOG_VERBOSE(QStringLiteral("Initializing windows..."));
    DawnlyDefaults& defaults = tq::userDefaults();
    // In a Wayland session the windows may be the only ones to see the keys held at login.
    m_modifiersFeed = std::make_unique<TQWindowModifiersFeed>();
    // The toggle opens the panel only while its flag is still false. If the inspector were already
    // open, this would close it and save it as hidden.
    if (defaults.showItemsInspector())
        toggleItemsInspectorPanel();
    showMainWindow();
    if (showWelcomeAtStartup())
        showWelcomeWindow();
    if (showGeneralPrefsAtStartup())
        showPreferencesPaneWithSelector(PreferencesPane::General);
}

// The first launch overrides the setting: a user who has just installed sees the welcome window
// even if skipping is already on.
bool TQWindowsController::showWelcomeAtStartup() const {
    return tq::userDefaults().isFirstLaunch() || !tq::userDefaults().skipWelcomeDialog();
}

// The welcome window has precedence, so the two never open together at startup. With Dawnly
// disabled, a first launch shows only the welcome window, while a later one that skips it shows
// the General pane.
bool TQWindowsController::showGeneralPrefsAtStartup() const {
    return !tq::userDefaults().enableDawnly() && !showWelcomeAtStartup();
}

// Works in two passes: first every controller is told, then they are destroyed. During the first
// pass all of them still exist, so one may still reach another. A repeated call finds both
// pointers empty and returns.
void TQWindowsController::invalidate() {
    if (!m_mainWindowController && !m_welcomeWindowController)
        return;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    for (TQWindowControllerBase* controller : windowControllers())
        controller->invalidate();
    // The main window controller goes last. The others hold an anchor function that calls
    // mainWindowController(), and with that pointer already empty it would build a new main window
    // in the middle of the teardown.
    m_itemsInspectorWindowController.reset();
    m_systemItemsWindowController.reset();
    m_errorsWindowController.reset();
    m_lastLoginWindowController.reset();
    m_addApplicationWindowController.reset();
    m_preferencesWindowController.reset();
    m_welcomeWindowController.reset();
    m_mainWindowController.reset();
    // The flags must go back with the controllers. If one stayed true, the next toggle would
    // create a new panel only to hide it.
    m_itemsInspectorPanelVisible = false;
    m_systemItemsPanelVisible = false;
    m_errorsPanelVisible = false;
}

// Lists only the controllers that exist and creates none, unlike the getters below. The pointers
// are borrowed and are valid until invalidate() destroys their owners.
QList<TQWindowControllerBase*> TQWindowsController::windowControllers() const {
    QList<TQWindowControllerBase*> controllers;
    const auto add = [&controllers](TQWindowControllerBase* controller) {
        if (controller)
            controllers.append(controller);
    };
    add(m_mainWindowController.get());
    add(m_itemsInspectorWindowController.get());
    add(m_systemItemsWindowController.get());
    add(m_errorsWindowController.get());
    add(m_lastLoginWindowController.get());
    add(m_addApplicationWindowController.get());
    add(m_welcomeWindowController.get());
    add(m_preferencesWindowController.get());
    return controllers;
}

// None when another application is in front or when the active window is one that no controller
// here owns, such as a separate dialog.
TQWindowControllerBase* TQWindowsController::activeWindowController() const {
    QWidget* active = QApplication::activeWindow();
    for (TQWindowControllerBase* controller : windowControllers()) {
        // The null test matters because window() can be null as well. Without it, a controller
        // that has no window would count as active whenever no window is.
        if (active && controller->window() == active)
            return controller;
    }
    return nullptr;
}

// Runs from the most specific responder to the most general. With the preferences window active it
// is that window's chain, the main window's chain, this controller and then the delegate. It reads
// the member and not the getter, so validating menus never creates the main window.
QList<TQActionResponder*> TQWindowsController::responderChain() const {
    QList<TQActionResponder*> chain;
    TQWindowControllerBase* active = activeWindowController();
    if (active)
        chain.append(active->responderChain());
    // Undo, Redo and the main window's actions work from every Dawnly window.
    if (m_mainWindowController && active != m_mainWindowController.get())
        chain.append(m_mainWindowController->responderChain());
    // The chain holds non-const responders because their handlers change state, while building the
    // list changes nothing here and so stays const.
    chain.append(const_cast<TQWindowsController*>(this));
    if (m_delegate)
        chain.append(m_delegate);
    return chain;
}

QAction* TQWindowsController::findMainMenuItemAssociatedWithAction(const QString& name) const {
    return m_router->findMainMenuItemAssociatedWithAction(name);
}

// The main window is looked up when the other window is first placed, not now. Calling the
// function creates the main window controller if there is none, and it finds the new one after an
// invalidate().
void TQWindowsController::anchorToMainWindow(TQWindowControllerBase* controller) {
    controller->setPlacementAnchor([this] { return mainWindowController(); });
}

// Closing a window by its title bar bypasses togglePanel(), so the flag and the menu title would
// go on saying that the panel is open. This handler brings them back in line.
void TQWindowsController::observeClosing(TQWindowControllerBase* controller) {
    connect(controller, &TQWindowControllerBase::windowWillClose, this, [this, controller] {
        // Without the flag test, a close signal for a panel already counted as hidden would toggle
        // it open again.
        if (controller == m_itemsInspectorWindowController.get() && m_itemsInspectorPanelVisible) {
            TQ_LOG_DEBUG(QStringLiteral("User closed items inspector panel."));
            // Going through the toggle also saves the inspector as hidden, so it stays closed at
            // the next start.
            toggleItemsInspectorPanel();
        } else if (controller == m_systemItemsWindowController.get() && m_systemItemsPanelVisible) {
            TQ_LOG_DEBUG(QStringLiteral("User closed system items panel."));
            toggleSystemItemsPanel();
        } else if (controller == m_errorsWindowController.get()) {
            // Set directly instead of toggled, so no flag test is needed: clearing it twice does
            // no harm, and this panel has no saved setting to update.
            m_errorsPanelVisible = false;
            if (QAction* item = findMainMenuItemAssociatedWithAction(TQActionNames::ToggleErrorsPanel))
                item->setText(TQStrings::menuItemShowAllErrorsTitle());
        }
    });
}

// Closing isn't observed, here or for the other windows without a toggle, because no flag or menu
// title depends on their being open.
TQWelcomeWindowController* TQWindowsController::welcomeWindowController() {
    if (!m_welcomeWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing welcome window controller..."));
        m_welcomeWindowController = std::make_unique<TQWelcomeWindowController>(m_delegate);
        anchorToMainWindow(m_welcomeWindowController.get());
    }
    return m_welcomeWindowController.get();
}

// Many paths lead here, among them the anchor function and the items handler's reports, so any of
// them can be what creates the main window controller. It doesn't show the window.
TQMainWindowController* TQWindowsController::mainWindowController() {
    if (!m_mainWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing main window controller..."));
        m_mainWindowController = std::make_unique<TQMainWindowController>();
        // Handed over as soon as the menu bar exists, because togglePanel() and observeClosing()
        // find their menu items through the router.
        m_router->setMenuBar(m_mainWindowController->menuBar());
        connect(m_mainWindowController.get(), &TQMainWindowController::selectedItemsChanged, this, [this] {
            m_router->validateActions();
            // Tests the member so that a mere change of selection doesn't create an inspector
            // nobody has opened. One that is hidden is still kept up to date.
            if (m_itemsInspectorWindowController) {
                TQ_LOG_VERBOSE(QStringLiteral("Main selected items changed, updating items inspector..."));
                updateItemsInspectorWithCurrentSelection();
            }
        });
    }
    return m_mainWindowController.get();
}

// Both calls below belong to the creation, since each getter runs them once for its controller.
// Repeating observeClosing() would connect twice, and one closing would then be handled twice.
TQItemsInspectorWindowController* TQWindowsController::itemsInspectorWindowController() {
    if (!m_itemsInspectorWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing items inspector window controller..."));
        m_itemsInspectorWindowController = std::make_unique<TQItemsInspectorWindowController>();
        anchorToMainWindow(m_itemsInspectorWindowController.get());
        observeClosing(m_itemsInspectorWindowController.get());
    }
    return m_itemsInspectorWindowController.get();
}

TQSystemItemsWindowController* TQWindowsController::systemItemsWindowController() {
    if (!m_systemItemsWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing system items window controller..."));
        m_systemItemsWindowController = std::make_unique<TQSystemItemsWindowController>();
        anchorToMainWindow(m_systemItemsWindowController.get());
        observeClosing(m_systemItemsWindowController.get());
    }
    return m_systemItemsWindowController.get();
}

// Also created by applicationErrorsDidUpdate(), so the panel already holds the current errors when
// the user first opens it.
TQErrorsWindowController* TQWindowsController::errorsWindowController() {
    if (!m_errorsWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing errors window controller..."));
        m_errorsWindowController = std::make_unique<TQErrorsWindowController>(m_delegate);
        anchorToMainWindow(m_errorsWindowController.get());
        observeClosing(m_errorsWindowController.get());
    }
    return m_errorsWindowController.get();
}

// The path of the report is fixed when the controller is created. Later showings reuse the same
// controller.
TQLastLoginWindowController* TQWindowsController::lastLoginWindowController() {
    if (!m_lastLoginWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing last login window controller..."));
        m_lastLoginWindowController =
            std::make_unique<TQLastLoginWindowController>(TQLoginReport::defaultPath());
        anchorToMainWindow(m_lastLoginWindowController.get());
    }
    return m_lastLoginWindowController.get();
}

void TQWindowsController::showLastLoginWindow() {
    TQ_LOG_NORMAL(QStringLiteral("Showing last login window..."));
    lastLoginWindowController()->showWindow();
}

TQAddApplicationWindowController* TQWindowsController::addApplicationWindowController() {
    if (!m_addApplicationWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing add application window controller..."));
        // Gets no anchor, as the main window doesn't, so on its first showing it is centred on the
        // screen.
        m_addApplicationWindowController = std::make_unique<TQAddApplicationWindowController>();
    }
    return m_addApplicationWindowController.get();
}

void TQWindowsController::showAddApplicationWindow() {
    TQ_LOG_NORMAL(QStringLiteral("Showing add application window..."));
    addApplicationWindowController()->showWindow();
}

// The forwarding methods further down test the member instead of calling this getter, so reports
// reach the preferences only after they have been opened once.
TQPreferencesWindowController* TQWindowsController::preferencesWindowController() {
    if (!m_preferencesWindowController) {
        TQ_LOG_INFO(QStringLiteral("Initializing preferences window controller..."));
        m_preferencesWindowController = std::make_unique<TQPreferencesWindowController>(m_delegate);
        anchorToMainWindow(m_preferencesWindowController.get());
    }
    return m_preferencesWindowController.get();
}

void TQWindowsController::showWelcomeWindow() {
    TQ_LOG_NORMAL(QStringLiteral("Showing welcome window..."));
    welcomeWindowController()->showWindow();
}

// Can be called at any time, from the menu as well as at startup. Only the first call can find a
// startup id, and later ones pass an empty one.
void TQWindowsController::showMainWindow() {
    TQ_LOG_NORMAL(QStringLiteral("Showing main window..."));
    mainWindowController()->showWindow();
    // The id of the start that asked for the window, given once; an X window manager lets a window on
    // another desktop or under another program's come forward only when asked the way it expects.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    // Removed so that the id isn't used for a second showing or inherited by programs started from
    // here.
    qunsetenv("DESKTOP_STARTUP_ID");
    // winId() is an X window id only on this platform. Elsewhere the number would mean nothing to
    // an X server.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        TQX11Activation::bringForward(mainWindowController()->window()->winId(), startupId);
}

void TQWindowsController::showPreferencesWindow() {
    TQ_LOG_NORMAL(QStringLiteral("Showing preferences window..."));
    preferencesWindowController()->showWindow();
}

void TQWindowsController::showIgnoredItemsPreferencesPane() {
    TQ_LOG_NORMAL(QStringLiteral("Showing ignored items preferences pane..."));
    showPreferencesPaneWithSelector(PreferencesPane::IgnoredItems);
}

// The window shows at once and the pane is chosen 100 ms later, from the event loop.
void TQWindowsController::showPreferencesPaneWithSelector(PreferencesPane pane) {
    showPreferencesWindow();
    QTimer::singleShot(100, this, [this, pane] {
        // invalidate() may have destroyed the controller during the delay. If this object itself
        // is gone, the timer doesn't fire at all, because it is the timer's context.
        if (m_preferencesWindowController)
            m_preferencesWindowController->selectPane(pane);
    });
}

// `visible` refers to the caller's own flag, and this method flips it. The flag, not the window,
// is asked for the state, so whatever else hides a panel must correct it as observeClosing() does.
// The title names what the next click will do: a visible panel gets `hideTitle`.
void TQWindowsController::togglePanel(TQWindowControllerBase* panel, bool& visible, const QString& action,
                                      const QString& showTitle, const QString& hideTitle) {
    QAction* item = findMainMenuItemAssociatedWithAction(action);
    if (visible) {
        panel->orderOut();
        // Without a menu item only the title is skipped, and the panel still opens and closes.
        if (item)
            item->setText(showTitle);
    } else {
        panel->showWindow();
        if (item)
            item->setText(hideTitle);
    }
    visible = !visible;
}

void TQWindowsController::toggleItemsInspectorPanel() {
    TQ_LOG_NORMAL(QStringLiteral("Toggling items inspector panel..."));
    // Taken before the toggle, which flips the flag. Read afterwards, the same expression would
    // give the opposite answer.
    const bool show = !m_itemsInspectorPanelVisible;
    togglePanel(itemsInspectorWindowController(), m_itemsInspectorPanelVisible,
                TQActionNames::ToggleItemsInspectorPanel, TQStrings::menuItemShowItemsInspectorTitle(),
                TQStrings::menuItemHideItemsInspectorTitle());
    tq::userDefaults().setShowItemsInspector(show);
    // Selection changes from before the inspector was created never reached it, so it is filled
    // when it opens.
    if (show)
        updateItemsInspectorWithCurrentSelection();
}

// Unlike the inspector's, this panel's state isn't saved, so it doesn't reopen by itself at the
// next start. The errors panel works the same way.
void TQWindowsController::toggleSystemItemsPanel() {
    TQ_LOG_NORMAL(QStringLiteral("Toggling system items panel..."));
    togglePanel(systemItemsWindowController(), m_systemItemsPanelVisible,
                TQActionNames::ToggleSystemItemsPanel, TQStrings::menuItemShowSystemItemsTitle(),
                TQStrings::menuItemHideSystemItemsTitle());
}

void TQWindowsController::toggleErrorsPanel() {
    TQ_LOG_NORMAL(QStringLiteral("Toggling errors panel..."));
    togglePanel(errorsWindowController(), m_errorsPanelVisible, TQActionNames::ToggleErrorsPanel,
                TQStrings::menuItemShowAllErrorsTitle(), TQStrings::menuItemHideAllErrorsTitle());
}

// Calls both getters and so creates whichever controller is missing. Callers that don't want an
// inspector built must test for it first.
void TQWindowsController::updateItemsInspectorWithCurrentSelection() {
    const QList<DBLoginItem*> items = mainWindowController()->selectedItems();
    TQ_LOG_DEBUG(QStringLiteral("Updating items inspector with %1 items...").arg(itemCount(items.size())));
    itemsInspectorWindowController()->setRepresentedObjects(items);
}

// With `makeVisible` false the message is still stored in the welcome window, which is created if
// need be but not shown.
void TQWindowsController::updateWelcomeWindowWithNews(const QString& message, bool makeVisible) {
    TQWelcomeWindowController* welcome = welcomeWindowController();
    welcome->setNewsMessage(message);
    welcome->setNewsMessageVisible(makeVisible);
    if (makeVisible)
        showWelcomeWindow();
}

// A missing list and an empty one both count as 0 in the log, but they are passed on as they came,
// so the receiver can still tell them apart.
void TQWindowsController::itemsHandlerItemsRequireAttention(
    TQApplicationItemsHandler* handler, const std::optional<QList<TQSystemItem>>& attention,
    const std::optional<QList<TQSystemItem>>& ignored, const TQError& error) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Handling items requiring user attention for %1 attention and %2 ignored items...")
            .arg(itemCount(attention ? attention->size() : 0), itemCount(ignored ? ignored->size() : 0)));
    // Opens the panel only when something needs attention. The flag test is needed because the
    // toggle would close a panel that is already open.
    if (attention && !attention->isEmpty() && !m_systemItemsPanelVisible)
        toggleSystemItemsPanel();
    // Forwarded even when nothing needs attention, so that a list emptied since the last report,
    // the ignored items and the error arrive too.
    systemItemsWindowController()->itemsHandlerItemsRequireAttention(handler, attention, ignored, error);
}

// The main window hears of every update. The preferences hear of it only once they exist, and the
// inspector isn't told here.
void TQWindowsController::itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                                   const QList<DBLoginItem*>& items) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling items updated for %1 items...").arg(itemCount(items.size())));
    mainWindowController()->itemsHandlerUpdatedItems(handler, items);
    if (m_preferencesWindowController)
        m_preferencesWindowController->itemsHandlerUpdatedItems(handler, items);
}

// This and the five execution reports that follow go to the main window alone. Each uses the
// getter, so a report that arrives before the window has been shown still finds a controller to
// take it.
void TQWindowsController::itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling items will start execution..."));
    mainWindowController()->itemsHandlerWillStartExecution(handler);
}

void TQWindowsController::itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling items did end execution..."));
    mainWindowController()->itemsHandlerDidEndExecution(handler);
}

void TQWindowsController::itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                                                const QVariantList& failures) {
    TQ_LOG_VERBOSE(
        QStringLiteral("Handling items execution failed for %1 items...").arg(itemCount(failures.size())));
    mainWindowController()->itemsHandlerExecutionFailedWithErrors(handler, failures);
}

void TQWindowsController::itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler,
                                                             const TQObjectID& itemID,
                                                             const QString& displayName) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling item execution will start for %1...").arg(displayName));
    mainWindowController()->itemsHandlerWillStartExecutingItem(handler, itemID, displayName);
}

void TQWindowsController::itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler,
                                                          const TQObjectID& itemID,
                                                          const QString& displayName) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling item execution did end for %1...").arg(displayName));
    mainWindowController()->itemsHandlerDidEndExecutingItem(handler, itemID, displayName);
}

// Only the display name is logged here. The error goes on to the main window with the item's id.
void TQWindowsController::itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler,
                                                          const TQObjectID& itemID,
                                                          const QString& displayName, const TQError& error) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling item execution failed for %1...").arg(displayName));
    mainWindowController()->itemsHandlerFailedExecutingItem(handler, itemID, displayName, error);
}

void TQWindowsController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling application errors did update..."));
    mainWindowController()->applicationErrorsDidUpdate(errors);
    errorsWindowController()->applicationErrorsDidUpdate(errors);
    // Comes last because actions may be enabled or disabled by what the controllers hold, and they
    // have just received the new errors.
    m_router->validateActions();
}

// Deleted objects are passed on as pointers, so the controllers are told directly, within this
// call, and not through the event loop.
void TQWindowsController::managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                                               const QList<TQManagedObject*>& inserted,
                                                               const QList<TQManagedObject*>& deleted) {
    TQ_LOG_VERBOSE(QStringLiteral("Handling managed objects did update notification..."));
    mainWindowController()->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    if (m_itemsInspectorWindowController)
        m_itemsInspectorWindowController->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    if (m_preferencesWindowController)
        m_preferencesWindowController->managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
    // After the controllers have dealt with the deleted objects, so the menu actions are judged by
    // the updated contents.
    m_router->validateActions();
}
