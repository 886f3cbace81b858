// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/TQLogger.h"
#include "ui/framework/TQActionResponder.h"
#include "ui/framework/TQItemsNotificationReceiver.h"

// Brings the application's windows together behind one QObject that is also a link for menu
// actions and a receiver of item events. The accessors hand out window controllers held in
// unique_ptr members, and the router pointer is there for code that needs the menu actions. Three
// flags keep the visible state of the toggled panels, separately from whether their controllers
// exist. The controller types are only declared ahead, so code that uses what an accessor returns
// must include that controller's own header.
class DBLoginItem;
class TQAddApplicationWindowController;
class QAction;
class TQActionRouter;
class TQErrorsWindowController;
class TQLastLoginWindowController;
class TQItemsInspectorWindowController;
class TQMainWindowController;
class TQPreferencesWindowController;
class TQSystemItemsWindowController;
class TQWelcomeWindowController;
class TQWindowModifiersFeed;
class TQWindowControllerBase;
class TQWindowsControllerDelegate;

// Owns every window and panel: creates each on first use, shows and toggles them with their menu titles,
// routes menu actions through the active window, and passes the application's events to the windows that
// need them.
class TQWindowsController : public QObject, public TQActionResponder, public TQItemsNotificationReceiver {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // Names the pane for showPreferencesPaneWithSelector(). It is a scoped enum, so a caller
    // outside the class writes PreferencesPane::General with the class name in front, and a plain
    // integer does not convert to it.
    enum class PreferencesPane { General, Appearance, IgnoredItems };

    explicit TQWindowsController(TQWindowsControllerDelegate* delegate, QObject* parent = nullptr);
    // Declared here without a body because the unique_ptr members point to types that are
    // incomplete in this header. The body has to stand where those types are complete, or deleting
    // the controllers does not compile.
    ~TQWindowsController() override;

    void initializeWindows();
    void invalidate();

    void showWelcomeWindow();
    void showMainWindow();
    void toggleItemsInspectorPanel();
    void toggleSystemItemsPanel();
    void toggleErrorsPanel();
    void showPreferencesWindow();
    void showIgnoredItemsPreferencesPane();
    void showPreferencesPaneWithSelector(PreferencesPane pane);
    void updateWelcomeWindowWithNews(const QString& message, bool makeVisible);
    void updateItemsInspectorWithCurrentSelection();

    // This and the accessors after it return plain pointers while the unique_ptr members keep
    // ownership. Callers must not delete the result, nor keep it beyond the life of this object.
    TQWelcomeWindowController* welcomeWindowController();
    TQMainWindowController* mainWindowController();
    TQItemsInspectorWindowController* itemsInspectorWindowController();
    TQSystemItemsWindowController* systemItemsWindowController();
    TQErrorsWindowController* errorsWindowController();
    TQLastLoginWindowController* lastLoginWindowController();
    void showLastLoginWindow();
    TQAddApplicationWindowController* addApplicationWindowController();
    void showAddApplicationWindow();
    TQPreferencesWindowController* preferencesWindowController();

    // The three visibility queries read a flag and nothing else, so asking does not create a panel
    // that has not been used yet.
    bool isItemsInspectorPanelVisible() const { return m_itemsInspectorPanelVisible; }
    bool isSystemItemsPanelVisible() const { return m_systemItemsPanelVisible; }
    bool isErrorsPanelVisible() const { return m_errorsPanelVisible; }
    // On the first launch, and at every start the user asked for it in its check box.
    bool showWelcomeAtStartup() const;
    // True exactly when Dawnly is disabled and the welcome window is not shown at start.
    bool showGeneralPrefsAtStartup() const;

    TQActionRouter* actionRouter() const { return m_router; }
    QAction* findMainMenuItemAssociatedWithAction(const QString& name) const;
    // Every window controller that exists, the main window's first.
    QList<TQWindowControllerBase*> windowControllers() const;

    // Both lists are optional, so an absent list can be told apart from an empty one. An override
    // has to test each before reading it.
    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;
    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    void itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                               const QVariantList& failures) override;
    // The per-item events carry an id and a display name instead of a DBLoginItem pointer, so
    // handling them does not depend on the item object being alive.
    void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                            const QString& displayName) override;
    void itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName) override;
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName, const TQError& error) override;
    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

private:
    void registerActions();
    // The flag comes in by reference, which lets one routine serve several panels while each keeps
    // a flag of its own, such as m_errorsPanelVisible with the errors panel.
    void togglePanel(TQWindowControllerBase* panel, bool& visible, const QString& action,
                     const QString& showTitle, const QString& hideTitle);
    void observeClosing(TQWindowControllerBase* controller);
    // Every other window opens on the main window's screen, beside or over it.
    void anchorToMainWindow(TQWindowControllerBase* controller);
    QList<TQActionResponder*> responderChain() const;
    TQWindowControllerBase* activeWindowController() const;

    // A plain pointer without ownership: the delegate has to stay alive for as long as this object
    // uses it.
    TQWindowsControllerDelegate* m_delegate;
    // Null until it is assigned, and actionRouter() returns it as it stands.
    TQActionRouter* m_router = nullptr;
    // Members are destroyed in reverse order of declaration, so window controllers that still
    // exist at that point go before this feed. Moving it below them would turn that order round.
    std::unique_ptr<TQWindowModifiersFeed> m_modifiersFeed;
    // An empty pointer here and in the members below means that the window has not been created,
    // which lets code look for existing windows without making new ones.
    std::unique_ptr<TQWelcomeWindowController> m_welcomeWindowController;
    std::unique_ptr<TQMainWindowController> m_mainWindowController;
    std::unique_ptr<TQItemsInspectorWindowController> m_itemsInspectorWindowController;
    std::unique_ptr<TQSystemItemsWindowController> m_systemItemsWindowController;
    std::unique_ptr<TQErrorsWindowController> m_errorsWindowController;
    std::unique_ptr<TQLastLoginWindowController> m_lastLoginWindowController;
    std::unique_ptr<TQAddApplicationWindowController> m_addApplicationWindowController;
    std::unique_ptr<TQPreferencesWindowController> m_preferencesWindowController;
    // The flags start as false to agree with the empty controller pointers: a panel that does not
    // exist is not visible.
    bool m_itemsInspectorPanelVisible = false;
    bool m_systemItemsPanelVisible = false;
    bool m_errorsPanelVisible = false;
};
