// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The reason's name in the command line's JSON and the login report; `missing`: the item's file is
    // gone, which makes an item of unknown type missing rather than strange.
    static QString code(Reason reason, bool missing = false) {
        if (reason == UnknownType && missing)
            return QStringLiteral("missing");
        switch (reason) {
        case None:
            return {};
        case Disabled:
            return QStringLiteral("disabled");
        case Condition:
            return QStringLiteral("condition");
        case AlreadyRunning:
            return QStringLiteral("already-running");
        case UnknownType:
            return QStringLiteral("unknown-type");
        case Refused:
            break;
        }
        return QStringLiteral("refused");
    }
};
