// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>

#include "core/TQLogger.h"
#include "system/TQSystemItem.h"
#include "ui/framework/TQViewControllerBase.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TQBackgroundColorTableView;
class TQGroupTextFieldCell;
class TQImageTextFieldCell;
class TQSystemItemsListModel;
namespace Ui {
class TQSystemItemsViewController;
}

// The list of the autostart items panel: new and ignored entries under their group titles, with Import,
// Ignore and Import-or-Delete, the context menu, the Delete key and dragging new entries out; then the
// system-wide entries, which Import takes over and nothing else changes.
class TQSystemItemsViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQSystemItemsViewController(TQWindowControllerBase* windowController);
    ~TQSystemItemsViewController() override;

    void invalidate() override;

    TQBackgroundColorTableView* tableView() const;
    TQSystemItemsListModel* itemsModel() const { return m_model; }
    QPushButton* importDeleteButton() const { return m_importDelete; }
    QPushButton* ignoreButton() const { return m_ignore; }
    QMenu* contextMenu() const { return m_contextMenu; }
    QAction* contextImportMenuItem() const { return m_contextImport; }
    QAction* contextIgnoreMenuItem() const { return m_contextIgnore; }
    QAction* contextDeleteMenuItem() const { return m_contextDelete; }

    QList<TQSystemItem> selectedItems() const { return m_selectedItems; }
    QList<TQSystemItem> selectedNewItems() const { return m_selectedNewItems; }
    // The selected system-wide entries Dawnly can take over.
    QList<TQSystemItem> selectedSystemWideItems() const { return m_selectedSystemWide; }
    bool canInvokeImport() const { return m_canInvokeImport; }
    bool canInvokeIgnore() const { return m_canInvokeIgnore; }

    void importSelectedItemsToDawnly();
    void handleSelectedItemsBySystem();
    void deleteSelectedItems();

    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;

private:
    void buildView();
    void buildContextMenu();
    void tableViewSelectionDidChange();
    void updateImportButtonTitle();
    void useCellsForRows();
    void selectFirstNewItem();
    // Selects the rows of these entries again; false when none is left.
    bool reselect(const QList<QByteArray>& references);

    TQSystemItemsListModel* m_model = nullptr;
    std::unique_ptr<Ui::TQSystemItemsViewController> m_ui;
    TQImageTextFieldCell* m_itemsCell = nullptr;
    TQGroupTextFieldCell* m_groupCell = nullptr;
    QPushButton* m_importDelete = nullptr;
    QPushButton* m_ignore = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_contextImport = nullptr;
    QAction* m_contextIgnore = nullptr;
    QAction* m_contextDelete = nullptr;
    QList<TQSystemItem> m_selectedItems;
    QList<TQSystemItem> m_selectedNewItems;
    QList<TQSystemItem> m_selectedSystemWide;
    bool m_canInvokeImport = false;
    bool m_canInvokeIgnore = false;
};
