#pragma once

#include "model/TQDatabaseProvider.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>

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

// The index that puts a new sibling after all of `siblings`: their count, or one past the highest index
// when earlier departures have left gaps that the count would fall into.
template<class T>
int appendIndex(const QSet<T*>& siblings) {
    int next = int(siblings.size());
    for (T* sibling : siblings)
        next = std::max(next, sibling->sortIndexValue() + 1);
    return next;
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

// Numbers `current` anew with `moved` (all of them in `current`) placed at `target`, a position in
// `current` where the moved objects still count at their old places. Positions, not the stored indexes,
// decide which moved objects stand before the target, so gaps in the numbering cannot shift it.
template<class T>
void reorder(const QList<T*>& current, const QList<T*>& moved, qsizetype target) {
    QList<T*> remaining;
    qsizetype lowered = target;
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (!moved.contains(current.at(i)))
            remaining.append(current.at(i));
        else if (i < target)
            --lowered;
    }
    QList<T*> ordered;
    const qsizetype split = std::clamp<qsizetype>(lowered, 0, remaining.size());
    ordered << remaining.mid(0, split) << moved << remaining.mid(split);
    renumber(ordered, 0);
}

} // namespace TQSortIndexes
