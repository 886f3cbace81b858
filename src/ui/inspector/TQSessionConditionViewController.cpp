#include "ui/inspector/TQSessionConditionViewController.h"

#include "engine/TQConditionFunctions.h"
#include "model/TQModelTypes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

TQ_DEFINE_LOGGER(TQSessionConditionViewController)

namespace {

QFormLayout* formOf(QWidget* page) {
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TQSessionConditionViewController::TQSessionConditionViewController(TQWindowControllerBase* windowController,
                                                                   QObject* parent)
    : TQViewControllerBase(windowController, parent) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("sessionConditionView"));
    m_pages = new QStackedWidget(view);
    m_pages->addWidget(buildPowerPage());
    m_pages->addWidget(buildNetworkPage());
    m_pages->addWidget(buildSessionPage());
    m_now = new QLabel(view);
    m_now->setObjectName(QStringLiteral("sessionConditionNow"));
    m_now->setWordWrap(true);
    m_now->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    layout->addWidget(m_now);
    layout->addStretch();
    setView(view);
    setKeyViews(m_power, m_desktop);
}

QWidget* TQSessionConditionViewController::buildPowerPage() {
    auto* page = new QWidget;
    m_power = new QComboBox(page);
    m_power->setObjectName(QStringLiteral("powerSource"));
    m_power->addItem(tr("on mains power"), int(TQPowerSourceMains));
    m_power->addItem(tr("on battery"), int(TQPowerSourceBattery));
    formOf(page)->addRow(labelFor(tr("Items &open:"), m_power, page), m_power);
    connect(m_power, &QComboBox::activated, this, &TQSessionConditionViewController::ruleChanged);
    return page;
}

QWidget* TQSessionConditionViewController::buildNetworkPage() {
    auto* page = new QWidget;
    m_network = new QComboBox(page);
    m_network->setObjectName(QStringLiteral("networkRule"));
    m_network->addItem(tr("when online"), int(TQNetworkRuleOnline));
    m_network->addItem(tr("on one of these Wi-Fi networks"), int(TQNetworkRuleNamedNetworks));
    m_names = new QLineEdit(page);
    m_names->setObjectName(QStringLiteral("networkNames"));
    m_names->setPlaceholderText(tr("Home, Office"));
    m_names->setToolTip(tr("The Wi-Fi networks' names, separated by commas."));
    QFormLayout* form = formOf(page);
    form->addRow(labelFor(tr("Items o&pen:"), m_network, page), m_network);
    form->addRow(labelFor(tr("&Networks:"), m_names, page), m_names);
    connect(m_network, &QComboBox::activated, this, &TQSessionConditionViewController::ruleChanged);
    connect(m_names, &QLineEdit::editingFinished, this, &TQSessionConditionViewController::ruleChanged);
    return page;
}

QWidget* TQSessionConditionViewController::buildSessionPage() {
    auto* page = new QWidget;
    m_session = new QComboBox(page);
    m_session->setObjectName(QStringLiteral("sessionKind"));
    m_session->addItem(tr("in any session"), int(TQSessionKindAny));
    m_session->addItem(tr("in an X11 session"), int(TQSessionKindX11));
    m_session->addItem(tr("in a Wayland session"), int(TQSessionKindWayland));
    m_desktop = new QLineEdit(page);
    m_desktop->setObjectName(QStringLiteral("desktopName"));
    m_desktop->setPlaceholderText(tr("any desktop"));
    m_desktop->setToolTip(tr("A desktop's name as XDG_CURRENT_DESKTOP gives it, e.g. KDE or GNOME."));
    QFormLayout* form = formOf(page);
    form->addRow(labelFor(tr("Items op&en:"), m_session, page), m_session);
    form->addRow(labelFor(tr("&Desktop:"), m_desktop, page), m_desktop);
    connect(m_session, &QComboBox::activated, this, &TQSessionConditionViewController::ruleChanged);
    connect(m_desktop, &QLineEdit::editingFinished, this, &TQSessionConditionViewController::ruleChanged);
    return page;
}

void TQSessionConditionViewController::setRepresentedObject(DBStartupCondition* condition) {
    m_condition = condition;
    updateViewFromStore();
}

QString TQSessionConditionViewController::nowText() const {
    if (!m_condition)
        return {};
    const QString reason = m_condition->refusalDescriptionNow();
    return reason.isEmpty() ? tr("Now it allows its items to open.")
                            : tr("Now it keeps its items from opening: %1.").arg(reason);
}

void TQSessionConditionViewController::updateViewFromStore() {
    if (!m_condition || m_condition->isDeleted())
        return;
    const TQSessionRule rule = TQConditionFunctions::sessionRuleValue(m_condition);
    const QSignalBlocker blockers[] = {QSignalBlocker(m_power), QSignalBlocker(m_network),
                                       QSignalBlocker(m_names), QSignalBlocker(m_session),
                                       QSignalBlocker(m_desktop)};
    m_pages->setCurrentIndex(std::clamp(rule.type - int(TQConditionTypePower), 0, 2));
    m_power->setCurrentIndex(m_power->findData(rule.powerSource));
    m_network->setCurrentIndex(m_network->findData(rule.networkRule));
    m_names->setText(rule.networkNames.join(QStringLiteral(", ")));
    m_names->setEnabled(rule.networkRule == TQNetworkRuleNamedNetworks);
    m_session->setCurrentIndex(m_session->findData(rule.sessionKind));
    m_desktop->setText(rule.desktopName);
    m_now->setText(nowText());
}

void TQSessionConditionViewController::ruleChanged() {
    if (!m_condition)
        return;
    TQSessionRule rule = TQConditionFunctions::sessionRuleValue(m_condition);
    TQSessionRule changed = rule;
    changed.powerSource = m_power->currentData().toInt();
    changed.networkRule = m_network->currentData().toInt();
    changed.networkNames.clear();
    for (const QString& name : m_names->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty())
            changed.networkNames.append(name.trimmed());
    }
    changed.sessionKind = m_session->currentData().toInt();
    changed.desktopName = m_desktop->text().trimmed();
    // Online needs no names; named networks wait for the first name before the rule changes.
    if (changed.networkRule == TQNetworkRuleOnline)
        changed.networkNames.clear();
    if (changed == rule ||
        (changed.networkRule == TQNetworkRuleNamedNetworks && changed.networkNames.isEmpty())) {
        m_names->setEnabled(changed.networkRule == TQNetworkRuleNamedNetworks);
        return;
    }
    TQConditionFunctions::setSessionRule(m_condition, changed);
    updateViewFromStore();
}
