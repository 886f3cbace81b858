// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences/TQPreferencesGeneralViewController.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "system/wayland/TQGnomeShellExtension.h"
#include "ui/framework/TQIcons.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui_TQPreferencesGeneralViewController.h"

// Connects the general settings form to the user defaults in both directions. loadSettings() fills
// the controls from the stored values, on construction and at each viewWillAppear(), while the
// handlers connected in the constructor write the user's changes back. The close delay goes
// through a slider whose positions stand for the entries of Delays. The controls for the GNOME
// Shell extension are added in code and read their state from TQGnomeShellExtension, not from the
// defaults.
TQ_DEFINE_LOGGER(TQPreferencesGeneralViewController)

namespace {

// The questions that "Don't ask again" turns off.
const QStringList ConfirmationKeys{
    DawnlyDefaults::SkipMoveToIgnoredDialogKey,
    DawnlyDefaults::SkipMoveToSystemDialogKey,
    DawnlyDefaults::SkipDeleteItemsFromDatabaseDialogKey,
    DawnlyDefaults::SkipDeleteStartupConditionsFromDatabaseDialogKey,
    DawnlyDefaults::SkipImportToDawnlyDialogKey,
    DawnlyDefaults::SkipHandleBySystemDialogKey,
    DawnlyDefaults::SkipRemoveFromSystemDialogKey,
    DawnlyDefaults::SkipDeleteIgnoredItemsFromDatabaseDialogKey,
    DawnlyDefaults::SkipDisableDawnlyDialogKey,
};

QLabel* hintLabel(const QString& text, QWidget* parent) {
    auto* hint = new QLabel(text, parent);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    return hint;
}

} // namespace

TQPreferencesGeneralViewController::TQPreferencesGeneralViewController(
    TQWindowControllerBase* windowController, TQWindowsControllerDelegate* delegate)
    : TQPreferencesPane(windowController)
    , m_ui(std::make_unique<Ui::TQPreferencesGeneralViewController>())
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    for (QLabel* hint : {m_ui->enableDawnlyHint, m_ui->autoCloseHint})
        hint->setForegroundRole(QPalette::PlaceholderText);
    // Positions are indexes into Delays, 0 to 4 for its five entries, so a longer table widens the
    // slider by itself; positionForDelay() has to be changed along with it.
    m_ui->initialCloseDelaySlider->setRange(0, int(Delays.size()) - 1);
    // Wide enough for the longest text, so the slider does not move as the text changes.
    m_ui->initialCloseDelayText->setMinimumWidth(
        m_ui->initialCloseDelayText->fontMetrics().horizontalAdvance(
            TQStrings::preferencesInitialAutoDelayStringForValue(60)) +
        8);
    // Has to come before loadSettings(), which fills these controls if they were made.
    addShellExtension(view, m_ui->generalLayout);
    setView(view);
    setKeyViews(m_ui->enableDawnlyButton, m_ui->resetConfirmationsButton);

    // clicked is sent for the user's clicks and not for setChecked(), so loadSettings() can set
    // the check boxes without writing to the defaults. The new value is stored first because
    // enableDawnlyValueChanged() reads it back from there.
    connect(m_ui->enableDawnlyButton, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setEnableDawnly(checked);
        enableDawnlyValueChanged();
    });
    connect(m_ui->autoCloseButton, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setCloseAfterInitialExecution(checked);
        // The delay matters only while closing is on, so the slider follows the box at once;
        // loadSettings() applies the same rule.
        m_ui->initialCloseDelaySlider->setEnabled(checked);
    });
    // Unlike clicked, valueChanged is also sent when code moves the slider, which is why
    // setupInitialAutoCloseDelayControls() blocks the slider's signals.
    connect(m_ui->initialCloseDelaySlider, &QSlider::valueChanged, this, [this] {
        if (!m_ui->initialCloseDelaySlider->signalsBlocked())
            initialCloseDelayValueChanged();
    });
    // The box says "show" and the default says "skip", so the value is turned round here and again
    // in loadSettings().
    connect(m_ui->showWelcomeButton, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setSkipWelcomeDialog(!checked); });
    // Removes the stored answers instead of writing false, then checks the keys again, which
    // decides whether the button stays enabled.
    connect(m_ui->resetConfirmationsButton, &QPushButton::clicked, this, [this] {
        for (const QString& key : ConfirmationKeys)
            tq::userDefaults().removeValue(key);
        updateResetConfirmations();
    });
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    loadSettings();
}

// Only where GNOME Shell is installed: installing the extension is the user's decision.
TQPreferencesGeneralViewController::~TQPreferencesGeneralViewController() = default;

QSlider* TQPreferencesGeneralViewController::initialCloseDelaySlider() const {
    return m_ui->initialCloseDelaySlider;
}

QCheckBox* TQPreferencesGeneralViewController::enableDawnlyButton() const {
    return m_ui->enableDawnlyButton;
}

// Adds nothing where there is no GNOME Shell; m_shellExtension then stays null, and
// updateShellExtension() takes that as its sign to do nothing.
void TQPreferencesGeneralViewController::addShellExtension(QWidget* view, QVBoxLayout* layout) {
    if (TQGnomeShellExtension::state() == TQGnomeShellExtension::State::NoShell)
        return;
    // Only where GNOME Shell is installed, so the form leaves it out; it goes above the closing stretch.
    int at = layout->count() - 1;
    // The position moves on with each insertion to keep the order. With six entries the stretch is
    // at 5: the spacing goes to 5, the box to 6 and the text to 7, which leaves the stretch last
    // at 8.
    layout->insertSpacing(at++, 8);
    m_shellExtension = new QCheckBox(tr("Use Dawnly's &GNOME Shell extension"), view);
    m_shellExtension->setObjectName(QStringLiteral("shellExtensionButton"));
    layout->insertWidget(at++, m_shellExtension);
    m_shellExtensionState = hintLabel({}, view);
    m_shellExtensionState->setObjectName(QStringLiteral("shellExtensionState"));
    layout->insertWidget(at, m_shellExtensionState);
    connect(m_shellExtension, &QCheckBox::clicked, this, [this](bool checked) {
        QString error;
        const bool done =
            checked ? TQGnomeShellExtension::enable(&error) : TQGnomeShellExtension::disable(&error);
        // Reads the real state again, so a box whose change failed does not simply keep the tick
        // of the click. The error is set after this, since the update writes its own text to the
        // same label.
        updateShellExtension();
        if (!done)
            m_shellExtensionState->setText(error);
    });
}

