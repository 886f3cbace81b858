// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <linux/capability.h>

// Makes the calling thread obey file permissions even when it runs as root (as CI does), by dropping the
// capabilities that override them from its effective set until the end of the scope.
class TQPermissionsEnforced {
public:
    TQPermissionsEnforced();
    ~TQPermissionsEnforced();
    TQPermissionsEnforced(const TQPermissionsEnforced&) = delete;
    TQPermissionsEnforced& operator=(const TQPermissionsEnforced&) = delete;

    // For a child before it starts its program: the capabilities leave the bounding set too, so that the
    // program does not get them back as root's program would.
    static void dropForGood();

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};
