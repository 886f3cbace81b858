// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "engine/TQOperation.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQObjectID.h"
#include "system/TQReadingReport.h"

class DBLoginItem;
class TQItemsProviding;
class TQItemsReadingOperationDelegate;

// Compares the login lists with the two stored groups in the background and decides what is to happen
// to every entry; the delegate carries the decisions out on the main thread.
class TQItemsReadingOperation : public TQOperation {
    TQ_DECLARE_LOGGER

public:
    static inline const QString Kind = QStringLiteral("TQItemsReadingOperation");

    // `mainProvider` lends its delegate, model and store to the provider this operation makes for its
    // own thread.
    explicit TQItemsReadingOperation(TQDatabaseProvider* mainProvider);
    ~TQItemsReadingOperation() override;

    QString kind() const override { return Kind; }
    void main() override;
    void invalidate();

    void setCanRun(bool canRun) { m_canRun = canRun; }
    void setRemoveDawnlyMode(bool removal) { m_removeDawnlyMode = removal; }
    void setItemsProviders(const QList<TQItemsProviding*>& providers) { m_itemsProviders = providers; }
    void setIgnoreGroupItemIDs(const QList<TQObjectID>& ids) { m_ignoreGroupItemIDs = ids; }
    void setApplicationGroupItemIDs(const QList<TQObjectID>& ids) { m_applicationGroupItemIDs = ids; }
    void setDelegate(TQItemsReadingOperationDelegate* delegate) { m_delegate = delegate; }

    static bool isSystemItemPartOfLoginItemsArray(const TQSystemItem& item, const QList<DBLoginItem*>& items);
    static TQReadingReport createReportDataForItem(const TQSystemItem& item, TQReadingAction action);

private:
    struct Pass;

    TQDatabaseProvider* threadDatabaseProvider();
    QList<DBLoginItem*> itemsForIDs(const QList<TQObjectID>& ids);
    void readProvider(TQItemsProviding* provider, Pass& pass);
    std::optional<TQReadingAction> decide(TQSystemItem& item, Pass& pass);
    void finish(const QList<TQReadingReport>& reports, const QList<TQError>& errors);

    TQDatabaseProvider* m_mainProvider;
    TQDatabaseProvider::BareSeed m_bareSeed;
    std::unique_ptr<TQDatabaseProvider> m_threadDatabaseProvider;
    std::optional<QList<DBLoginItem*>> m_threadIgnoreGroupItems;
    std::optional<QList<DBLoginItem*>> m_threadApplicationGroupItems;
    QList<TQItemsProviding*> m_itemsProviders;
    QList<TQObjectID> m_ignoreGroupItemIDs;
    QList<TQObjectID> m_applicationGroupItemIDs;
    TQItemsReadingOperationDelegate* m_delegate = nullptr;
    bool m_canRun = true;
    bool m_removeDawnlyMode = false;
};
