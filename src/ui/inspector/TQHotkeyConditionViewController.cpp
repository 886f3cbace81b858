// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQHotkeyConditionViewController.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "core/TQStrings.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"
#include "ui_TQHotkeyConditionViewController.h"

// Edits the key and the state of one hotkey condition through two combo boxes and a line of
// explaining text. The flow runs in a circle: a user's choice goes to TQConditionFunctions, and
// updateViewFromStore() then fills the view again from the model, so the boxes follow the stored
// rule. The key box offers just the keys that are free for this condition, and m_values translates
// its positions into stored key values. Blocked signals keep these updates from looking like
// changes to listeners.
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
    // The default covers the one key without a case of its own, so a value outside the known keys
    // would get this name as well.
    default:
        return TQStrings::hotkeyDataOptionDisplayName();
    }
}

} // namespace

TQHotkeyConditionViewController::TQHotkeyConditionViewController(TQWindowControllerBase* windowController,
                                                                 QObject* parent)
    : TQViewControllerBase(windowController, parent)
    , m_ui(std::make_unique<Ui::TQHotkeyConditionViewController>()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    // The states carry their stored values, which a form cannot give them.
    m_ui->hotkeyStatus->addItem(tr("only while the key is held"), int(TQHotkeyStatusPressed));
    m_ui->hotkeyStatus->addItem(tr("unless the key is held"), int(TQHotkeyStatusNotPressed));

    // QComboBox::activated is sent when the user picks an entry and not when code sets the index,
    // so filling the boxes does not lead back into the handlers.
    connect(m_ui->hotkeyCombination, &QComboBox::activated, this,
            &TQHotkeyConditionViewController::hotkeyCombinationChanged);
    connect(m_ui->hotkeyStatus, &QComboBox::activated, this,
            &TQHotkeyConditionViewController::hotkeyStatusChanged);
    setView(view);
    setKeyViews(m_ui->hotkeyCombination, m_ui->hotkeyStatus);
    QWidget::setTabOrder(m_ui->hotkeyCombination, m_ui->hotkeyStatus);
}

// Defined here, where the included form header makes the Ui class complete, as the unique_ptr
// needs for deleting it.
TQHotkeyConditionViewController::~TQHotkeyConditionViewController() = default;

QComboBox* TQHotkeyConditionViewController::keyChoice() const {
    return m_ui->hotkeyCombination;
}

QComboBox* TQHotkeyConditionViewController::statusChoice() const {
    return m_ui->hotkeyStatus;
}

void TQHotkeyConditionViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Goes first because dropping a condition updates the view and fills both lists again;
    // clearing them earlier would leave them filled. The base class is invalidated last, after the
    // view has been used.
    setRepresentedObject(nullptr);
    m_names.clear();
    m_values.clear();
    TQViewControllerBase::invalidate();
}

void TQHotkeyConditionViewController::setRepresentedObject(DBStartupCondition* condition) {
    // Setting the same condition again does nothing, so a change within that condition or to the
    // free keys has to come in through updateViewFromStore().
    if (condition == m_condition)
        return;
    if (condition)
        TQ_LOG_DEBUG(QStringLiteral("Changing represented object to %1...").arg(condition->logDescription()));
    m_condition = condition;
    updateViewFromStore();
}

// A condition added elsewhere may have taken a key that this view still offers, so the choices are
// worked out again.
void TQHotkeyConditionViewController::hotkeyBasedConditionWasAdded() {
    TQ_LOG_VERBOSE(QStringLiteral("Updating after adding hotkey based startup condition..."));
    updateViewFromStore();
}

// The order matters: the free keys decide the entries, and the entries must be in place before the
// stored key can be selected among them.
void TQHotkeyConditionViewController::updateViewFromStore() {
    updateHotkeyAllowedBooleans();
    updateHotkeyCombinationArray();
    updateViewFromRepresentedObject();
}

