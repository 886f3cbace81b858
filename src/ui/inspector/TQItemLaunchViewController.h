// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>

#include "ui/framework/TQViewControllerBase.h"

class DBLoginItem;
class QLabel;
class QLineEdit;

// The item's part of the inspector that says what its program is started with: the arguments after its
// own and the variables, each written as one line with the quoting of a desktop entry's Exec, and the
// folder it starts in. It edits one item at a time and says so when several are selected; a document takes
// neither arguments nor a folder. A line that cannot be read is refused with the reason, and nothing changes.
class TQItemLaunchViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQItemLaunchViewController(TQWindowControllerBase* windowController, QObject* parent = nullptr);

    void setRepresentedObjects(const QList<DBLoginItem*>& items);
    // Follows the store (undo included).
    void updateViewFromStore();

    QLineEdit* argumentsField() const { return m_arguments; }
    QLineEdit* environmentField() const { return m_environment; }
    QLineEdit* folderField() const { return m_folder; }
    // Why the fields cannot be used, or why the last line was refused; hidden when there is nothing to say.
    QLabel* noteLabel() const { return m_note; }

private:
    DBLoginItem* item() const;
    void argumentsChanged();
    void environmentChanged();
    void folderChanged();
    void refuse(const QString& reason);

    QList<QPointer<DBLoginItem>> m_items;
    QLineEdit* m_arguments = nullptr;
    QLineEdit* m_environment = nullptr;
    QLineEdit* m_folder = nullptr;
    QLabel* m_note = nullptr;
};
