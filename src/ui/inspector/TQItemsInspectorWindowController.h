// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QMenu>
#include <QPointer>

#include "ui/framework/TQWindowControllerBase.h"

class DBLoginItem;
class DBStartupCondition;
class QPushButton;
class QTableView;
class TQConditionsTableModel;
class TQHotkeyConditionViewController;
class TQItemLaunchViewController;
class TQItemWaitsViewController;
class TQPlaceholderView;
class TQScheduledConditionViewController;
class TQSessionConditionViewController;
namespace Ui {
class TQItemsInspectorWindowController;
}

// The items inspector panel: every startup condition with a box that shows whether the items selected in
// the main window carry it, where conditions are given to those items or taken from them, created,
// renamed, reordered and deleted, and below it the editor of the one selected condition. Every change is
// one named undo step of the main store context, and the panel follows the store, undo included. Above
// them, the items' delay and waits.
class TQItemsInspectorWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQItemsInspectorWindowController();
    ~TQItemsInspectorWindowController() override;

    void invalidate() override;

    void setRepresentedObjects(const QList<DBLoginItem*>& items);
    QList<DBLoginItem*> representedObjects() const { return m_items; }

    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

    QString windowTitle() const;
    QString explanationText() const;
    QString missingText() const;
    bool canAssignConditions() const { return !m_items.isEmpty(); }
    bool isMissing() const;
    bool canCreateHotkeyCondition() const;

    void createNewScheduledStartupCondition();
    void createNewHotkeyStartupCondition();
    // A power, network or session condition (TQConditionType), with its default rule.
    void createNewSessionStartupCondition(int type);
    // Deletes the selected conditions after the user confirmed it where items use them.
    void deleteSelectedItems();
    // Moves the selected conditions one place up (-1) or down (1).
    void moveSelectedConditions(int step);

    QList<DBStartupCondition*> selectedConditionModelObjects() const;
    void selectConditions(const QList<DBStartupCondition*>& conditions);

    TQConditionsTableModel* conditionsModel() const { return m_model; }
    QTableView* conditionsTableView() const;
    TQScheduledConditionViewController* scheduledConditionViewController();
    TQHotkeyConditionViewController* hotkeyConditionViewController();
    TQItemWaitsViewController* itemWaitsViewController() const { return m_waits; }
    TQItemLaunchViewController* itemLaunchViewController() const { return m_launch; }
    TQSessionConditionViewController* sessionConditionViewController();
    QPushButton* newOtherButton() const;
    // The editor shown for the selected condition, if any.
    TQViewControllerBase* shownEditor() const { return m_shownEditor; }
    TQPlaceholderView* editorPlaceholder() const;
    QMenu* contextMenu();
    QString deleteMenuTitle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void setUpConditionsTable();
    void setUpButtons();
    void createAndSelectStartupConditionOfType(int type);
    void rebuildRepresentedConditionValues();
    void updateTexts();
    void updateControls();
    void tableViewSelectionDidChange();
    void changeEditorSubviewAndActivate(TQViewControllerBase* editor);
    void linkEditorKeyViews();
    void showProblem(const QString& problem);

    std::unique_ptr<Ui::TQItemsInspectorWindowController> m_ui;
    QList<DBLoginItem*> m_items;
    TQConditionsTableModel* m_model = nullptr;
    QPointer<QMenu> m_contextMenu;
    QPointer<TQViewControllerBase> m_shownEditor;
    TQScheduledConditionViewController* m_scheduledEditor = nullptr;
    TQHotkeyConditionViewController* m_hotkeyEditor = nullptr;
    TQItemWaitsViewController* m_waits = nullptr;
    TQItemLaunchViewController* m_launch = nullptr;
    TQSessionConditionViewController* m_sessionEditor = nullptr;
};