void TQPreferencesGeneralViewController::updateShellExtension() {
    if (!m_shellExtension)
        return;
    const TQGnomeShellExtension::State state = TQGnomeShellExtension::state();
    // Waiting for the next login counts as on, since the user has already asked for the extension;
    // the other states leave the box unticked.
    m_shellExtension->setChecked(state == TQGnomeShellExtension::State::WaitingForLogin ||
                                 state == TQGnomeShellExtension::State::Running);
    const QString why =
        tr("In GNOME's Wayland session only GNOME Shell can minimise another program's windows or "
           "say which keys are held; the extension does both for Dawnly.");
    const QString what =
        state == TQGnomeShellExtension::State::NotInstalled
            ? tr("Turning it on installs it for you; GNOME Shell loads it at your next login.")
            : TQGnomeShellExtension::stateDescription(state);
    m_shellExtensionState->setText(why + u' ' + what);
    m_shellExtension->setAccessibleDescription(m_shellExtensionState->text());
}

QIcon TQPreferencesGeneralViewController::toolbarItemImage() const {
    return TQIcons::generalPreferences();
}

void TQPreferencesGeneralViewController::viewWillAppear() {
    loadSettings();
}

void TQPreferencesGeneralViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQPreferencesPane::invalidate();
}

// Takes the first position whose delay is not below the stored one, so values between two steps go
// up: 12 seconds gives position 2, which stands for 15, and 45 gives position 4, which stands for
// 60. Anything under 6, negative values too, gives position 0. The limits repeat the values of
// Delays and must be kept in step with them.
int TQPreferencesGeneralViewController::positionForDelay(qint64 seconds) {
    if (seconds < 6)
        return 0;
    if (seconds <= 10)
        return 1;
    if (seconds <= 15)
        return 2;
    if (seconds <= 30)
        return 3;
    return 4;
}

// The range is tested before the cast to size_t, which would turn a negative position into a huge
// index.
qint64 TQPreferencesGeneralViewController::delayForPosition(int position) {
    if (position < 0 || position >= int(Delays.size()))
        return 10;
    return Delays[size_t(position)];
}

QString TQPreferencesGeneralViewController::initialCloseDelayStringValue() const {
    return m_ui->initialCloseDelayText->text();
}

// Safe to call again at any time, because it only reads: the check boxes react to clicks alone,
// and the slider is set with its signals blocked.
void TQPreferencesGeneralViewController::loadSettings() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    m_ui->enableDawnlyButton->setChecked(defaults.enableDawnly());
    m_ui->autoCloseButton->setChecked(defaults.closeAfterInitialExecution());
    m_ui->initialCloseDelaySlider->setEnabled(defaults.closeAfterInitialExecution());
    m_ui->showWelcomeButton->setChecked(!defaults.skipWelcomeDialog());
    setupInitialAutoCloseDelayControls();
    updateResetConfirmations();
    updateShellExtension();
}

// Shows the stored delay without changing it. For a stored 12 seconds the slider goes to position
// 2 while the text is made from 12; without the blocker, the move to that position would call
// initialCloseDelayValueChanged() and store 15 instead.
void TQPreferencesGeneralViewController::setupInitialAutoCloseDelayControls() {
    const qint64 delay = tq::userDefaults().initialAutoCloseDelay();
    const QSignalBlocker blocker(m_ui->initialCloseDelaySlider);
    m_ui->initialCloseDelaySlider->setValue(positionForDelay(delay));
    m_ui->initialCloseDelayText->setText(TQStrings::preferencesInitialAutoDelayStringForValue(delay));
}

// Here the slider leads: position 3 stores 30 seconds, and the text is made from that same value.
void TQPreferencesGeneralViewController::initialCloseDelayValueChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Changing initial close delay value to preferences..."));
    const qint64 delay = delayForPosition(m_ui->initialCloseDelaySlider->value());
    tq::userDefaults().setInitialAutoCloseDelay(delay);
    m_ui->initialCloseDelayText->setText(TQStrings::preferencesInitialAutoDelayStringForValue(delay));
}

// Expects the new setting to be stored already. The delegate may be null, in which case the box
// just takes the stored value again.
void TQPreferencesGeneralViewController::enableDawnlyValueChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Dawnly enabled status changed..."));
    if (m_delegate)
        m_delegate->handleDawnlyEnabledDisabledStatus();
    // A cancelled confirmation has put the setting back.
    m_ui->enableDawnlyButton->setChecked(tq::userDefaults().enableDawnly());
}

// The button is enabled while at least one of the keys reads true, so there is something to reset.
void TQPreferencesGeneralViewController::updateResetConfirmations() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    const bool anySkipped = std::any_of(ConfirmationKeys.cbegin(), ConfirmationKeys.cend(),
                                        [&defaults](const QString& key) { return defaults.boolValue(key); });
    m_ui->resetConfirmationsButton->setEnabled(anySkipped);
}
