// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQScheduledConditionViewController.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include "core/TQError.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelConveniences.h"
#include "model/TQScheduledConditionsController.h"
#include "ui/framework/TQWindowControllerBase.h"
#include "ui/inspector/TQScheduleRuleViewController.h"
#include "ui/inspector/TQTableViewColumnController.h"
#include "ui_TQScheduledConditionViewController.h"

// Shows the rules of one startup condition as a table of live rule editors and keeps them in step
// with the store. The rules controller delivers the rules and signals when they change;
// updateViewFromStore then either refreshes the editors in place or has reload build them anew.
// During a reload the column controller calls back as its delegate's client, and those callbacks
// create the editors and record them by rule. Button handlers change the model first, then update
// the view, and only then move the focus, because the editor to focus may not exist earlier.
TQ_DEFINE_LOGGER(TQScheduledConditionViewController)

TQScheduledConditionViewController::TQScheduledConditionViewController(
    TQWindowControllerBase* windowController, QObject* parent)
    : TQViewControllerBase(windowController, parent)
    , m_rules(std::make_unique<TQScheduledConditionsController>(
          std::shared_ptr<TQDatabaseProvider>(tq::databaseProvider(), [](TQDatabaseProvider*) {})))
    , m_ui(std::make_unique<Ui::TQScheduledConditionViewController>()) {
    // The shared_ptr given to the rules controller has a deleter that does nothing, so releasing
    // it leaves the shared database provider alive.
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* view = new QWidget;
    m_ui->setupUi(view);
    m_ui->schedulesTable->viewport()->setAutoFillBackground(false);
    // The first `this` is the delegate that supplies rows, the second the QObject parent that
    // deletes the column controller.
    m_columnController = new TQTableViewColumnController(m_ui->schedulesTable, this, this);
    connect(m_rules.get(), &TQScheduledConditionsController::schedulesChanged, this,
            &TQScheduledConditionViewController::updateViewFromStore);
    setView(view);
}

TQScheduledConditionViewController::~TQScheduledConditionViewController() = default;

QTableView* TQScheduledConditionViewController::schedulesTableView() const {
    return m_ui->schedulesTable;
}

// The rules controller is stopped and the editors dropped before the condition is cleared, and the
// base class comes last, once nothing here refers to a rule editor.
void TQScheduledConditionViewController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    if (m_rules)
        m_rules->invalidate();
    forgetRuleViewControllers();
    m_condition = nullptr;
    TQViewControllerBase::invalidate();
}

void TQScheduledConditionViewController::setRepresentedObject(DBStartupCondition* condition) {
    if (condition)
        TQ_LOG_DEBUG(
            QStringLiteral("Represented condition changed to %1...").arg(condition->logDescription()));
    // Setting the same condition again keeps the editors and any focus in them unless the rules
    // differ. Passing null after the condition was destroyed also lands here, since the QPointer
    // has become null; the comparison with the rows still shown then clears them.
    if (condition == m_condition) {
        updateViewFromStore();
        return;
    }
    // The member is set before the rules controller is told, so that a schedulesChanged arriving
    // during that call would already find the new condition.
    m_condition = condition;
    m_rules->setCondition(condition);
    reload();
}

// The result runs parallel to the rows: a row whose rule is gone or has no editor yet gives a null
// entry, which callers must skip.
QList<TQScheduleRuleViewController*> TQScheduledConditionViewController::ruleViewControllers() const {
    QList<TQScheduleRuleViewController*> result;
    for (const QPointer<DBScheduledConditionData>& rule : m_arranged)
        result.append(m_ruleControllers.value(rule.data()));
    return result;
}

void TQScheduledConditionViewController::updateViewFromStore() {
    QList<DBScheduledConditionData*> current;
    // A fetch that yields no value counts as an empty list, so the table empties rather than
    // keeping old rows.
    if (m_condition)
        current = m_rules->schedules().value_or(QList<DBScheduledConditionData*>());
    // A destroyed rule reads as null here, so it can't match a current one. With A and B shown and
    // B destroyed, {A, null} differs from {A} and a reload follows; a mere change of order, {A, B}
    // to {B, A}, does the same.
    QList<DBScheduledConditionData*> shown;
    for (const QPointer<DBScheduledConditionData>& rule : m_arranged)
        shown.append(rule.data());
    if (current != shown) {
        reload();
        return;
    }
    // Same rules in the same order: only values can have changed, so the editors stay and keep the
    // focus.
    for (TQScheduleRuleViewController* controller : std::as_const(m_ruleControllers))
        controller->updateViewFromRepresentedObject();
}

void TQScheduledConditionViewController::forgetRuleViewControllers() {
    // A rule editor may be the one whose button is being handled, so it goes when that is done.
    for (TQScheduleRuleViewController* controller : std::as_const(m_ruleControllers))
        controller->deleteLater();
    m_ruleControllers.clear();
}

// Every editor is made again, even for rules that stay, because each is given its row number when
// created. The order matters: the table asks for its rows from m_arranged, and the last two steps
// need the editors which that creates.
void TQScheduledConditionViewController::reload() {
    forgetRuleViewControllers();
    m_arranged.clear();
    if (m_condition) {
        for (DBScheduledConditionData* rule :
             m_rules->schedules().value_or(QList<DBScheduledConditionData*>()))
            m_arranged.append(rule);
    }
    m_columnController->reloadTableView();
    updateRuleViewControllersCanDeleteValue();
    patchKeyViewChain();
}

