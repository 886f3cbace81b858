// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "system/TQSystemWideEntries.h"

// Which of the entries left inside sandboxes Dawnly starts already: one imported is no longer offered.
class TQStrandedImports {
public:
    // The stranded entries one of Dawnly's items starts become TakenOver, reason "imported".
    static void markImported(QList<TQSystemWideEntries::Entry>& entries);
};
