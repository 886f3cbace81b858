// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QPointer>

#include "model/DBScheduledConditionData.h"
#include "ui/framework/TQViewControllerBase.h"
class QComboBox;
class QLabel;
class QTimeEdit;
class QToolButton;
namespace Ui {
class TQScheduleRuleViewController;
}

// The editor of one schedule rule: its days, the time it starts and the time it ends, a button that adds
// a rule after it and one that deletes it. Every change is one named undo step.
class TQScheduleRuleViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQScheduleRuleViewController(TQWindowControllerBase* windowController,
                                          QObject* parent = nullptr);
    ~TQScheduleRuleViewController() override;

    DBScheduledConditionData* representedObject() const { return m_rule; }
    void setRepresentedObject(DBScheduledConditionData* rule, int position);
    // Shows the rule's values as the store holds them now.
    void updateViewFromRepresentedObject();

    bool canDelete() const { return m_canDelete; }
    void setCanDelete(bool canDelete);

    QComboBox* dayChoice() const;
    QTimeEdit* fromTimeEdit() const;
    QTimeEdit* toTimeEdit() const;
    QToolButton* insertButton() const;
    QToolButton* deleteButton() const;

    void insertNewScheduledConditionDataAfterThis();
    void deleteScheduledConditionData();

Q_SIGNALS:
    void insertRequested(TQScheduleRuleViewController* sender);
    void deleteRequested(TQScheduleRuleViewController* sender);

private:
    void scheduleDayChanged();
    void scheduleTimeChanged();
    void nameControls(int position);

    std::unique_ptr<Ui::TQScheduleRuleViewController> m_ui;
    QPointer<DBScheduledConditionData> m_rule;
    bool m_canDelete = false;
};
