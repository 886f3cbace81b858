// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The decision taken about a system item: who starts it from now on.
enum TQSystemItemAction : qint64 {
    TQSystemItemActionImport = 0,
    TQSystemItemActionIgnore = 1,
    TQSystemItemActionLater = 2,
};
