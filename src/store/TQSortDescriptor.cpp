// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQSortDescriptor.h"

#include <QVariant>

#include "store/TQManagedObject.h"

// Compares two objects attribute by attribute and lets the first clear difference decide, turned
// round for a descending descriptor. Equal or incomparable values pass to the next descriptor; the
// final false reports a tie, as a sort comparator must.
bool TQSortDescriptor::isOrderedBefore(const QList<TQSortDescriptor>& descriptors, const TQManagedObject* a,
                                       const TQManagedObject* b) {
    for (const TQSortDescriptor& sort : descriptors) {
        const QVariant left = a->value(sort.key);
        const QVariant right = b->value(sort.key);
        const QPartialOrdering order =
            QVariant::compare(left.isNull() ? QVariant(0) : left, right.isNull() ? QVariant(0) : right);
        if (order == QPartialOrdering::Less)
            return sort.ascending;
        if (order == QPartialOrdering::Greater)
            return !sort.ascending;
    }
    return false;
}
