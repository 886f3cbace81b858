// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QPointer>

#include "model/DBStartupCondition.h"
#include "ui/framework/TQViewControllerBase.h"
class QComboBox;
class QLineEdit;
namespace Ui {
class TQSessionConditionViewController;
}

// The editor of a power, network or session condition: the power source; online or the Wi-Fi networks'
// names; the kind of session and the desktop's name. Below, what the condition would say now.
class TQSessionConditionViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQSessionConditionViewController(TQWindowControllerBase* windowController,
                                              QObject* parent = nullptr);
    ~TQSessionConditionViewController() override;

    DBStartupCondition* representedObject() const { return m_condition; }
    void setRepresentedObject(DBStartupCondition* condition);
    void updateViewFromStore();

    QComboBox* powerChoice() const;
    QComboBox* networkChoice() const;
    QLineEdit* networkNames() const;
    QComboBox* sessionChoice() const;
    QLineEdit* desktopName() const;
    QString nowText() const;

private:
    void setUpChoices();
    void ruleChanged();

    std::unique_ptr<Ui::TQSessionConditionViewController> m_ui;
    QPointer<DBStartupCondition> m_condition;
};
