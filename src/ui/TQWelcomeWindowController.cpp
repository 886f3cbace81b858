#include "ui/TQWelcomeWindowController.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/TQWindowsControllerDelegate.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQWelcomeWindowController::TQWelcomeWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QString())
    , m_delegate(delegate) {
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
    m_enable = new QCheckBox(tr("Start login items with Dawnly"), window);
    m_enable->setObjectName(QStringLiteral("enableDawnlyCheckBox"));
    m_news = new QLabel(window);
    m_news->setObjectName(QStringLiteral("newsText"));
    m_news->setWordWrap(true);
    m_news->setTextFormat(Qt::PlainText);
    m_news->hide();
    m_showAtStart = new QCheckBox(tr("Show this window when Dawnly starts"), window);
    m_showAtStart->setObjectName(QStringLiteral("showWelcomeCheckBox"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addWidget(m_enable);
    layout->addWidget(m_news);
    layout->addStretch();
    layout->addWidget(m_showAtStart);
    layout->addWidget(buttons);
    window->resize(480, 300);
    setWindow(window);
    connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
    connect(m_enable, &QCheckBox::clicked, this, [this](bool checked) {
        tq::userDefaults().setEnableDawnly(checked);
        if (m_delegate)
            m_delegate->handleDawnlyEnabledDisabledStatus();
        m_enable->setChecked(tq::userDefaults().enableDawnly());
    });
    connect(m_showAtStart, &QCheckBox::clicked, this,
            [](bool checked) { tq::userDefaults().setSkipWelcomeDialog(!checked); });
}

void TQWelcomeWindowController::showWindow() {
    // Read on every showing, since the settings may have changed elsewhere while the window was
    // closed.
    m_enable->setChecked(tq::userDefaults().enableDawnly());
    m_showAtStart->setChecked(!tq::userDefaults().skipWelcomeDialog());
    TQWindowControllerBase::showWindow();
}

void TQWelcomeWindowController::setNewsMessage(const QString& message) {
    m_news->setText(message);
    m_news->setVisible(!message.isEmpty());
}

QString TQWelcomeWindowController::newsMessage() const {
    return m_news->text();
}

bool TQWelcomeWindowController::isNewsMessageAvailable() const {
    return !m_news->text().isEmpty();
}
