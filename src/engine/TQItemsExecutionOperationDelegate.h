// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QVariantMap>

#include "store/TQObjectID.h"

class DBLoginItemExecutionHandler;
class DBStartupConditionEvaluationHandler;
class TQItemsExecutionOperation;

// Optional questions an execution run asks on the main thread, and its final report; a delegate answers
// only those whose respondsTo… says so.
class TQItemsExecutionOperationDelegate {
public:
    virtual ~TQItemsExecutionOperationDelegate() = default;

    virtual bool respondsToExecutionHandlerForLoginItem() const { return false; }
    virtual std::shared_ptr<DBLoginItemExecutionHandler>
    executionHandlerForLoginItem(TQItemsExecutionOperation*, const TQObjectID&) {
        return nullptr;
    }
    virtual bool respondsToEvaluationHandlerForStartupCondition() const { return false; }
    virtual std::shared_ptr<DBStartupConditionEvaluationHandler>
    evaluationHandlerForStartupCondition(TQItemsExecutionOperation*, const TQObjectID&) {
        return nullptr;
    }
    virtual bool respondsToFinishedExecutingItems() const { return false; }
    // `startedItems` are store identifiers; `failures` are the failure records of the run.
    virtual void finishedExecutingItems(TQItemsExecutionOperation*, const QList<TQObjectID>& startedItems,
                                        const QVariantList& failures) {
        Q_UNUSED(startedItems);
        Q_UNUSED(failures);
    }
};
