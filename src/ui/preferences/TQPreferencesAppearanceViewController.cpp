// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences/TQPreferencesAppearanceViewController.h"

#include <QComboBox>
#include <QLabel>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/framework/TQColorScheme.h"
#include "ui/framework/TQIcons.h"
#include "ui_TQPreferencesAppearanceViewController.h"

// Lets the user pick the colour scheme from a box whose entries carry the stored names as their
// data. A choice is saved to the user defaults and applied at once; viewWillAppear() goes the
// other way and selects the entry that matches the stored name.
TQ_DEFINE_LOGGER(TQPreferencesAppearanceViewController)

TQPreferencesAppearanceViewController::TQPreferencesAppearanceViewController(
    TQWindowControllerBase* windowController)
    : TQPreferencesPane(windowController)
    , m_ui(std::make_unique<Ui::TQPreferencesAppearanceViewController>()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    // The choices carry the stored names, which a form cannot give them.
    m_ui->colorSchemeBox->addItem(tr("Follow the Desktop"), QStringLiteral("system"));
    m_ui->colorSchemeBox->addItem(tr("Light"), QStringLiteral("light"));
    m_ui->colorSchemeBox->addItem(tr("Dark"), QStringLiteral("dark"));
    m_ui->colorSchemeHint->setForegroundRole(QPalette::PlaceholderText);
    setView(view);
    setKeyViews(m_ui->colorSchemeBox, m_ui->colorSchemeBox);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so
    // viewWillAppear() can set the box without saving or applying anything.
    connect(m_ui->colorSchemeBox, &QComboBox::activated, this, [this] {
        const QString scheme = m_ui->colorSchemeBox->currentData().toString();
        tq::userDefaults().setColorScheme(scheme);
        TQColorScheme::apply(scheme);
    });
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    // Shows the stored scheme from the start, through the same code as later appearances.
    viewWillAppear();
}

// Defined here, where the form's class is complete, as unique_ptr needs to delete it.
TQPreferencesAppearanceViewController::~TQPreferencesAppearanceViewController() = default;

QComboBox* TQPreferencesAppearanceViewController::colorSchemeBox() const {
    return m_ui->colorSchemeBox;
}

QIcon TQPreferencesAppearanceViewController::toolbarItemImage() const {
    return TQIcons::appearancePreferences();
}

// findData() gives -1 for a stored name that no entry carries; it is raised to 0, the entry that
// follows the desktop.
void TQPreferencesAppearanceViewController::viewWillAppear() {
    m_ui->colorSchemeBox->setCurrentIndex(
        std::max(0, m_ui->colorSchemeBox->findData(tq::userDefaults().colorScheme())));
}

void TQPreferencesAppearanceViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQPreferencesPane::invalidate();
}
