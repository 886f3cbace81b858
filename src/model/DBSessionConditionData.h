// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBSessionConditionData.h"

// A session rule: an X11 or a Wayland session, and, when named, a desktop XDG_CURRENT_DESKTOP lists.
class DBSessionConditionData : public _DBSessionConditionData {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBSessionConditionData();

    // "x11", "wayland" or "any"; any other stored value reads as any.
    static QString kindName(qint32 kind);
    bool isAllowedNow() const;
    // Why the rule refuses now, for a person; empty when it allows.
    QString refusalDescription() const;

    QString logDescription() const override;
};
