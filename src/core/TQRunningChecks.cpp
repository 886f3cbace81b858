// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQRunningChecks.h"

#include "core/TQConveniences.h"

// Begins the running checks on construction and ends them on destruction, on the same workspace,
// which the shared pointer keeps alive in between.
TQRunningChecks::TQRunningChecks(TQWorkspace::RunningChecks kind)
    : m_workspace(tq::workspace())
    , m_kind(kind) {
    if (m_workspace)
        m_workspace->beginRunningChecks(kind);
}

TQRunningChecks::~TQRunningChecks() {
    if (m_workspace)
        m_workspace->endRunningChecks(m_kind);
}
