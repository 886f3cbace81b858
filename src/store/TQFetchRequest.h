// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "store/TQPredicate.h"
#include "store/TQSortDescriptor.h"

// What to fetch: every object of an entity, optionally narrowed by a predicate, optionally sorted.
struct TQFetchRequest {
    QString entityName;
    std::optional<TQPredicate> predicate;
    QList<TQSortDescriptor> sortDescriptors;
};
