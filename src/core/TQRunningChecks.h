// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQWorkspace.h"

// Brackets the running checks of one command or run, so that the workspace answers them from what it keeps
// instead of looking at every process for every item.
class TQRunningChecks {
public:
    explicit TQRunningChecks(TQWorkspace::RunningChecks kind = TQWorkspace::RunningChecks::KeptCurrent);
    ~TQRunningChecks();
    Q_DISABLE_COPY_MOVE(TQRunningChecks)

private:
    std::shared_ptr<TQWorkspace> m_workspace;
    const TQWorkspace::RunningChecks m_kind;
};
