#include "ui/preferences/TQPreferencesAppearanceViewController.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/framework/TQColorScheme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QStyle>

TQ_DEFINE_LOGGER(TQPreferencesAppearanceViewController)

TQPreferencesAppearanceViewController::TQPreferencesAppearanceViewController(
    TQWindowControllerBase* windowController)
    : TQPreferencesPane(windowController) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("appearancePreferencesView"));
    auto* layout = new QFormLayout(view);
    m_scheme = new QComboBox(view);
    m_scheme->setObjectName(QStringLiteral("colorSchemeBox"));
    m_scheme->addItem(tr("Follow the Desktop"), QStringLiteral("system"));
    m_scheme->addItem(tr("Light"), QStringLiteral("light"));
    m_scheme->addItem(tr("Dark"), QStringLiteral("dark"));
    auto* label = new QLabel(tr("&Colours:"), view);
    label->setBuddy(m_scheme);
    layout->addRow(label, m_scheme);
    auto* hint = new QLabel(tr("Dawnly's windows use the desktop's style and icons; here you can give them "
                               "light or dark colours of their own."),
                            view);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addRow(hint);
    setView(view);
    setKeyViews(m_scheme, m_scheme);
    connect(m_scheme, &QComboBox::activated, this, [this] {
        const QString scheme = m_scheme->currentData().toString();
        tq::userDefaults().setColorScheme(scheme);
        TQColorScheme::apply(scheme);
    });
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    viewWillAppear();
}

QIcon TQPreferencesAppearanceViewController::toolbarItemImage() const {
    return QIcon::fromTheme(QStringLiteral("preferences-desktop-theme"),
                            QIcon::fromTheme(QStringLiteral("preferences-desktop-appearance"),
                                             view()->style()->standardIcon(QStyle::SP_DesktopIcon)));
}

void TQPreferencesAppearanceViewController::viewWillAppear() {
    m_scheme->setCurrentIndex(std::max(0, m_scheme->findData(tq::userDefaults().colorScheme())));
}

void TQPreferencesAppearanceViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    TQPreferencesPane::invalidate();
}
