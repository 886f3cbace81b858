#include "ui/welcome/TQWelcomeWindowController.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/framework/TQWindowsControllerDelegate.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQ_DEFINE_LOGGER(TQWelcomeWindowController)

TQWelcomeWindowController::TQWelcomeWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QString())
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("welcomeWindow"));
    window->setWindowTitle(tr("Welcome to Dawnly"));
    auto* layout = new QVBoxLayout(window);
    auto* title = new QLabel(tr("Welcome to Dawnly"), window);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    title->setFont(font);
    auto* text = new QLabel(tr("Dawnly opens your login items one after another when you log in: each shown, "
                               "hidden or not at all, and only when its conditions allow it (days and hours, "
                               "or a key held down). Enable it to let Dawnly take over the autostart list; "
                               "you decide about each entry other programs add there."),
                            window);
    text->setWordWrap(true);
    m_enable = new QCheckBox(tr("&Start login items with Dawnly"), window);
    m_enable->setObjectName(QStringLiteral("enableDawnlyCheckBox"));

    auto* newsRow = new QHBoxLayout;
    m_newsTitle = new QLabel(tr("<b>News</b>"), window);
    m_newsTitle->setObjectName(QStringLiteral("newsTitle"));
    m_newsButton = new QPushButton(window);
    m_newsButton->setObjectName(QStringLiteral("newsButton"));
    newsRow->addWidget(m_newsTitle);
    newsRow->addStretch();
    newsRow->addWidget(m_newsButton);
    m_newsText = new QPlainTextEdit(window);
    m_newsText->setObjectName(QStringLiteral("newsText"));
    m_newsText->setReadOnly(true);
    m_newsText->setAccessibleName(tr("News"));
    m_newsText->setMinimumHeight(140);

    m_showAtStart = new QCheckBox(tr("Show this &window when Dawnly starts"), window);
    m_showAtStart->setObjectName(QStringLiteral("showWelcomeCheckBox"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // The bottom bar: the start-up choice on the left, Close on the right.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showAtStart);
    bottom->addStretch();
    bottom->addWidget(buttons);

    layout->addWidget(title);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addWidget(m_enable);
    layout->addSpacing(8);
    layout->addLayout(newsRow);
    layout->addWidget(m_newsText, 1);
    layout->addStretch();
    layout->addLayout(bottom);
    window->resize(540, 440);
    setWindow(window);
    TQ_LOG_VERBOSE(QStringLiteral("Window did load."));

    connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
    connect(m_enable, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setEnableDawnly(checked);
        enableDawnlyCheckChanged();
    });
    connect(m_showAtStart, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setSkipWelcomeDialog(!checked); });
    connect(m_newsButton, &QPushButton::clicked, this, [this] { setNewsMessageVisible(!m_newsVisible); });
    updateNews();
}

void TQWelcomeWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQWindowControllerBase::invalidate();
}

void TQWelcomeWindowController::showWindow() {
    m_enable->setChecked(tq::userDefaults().enableDawnly());
    m_showAtStart->setChecked(!tq::userDefaults().skipWelcomeDialog());
    TQWindowControllerBase::showWindow();
}

void TQWelcomeWindowController::enableDawnlyCheckChanged() {
    TQ_LOG_NORMAL(QStringLiteral("Dawnly enabled status changed."));
    if (m_delegate)
        m_delegate->handleDawnlyEnabledDisabledStatus();
    // A cancelled confirmation has put the setting back.
    m_enable->setChecked(tq::userDefaults().enableDawnly());
}

void TQWelcomeWindowController::setNewsMessage(const QString& message) {
    m_newsMessage = message;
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
    if (m_newsText->toPlainText() != m_newsMessage)
        m_newsText->setPlainText(m_newsMessage);
    m_newsTitle->setVisible(m_newsAvailable);
    m_newsButton->setVisible(m_newsAvailable);
    m_newsButton->setText(m_newsVisible ? tr("Hide News") : tr("Show News"));
    m_newsText->setVisible(m_newsAvailable && m_newsVisible);
}
