#pragma once

#include "ui/framework/TQViewControllerBase.h"

#include <QPointer>

#include "model/DBStartupCondition.h"
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// The editor of a power, network or session condition: the power source; online or the Wi-Fi networks'
// names; the kind of session and the desktop's name. Below, what the condition would say now.
class TQSessionConditionViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQSessionConditionViewController(TQWindowControllerBase* windowController,
                                              QObject* parent = nullptr);

    DBStartupCondition* representedObject() const { return m_condition; }
    void setRepresentedObject(DBStartupCondition* condition);
    void updateViewFromStore();

    QComboBox* powerChoice() const { return m_power; }
    QComboBox* networkChoice() const { return m_network; }
    QLineEdit* networkNames() const { return m_names; }
    QComboBox* sessionChoice() const { return m_session; }
    QLineEdit* desktopName() const { return m_desktop; }
    QString nowText() const;

private:
    QWidget* buildPowerPage();
    QWidget* buildNetworkPage();
    QWidget* buildSessionPage();
    void ruleChanged();

    QPointer<DBStartupCondition> m_condition;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_power = nullptr;
    QComboBox* m_network = nullptr;
    QLineEdit* m_names = nullptr;
    QComboBox* m_session = nullptr;
    QLineEdit* m_desktop = nullptr;
    QLabel* m_now = nullptr;
};
