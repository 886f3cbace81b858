// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QPointer>
#include <QStringList>

#include "model/DBStartupCondition.h"
#include "ui/framework/TQViewControllerBase.h"
class QComboBox;
class QLabel;
namespace Ui {
class TQHotkeyConditionViewController;
}

// The editor of a key condition: the modifier key, offered only among the keys no other key condition
// uses (in the order Ctrl, Alt, Shift, Super), whether it must be held or not, and what that means.
class TQHotkeyConditionViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQHotkeyConditionViewController(TQWindowControllerBase* windowController,
                                             QObject* parent = nullptr);
    ~TQHotkeyConditionViewController() override;

    void invalidate() override;

    DBStartupCondition* representedObject() const { return m_condition; }
    void setRepresentedObject(DBStartupCondition* condition);
    // A new key condition was made: it shows with the first free key.
    void hotkeyBasedConditionWasAdded();
    // Follows the store: the keys other conditions took, this condition's key and status.
    void updateViewFromStore();

    QStringList hotkeyCombinationValues() const { return m_names; }
    QList<int> hotkeyCombinationMappedValues() const { return m_values; }
    int hotkeyCombinationSelection() const;
    QComboBox* keyChoice() const;
    QComboBox* statusChoice() const;
    QString statusText() const;

private:
    void updateHotkeyAllowedBooleans();
    void updateHotkeyCombinationArray();
    void updateViewFromRepresentedObject();
    void hotkeyCombinationChanged();
    void hotkeyStatusChanged();

    std::unique_ptr<Ui::TQHotkeyConditionViewController> m_ui;
    QPointer<DBStartupCondition> m_condition;
    bool m_allowed[4] = {true, true, true, true};
    QStringList m_names;
    QList<int> m_values;
};
