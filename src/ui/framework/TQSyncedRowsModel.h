// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QSet>

// A model base whose rows follow a new list of what they show by identity, as removed, moved, inserted and
// changed rows, so that the selection, the current row, the scroll position and a screen reader's place
// stay with their items when the store changes; a reset would lose all of them.
template<class Base>
class TQSyncedRowsModel : public Base {
public:
    using Base::Base;

protected:
    // Makes `rows` equal to `next`, telling the views each step. `keyOf` names a row's identity (unique in
    // each list); a row whose identity stays takes the new value and is reported changed. The rows that
    // keep their order among themselves (the longest such run) stay where they are; each other one moves
    // once, to just after the row that comes before it in `next`.
    template<typename Row, typename KeyOf>
    void syncRows(QList<Row>& rows, const QList<Row>& next, KeyOf keyOf) {
        using Key = decltype(keyOf(next.first()));
        QHash<Key, int> wanted;
        for (int row = 0; row < next.size(); ++row)
            wanted.insert(keyOf(next.at(row)), row);
        removeRowsNotIn(rows, wanted, keyOf);
        const QSet<Key> staying = inOrder(rows, wanted, keyOf);
        const auto rowOf = [&rows, &keyOf](const Key& key) {
            for (int row = 0; row < rows.size(); ++row) {
                if (keyOf(rows.at(row)) == key)
                    return row;
            }
            return -1;
        };
        for (int position = 0; position < next.size(); ++position) {
            const Key key = keyOf(next.at(position));
            if (staying.contains(key))
                continue;
            const int target = position == 0 ? 0 : rowOf(keyOf(next.at(position - 1))) + 1;
            const int from = rowOf(key);
            if (from < 0) {
                this->beginInsertRows({}, target, target);
                rows.insert(target, next.at(position));
                this->endInsertRows();
            } else if (from != target) {
                this->beginMoveRows({}, from, from, {}, target);
                rows.move(from, from > target ? target : target - 1);
                this->endMoveRows();
            }
        }
        for (int row = 0; row < rows.size(); ++row)
            rows[row] = next.at(row);
        if (rows.isEmpty())
            return;
        // QAbstractListModel hides its column count; the item model's is the same, and public.
        const int columns = static_cast<const QAbstractItemModel*>(this)->columnCount({});
        Q_EMIT this->dataChanged(this->index(0, 0), this->index(int(rows.size()) - 1, columns - 1));
    }

private:
    template<typename Row, typename Wanted, typename KeyOf>
    void removeRowsNotIn(QList<Row>& rows, const Wanted& wanted, KeyOf keyOf) {
        for (int row = int(rows.size()) - 1; row >= 0; --row) {
            int first = row;
            while (first >= 0 && !wanted.contains(keyOf(rows.at(first))))
                --first;
            if (++first > row)
                continue;
            this->beginRemoveRows({}, first, row);
            rows.remove(first, row - first + 1);
            this->endRemoveRows();
            row = first;
        }
    }

    // The identities of a longest run of `rows` whose places in `wanted` rise.
    template<typename Row, typename Wanted, typename KeyOf>
    static auto inOrder(const QList<Row>& rows, const Wanted& wanted, KeyOf keyOf) {
        using Key = decltype(keyOf(rows.first()));
        QList<int> tails;    // the smallest place ending a rising run of each length
        QList<int> tailRows; // the row of that place
        QList<int> previous(rows.size(), -1);
        for (int row = 0; row < rows.size(); ++row) {
            const int place = wanted.value(keyOf(rows.at(row)));
            const auto length = int(std::lower_bound(tails.cbegin(), tails.cend(), place) - tails.cbegin());
            if (length == tails.size()) {
                tails.append(place);
                tailRows.append(row);
            } else {
                tails[length] = place;
                tailRows[length] = row;
            }
            previous[row] = length > 0 ? tailRows.at(length - 1) : -1;
        }
        QSet<Key> keys;
        for (int row = tailRows.isEmpty() ? -1 : tailRows.constLast(); row >= 0; row = previous.at(row))
            keys.insert(keyOf(rows.at(row)));
        return keys;
    }
};
