#include "ui/inspector/TQScheduleRuleViewController.h"

#include "engine/TQConditionFunctions.h"
#include "model/DBScheduledConditionData.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

TQ_DEFINE_LOGGER(TQScheduleRuleViewController)

namespace {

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

QTimeEdit* timeEdit(QWidget* parent, const QString& name) {
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    // Typed digits count when the field is left or Enter is pressed, so each change is one step.
    edit->setKeyboardTracking(false);
    return edit;
}

QToolButton* button(QWidget* parent, const QString& name, const QString& iconName, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon::fromTheme(iconName));
    button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TQScheduleRuleViewController::TQScheduleRuleViewController(TQWindowControllerBase* windowController,
                                                           QObject* parent)
    : TQViewControllerBase(windowController, parent) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("scheduleRuleView"));
    m_day = new QComboBox(view);
    m_day->setObjectName(QStringLiteral("scheduleDay"));
    for (int day = TQScheduleDayMonday; day <= TQScheduleDayEveryDay; ++day)
        m_day->addItem(dayText(day), day);
    m_from = timeEdit(view, QStringLiteral("scheduleFromTime"));
    m_until = new QLabel(QStringLiteral("–"), view);
    m_until->setAccessibleName(tr("to"));
    m_to = timeEdit(view, QStringLiteral("scheduleToTime"));
    m_insert = button(view, QStringLiteral("insertRule"), QStringLiteral("list-add"), QStringLiteral("+"));
    m_delete = button(view, QStringLiteral("deleteRule"), QStringLiteral("list-remove"), QStringLiteral("−"));
    m_delete->setEnabled(false);

    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(4);
    layout->addWidget(m_day, 1);
    layout->addWidget(m_from);
    layout->addWidget(m_until);
    layout->addWidget(m_to);
    layout->addWidget(m_insert);
    layout->addWidget(m_delete);
    nameControls(1);

    connect(m_day, &QComboBox::activated, this, &TQScheduleRuleViewController::scheduleDayChanged);
    connect(m_from, &QTimeEdit::timeChanged, this, &TQScheduleRuleViewController::scheduleTimeChanged);
    connect(m_to, &QTimeEdit::timeChanged, this, &TQScheduleRuleViewController::scheduleTimeChanged);
    connect(m_insert, &QToolButton::clicked, this,
            &TQScheduleRuleViewController::insertNewScheduledConditionDataAfterThis);
    connect(m_delete, &QToolButton::clicked, this,
            &TQScheduleRuleViewController::deleteScheduledConditionData);
    setView(view);
    setKeyViews(m_day, m_delete);
}

void TQScheduleRuleViewController::nameControls(int position) {
    m_day->setAccessibleName(tr("Days of rule %1").arg(position));
    m_from->setAccessibleName(tr("Start of rule %1").arg(position));
    m_to->setAccessibleName(tr("End of rule %1").arg(position));
    m_insert->setAccessibleName(tr("Add a rule after rule %1").arg(position));
    m_delete->setAccessibleName(tr("Delete rule %1").arg(position));
    m_insert->setToolTip(tr("Add a rule after this one"));
    m_delete->setToolTip(tr("Delete this rule"));
    m_from->setToolTip(tr("Items may open from this time on"));
    m_to->setToolTip(tr("Items may open until this time, included"));
}

void TQScheduleRuleViewController::setRepresentedObject(DBScheduledConditionData* rule, int position) {
    m_rule = rule;
    nameControls(position);
    updateViewFromRepresentedObject();
}

void TQScheduleRuleViewController::updateViewFromRepresentedObject() {
    if (!m_rule)
        return;
    const TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    const QSignalBlocker dayBlocker(m_day);
    const QSignalBlocker fromBlocker(m_from);
    const QSignalBlocker toBlocker(m_to);
    m_day->setCurrentIndex(m_day->findData(value.day));
    // A window never ends before it starts.
    m_from->setTimeRange(QTime(0, 0), QTime(23, 59));
    m_to->setTimeRange(QTime(0, 0), QTime(23, 59));
    m_from->setTime(value.from);
    m_to->setTime(value.to);
    m_from->setMaximumTime(value.to);
    m_to->setMinimumTime(value.from);
}

void TQScheduleRuleViewController::setCanDelete(bool canDelete) {
    m_canDelete = canDelete;
    m_delete->setEnabled(canDelete);
}

void TQScheduleRuleViewController::insertNewScheduledConditionDataAfterThis() {
    TQ_LOG_NORMAL(QStringLiteral("Inserting scheduled condition data..."));
    Q_EMIT insertRequested(this);
}

void TQScheduleRuleViewController::deleteScheduledConditionData() {
    TQ_LOG_NORMAL(QStringLiteral("Deleting scheduled condition data..."));
    if (m_canDelete)
        Q_EMIT deleteRequested(this);
}

void TQScheduleRuleViewController::scheduleDayChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling schedule day changed..."));
    if (!m_rule)
        return;
    TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    value.day = m_day->currentData().toInt();
    TQConditionFunctions::changeScheduleRule(m_rule, value);
}

void TQScheduleRuleViewController::scheduleTimeChanged() {
    TQ_LOG_VERBOSE(QStringLiteral("Handling schedule time changed..."));
    if (!m_rule)
        return;
    TQScheduleRule value = TQConditionFunctions::ruleValue(m_rule);
    value.from = m_from->time();
    value.to = m_to->time();
    TQConditionFunctions::changeScheduleRule(m_rule, value);
    updateViewFromRepresentedObject();
}
