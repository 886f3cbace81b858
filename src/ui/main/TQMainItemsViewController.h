// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>

#include "core/TQLogger.h"
#include "ui/framework/TQViewControllerBase.h"

class DBLoginItem;
class QAction;
class QComboBox;
class QMenu;
class TQBackgroundColorTableView;
class TQLoginItemCell;
class TQLoginItemsListModel;
class TQPathControl;
namespace Ui {
class TQMainItemsViewController;
}

// The application items in the order they open: the list with its context menu, drag and drop and
// keyboard, the selected item's path and its startup mode.
class TQMainItemsViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQMainItemsViewController(TQWindowControllerBase* windowController);
    ~TQMainItemsViewController() override;

    TQBackgroundColorTableView* tableView() const;
    TQLoginItemsListModel* itemsModel() const { return m_model; }
    TQPathControl* selectedItemPathControl() const;
    QComboBox* startupModeControl() const;
    QMenu* contextMenu() const { return m_contextMenu; }
    QAction* contextDeleteSelectionItem() const { return m_contextDelete; }
    QAction* contextMoveSelectionToIgnoredItem() const { return m_contextMoveToIgnored; }
    QAction* contextMoveSelectionToSystemItem() const { return m_contextMoveToSystem; }

    QList<DBLoginItem*> selectedItems() const;
    void selectItems(const QList<DBLoginItem*>& items);
    // Reads the application group again, keeping the selection.
    void reloadItems();

    void moveSelectionToIgnored() override;
    void moveSelectionToSystem() override;
    void deleteSelection() override;
    void openSelectedItems();
    void revealPathInFileManager(const QString& path);
    void changeItemStartupMode(int mode);
    void updateContextMenuTitles();

    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

Q_SIGNALS:
    void selectedItemsChanged();

private:
    void buildView();
    void buildContextMenu();
    void registerActions();
    void selectionDidChange();
    void updateStartupModeControl();

    std::unique_ptr<Ui::TQMainItemsViewController> m_ui;
    TQLoginItemsListModel* m_model = nullptr;
    TQLoginItemCell* m_itemsCell = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_contextOpen = nullptr;
    QAction* m_contextReveal = nullptr;
    QAction* m_contextDelete = nullptr;
    QAction* m_contextMoveToIgnored = nullptr;
    QAction* m_contextMoveToSystem = nullptr;
};
