// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQScheduleRuleViewController.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

#include "engine/TQConditionFunctions.h"
#include "model/DBScheduledConditionData.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "ui_TQScheduleRuleViewController.h"

// Binds one row of controls to one schedule rule. Loading goes from the rule through a
// TQScheduleRule value into the controls with their signals blocked; a user's edit goes the other
// way, as a fresh value read from the rule, altered and handed to TQConditionFunctions. Inserting
// and deleting are only requested by signal, with this controller as the argument, and left to
// whoever is connected. Until a rule is set, edits change nothing.
TQ_DEFINE_LOGGER(TQScheduleRuleViewController)

namespace {

// The day value is used directly as the index, with no range check, so the order of the texts has
// to match the TQScheduleDay values from Monday to every day. The table holds marked source texts,
// and the translation is looked up at each call.
QString dayText(int day) {
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Monday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Tuesday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Wednesday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Thursday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Friday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Saturday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Sunday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Monday to Friday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Saturday and Sunday"),
        QT_TRANSLATE_NOOP("TQScheduleRuleViewController", "Every day"),
    };
    return TQScheduleRuleViewController::tr(texts[day]);
}

} // namespace

TQScheduleRuleViewController::TQScheduleRuleViewController(TQWindowControllerBase* windowController,
                                                           QObject* parent)
    : TQViewControllerBase(windowController, parent)
    , m_ui(std::make_unique<Ui::TQScheduleRuleViewController>()) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    // Each entry carries its day value as item data. Loading and saving go by that data, not by
    // the position in the list.
    for (int day = TQScheduleDayMonday; day <= TQScheduleDayEveryDay; ++day)
        m_ui->scheduleDay->addItem(dayText(day), day);
    // Without the theme's icon a button shows its sign.
    for (QToolButton* button : {m_ui->insertRule, m_ui->deleteRule})
        button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    // A provisional number, replaced once setRepresentedObject gives the rule's real position.
    nameControls(1);

    // QComboBox::activated fires only when the user picks an entry, while timeChanged below also
    // fires when code sets a time, which is why loading has to block the time edits.
    connect(m_ui->scheduleDay, &QComboBox::activated, this,
            &TQScheduleRuleViewController::scheduleDayChanged);
    connect(m_ui->scheduleFromTime, &QTimeEdit::timeChanged, this,
            &TQScheduleRuleViewController::scheduleTimeChanged);
    connect(m_ui->scheduleToTime, &QTimeEdit::timeChanged, this,
            &TQScheduleRuleViewController::scheduleTimeChanged);
    connect(m_ui->insertRule, &QToolButton::clicked, this,
            &TQScheduleRuleViewController::insertNewScheduledConditionDataAfterThis);
    connect(m_ui->deleteRule, &QToolButton::clicked, this,
            &TQScheduleRuleViewController::deleteScheduledConditionData);
    setView(view);
    setKeyViews(m_ui->scheduleDay, m_ui->deleteRule);
}

TQScheduleRuleViewController::~TQScheduleRuleViewController() = default;

QComboBox* TQScheduleRuleViewController::dayChoice() const {
    return m_ui->scheduleDay;
}

QTimeEdit* TQScheduleRuleViewController::fromTimeEdit() const {
    return m_ui->scheduleFromTime;
}

QTimeEdit* TQScheduleRuleViewController::toTimeEdit() const {
    return m_ui->scheduleToTime;
}

QToolButton* TQScheduleRuleViewController::insertButton() const {
    return m_ui->insertRule;
}

QToolButton* TQScheduleRuleViewController::deleteButton() const {
    return m_ui->deleteRule;
}

