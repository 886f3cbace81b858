// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/TQError.h"
#include "core/TQLogger.h"

class DBLoginItem;
class TQControllerFunctions;

// The launch settings of items a user changes from a window or the command line (startup mode, delay,
// waits, arguments, variables, working folder), each change one undo step of the controller functions,
// saved; a value out of range changes nothing.
class TQItemSettingsFunctions {
    TQ_DECLARE_LOGGER

public:
    explicit TQItemSettingsFunctions(TQControllerFunctions& functions);

    // Gives the items a startup mode (a TQStartupMode) as one undo step, saved.
    bool setStartupModeForItems(const QList<DBLoginItem*>& items, qint32 mode, TQError* error = nullptr);
    // Seconds, 0 to DBLoginItem::MaxStartupDelay; another value changes nothing.
    bool setStartupDelayForItems(const QList<DBLoginItem*>& items, qint32 seconds, TQError* error = nullptr);
    // TQItemWait bits and the limit in seconds (1 to DBLoginItem::MaxWaitLimit); other values change nothing.
    bool setWaitsForItems(const QList<DBLoginItem*>& items, qint32 waits, qint32 limitSeconds,
                          TQError* error = nullptr);
    // One TQItemWait bit turned on or off, each item keeping its other waits: what one check box of a
    // selection whose items differ changes.
    bool setWaitForItems(const QList<DBLoginItem*>& items, qint32 wait, bool on, TQError* error = nullptr);
    // The wait limit alone, 1 to DBLoginItem::MaxWaitLimit seconds; another value changes nothing.
    bool setWaitLimitForItems(const QList<DBLoginItem*>& items, qint32 limitSeconds,
                              TQError* error = nullptr);
    // The arguments the items' programs get after their own, as one undo step; a document takes none
    // (it is opened by its application), and an empty list takes them away.
    bool setArgumentsForItems(const QList<DBLoginItem*>& items, const QStringList& arguments,
                              TQError* error = nullptr);
    // Sets (`set`, "NAME=value" each) and takes away (`unset`, names) variables of the items' programs,
    // each item keeping its others; a name that is no variable name changes nothing.
    bool changeEnvironmentForItems(const QList<DBLoginItem*>& items, const QStringList& set,
                                   const QStringList& unset, TQError* error = nullptr);
    // An absolute folder, or empty for none; it need not exist yet, the item fails at its turn without it.
    bool setWorkingFolderForItems(const QList<DBLoginItem*>& items, const QString& folder,
                                  TQError* error = nullptr);

private:
    static bool takesLaunchSettings(const DBLoginItem* item);
    // `variables` with those of `set` ("NAME=value") replacing or added and the names of `unset` gone.
    static QStringList changedEnvironment(QStringList variables, const QStringList& set,
                                          const QStringList& unset);

    TQControllerFunctions& m_functions;
};
