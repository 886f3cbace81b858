// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQItemSelector.h"

#include <algorithm>

#include <QFileInfo>

#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"

namespace {

// Turns the words a user typed into elements of a list, by position or by name. items() and
// conditions() build one list of names per element, parallel to their input list, and hand each
// name to find(), whose index then addresses that input list. find() runs matches() with case
// first, and without case only when that found nothing. One word that resolves to nothing or to
// several ends the whole call: the result is empty and `*error` holds a translated sentence, so
// `error` must point to a string.
QList<qsizetype> matches(const QList<QStringList>& namesOfEach, const QString& wanted,
                         Qt::CaseSensitivity cs) {
    QList<qsizetype> found;
    for (qsizetype i = 0; i < namesOfEach.size(); ++i) {
        // An element is added once however many of its names equal `wanted`, so an item whose
        // display name and file name are the same is not taken for several.
        if (namesOfEach.at(i).contains(wanted, cs))
            found.append(i);
    }
    return found;
}

// The sentence comes back with %1 still open; find() puts the name in.
QString noneNamed(TQItemSelector::Kind kind) {
    switch (kind) {
    case TQItemSelector::Kind::Condition:
        return TQItemSelector::tr("No condition is named \"%1\".");
    case TQItemSelector::Kind::Entry:
        return TQItemSelector::tr("No entry is named \"%1\".");
    case TQItemSelector::Kind::Item:
        break;
    }
    return TQItemSelector::tr("No item is named \"%1\".");
}

// Leaves %1 for the name and %2 for the positions, both filled by find().
QString severalNamed(TQItemSelector::Kind kind) {
    switch (kind) {
    case TQItemSelector::Kind::Condition:
        return TQItemSelector::tr(
            "\"%1\" names several conditions (at %2); use a position or the full path.");
    case TQItemSelector::Kind::Entry:
        return TQItemSelector::tr("\"%1\" names several entries (at %2); use a position or the full path.");
    case TQItemSelector::Kind::Item:
        break;
    }
    return TQItemSelector::tr("\"%1\" names several items (at %2); use a position or the full path.");
}

// The first names of the elements one of whose names starts with `wanted`, ignoring case: what a user who
// gave the start of a name may have meant.
QStringList startingWith(const QList<QStringList>& namesOfEach, const QString& wanted) {
    QStringList found;
    for (const QStringList& names : namesOfEach) {
        const bool starts = std::any_of(names.cbegin(), names.cend(), [&wanted](const QString& name) {
            return name.startsWith(wanted, Qt::CaseInsensitive);
        });
        // Only the first name is suggested, even when a later one began with `wanted`; elements
        // that share a first name are suggested once.
        if (starts && !names.isEmpty() && !found.contains(names.constFirst()))
            found.append(names.constFirst());
    }
    return found;
}

// "A", "A" or "B", "A", "B" or "C".
QString quotedChoice(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    // takeLast() needs a non-empty list, so callers check that first.
    const QString last = quoted.takeLast();
    if (quoted.isEmpty())
        return last;
    return TQItemSelector::tr("%1 or %2").arg(quoted.join(QStringLiteral(", ")), last);
}

} // namespace

std::optional<qsizetype> TQItemSelector::find(const QList<QStringList>& namesOfEach, const QString& wanted,
                                              Kind kind, QString* error) {
    // An exact match wins over a looser one: with "Mail" and "mail" in the list, "mail" finds the
    // second alone, while "MAIL" fits both and is refused with positions 1, 2.
    QList<qsizetype> found = matches(namesOfEach, wanted, Qt::CaseSensitive);
    if (found.isEmpty())
        found = matches(namesOfEach, wanted, Qt::CaseInsensitive);
    if (found.size() == 1)
        return found.constFirst();
    if (found.isEmpty()) {
        *error = noneNamed(kind).arg(wanted);
        // Every name starts with an empty `wanted`, which would suggest the whole list, so that
        // case gets no suggestion.
        if (const QStringList meant = startingWith(namesOfEach, wanted);
            !wanted.isEmpty() && !meant.isEmpty())
            *error += QLatin1Char(' ') + tr("Did you mean %1?").arg(quotedChoice(meant));
    } else {
        // Indexes become positions counted from 1. Name and positions then go into one arg() call,
        // so a "%2" inside the name is not taken for a placeholder.
        QStringList positions;
        for (qsizetype index : std::as_const(found))
            positions.append(QString::number(index + 1));
        *error = severalNamed(kind).arg(wanted, positions.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

// The order matters: startingWith() suggests the first name of the list.
QStringList TQItemSelector::namesOfItem(const DBLoginItem* item) {
    return {item->niceDisplayName(), item->displayName(), item->fullPath(),
            QFileInfo(item->fullPath()).fileName()};
}

std::optional<QList<DBLoginItem*>> TQItemSelector::items(const QList<DBLoginItem*>& list,
                                                         const QStringList& arguments, QString* error) {
    QList<QStringList> namesOfEach;
    for (const DBLoginItem* item : list)
        namesOfEach.append(namesOfItem(item));
    QList<DBLoginItem*> selected;
    for (const QString& argument : arguments) {
        bool isNumber = false;
        // A word that parses completely as an integer is a position, even if an item bears that
        // name. Anything else, including a number too large for the type, leaves `isNumber` false
        // and is looked up as a name.
        const qsizetype position = argument.toLongLong(&isNumber);
        std::optional<qsizetype> index;
        if (isNumber) {
            if (position < 1 || position > list.size()) {
                *error = tr("There is no item at position %1; the list has %2 items.")
                             .arg(argument)
                             .arg(list.size());
                return std::nullopt;
            }
            index = position - 1;
        } else {
            index = find(namesOfEach, argument, Kind::Item, error);
            if (!index)
                return std::nullopt;
        }
        // Pointers are compared, so an item given once by position and once by name is kept once,
        // at its first place.
        if (!selected.contains(list.at(*index)))
            selected.append(list.at(*index));
    }
    return selected;
}

// With no names the result is an empty list, which is different from the empty optional of a
// failure.
std::optional<QList<DBStartupCondition*>>
TQItemSelector::conditions(const QList<DBStartupCondition*>& list, const QStringList& names, QString* error) {
    QList<QStringList> namesOfEach;
    for (const DBStartupCondition* condition : list)
        namesOfEach.append({condition->niceDisplayName(), condition->displayName()});
    QList<DBStartupCondition*> selected;
    for (const QString& name : names) {
        const std::optional<qsizetype> index = find(namesOfEach, name, Kind::Condition, error);
        if (!index)
            return std::nullopt;
        if (!selected.contains(list.at(*index)))
            selected.append(list.at(*index));
    }
    return selected;
}
