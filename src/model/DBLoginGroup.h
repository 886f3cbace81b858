// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/_DBLoginGroup.h"

// One of the two groups of login items: the items Dawnly starts, or those it leaves to the system.
class DBLoginGroup : public _DBLoginGroup {
    Q_OBJECT

public:
    DBLoginGroup();
};
