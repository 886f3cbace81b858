// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class TQManagedObject;

// Order of fetched objects by one attribute; absent values sort as 0 and ties keep insertion order.
struct TQSortDescriptor {
    QString key;
    bool ascending = true;

    // Whether `a` comes before `b` by the first of `descriptors` whose attribute tells them apart.
    static bool isOrderedBefore(const QList<TQSortDescriptor>& descriptors, const TQManagedObject* a,
                                const TQManagedObject* b);
};
