#include "ui/preferences/TQPreferencesGeneralViewController.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "system/wayland/TQGnomeShellExtension.h"
#include "ui/framework/TQWindowsControllerDelegate.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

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
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("generalPreferencesView"));
    auto* layout = new QVBoxLayout(view);

    m_enable = new QCheckBox(tr("&Start login items with Dawnly"), view);
    m_enable->setObjectName(QStringLiteral("enableDawnlyButton"));
    layout->addWidget(m_enable);
    layout->addWidget(hintLabel(tr("When this is off, the autostart list starts your items again and Dawnly "
                                   "does not start at login."),
                                view));
    layout->addSpacing(8);

    m_autoClose = new QCheckBox(tr("&Quit after opening the login items"), view);
    m_autoClose->setObjectName(QStringLiteral("autoCloseButton"));
    layout->addWidget(m_autoClose);
    auto* delayRow = new QHBoxLayout;
    delayRow->setContentsMargins(24, 0, 0, 0);
    auto* delayLabel = new QLabel(tr("Quit &delay:"), view);
    m_delaySlider = new QSlider(Qt::Horizontal, view);
    m_delaySlider->setObjectName(QStringLiteral("initialCloseDelaySlider"));
    m_delaySlider->setRange(0, int(Delays.size()) - 1);
    m_delaySlider->setPageStep(1);
    m_delaySlider->setTickPosition(QSlider::TicksBelow);
    m_delaySlider->setTickInterval(1);
    m_delaySlider->setMinimumWidth(160);
    delayLabel->setBuddy(m_delaySlider);
    m_delayText = new QLabel(view);
    m_delayText->setObjectName(QStringLiteral("initialCloseDelayText"));
    // Wide enough for the longest text, so the slider does not move as the text changes.
    m_delayText->setMinimumWidth(m_delayText->fontMetrics().horizontalAdvance(
                                     TQStrings::preferencesInitialAutoDelayStringForValue(60)) +
                                 8);
    delayRow->addWidget(delayLabel);
    delayRow->addWidget(m_delaySlider, 1);
    delayRow->addWidget(m_delayText);
    layout->addLayout(delayRow);
    layout->addWidget(
        hintLabel(tr("Dawnly stays open when something needs you: a new autostart entry, an "
                     "item that failed to open, or a click or key press in one of its windows."),
                  view));
    layout->addSpacing(8);

    m_showWelcome = new QCheckBox(tr("Show the &welcome window when Dawnly starts"), view);
    m_showWelcome->setObjectName(QStringLiteral("showWelcomeButton"));
    layout->addWidget(m_showWelcome);
    auto* confirmations = new QHBoxLayout;
    m_resetConfirmations = new QPushButton(tr("&Ask Again Before Every Change"), view);
    m_resetConfirmations->setObjectName(QStringLiteral("resetConfirmationsButton"));
    m_resetConfirmations->setToolTip(tr("Questions you answered with \"Don't ask again\" are asked again."));
    confirmations->addWidget(m_resetConfirmations);
    confirmations->addStretch();
    layout->addLayout(confirmations);
    addShellExtension(view, layout);
    layout->addStretch();
    setView(view);
    setKeyViews(m_enable, m_resetConfirmations);

    connect(m_enable, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setEnableDawnly(checked);
        enableDawnlyValueChanged();
    });
    connect(m_autoClose, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setCloseAfterInitialExecution(checked);
        m_delaySlider->setEnabled(checked);
    });
    connect(m_delaySlider, &QSlider::valueChanged, this, [this] {
        if (!m_delaySlider->signalsBlocked())
            initialCloseDelayValueChanged();
    });
    connect(m_showWelcome, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setSkipWelcomeDialog(!checked); });
    connect(m_resetConfirmations, &QPushButton::clicked, this, [this] {
        for (const QString& key : ConfirmationKeys)
            tq::userDefaults().removeValue(key);
        updateResetConfirmations();
    });
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    loadSettings();
}

