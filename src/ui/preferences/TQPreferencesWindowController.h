// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"
#include "ui/framework/TQWindowsController.h"

class QAction;
class QActionGroup;
class QToolBar;
class TQPreferencesPane;
class TQPreferencesGeneralViewController;
class TQWindowsControllerDelegate;
namespace Ui {
class TQPreferencesWindowController;
}

// The preferences window: a toolbar with one button per pane (General, Appearance, Ignored Items) and the
// chosen pane below it. The window takes each pane's size and keeps its top edge where it is.
class TQPreferencesWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQPreferencesWindowController(TQWindowsControllerDelegate* delegate);
    ~TQPreferencesWindowController() override;

    void invalidate() override;

    // A title of its own; when empty, the window is titled after the pane shown.
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    QList<TQPreferencesPane*> panes() const { return m_panes; }
    // Replaces the panes; the window shows the first.
    void setupViewControllers(const QList<TQPreferencesPane*>& panes);
    int indexOfSelectedController() const;
    TQPreferencesPane* selectedViewController() const;
    TQPreferencesPane* lastSelectedController() const { return m_lastSelected; }
    QToolBar* toolbar() const;
    QAction* toolbarItem(int index) const;

    // Nothing happens for an index outside the panes.
    void selectControllerAtIndex(int index, bool animate);
    void selectPane(TQWindowsController::PreferencesPane pane);
    void goNextTab();
    void goPreviousTab();
    // The size the window's content takes for the pane shown.
    QSize selectedPaneSize() const;
    // Ends an edit in progress, so that what was typed is stored.
    void commitPreferences();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateViewController(bool animate);
    void resizeWindowToPane(TQPreferencesPane* pane, bool animate);
    void resetFirstResponder();
    // The size the window gives a pane's view.
    QSize paneSizeFor(TQPreferencesPane* pane) const;

    std::unique_ptr<Ui::TQPreferencesWindowController> m_ui;
    QString m_title;
    QList<TQPreferencesPane*> m_panes;
    TQPreferencesPane* m_lastSelected = nullptr;
    QActionGroup* m_toolbarItems = nullptr;
    int m_paneWidth = 0;
};
