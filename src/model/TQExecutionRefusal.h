#pragma once

#include <QString>

// Why a login item may not be started at a moment; no reason means it may.
struct TQExecutionRefusal {
    enum Reason {
        None,
        Disabled,
        // `conditionName` names the condition that did not allow it.
        Condition,
        AlreadyRunning,
        UnknownType,
        // A replacement handler refused without saying why.
        Refused,
    };

    Reason reason = None;
    QString conditionName;

    explicit operator bool() const { return reason != None; }
};
