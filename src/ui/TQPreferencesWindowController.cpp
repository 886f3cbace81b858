/*
 * Builds a window of two tabs whose controls write straight to the user defaults, with no OK or
 * Apply step. A handler stores the new value when the user acts and, where needed, puts it into
 * effect: through the delegate for the enabled status, through TQColorScheme for the colours.
 * loadSettings goes the other way, from the defaults to the controls; showWindow calls it because
 * the constructor leaves them unset.
 */
#include "ui/TQPreferencesWindowController.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/TQColorScheme.h"
#include "ui/TQWindowsControllerDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TQPreferencesWindowController::TQPreferencesWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QStringLiteral("PreferencesWindowFrame"))
    , m_delegate(delegate) {
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("preferencesWindow"));
    window->setWindowTitle(tr("Dawnly Preferences"));
    auto* layout = new QVBoxLayout(window);
    m_panes = new QTabWidget(window);
    m_panes->setObjectName(QStringLiteral("preferencePanes"));
    // selectPane chooses by position, so General must stay at index 0 and Appearance at index 1.
    m_panes->addTab(buildGeneralPane(), tr("General"));
    m_panes->addTab(buildAppearancePane(), tr("Appearance"));
    layout->addWidget(m_panes);
    window->resize(460, 240);
    setWindow(window);
}

QWidget* TQPreferencesWindowController::buildGeneralPane() {
    // Made without a parent; addTab in the constructor takes the pane over.
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    m_enable = new QCheckBox(tr("Start login items with Dawnly"), pane);
    m_enable->setObjectName(QStringLiteral("enableDawnlyCheckBox"));
    m_closeAfterRun = new QCheckBox(tr("Quit after opening the login items"), pane);
    m_closeAfterRun->setObjectName(QStringLiteral("closeAfterRunCheckBox"));
    auto* hint = new QLabel(tr("Dawnly stays open when something needs you: a new autostart entry, an item "
                               "that failed to open, or a click or key press in one of its windows."),
                            pane);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_enable);
    layout->addWidget(m_closeAfterRun);
    layout->addWidget(hint);
    layout->addStretch();
    // clicked, unlike toggled, does not come from setChecked(), so loadSettings does not write
    // back what it has just read.
    connect(m_enable, &QCheckBox::clicked, this, [this](bool checked) {
        // Stored before the delegate is told, so a delegate that reads the defaults finds the new
        // value.
        tq::userDefaults().setEnableDawnly(checked);
        if (m_delegate)
            m_delegate->handleDawnlyEnabledDisabledStatus();
        // Reads the defaults again, so the boxes show what is stored after the delegate has run,
        // even if that is not what was clicked.
        loadSettings();
    });
    connect(m_closeAfterRun, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setCloseAfterInitialExecution(checked); });
    return pane;
}

QWidget* TQPreferencesWindowController::buildAppearancePane() {
    auto* pane = new QWidget;
    auto* layout = new QFormLayout(pane);
    m_scheme = new QComboBox(pane);
    m_scheme->setObjectName(QStringLiteral("colorSchemeBox"));
    // The second argument is the value that is stored and looked up again; the translated text is
    // only shown.
    m_scheme->addItem(tr("Follow the desktop"), QStringLiteral("system"));
    m_scheme->addItem(tr("Light"), QStringLiteral("light"));
    m_scheme->addItem(tr("Dark"), QStringLiteral("dark"));
    auto* label = new QLabel(tr("&Colours:"), pane);
    label->setBuddy(m_scheme);
    layout->addRow(label, m_scheme);
    // activated comes only from a choice by the user, so setCurrentIndex() in loadSettings neither
    // stores nor applies a scheme.
    connect(m_scheme, &QComboBox::activated, this, [this] {
        const QString scheme = m_scheme->currentData().toString();
        tq::userDefaults().setColorScheme(scheme);
        TQColorScheme::apply(scheme);
    });
    return pane;
}

void TQPreferencesWindowController::loadSettings() {
    const DawnlyDefaults& defaults = tq::userDefaults();
    m_enable->setChecked(defaults.enableDawnly());
    m_closeAfterRun->setChecked(defaults.closeAfterInitialExecution());
    // findData gives -1 for a stored value that is not in the box, and max turns that into 0:
    // "dark" gives 2, an unknown "blue" gives "Follow the desktop". The stored value itself is
    // left alone.
    m_scheme->setCurrentIndex(std::max(0, m_scheme->findData(defaults.colorScheme())));
}

void TQPreferencesWindowController::showWindow() {
    loadSettings();
    TQWindowControllerBase::showWindow();
}

void TQPreferencesWindowController::selectPane(TQWindowsController::PreferencesPane pane) {
    m_panes->setCurrentIndex(pane == TQWindowsController::PreferencesPane::Appearance ? 1 : 0);
}