// The position is put into the accessible names as given, so 2 yields "Rule 2" and "Delete rule
// 2". That lets a screen reader tell apart rows whose controls are otherwise alike.
void TQScheduleRuleViewController::nameControls(int position) {
    m_ui->scheduleDay->parentWidget()->setAccessibleName(tr("Rule %1").arg(position));
    m_ui->scheduleDay->setAccessibleName(tr("Days of rule %1").arg(position));
    m_ui->scheduleFromTime->setAccessibleName(tr("Start of rule %1").arg(position));
    m_ui->scheduleToTime->setAccessibleName(tr("End of rule %1").arg(position));
    m_ui->insertRule->setAccessibleName(tr("Add a rule after rule %1").arg(position));
    m_ui->deleteRule->setAccessibleName(tr("Delete rule %1").arg(position));
    m_ui->insertRule->setToolTip(tr("Add a rule after this one"));
    m_ui->deleteRule->setToolTip(tr("Delete this rule"));
    m_ui->scheduleFromTime->setToolTip(tr("Items may open from this time on"));
    m_ui->scheduleToTime->setToolTip(tr("Items may open until this time, included"));
}

// With a null rule the controls are renamed but keep the values they showed before, because the
// update returns early.
void TQScheduleRuleViewController::setRepresentedObject(DBScheduledConditionData* rule, int position) {
    m_rule = rule;
    nameControls(position);
    updateViewFromRepresentedObject();
}

void TQScheduleRuleViewController::updateViewFromRepresentedObject() {
    if (!m_rule)
        return;
    const TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    // Without the blockers, the range and time calls below would run scheduleTimeChanged halfway
    // through loading and write a mix of old and new times into the rule.
    const QSignalBlocker dayBlocker(m_ui->scheduleDay);
    const QSignalBlocker fromBlocker(m_ui->scheduleFromTime);
    const QSignalBlocker toBlocker(m_ui->scheduleToTime);
    m_ui->scheduleDay->setCurrentIndex(m_ui->scheduleDay->findData(value.day));
    // A window never ends before it starts.
    m_ui->scheduleFromTime->setTimeRange(QTime(0, 0), QTime(23, 59));
    m_ui->scheduleToTime->setTimeRange(QTime(0, 0), QTime(23, 59));
    m_ui->scheduleFromTime->setTime(value.from);
    m_ui->scheduleToTime->setTime(value.to);
    // Each edit is now limited by the other's time: for 09:00 to 17:00 the start can go up to
    // 17:00 and the end down to 09:00. Equal times are allowed.
    m_ui->scheduleFromTime->setMaximumTime(value.to);
    m_ui->scheduleToTime->setMinimumTime(value.from);
}

void TQScheduleRuleViewController::setCanDelete(bool canDelete) {
    m_canDelete = canDelete;
    m_ui->deleteRule->setEnabled(canDelete);
}

void TQScheduleRuleViewController::insertNewScheduledConditionDataAfterThis() {
    TQ_LOG_NORMAL(QStringLiteral("Inserting scheduled condition data..."));
    Q_EMIT insertRequested(this);
}

void TQScheduleRuleViewController::deleteScheduledConditionData() {
    TQ_LOG_NORMAL(QStringLiteral("Deleting scheduled condition data..."));
    // The disabled button stops clicks, but this method is public and can be called directly, so
    // the flag is checked here too.
    if (m_canDelete)
        Q_EMIT deleteRequested(this);
}

void TQScheduleRuleViewController::scheduleDayChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling schedule day changed..."));
    if (!m_rule)
        return;
    // Starting from the rule's present value keeps its times as they are when only the day
    // changes.
    TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    value.day = m_ui->scheduleDay->currentData().toInt();
    TQConditionFunctions::changeScheduleRule(m_rule, value);
}

// Serves both time edits, so it reads both times whichever one changed.
void TQScheduleRuleViewController::scheduleTimeChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling schedule time changed..."));
    if (!m_rule)
        return;
    TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    value.from = m_ui->scheduleFromTime->time();
    value.to = m_ui->scheduleToTime->time();
    TQConditionFunctions::changeScheduleRule(m_rule, value);
    // Moves the limits along with the new times: when the start goes from 09:00 to 10:00, the
    // earliest end becomes 10:00. The blocked signals keep this from calling the handler again.
    updateViewFromRepresentedObject();
}
