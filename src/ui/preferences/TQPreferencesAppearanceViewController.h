// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "ui/preferences/TQPreferencesPane.h"

// Declares a preferences pane that describes itself to its base class through overrides for
// identifier, label and icon, and keeps its widgets in a form object it owns.
class QComboBox;
namespace Ui {
class TQPreferencesAppearanceViewController;
}

// Appearance preferences: light or dark colours, or those of the desktop.
class TQPreferencesAppearanceViewController final : public TQPreferencesPane {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQPreferencesAppearanceViewController(TQWindowControllerBase* windowController);
    // Must stay out of line: the form's class is only declared in this header, and unique_ptr
    // cannot delete an incomplete type.
    ~TQPreferencesAppearanceViewController() override;

    QString toolbarItemIdentifier() const override { return QStringLiteral("AppearancePreferences"); }
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override { return tr("Appearance"); }
    void viewWillAppear() override;
    void invalidate() override;

    QComboBox* colorSchemeBox() const;

private:
    std::unique_ptr<Ui::TQPreferencesAppearanceViewController> m_ui;
};
