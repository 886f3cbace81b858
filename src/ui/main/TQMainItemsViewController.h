#pragma once

#include "core/TQLogger.h"
#include "ui/framework/TQViewControllerBase.h"

#include <QList>

class DBLoginItem;
class QAction;
class QComboBox;
class QMenu;
class TQBackgroundColorTableView;
class TQLoginItemCell;
class TQLoginItemsListModel;
class TQPathControl;

// The application items in the order they open: the list with its context menu, drag and drop and
// keyboard, the selected item's path and its startup mode.
class TQMainItemsViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQMainItemsViewController(TQWindowControllerBase* windowController);

    TQBackgroundColorTableView* tableView() const { return m_table; }
    TQLoginItemsListModel* itemsModel() const { return m_model; }
    TQPathControl* selectedItemPathControl() const { return m_pathControl; }
    QComboBox* startupModeControl() const { return m_modeControl; }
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

    TQLoginItemsListModel* m_model = nullptr;
    TQBackgroundColorTableView* m_table = nullptr;
    TQLoginItemCell* m_itemsCell = nullptr;
    TQPathControl* m_pathControl = nullptr;
    QComboBox* m_modeControl = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_contextOpen = nullptr;
    QAction* m_contextReveal = nullptr;
    QAction* m_contextDelete = nullptr;
    QAction* m_contextMoveToIgnored = nullptr;
    QAction* m_contextMoveToSystem = nullptr;
};
