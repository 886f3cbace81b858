#pragma once

#include "ui/framework/TQViewControllerBase.h"

#include <QPointer>

#include "model/DBScheduledConditionData.h"
class QComboBox;
class QLabel;
class QTimeEdit;
class QToolButton;

// The editor of one schedule rule: its days, the time it starts and the time it ends, a button that adds
// a rule after it and one that deletes it. Every change is one named undo step.
class TQScheduleRuleViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQScheduleRuleViewController(TQWindowControllerBase* windowController,
                                          QObject* parent = nullptr);

    DBScheduledConditionData* representedObject() const { return m_rule; }
    void setRepresentedObject(DBScheduledConditionData* rule, int position);
    // Shows the rule's values as the store holds them now.
    void updateViewFromRepresentedObject();

    bool canDelete() const { return m_canDelete; }
    void setCanDelete(bool canDelete);

    QComboBox* dayChoice() const { return m_day; }
    QTimeEdit* fromTimeEdit() const { return m_from; }
    QTimeEdit* toTimeEdit() const { return m_to; }
    QToolButton* insertButton() const { return m_insert; }
    QToolButton* deleteButton() const { return m_delete; }

    void insertNewScheduledConditionDataAfterThis();
    void deleteScheduledConditionData();

Q_SIGNALS:
    void insertRequested(TQScheduleRuleViewController* sender);
    void deleteRequested(TQScheduleRuleViewController* sender);

private:
    void scheduleDayChanged();
    void scheduleTimeChanged();
    void nameControls(int position);

    QPointer<DBScheduledConditionData> m_rule;
    bool m_canDelete = false;
    QComboBox* m_day = nullptr;
    QTimeEdit* m_from = nullptr;
    QLabel* m_until = nullptr;
    QTimeEdit* m_to = nullptr;
    QToolButton* m_insert = nullptr;
    QToolButton* m_delete = nullptr;
};
