/*
 * Declares the controller that joins the list of login items, a view for when there are none, and
 * a status area in one window. News comes in through the overridden callbacks: changed items, the
 * course of an execution, errors and changes of the model. The selection goes out through a signal
 * and can be asked for at any time.
 */
#pragma once

#include "core/TQLogger.h"
#include "ui/TQWindowControllerBase.h"

#include <QList>

class DBLoginItem;
class QLabel;
class QMenuBar;
class QPushButton;
class TQEmptyItemsViewController;
class TQItemsListViewController;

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
    TQItemsListViewController* itemsListViewController() const { return m_listController; }
    TQEmptyItemsViewController* emptyItemsViewController() const { return m_emptyController; }

    // Shows the list or the empty view, whichever the application group asks for.
    void reloadItems();

    // This and the callbacks below override inherited virtuals; their signatures must follow the
    // base, or the compiler rejects them.
    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override;
    // The item comes as an ID and a name, not as a DBLoginItem pointer, so a receiver needs no
    // live item to show the progress.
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
    // Carries no arguments; a receiver asks selectedItems() for the new selection.
    void selectedItemsChanged();

private:
    void buildMenuBar(QMenuBar* bar);
    void buildWindow();
    void registerActions();
    void addItems();
    void undoOrRedo(bool undo);
    bool validateUndoOrRedo(QAction* action, bool undo) const;

    // These start as null, and the accessors above return them unchecked.
    TQItemsListViewController* m_listController = nullptr;
    TQEmptyItemsViewController* m_emptyController = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_errorButton = nullptr;
};
