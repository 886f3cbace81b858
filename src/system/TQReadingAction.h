// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What a reading pass found out about one system item and what is to be done with it.
enum TQReadingAction : qint32 {
    TQReadingActionAddToSystemList = 0,
    TQReadingActionRemoveFromSystemList = 1,
    TQReadingActionIgnored = 2,
    TQReadingActionRequiresAttention = 3,
};
