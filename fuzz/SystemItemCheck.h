// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/TQSystemItem.h"

namespace fuzz {

// Two records alike in everything an archive holds (equality leaves out the nice name, icon and
// missing flag).
inline bool sameRecord(const TQSystemItem& a, const TQSystemItem& b) {
    return a == b && a.niceDisplayName() == b.niceDisplayName() && a.iconImage() == b.iconImage() &&
           a.isMissing() == b.isMissing();
}

} // namespace fuzz
