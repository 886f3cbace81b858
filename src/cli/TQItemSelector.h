// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class DBLoginItem;
class DBStartupCondition;

// Finds what a user names on the command line: items by position (1 is the first) or by name, conditions
// by name. A name is compared exactly, then ignoring case; a name that fits several is refused, one that
// fits none suggests the names it begins.
class TQItemSelector {
    Q_DECLARE_TR_FUNCTIONS(TQItemSelector)

public:
    // What a name on the command line names; each kind has whole sentences of its own, so that languages
    // whose nouns change with their article or number read well.
    enum class Kind { Item, Condition, Entry };

    // The named items without repeats, in the order named; none and `error` set when one fits nothing
    // or several.
    static std::optional<QList<DBLoginItem*>> items(const QList<DBLoginItem*>& list,
                                                    const QStringList& arguments, QString* error);
    static std::optional<QList<DBStartupCondition*>> conditions(const QList<DBStartupCondition*>& list,
                                                                const QStringList& names, QString* error);
    // The index in `namesOfEach` (the names each element answers to) of the one `wanted` names.
    static std::optional<qsizetype> find(const QList<QStringList>& namesOfEach, const QString& wanted,
                                         Kind kind, QString* error);
    static QStringList namesOfItem(const DBLoginItem* item);
};