int TQScheduledConditionViewController::numberOfRowsInColumnController(TQTableViewColumnController*) {
    return static_cast<int>(m_arranged.size());
}

TQViewControllerBase* TQScheduledConditionViewController::viewControllerForRow(TQTableViewColumnController*,
                                                                               int row) {
    // A row out of range and a destroyed rule both come out as null, and the table then leaves the
    // cell without a view.
    DBScheduledConditionData* rule = m_arranged.value(row).data();
    if (!rule)
        return nullptr;
    // The column controller asks for each row twice in one reload; the hash makes the second call
    // return the same editor instead of a new one.
    TQScheduleRuleViewController* controller = m_ruleControllers.value(rule);
    if (!controller)
        controller = createRuleViewControllerForSchedule(rule, row);
    return controller;
}

TQScheduleRuleViewController*
TQScheduledConditionViewController::createRuleViewControllerForSchedule(DBScheduledConditionData* rule,
                                                                        int row) {
    TQ_LOG_DEBUG(
        QStringLiteral("Creating rule view controller for schedule %1...").arg(rule->logDescription()));
    auto* controller = new TQScheduleRuleViewController(windowController(), this);
    // Rows count from 0 but the editor is given a number from 1, so row 0 becomes 1.
    controller->setRepresentedObject(rule, row + 1);
    connect(controller, &TQScheduleRuleViewController::insertRequested, this,
            &TQScheduledConditionViewController::scheduleRuleViewInsert);
    connect(controller, &TQScheduleRuleViewController::deleteRequested, this,
            &TQScheduledConditionViewController::scheduleRuleViewDelete);
    m_ruleControllers.insert(rule, controller);
    return controller;
}

void TQScheduledConditionViewController::updateRuleViewControllersCanDeleteValue() {
    TQ_LOG_DEBUG(QStringLiteral("Updating rule view controllers can delete value..."));
    // Decided from the number of rows, not of editors: with two rules both can be deleted, with
    // one it cannot.
    const bool canDelete = m_arranged.size() > 1;
    for (TQScheduleRuleViewController* controller : std::as_const(m_ruleControllers))
        controller->setCanDelete(canDelete);
}

// Links the widgets of all editors into one tab order, so that the delete button of one rule leads
// to the day choice of the next. With no editors both ends stay null and setKeyViews receives two
// nulls.
void TQScheduledConditionViewController::patchKeyViewChain() {
    TQ_LOG_DEBUG(QStringLiteral("Patching key view chain..."));
    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (TQScheduleRuleViewController* controller : ruleViewControllers()) {
        if (!controller)
            continue;
        const QList<QWidget*> chain{static_cast<QWidget*>(controller->dayChoice()),
                                    controller->fromTimeEdit(), controller->toTimeEdit(),
                                    controller->insertButton(), controller->deleteButton()};
        for (QWidget* widget : chain) {
            // The very first widget has nothing before it, so linking starts with the second.
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        if (!first)
            first = controller->dayChoice();
    }
    setKeyViews(first, previous);
    Q_EMIT keyViewsChanged();
}

void TQScheduledConditionViewController::focusRule(DBScheduledConditionData* rule, bool deleteButton) {
    TQScheduleRuleViewController* controller = m_ruleControllers.value(rule);
    if (!controller)
        return;
    // When a single rule is left its delete button can't be used, so the focus falls back to the
    // day choice.
    QWidget* target = deleteButton && controller->canDelete()
                          ? static_cast<QWidget*>(controller->deleteButton())
                          : controller->dayChoice();
    target->setFocus(Qt::TabFocusReason);
}

void TQScheduledConditionViewController::scheduleRuleViewInsert(TQScheduleRuleViewController* sender) {
    TQ_LOG_VERBOSE(QStringLiteral("Inserting rule view..."));
    // A missing sender passes a null rule on, leaving the place of insertion to the called
    // function.
    DBScheduledConditionData* rule =
        TQConditionFunctions::insertScheduleRule(m_condition, sender ? sender->representedObject() : nullptr);
    // Needed even if the store has already signalled: a second call finds equal lists and only
    // refreshes, and either way the new rule has its editor before focusRule looks it up.
    updateViewFromStore();
    // The keyboard goes on with the new rule.
    focusRule(rule, false);
}

void TQScheduledConditionViewController::scheduleRuleViewDelete(TQScheduleRuleViewController* sender) {
    TQ_LOG_VERBOSE(QStringLiteral("Deleting rule view..."));
    DBScheduledConditionData* rule = sender ? sender->representedObject() : nullptr;
    // A request from an editor whose rule is no longer shown is ignored.
    if (!rule || !m_ruleControllers.contains(rule))
        return;
    // Taken before the deletion, because afterwards the rule can't be found in the list.
    const qsizetype position = m_arranged.indexOf(rule);
    if (!TQConditionFunctions::deleteScheduleRule(rule))
        return;
    updateViewFromStore();
    // The focus goes to the rule before the deleted one, or to the new first one. Deleting B from
    // A, B, C (position 1) picks row 0, A; deleting A (position 0) gives max(0, -1) = 0, which is
    // now B.
    if (!m_arranged.isEmpty())
        focusRule(m_arranged.value(std::max<qsizetype>(0, position - 1)).data(), true);
}
