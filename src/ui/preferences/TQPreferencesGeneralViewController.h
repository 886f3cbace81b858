// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "core/DawnlyDefaults.h"
#include "core/TQLogger.h"
#include "ui/preferences/TQPreferencesPane.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class QWidget;
class TQWindowsControllerDelegate;
namespace Ui {
class TQPreferencesGeneralViewController;
}

// General preferences: whether Dawnly starts the login items, whether and when it quits after opening
// them, the welcome window at start, the confirmations turned off with "Don't ask again", and, where GNOME
// Shell is installed, Dawnly's shell extension.
class TQPreferencesGeneralViewController final : public TQPreferencesPane {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // The delays the slider's positions store, in seconds.
    static constexpr std::array<qint64, 5> Delays{5, 10, 15, 30, 60};
    static_assert(Delays.back() == DawnlyDefaults::MaximumInitialAutoCloseDelay,
                  "a stored delay is read within the slider's values");

    TQPreferencesGeneralViewController(TQWindowControllerBase* windowController,
                                       TQWindowsControllerDelegate* delegate);
    ~TQPreferencesGeneralViewController() override;

    QString toolbarItemIdentifier() const override { return QStringLiteral("GeneralPreferences"); }
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override { return tr("General"); }
    void viewWillAppear() override;
    void invalidate() override;

    // The slider position that shows a stored delay.
    static int positionForDelay(qint64 seconds);
    // The delay a slider position stores; a position outside the slider stores 10 seconds.
    static qint64 delayForPosition(int position);

    QSlider* initialCloseDelaySlider() const;
    QString initialCloseDelayStringValue() const;
    QCheckBox* enableDawnlyButton() const;

    void setupInitialAutoCloseDelayControls();
    void initialCloseDelayValueChanged();
    void enableDawnlyValueChanged();

private:
    void loadSettings();
    void updateResetConfirmations();
    void addShellExtension(QWidget* view, QVBoxLayout* layout);
    void updateShellExtension();

    std::unique_ptr<Ui::TQPreferencesGeneralViewController> m_ui;
    TQWindowsControllerDelegate* m_delegate;
    QCheckBox* m_shellExtension = nullptr;
    QLabel* m_shellExtensionState = nullptr;
};
