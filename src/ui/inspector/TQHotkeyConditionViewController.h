#pragma once

#include "ui/framework/TQViewControllerBase.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include "model/DBStartupCondition.h"
class QComboBox;
class QLabel;

// The editor of a key condition: the modifier key, offered only among the keys no other key condition
// uses (in the order Ctrl, Alt, Shift, Super), whether it must be held or not, and what that means.
class TQHotkeyConditionViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQHotkeyConditionViewController(TQWindowControllerBase* windowController,
                                             QObject* parent = nullptr);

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
    QComboBox* keyChoice() const { return m_key; }
    QComboBox* statusChoice() const { return m_status; }
    QString statusText() const;

private:
    void updateHotkeyAllowedBooleans();
    void updateHotkeyCombinationArray();
    void updateViewFromRepresentedObject();
    void hotkeyCombinationChanged();
    void hotkeyStatusChanged();

    QPointer<DBStartupCondition> m_condition;
    bool m_allowed[4] = {true, true, true, true};
    QStringList m_names;
    QList<int> m_values;
    QComboBox* m_key = nullptr;
    QComboBox* m_status = nullptr;
    QLabel* m_statusText = nullptr;
};
