// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "system/TQLoginStarters.h"

// The programs more than one starter starts at login: Dawnly's items, the session's autostart entries and
// the user manager's enabled units.
class TQStartedTwice {
public:
    // One list of starters per program; Dawnly's items come first.
    static QList<QList<TQLoginStarters::Starter>> programs();
};
