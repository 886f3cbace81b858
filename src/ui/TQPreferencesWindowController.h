/*
 * Declares a window controller whose controls mirror the user defaults: showing the window reloads
 * them, and choosing a pane only switches the tab.
 */
#pragma once

#include "ui/TQWindowControllerBase.h"
#include "ui/TQWindowsController.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class TQWindowsControllerDelegate;

// The preferences window: General (enable Dawnly, quit after the login run) and Appearance (light or dark).
class TQPreferencesWindowController : public TQWindowControllerBase {
    Q_OBJECT

public:
    explicit TQPreferencesWindowController(TQWindowsControllerDelegate* delegate);

    void selectPane(TQWindowsController::PreferencesPane pane);
    void showWindow() override;
    QCheckBox* enableCheckBox() const { return m_enable; }

private:
    QWidget* buildGeneralPane();
    QWidget* buildAppearancePane();
    void loadSettings();

    // Not owned, and may be null: the enable switch is then still stored, but nobody is told.
    TQWindowsControllerDelegate* m_delegate;
    QTabWidget* m_panes = nullptr;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_closeAfterRun = nullptr;
    QComboBox* m_scheme = nullptr;
};