// Only where GNOME Shell is installed: installing the extension is the user's decision.
void TQPreferencesGeneralViewController::addShellExtension(QWidget* view, QVBoxLayout* layout) {
    if (TQGnomeShellExtension::state() == TQGnomeShellExtension::State::NoShell)
        return;
    layout->addSpacing(8);
    m_shellExtension = new QCheckBox(tr("Use Dawnly's &GNOME Shell extension"), view);
    m_shellExtension->setObjectName(QStringLiteral("shellExtensionButton"));
    layout->addWidget(m_shellExtension);
    m_shellExtensionState = hintLabel({}, view);
    m_shellExtensionState->setObjectName(QStringLiteral("shellExtensionState"));
    layout->addWidget(m_shellExtensionState);
    connect(m_shellExtension, &QCheckBox::clicked, this, [this](bool checked) {
        QString error;
        const bool done =
            checked ? TQGnomeShellExtension::enable(&error) : TQGnomeShellExtension::disable(&error);
        updateShellExtension();
        if (!done)
            m_shellExtensionState->setText(error);
    });
}

void TQPreferencesGeneralViewController::updateShellExtension() {
    if (!m_shellExtension)
        return;
    const TQGnomeShellExtension::State state = TQGnomeShellExtension::state();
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
    return QIcon::fromTheme(QStringLiteral("preferences-system"),
                            view()->style()->standardIcon(QStyle::SP_ComputerIcon));
}

void TQPreferencesGeneralViewController::viewWillAppear() {
    loadSettings();
}

void TQPreferencesGeneralViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQPreferencesPane::invalidate();
}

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

qint64 TQPreferencesGeneralViewController::delayForPosition(int position) {
    if (position < 0 || position >= int(Delays.size()))
        return 10;
    return Delays[size_t(position)];
}

QString TQPreferencesGeneralViewController::initialCloseDelayStringValue() const {
    return m_delayText->text();
}

void TQPreferencesGeneralViewController::loadSettings() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    m_enable->setChecked(defaults.enableDawnly());
    m_autoClose->setChecked(defaults.closeAfterInitialExecution());
    m_delaySlider->setEnabled(defaults.closeAfterInitialExecution());
    m_showWelcome->setChecked(!defaults.skipWelcomeDialog());
    setupInitialAutoCloseDelayControls();
    updateResetConfirmations();
    updateShellExtension();
}

void TQPreferencesGeneralViewController::setupInitialAutoCloseDelayControls() {
    const qint64 delay = tq::userDefaults().initialAutoCloseDelay();
    const QSignalBlocker blocker(m_delaySlider);
    m_delaySlider->setValue(positionForDelay(delay));
    m_delayText->setText(TQStrings::preferencesInitialAutoDelayStringForValue(delay));
}

void TQPreferencesGeneralViewController::initialCloseDelayValueChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Changing initial close delay value to preferences..."));
    const qint64 delay = delayForPosition(m_delaySlider->value());
    tq::userDefaults().setInitialAutoCloseDelay(delay);
    m_delayText->setText(TQStrings::preferencesInitialAutoDelayStringForValue(delay));
}

void TQPreferencesGeneralViewController::enableDawnlyValueChanged() {
    TQ_LOG_DEBUG(QStringLiteral("Dawnly enabled status changed..."));
    if (m_delegate)
        m_delegate->handleDawnlyEnabledDisabledStatus();
    // A cancelled confirmation has put the setting back.
    m_enable->setChecked(tq::userDefaults().enableDawnly());
}

void TQPreferencesGeneralViewController::updateResetConfirmations() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    const bool anySkipped = std::any_of(ConfirmationKeys.cbegin(), ConfirmationKeys.cend(),
                                        [&defaults](const QString& key) { return defaults.boolValue(key); });
    m_resetConfirmations->setEnabled(anySkipped);
}
