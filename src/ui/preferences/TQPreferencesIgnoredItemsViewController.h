// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "ui/preferences/TQPreferencesPane.h"

class DBLoginItem;
class QAction;
class QLabel;
class QListView;
class TQIgnoredItemsModel;
namespace Ui {
class TQPreferencesIgnoredItemsViewController;
}

// The ignored items: entries of the autostart list that Dawnly leaves to it and does not ask about again.
// They can be reordered, taken into Dawnly's own items or forgotten, and rows of Dawnly's other lists,
// autostart entries and files can be dropped here to ignore them.
class TQPreferencesIgnoredItemsViewController final : public TQPreferencesPane {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQPreferencesIgnoredItemsViewController(TQWindowControllerBase* windowController);
    ~TQPreferencesIgnoredItemsViewController() override;

    QString toolbarItemIdentifier() const override { return QStringLiteral("IgnoredItemsPreferences"); }
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override { return tr("Ignored Items"); }
    void viewWillAppear() override;
    void invalidate() override;

    QListView* ignoredItemsTableView() const;
    TQIgnoredItemsModel* ignoredItemsModel() const { return m_model; }
    QAction* moveToApplicationAction() const { return m_moveToApplication; }
    QAction* deleteSelectionAction() const { return m_deleteSelection; }
    QList<DBLoginItem*> ignoredItemsSelectedItems() const;

    void ignoredItemsMoveToApplicationItems();
    void deleteSelectedItems();
    void deleteSelection() override;
    void updateContextItems();

    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

private:
    void reload();

    TQIgnoredItemsModel* m_model = nullptr;
    std::unique_ptr<Ui::TQPreferencesIgnoredItemsViewController> m_ui;
    QLabel* m_empty = nullptr;
    QAction* m_moveToApplication = nullptr;
    QAction* m_deleteSelection = nullptr;
};
