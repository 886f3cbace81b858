// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QPointer>

#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "ui/framework/TQViewControllerBase.h"
#include "ui/inspector/TQTableViewColumnControllerDelegate.h"
class QTableView;
class TQScheduleRuleViewController;
class TQScheduledConditionsController;
class TQTableViewColumnController;
namespace Ui {
class TQScheduledConditionViewController;
}

// The editor of a scheduled condition: one rule editor per rule, in the rules' order. A rule is added
// after the one whose button was pressed; the last rule cannot be deleted. The editors are made again
// whenever the rules change, by the user or by an undo.
class TQScheduledConditionViewController : public TQViewControllerBase,
                                           public TQTableViewColumnControllerDelegate {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQScheduledConditionViewController(TQWindowControllerBase* windowController,
                                                QObject* parent = nullptr);
    ~TQScheduledConditionViewController() override;

    void invalidate() override;

    DBStartupCondition* representedObject() const { return m_condition; }
    void setRepresentedObject(DBStartupCondition* condition);
    // Follows the store: makes the rule editors again when the rules changed, else shows their values.
    void updateViewFromStore();

    // The rule editors in the rules' order.
    QList<TQScheduleRuleViewController*> ruleViewControllers() const;
    QTableView* schedulesTableView() const;

    int numberOfRowsInColumnController(TQTableViewColumnController* controller) override;
    TQViewControllerBase* viewControllerForRow(TQTableViewColumnController* controller, int row) override;
    bool shouldSelectRow(TQTableViewColumnController*, int) override { return false; }

Q_SIGNALS:
    // The rule editors were made again: the window links its focus chain to the new first one.
    void keyViewsChanged();

private:
    void reload();
    TQScheduleRuleViewController* createRuleViewControllerForSchedule(DBScheduledConditionData* rule,
                                                                      int row);
    void updateRuleViewControllersCanDeleteValue();
    void patchKeyViewChain();
    void scheduleRuleViewInsert(TQScheduleRuleViewController* sender);
    void scheduleRuleViewDelete(TQScheduleRuleViewController* sender);
    void forgetRuleViewControllers();
    void focusRule(DBScheduledConditionData* rule, bool deleteButton);

    QPointer<DBStartupCondition> m_condition;
    std::unique_ptr<TQScheduledConditionsController> m_rules;
    std::unique_ptr<Ui::TQScheduledConditionViewController> m_ui;
    QList<QPointer<DBScheduledConditionData>> m_arranged;
    QHash<DBScheduledConditionData*, TQScheduleRuleViewController*> m_ruleControllers;
    TQTableViewColumnController* m_columnController = nullptr;
};
