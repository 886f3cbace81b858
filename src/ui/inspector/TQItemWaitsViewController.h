// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QPointer>

#include "model/TQModelTypes.h"
#include "ui/framework/TQViewControllerBase.h"

class DBLoginItem;
class QCheckBox;
class QSpinBox;
namespace Ui {
class TQItemWaitsViewController;
}

// The item's part of the inspector: the delay at the item's turn and what it waits for there, with the
// waits' limit. Where the selected items differ it says "Mixed" (a check box shows its third state); a
// change applies to every selected item, as one named undo step, and leaves what it does not change as each
// item has it.
class TQItemWaitsViewController : public TQViewControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQItemWaitsViewController(TQWindowControllerBase* windowController, QObject* parent = nullptr);
    ~TQItemWaitsViewController() override;

    void setRepresentedObjects(const QList<DBLoginItem*>& items);
    // Follows the store (undo included).
    void updateViewFromStore();

    QSpinBox* delayField() const;
    QCheckBox* trayChoice() const;
    QCheckBox* networkChoice() const;
    QSpinBox* limitField() const;

private:
    void delayChanged();
    void waitChanged(TQItemWait wait, QCheckBox* box);
    void limitChanged();
    QList<DBLoginItem*> liveItems() const;

    std::unique_ptr<Ui::TQItemWaitsViewController> m_ui;
    QList<QPointer<DBLoginItem>> m_items;
};
