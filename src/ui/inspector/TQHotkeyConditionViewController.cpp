#include "ui/inspector/TQHotkeyConditionViewController.h"

#include "core/TQStrings.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

TQ_DEFINE_LOGGER(TQHotkeyConditionViewController)

namespace {

QString keyDisplayName(int key) {
    switch (key) {
    case TQHotkeyCombinationControl:
        return TQStrings::hotkeyDataControlDisplayName();
    case TQHotkeyCombinationShift:
        return TQStrings::hotkeyDataShiftDisplayName();
    case TQHotkeyCombinationSuper:
        return TQStrings::hotkeyDataCommandDisplayName();
    default:
        return TQStrings::hotkeyDataOptionDisplayName();
    }
}

} // namespace

TQHotkeyConditionViewController::TQHotkeyConditionViewController(TQWindowControllerBase* windowController,
                                                                 QObject* parent)
    : TQViewControllerBase(windowController, parent) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("hotkeyConditionView"));
    m_key = new QComboBox(view);
    m_key->setObjectName(QStringLiteral("hotkeyCombination"));
    m_key->setAccessibleName(tr("Modifier key"));
    m_key->setToolTip(tr("Keys that another key condition uses are not offered."));
    m_status = new QComboBox(view);
    m_status->setObjectName(QStringLiteral("hotkeyStatus"));
    m_status->setAccessibleName(tr("Key state"));
    m_status->addItem(tr("only while the key is held"), int(TQHotkeyStatusPressed));
    m_status->addItem(tr("unless the key is held"), int(TQHotkeyStatusNotPressed));
    m_statusText = new QLabel(view);
    m_statusText->setObjectName(QStringLiteral("hotkeyStatusText"));
    m_statusText->setWordWrap(true);
    m_statusText->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* keyLabel = new QLabel(tr("&Key:"), view);
    keyLabel->setBuddy(m_key);
    auto* statusLabel = new QLabel(tr("Items &open:"), view);
    statusLabel->setBuddy(m_status);
    form->addRow(keyLabel, m_key);
    form->addRow(statusLabel, m_status);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_statusText);
    layout->addStretch();

    connect(m_key, &QComboBox::activated, this, &TQHotkeyConditionViewController::hotkeyCombinationChanged);
    connect(m_status, &QComboBox::activated, this, &TQHotkeyConditionViewController::hotkeyStatusChanged);
    setView(view);
    setKeyViews(m_key, m_status);
    QWidget::setTabOrder(m_key, m_status);
}

void TQHotkeyConditionViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    setRepresentedObject(nullptr);
    m_names.clear();
    m_values.clear();
    TQViewControllerBase::invalidate();
}

void TQHotkeyConditionViewController::setRepresentedObject(DBStartupCondition* condition) {
    if (condition == m_condition)
        return;
    if (condition)
        TQ_LOG_DEBUG(QStringLiteral("Changing represented object to %1...").arg(condition->logDescription()));
    m_condition = condition;
    updateViewFromStore();
}

void TQHotkeyConditionViewController::hotkeyBasedConditionWasAdded() {
    TQ_LOG_VERBOSE(QStringLiteral("Updating after adding hotkey based startup condition..."));
    updateViewFromStore();
}

void TQHotkeyConditionViewController::updateViewFromStore() {
    updateHotkeyAllowedBooleans();
    updateHotkeyCombinationArray();
    updateViewFromRepresentedObject();
}

void TQHotkeyConditionViewController::updateHotkeyAllowedBooleans() {
    TQ_LOG_DEBUG(QStringLiteral("Updating hotkey allowed booleans..."));
    for (int key = TQHotkeyCombinationControl; key <= TQHotkeyCombinationSuper; ++key)
        m_allowed[key] = !TQConditionFunctions::hotkeyConditionUsingKey(key, m_condition);
}

void TQHotkeyConditionViewController::updateHotkeyCombinationArray() {
    TQ_LOG_DEBUG(QStringLiteral("Updating hotkey combination array..."));
    m_names.clear();
    m_values.clear();
    for (int key = TQHotkeyCombinationControl; key <= TQHotkeyCombinationSuper; ++key) {
        if (!m_allowed[key])
            continue;
        m_names.append(keyDisplayName(key));
        m_values.append(key);
    }
    const QSignalBlocker blocker(m_key);
    m_key->clear();
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_key->addItem(m_names.at(i), m_values.at(i));
}

void TQHotkeyConditionViewController::updateViewFromRepresentedObject() {
    TQ_LOG_DEBUG(QStringLiteral("Updating view hotkey combination from represented object data..."));
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    const QSignalBlocker keyBlocker(m_key);
    const QSignalBlocker statusBlocker(m_status);
    m_key->setEnabled(hotkey);
    m_status->setEnabled(hotkey);
    if (hotkey) {
        const int position = static_cast<int>(m_values.indexOf(hotkey->hotkeyCombinationValue()));
        if (position >= 0)
            m_key->setCurrentIndex(position);
        m_status->setCurrentIndex(m_status->findData(hotkey->hotkeyStatusValue()));
    }
    m_statusText->setText(statusText());
}

int TQHotkeyConditionViewController::hotkeyCombinationSelection() const {
    return m_key->currentIndex();
}

QString TQHotkeyConditionViewController::statusText() const {
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    if (!hotkey)
        return {};
    const QString key = DBHotkeyConditionData::combinationName(hotkey->hotkeyCombinationValue());
    return hotkey->hotkeyStatusValue() == TQHotkeyStatusNotPressed
               ? tr("Items with this condition open at login unless %1 is held down when their turn "
                    "comes.")
                     .arg(key)
               : tr("Items with this condition open at login only while %1 is held down when their turn "
                    "comes.")
                     .arg(key);
}

void TQHotkeyConditionViewController::hotkeyCombinationChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling hotkey combination changed..."));
    const int selection = hotkeyCombinationSelection();
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    if (!hotkey || selection < 0 || selection >= m_values.size() ||
        m_values.at(selection) == hotkey->hotkeyCombinationValue())
        return;
    TQConditionFunctions::setHotkeyRule(m_condition, m_values.at(selection), hotkey->hotkeyStatusValue());
    updateViewFromStore();
}

void TQHotkeyConditionViewController::hotkeyStatusChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling hotkey status changed..."));
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    if (!hotkey || m_status->currentData().toInt() == hotkey->hotkeyStatusValue())
        return;
    TQConditionFunctions::setHotkeyStatus(m_condition, m_status->currentData().toInt());
    updateViewFromStore();
}
