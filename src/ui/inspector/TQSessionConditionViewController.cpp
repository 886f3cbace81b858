// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQSessionConditionViewController.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "engine/TQConditionFunctions.h"
#include "model/TQModelTypes.h"
#include "ui_TQSessionConditionViewController.h"

// Edits the rule of a power, network or session condition on one of three stacked pages and tells
// whether the condition would let its items open now. Values travel in a loop: updateViewFromStore
// reads the stored rule into the widgets, a user's edit brings ruleChanged, which builds a rule
// from the widgets, stores it if it is complete and different, and reads it back. The condition is
// held by a QPointer, so its destruction leaves the view without an object rather than with a
// dangling one.
TQ_DEFINE_LOGGER(TQSessionConditionViewController)

TQSessionConditionViewController::TQSessionConditionViewController(TQWindowControllerBase* windowController,
                                                                   QObject* parent)
    : TQViewControllerBase(windowController, parent)
    , m_ui(std::make_unique<Ui::TQSessionConditionViewController>()) {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    setUpChoices();
    setView(view);
    // The ends of the focus chain: the first widget of the first page and the last widget of the
    // last page.
    setKeyViews(m_ui->powerSource, m_ui->desktopName);
}

TQSessionConditionViewController::~TQSessionConditionViewController() = default;

QComboBox* TQSessionConditionViewController::powerChoice() const {
    return m_ui->powerSource;
}

QComboBox* TQSessionConditionViewController::networkChoice() const {
    return m_ui->networkRule;
}

QLineEdit* TQSessionConditionViewController::networkNames() const {
    return m_ui->networkNames;
}

QComboBox* TQSessionConditionViewController::sessionChoice() const {
    return m_ui->sessionKind;
}

QLineEdit* TQSessionConditionViewController::desktopName() const {
    return m_ui->desktopName;
}

void TQSessionConditionViewController::setUpChoices() {
    // The choices carry their stored values, which a form cannot give them.
    m_ui->powerSource->addItem(tr("on mains power"), int(TQPowerSourceMains));
    m_ui->powerSource->addItem(tr("on battery"), int(TQPowerSourceBattery));
    m_ui->networkRule->addItem(tr("when online"), int(TQNetworkRuleOnline));
    m_ui->networkRule->addItem(tr("on one of these Wi-Fi networks"), int(TQNetworkRuleNamedNetworks));
    m_ui->sessionKind->addItem(tr("in any session"), int(TQSessionKindAny));
    m_ui->sessionKind->addItem(tr("in an X11 session"), int(TQSessionKindX11));
    m_ui->sessionKind->addItem(tr("in a Wayland session"), int(TQSessionKindWayland));
    // `activated` is sent for a choice made by the user, not for setCurrentIndex, so filling the
    // view from the store doesn't come back as an edit.
    for (QComboBox* choice : {m_ui->powerSource, m_ui->networkRule, m_ui->sessionKind})
        connect(choice, &QComboBox::activated, this, &TQSessionConditionViewController::ruleChanged);
    for (QLineEdit* field : {m_ui->networkNames, m_ui->desktopName})
        connect(field, &QLineEdit::editingFinished, this, &TQSessionConditionViewController::ruleChanged);
}

void TQSessionConditionViewController::setRepresentedObject(DBStartupCondition* condition) {
    m_condition = condition;
    updateViewFromStore();
}

// An empty refusal reason means that the condition permits opening; without a condition the text
// is empty.
QString TQSessionConditionViewController::nowText() const {
    if (!m_condition)
        return {};
    const QString reason = m_condition->refusalDescriptionNow();
    return reason.isEmpty() ? tr("Now it allows its items to open.")
                            : tr("Now it keeps its items from opening: %1.").arg(reason);
}

void TQSessionConditionViewController::updateViewFromStore() {
    // A condition already marked as deleted is not read; the widgets keep what they last showed.
    if (!m_condition || m_condition->isDeleted())
        return;
    const TQSessionRule rule = TQConditionFunctions::sessionRuleValue(m_condition);
    // The blockers live until the function returns, so none of the five widgets signals while it
    // is being filled.
    const QSignalBlocker blockers[] = {QSignalBlocker(m_ui->powerSource), QSignalBlocker(m_ui->networkRule),
                                       QSignalBlocker(m_ui->networkNames), QSignalBlocker(m_ui->sessionKind),
                                       QSignalBlocker(m_ui->desktopName)};
    // The page is the distance of the type from TQConditionTypePower: that type gives 0, the next
    // 1, the one after 2. The clamp keeps any other type on an existing page.
    m_ui->sessionConditionPages->setCurrentIndex(std::clamp(rule.type - int(TQConditionTypePower), 0, 2));
    // findData gives -1 for a value that no choice carries, which leaves the box without a
    // selection instead of showing a wrong one.
    m_ui->powerSource->setCurrentIndex(m_ui->powerSource->findData(rule.powerSource));
    m_ui->networkRule->setCurrentIndex(m_ui->networkRule->findData(rule.networkRule));
    m_ui->networkNames->setText(rule.networkNames.join(QStringLiteral(", ")));
    m_ui->networkNames->setEnabled(rule.networkRule == TQNetworkRuleNamedNetworks);
    m_ui->sessionKind->setCurrentIndex(m_ui->sessionKind->findData(rule.sessionKind));
    m_ui->desktopName->setText(rule.desktopName);
    m_ui->sessionConditionNow->setText(nowText());
}

// Reads all the widgets, also those on pages not shown. They hold the stored values from the last
// update, so an edit on one page carries the others' values along.
void TQSessionConditionViewController::ruleChanged() {
    if (!m_condition)
        return;
    TQSessionRule rule = TQConditionFunctions::sessionRuleValue(m_condition);
    // Starting from a copy keeps the fields that no widget edits, such as the type.
    TQSessionRule changed = rule;
    changed.powerSource = m_ui->powerSource->currentData().toInt();
    changed.networkRule = m_ui->networkRule->currentData().toInt();
    changed.networkNames.clear();
    // Names are split at commas and trimmed, and blank ones dropped: "Home, ,Office " gives "Home"
    // and "Office". A network name containing a comma therefore becomes two names.
    for (const QString& name : m_ui->networkNames->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty())
            changed.networkNames.append(name.trimmed());
    }
    changed.sessionKind = m_ui->sessionKind->currentData().toInt();
    changed.desktopName = m_ui->desktopName->text().trimmed();
    // Online needs no names; named networks wait for the first name before the rule changes.
    if (changed.networkRule == TQNetworkRuleOnline)
        changed.networkNames.clear();
    // Leaving a field without changing it ends here, so nothing is written. So does choosing named
    // networks while the names are empty: the store keeps the old rule, and only the names field
    // is enabled, so that the first name can be typed. Once that is finished, this function runs
    // again and stores both together.
    if (changed == rule ||
        (changed.networkRule == TQNetworkRuleNamedNetworks && changed.networkNames.isEmpty())) {
        m_ui->networkNames->setEnabled(changed.networkRule == TQNetworkRuleNamedNetworks);
        return;
    }
    TQConditionFunctions::setSessionRule(m_condition, changed);
    // Reading back puts the names into their standard form, "Home,Office" becoming "Home, Office",
    // and renews the text about the present state.
    updateViewFromStore();
}
