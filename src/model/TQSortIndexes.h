// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <QList>
#include <QSet>

#include "model/TQDatabaseProvider.h"

// Numbering of siblings ordered by their sortIndex, shared by the controllers of items, conditions and
// schedule rules. T is a stored entity with sortIndex and setSortIndexValue.
namespace TQSortIndexes {

// The objects of T's entity that match `predicate`, by sort index; none when the fetch fails.
template<class T>
std::optional<QList<T*>> fetchSorted(TQDatabaseProvider* provider,
                                     const std::optional<TQPredicate>& predicate) {
    const std::optional<QList<TQManagedObject*>> objects =
        provider->objectsForEntityName(T::entityName(), predicate, provider->sortIndexSortDescriptor());
    if (!objects)
        return std::nullopt;
    QList<T*> result;
    result.reserve(objects->size());
    for (TQManagedObject* object : *objects)
        result.append(static_cast<T*>(object));
    return result;
}

// Gives every object from `start` to the end its position plus `offset`; a start outside the list does
// nothing. Unchanged values are left alone so they record no change.
template<class T>
void renumber(const QList<T*>& list, qsizetype start, int offset = 0) {
    if (start < 0 || start >= list.size())
        return;
    for (qsizetype i = start; i < list.size(); ++i) {
        const int value = int(i) + offset;
        if (list.at(i)->sortIndex() != value)
            list.at(i)->setSortIndexValue(value);
    }
}

// The moved objects that are in `current`, each once, in the order given.
template<class T>
QList<T*> movable(const QList<T*>& current, const QList<T*>& moved) {
    QList<T*> result;
    for (T* object : moved) {
        if (current.contains(object) && !result.contains(object))
            result.append(object);
    }
    return result;
}

// `current` with `moved` (all of them in `current`) placed at `target`, a position in `current` where the
// moved objects still count at their old places, and where the moved objects now begin. Positions, not the
// stored indexes, decide which moved objects stand before the target, so gaps in the numbering cannot
// shift it.
template<class T>
std::pair<QList<T*>, qsizetype> withMovedAt(const QList<T*>& current, const QList<T*>& moved,
                                            qsizetype target) {
    const QSet<T*> movedSet(moved.cbegin(), moved.cend());
    QList<T*> remaining;
    remaining.reserve(current.size());
    qsizetype lowered = target;
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (!movedSet.contains(current.at(i)))
            remaining.append(current.at(i));
        else if (i < target)
            --lowered;
    }
    const qsizetype split = std::clamp<qsizetype>(lowered, 0, remaining.size());
    QList<T*> ordered;
    ordered.reserve(current.size());
    ordered << remaining.mid(0, split) << moved << remaining.mid(split);
    return {ordered, split};
}

// Numbers `current` anew with `moved` placed at `target`, as withMovedAt() orders them.
template<class T>
void reorder(const QList<T*>& current, const QList<T*>& moved, qsizetype target) {
    renumber(withMovedAt(current, moved, target).first, 0);
}

// Long lists are numbered with room between neighbours, so that a change numbers only the objects it moves
// and, now and then, a few of their neighbours, instead of every object after the change.
inline constexpr qint64 Spacing = 1024;

// The positions in `ordered` from `from` to `to` (excluded) spread evenly between the indexes `below` and
// `above`, both excluded.
template<class T>
void spread(const QList<T*>& ordered, qsizetype from, qsizetype to, qint64 below, qint64 above) {
    const qint64 step = (above - below) / (to - from + 1);
    for (qsizetype i = from; i < to; ++i) {
        const int value = int(below + step * (i - from + 1));
        if (ordered.at(i)->sortIndex() != value)
            ordered.at(i)->setSortIndexValue(value);
    }
}

// Places `moved` (all of them in `current`, which is in index order) at `target` as reorder() does, giving
// new indexes only to the moved objects and, where their new neighbours leave no room, to the fewest
// neighbours around them that make room: a window that doubles until the indexes around it leave a gap
// between each two of its objects. A window that reaches an end of the list has all the room it needs.
// Returns the objects in their new order.
template<class T>
QList<T*> place(const QList<T*>& current, const QList<T*>& moved, qsizetype target) {
    const auto [ordered, split] = withMovedAt(current, moved, target);
    const qsizetype count = ordered.size();
    const qsizetype k = moved.size();
    // Indexes stay well inside their type, so that the room an end gives never overflows.
    constexpr qint64 Limit = std::numeric_limits<qint32>::max() / 2;
    qsizetype from = split;
    qsizetype to = split + k;
    for (qsizetype width = 1;; width *= 2) {
        const qsizetype size = to - from;
        const bool atStart = from == 0;
        const bool atEnd = to == count;
        qint64 below = atStart ? 0 : ordered.at(from - 1)->sortIndexValue();
        qint64 above = atEnd ? 0 : ordered.at(to)->sortIndexValue();
        if (atStart && atEnd) {
            below = -Spacing;
            above = Spacing * size;
        } else if (atStart) {
            below = above - Spacing * (size + 1);
        } else if (atEnd) {
            above = below + Spacing * (size + 1);
        }
        const bool inRange = below > -Limit && above < Limit;
        if ((above - below) / (size + 1) >= 2 && (inRange || (atStart && atEnd))) {
            spread(ordered, from, to, below, above);
            return ordered;
        }
        if (!inRange) {
            // Drifted towards the type's ends: numbered anew from zero, once in a long while.
            from = 0;
            to = count;
            continue;
        }
        from = std::max<qsizetype>(0, from - width);
        to = std::min<qsizetype>(count, to + width);
    }
}

// The index after `highest` with room for later changes.
inline int indexAfter(int highest) {
    return int(std::min<qint64>(qint64(highest) + Spacing, std::numeric_limits<qint32>::max() / 2));
}

// The index after all of `siblings` with room for later changes.
template<class T>
int spacedAppendIndex(const QSet<T*>& siblings) {
    if (siblings.isEmpty())
        return 0;
    int highest = std::numeric_limits<int>::min();
    for (T* sibling : siblings)
        highest = std::max(highest, sibling->sortIndexValue());
    return indexAfter(highest);
}

} // namespace TQSortIndexes
