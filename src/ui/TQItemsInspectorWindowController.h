#pragma once

#include "ui/TQWindowControllerBase.h"

#include <QList>

class DBLoginItem;
class QLabel;

// The items inspector panel for the main window's selection: its title and what the selected items'
// conditions mean.
class TQItemsInspectorWindowController : public TQWindowControllerBase {
    Q_OBJECT

public:
    TQItemsInspectorWindowController();

    void setRepresentedObjects(const QList<DBLoginItem*>& items);
    QList<DBLoginItem*> representedObjects() const { return m_items; }

    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

private:
    void refresh();

    QList<DBLoginItem*> m_items;
    QLabel* m_title = nullptr;
    QLabel* m_explanation = nullptr;
    QLabel* m_conditions = nullptr;
};
