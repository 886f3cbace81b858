#pragma once

#include "core/TQLogger.h"
#include "ui/TQViewControllerBase.h"

#include <QList>

class DBLoginItem;
class QListWidget;

// The application items in the order they start, one row each with the startup mode and a mark for a
// missing file; Delete asks first.
class TQItemsListViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQItemsListViewController(TQWindowControllerBase* windowController);

    void reloadItems(const QList<DBLoginItem*>& items);
    QList<DBLoginItem*> selectedItems() const;
    QListWidget* listWidget() const { return m_list; }

    void deleteSelection() override;

Q_SIGNALS:
    void selectionChanged();

private:
    QListWidget* m_list = nullptr;
    QList<DBLoginItem*> m_items;
};
