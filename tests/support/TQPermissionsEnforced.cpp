// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQPermissionsEnforced.h"

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Saves the thread's capability sets, clears two bits in a copy and applies it; the destructor
// puts the saved sets back if that worked.
TQPermissionsEnforced::TQPermissionsEnforced() {
    if (::syscall(SYS_capget, &m_header, m_saved) != 0)
        return;
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    // Both capabilities have numbers below 32, so they lie in the first element. The permitted set
    // stays untouched, which is what allows the restore.
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
}

TQPermissionsEnforced::~TQPermissionsEnforced() {
    if (m_active)
        ::syscall(SYS_capset, &m_header, m_saved);
}

void TQPermissionsEnforced::dropForGood() {
    // Without the right to drop them (not root) there is nothing to drop.
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}
