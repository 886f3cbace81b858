#pragma once

#include "system/TQSystemWideEntries.h"

#include <QList>

// Which of the entries left inside sandboxes Dawnly starts already: one imported is no longer offered.
class TQStrandedImports {
public:
    // The stranded entries one of Dawnly's items starts become TakenOver, reason "imported".
    static void markImported(QList<TQSystemWideEntries::Entry>& entries);
};
