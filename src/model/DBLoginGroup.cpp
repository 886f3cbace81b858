// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBLoginGroup.h"

DBLoginGroup::DBLoginGroup() = default;
