// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class TQSystemItemsEmptyViewController;
class TQSystemItemsViewController;

// The autostart items panel: the entries that wait for the user's decision and those left to the
// session, or an empty view while there are none.
class TQSystemItemsWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQSystemItemsWindowController();
    ~TQSystemItemsWindowController() override;

    void invalidate() override;

    TQSystemItemsViewController* itemsViewController();
    TQSystemItemsEmptyViewController* emptyViewController();

    // The entries of the last report that wait for a decision.
    QList<TQSystemItem> newItems() const { return m_newItems; }

    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;

private:
    TQSystemItemsViewController* m_itemsViewController = nullptr;
    TQSystemItemsEmptyViewController* m_emptyViewController = nullptr;
    QList<TQSystemItem> m_newItems;
};
