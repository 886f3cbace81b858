// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/TQExecutionRefusal.h"
#include "model/TQModelTypes.h"

class DBLoginItem;
class DBScheduledConditionData;
class DBStartupCondition;

// How the command line names and shows items, conditions and refusals, as text and as JSON.
class TQItemDescriptions {
    Q_DECLARE_TR_FUNCTIONS(TQItemDescriptions)

public:
    static QString modeName(qint32 mode);
    // The startup mode as a reader of the list reads it, in the session's language.
    static QString modeText(qint32 mode);
    static QString kindName(TQLoginItemType type);
    static QString kindText(TQLoginItemType type);
    // The item's conditions in their stored order.
    static QList<DBStartupCondition*> conditionsOfItem(const DBLoginItem* item);
    static QStringList conditionNames(const DBLoginItem* item);
    static QJsonObject itemObject(DBLoginItem* item, int position);
    // The item's name as the terminal shows it.
    static QString visibleName(const DBLoginItem* item);
    // "  3  Name  mode  if: A, B  missing", the name padded to `nameWidth`; ready for the terminal.
    static QString itemLine(DBLoginItem* item, int position, int nameWidth);
    // The same with the item's visible name already known.
    static QString itemLine(DBLoginItem* item, int position, int nameWidth, const QString& name);
    static int nameWidth(const QList<DBLoginItem*>& items);
    // The visible names of `items`, each read once (an entry's name comes from its file), and their width.
    static QStringList visibleNames(const QList<DBLoginItem*>& items);
    static int nameWidth(const QStringList& names);
    // The item's line with its path and kind beneath, what `dawnly item` shows.
    static QString itemDetails(DBLoginItem* item, int position);

    // What a user who changes or checks the items while Dawnly is disabled needs to know.
    static QString disabledNote();

    // `missing`: the item's file is gone.
    static QString refusalCode(TQExecutionRefusal::Reason reason, bool missing = false);
    static QString refusalText(const TQExecutionRefusal& refusal, bool missing = false);

    static QString keyName(qint32 combination);
    static QString conditionTypeName(const DBStartupCondition* condition);
    // The same for a person, in the user's language.
    static QString conditionTypeText(const DBStartupCondition* condition);
    // A power, network or session rule for a person ("on battery", "in a Wayland session on the desktop
    // KDE"); empty for the other types.
    // "tray", "network": what the item waits for at its turn.
    static QStringList waitNames(const DBLoginItem* item);
    // The item's variables by name.
    static QJsonObject environmentObject(const DBLoginItem* item);
    // "with: ARGS, env: NAME=value, in: FOLDER" for what the item is started with; empty for nothing.
    static QString launchText(const DBLoginItem* item);
    // A working folder is set and is no folder now: the item would fail at its turn.
    static bool isWorkingFolderMissing(const DBLoginItem* item);
    // The delay and the waits for a person ("waits 5 s, waits for the tray (at most 30 s)"); empty without.
    static QString waitsText(const DBLoginItem* item);
    static QString sessionRuleText(const DBStartupCondition* condition);
    static QStringList ruleTexts(const DBStartupCondition* condition);
    static QString scheduleText(const DBScheduledConditionData* schedule);
    static QJsonObject conditionObject(const DBStartupCondition* condition);
};