void TQHotkeyConditionViewController::updateHotkeyAllowedBooleans() {
    TQ_LOG_DEBUG(QStringLiteral("Updating hotkey allowed booleans..."));
    // A key is allowed when the lookup finds no condition for it. The loop and the array index
    // both depend on the key values being consecutive from Control to Super, so a new key must fit
    // into that range and into m_allowed.
    for (int key = TQHotkeyCombinationControl; key <= TQHotkeyCombinationSuper; ++key)
        m_allowed[key] = !TQConditionFunctions::hotkeyConditionUsingKey(key, m_condition);
}

void TQHotkeyConditionViewController::updateHotkeyCombinationArray() {
    TQ_LOG_DEBUG(QStringLiteral("Updating hotkey combination array..."));
    m_names.clear();
    m_values.clear();
    // Taken keys are skipped, so a position in the box is not a key value. If the second key of
    // the range is taken, position 1 belongs to the third key. Both lists grow together to keep
    // name and value at the same position.
    for (int key = TQHotkeyCombinationControl; key <= TQHotkeyCombinationSuper; ++key) {
        if (!m_allowed[key])
            continue;
        m_names.append(keyDisplayName(key));
        m_values.append(key);
    }
    // Clearing and filling the box changes its current index, which would otherwise be signalled
    // while the entries are incomplete.
    const QSignalBlocker blocker(m_ui->hotkeyCombination);
    m_ui->hotkeyCombination->clear();
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_ui->hotkeyCombination->addItem(m_names.at(i), m_values.at(i));
}

void TQHotkeyConditionViewController::updateViewFromRepresentedObject() {
    TQ_LOG_DEBUG(QStringLiteral("Updating view hotkey combination from represented object data..."));
    // Null without a condition and also for a condition that has no hotkey data; in both cases the
    // boxes are disabled and the text is emptied.
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    const QSignalBlocker keyBlocker(m_ui->hotkeyCombination);
    const QSignalBlocker statusBlocker(m_ui->hotkeyStatus);
    m_ui->hotkeyCombination->setEnabled(hotkey);
    m_ui->hotkeyStatus->setEnabled(hotkey);
    if (hotkey) {
        const int position = static_cast<int>(m_values.indexOf(hotkey->hotkeyCombinationValue()));
        // If the stored key is not among the entries, the position is -1 and the selection stays
        // as it is, since setting -1 would leave the box blank.
        if (position >= 0)
            m_ui->hotkeyCombination->setCurrentIndex(position);
        // Looked up by the stored value and not by position, so the order in which the constructor
        // adds the states is free to change.
        m_ui->hotkeyStatus->setCurrentIndex(m_ui->hotkeyStatus->findData(hotkey->hotkeyStatusValue()));
    }
    m_ui->hotkeyStatusText->setText(statusText());
}

int TQHotkeyConditionViewController::hotkeyCombinationSelection() const {
    return m_ui->hotkeyCombination->currentIndex();
}

// Built from the stored rule and not from the boxes, so it describes what is in effect. Any state
// other than TQHotkeyStatusNotPressed gets the second wording.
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
    // An empty box reports -1, which the range check stops before the list is read. Picking the
    // current key again also sends the signal, and the comparison keeps that from writing the same
    // rule once more.
    if (!hotkey || selection < 0 || selection >= m_values.size() ||
        m_values.at(selection) == hotkey->hotkeyCombinationValue())
        return;
    // The rule is set as a pair, so the stored state is passed along unchanged with the new key.
    TQConditionFunctions::setHotkeyRule(m_condition, m_values.at(selection), hotkey->hotkeyStatusValue());
    // Runs without looking at the outcome of the change, so the view returns to the stored key if
    // the new one was not taken over.
    updateViewFromStore();
}

void TQHotkeyConditionViewController::hotkeyStatusChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling hotkey status changed..."));
    const DBHotkeyConditionData* hotkey = m_condition ? m_condition->hotkey() : nullptr;
    // As with the key, choosing the state that is already stored ends here without a write.
    if (!hotkey || m_ui->hotkeyStatus->currentData().toInt() == hotkey->hotkeyStatusValue())
        return;
    TQConditionFunctions::setHotkeyStatus(m_condition, m_ui->hotkeyStatus->currentData().toInt());
    updateViewFromStore();
}
