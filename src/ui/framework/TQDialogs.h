// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/TQLogger.h"
#include "system/TQSystemItem.h"

class DBLoginItem;
class DBStartupCondition;

// Asks the user to confirm every operation that changes which program starts an item or that deletes
// something. Each question can be turned off for good with its "Don't ask again." check box; from then on
// it counts as confirmed. True means go ahead. Main thread only.
class TQDialogs {
    Q_DECLARE_TR_FUNCTIONS(TQDialogs)
    TQ_DECLARE_LOGGER

public:
    static TQDialogs* sharedTQDialogs();
    TQDialogs(const TQDialogs&) = delete;
    TQDialogs& operator=(const TQDialogs&) = delete;

    bool runMoveLoginItemsToIgnored(const QList<DBLoginItem*>& items);
    bool runMoveLoginItemsToSystem(const QList<DBLoginItem*>& items);
    bool runDeleteItemsFromDatabase(const QList<DBLoginItem*>& items);
    bool runDeleteIgnoredItemsFromDatabase(const QList<DBLoginItem*>& items);
    bool runDeleteStartupConditionsFromDatabase(const QList<DBStartupCondition*>& conditions);
    bool runImportSystemItemsToDawnly(const QList<TQSystemItem>& items);
    bool runHandleSystemItemsBySystem(const QList<TQSystemItem>& items);
    bool runDeleteSystemItemsFromSystem(const QList<TQSystemItem>& items);
    bool runDisableDawnlyDialogForApplicationItems(const QList<DBLoginItem*>& items);

    // The question of each operation, by the names of what it is given.
    enum class Question {
        MoveToIgnored,
        MoveToSystem,
        DeleteItems,
        DeleteIgnoredItems,
        ImportSystemItems,
        HandleBySystem,
        DeleteSystemItems,
        DisableDawnly,
    };
    bool ask(Question question, const QStringList& names);

private:
    TQDialogs() = default;
    struct Texts;
    static Texts textsFor(Question question);
    bool runAlert(const Texts& texts, const QString& message, const QString& informative);
};
