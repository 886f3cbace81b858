// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class DBLoginItem;
class QLabel;
class QMenuBar;
class QPushButton;
class TQMainItemsSuperviewController;
class TQMainItemsViewController;
namespace Ui {
class TQMainWindowController;
}

// The main window: the menu bar, the application items (or the empty view when there are none) and a
// bottom bar with the login run's progress and the errors button.
class TQMainWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQMainWindowController();
    ~TQMainWindowController() override;

    QMenuBar* menuBar() const;
    QWidget* contentView() const override;
    QList<DBLoginItem*> selectedItems() const;
    TQMainItemsSuperviewController* itemsViewController() const { return m_superviewController; }
    // The list inside the content, whether it shows now or not.
    TQMainItemsViewController* mainItemsViewController() const;
    QPushButton* lastErrorButton() const;
    bool isErrorAvailable() const { return !m_lastErrorMessage.isEmpty(); }
    QString lastErrorMessage() const { return m_lastErrorMessage; }

    void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                            const QString& displayName) override;
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) override;
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& itemID,
                                         const QString& displayName, const TQError& error) override;
    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;
    void managedObjectContextObjectsDidUpdate(const QList<TQManagedObject*>& updated,
                                              const QList<TQManagedObject*>& inserted,
                                              const QList<TQManagedObject*>& deleted) override;

Q_SIGNALS:
    void selectedItemsChanged();

private:
    void buildMenuBar(QMenuBar* bar);
    void buildWindow();
    void registerActions();
    void addItems();
    void updateMenuTitles();
    void updateStatus();
    QStringList selectedItemNames() const;
    void undoOrRedo(bool undo);
    bool validateUndoOrRedo(QAction* action, bool undo) const;

    std::unique_ptr<Ui::TQMainWindowController> m_ui;
    TQMainItemsSuperviewController* m_superviewController = nullptr;
    QString m_lastErrorMessage;
};
