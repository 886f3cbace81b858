// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/welcome/TQWelcomeWindowController.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui_TQWelcomeWindowController.h"

// Runs the welcome window: two check boxes tied to the user's settings and a news section that can
// be unfolded. Clicks write the settings, and showWindow() reads them back, so changes made
// elsewhere appear when the window is shown. The news setters change the stored state and leave
// the widgets to updateNews(), which ends by fitting the window to its content.
TQ_DEFINE_LOGGER(TQWelcomeWindowController)

TQWelcomeWindowController::TQWelcomeWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QString())
    , m_ui(std::make_unique<Ui::TQWelcomeWindowController>())
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* window = new QWidget;
    m_ui->setupUi(window);
    // Half as large again as the text, which a form can only say in points.
    QFont font = m_ui->welcomeTitle->font();
    // Scaled from the form's own font, so a 10 point title becomes 15 points.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    m_ui->welcomeTitle->setFont(font);
    setWindow(window);
    TQ_LOG_VERBOSE(QStringLiteral("Window did load."));

    connect(m_ui->buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
    // clicked, unlike toggled, is sent for the user's clicks and not for setChecked(), so
    // refreshing the box from the settings does not write them again.
    connect(m_ui->enableDawnlyCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setEnableDawnly(checked);
        enableDawnlyCheckChanged();
    });
    // The box says "show" and the setting says "skip", so the value is inverted here and again in
    // showWindow().
    connect(m_ui->showWelcomeCheckBox, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setSkipWelcomeDialog(!checked); });
    connect(m_ui->newsButton, &QPushButton::clicked, this, [this] { setNewsMessageVisible(!m_newsVisible); });
    // Hides the news widgets at the start, as no news is available yet. It needs setWindow() done
    // before, because the fitting asks for window().
    updateNews();
}

void TQWelcomeWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQWindowControllerBase::invalidate();
}

void TQWelcomeWindowController::showWindow() {
    m_ui->enableDawnlyCheckBox->setChecked(tq::userDefaults().enableDawnly());
    m_ui->showWelcomeCheckBox->setChecked(!tq::userDefaults().skipWelcomeDialog());
    TQWindowControllerBase::showWindow();
}

void TQWelcomeWindowController::enableDawnlyCheckChanged() {
    TQ_LOG_NORMAL(QStringLiteral("Dawnly enabled status changed."));
    // The setting is already written when the delegate is told; the box is then read back from it.
    if (m_delegate)
        m_delegate->handleDawnlyEnabledDisabledStatus();
    // A cancelled confirmation has put the setting back.
    m_ui->enableDawnlyCheckBox->setChecked(tq::userDefaults().enableDawnly());
}

void TQWelcomeWindowController::setNewsMessage(const QString& message) {
    m_newsMessage = message;
    // m_newsVisible is left as it is: news the user had unfolded disappears with an empty message
    // and is unfolded again with the next one.
    m_newsAvailable = !message.isEmpty();
    updateNews();
}

void TQWelcomeWindowController::setNewsMessageAvailable(bool available) {
    m_newsAvailable = available;
    updateNews();
}

void TQWelcomeWindowController::setNewsMessageVisible(bool visible) {
    m_newsVisible = visible;
    updateNews();
}

void TQWelcomeWindowController::updateNews() {
    // Setting the text again would reset the cursor and scroll position, so unfolding or folding
    // the news leaves an unchanged text alone.
    if (m_ui->newsText->toPlainText() != m_newsMessage)
        m_ui->newsText->setPlainText(m_newsMessage);
    m_ui->newsTitle->setVisible(m_newsAvailable);
    m_ui->newsButton->setVisible(m_newsAvailable);
    m_ui->newsButton->setText(m_newsVisible ? tr("Hide News") : tr("Show News"));
    // Needs both flags, so asking to show news while none is available shows nothing yet.
    m_ui->newsText->setVisible(m_newsAvailable && m_newsVisible);
    fitToContent();
}

// As tall as what it shows at its width: the news field, shown or hidden, grows or shrinks the window.
void TQWelcomeWindowController::fitToContent() {
    QWidget* welcome = window();
    QLayout* layout = welcome->layout();
    // Brings the layout up to date with the widgets just shown or hidden, before it is asked for
    // sizes.
    layout->activate();
    // Keeps a width the user has chosen unless the content needs more: at 400 wide with a minimum
    // of 450, the result is 450. The height is worked out for that width, since wrapped text gets
    // taller as it gets narrower.
    const int width = std::max(welcome->width(), layout->totalMinimumSize().width());
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    welcome->resize(width, std::max(height, layout->totalMinimumSize().height()));
}

TQWelcomeWindowController::~TQWelcomeWindowController() = default;

QCheckBox* TQWelcomeWindowController::enableCheckBox() const {
    return m_ui->enableDawnlyCheckBox;
}

QPushButton* TQWelcomeWindowController::newsButton() const {
    return m_ui->newsButton;
}

QPlainTextEdit* TQWelcomeWindowController::newsText() const {
    return m_ui->newsText;
}
