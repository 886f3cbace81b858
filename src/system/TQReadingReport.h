// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QVariantMap>

#include "system/TQReadingAction.h"
#include "system/TQSystemItem.h"

// One outcome of a reading pass: a system item and what is to be done with it.
struct TQReadingReport {
    static inline const QString ItemKey = QStringLiteral("TQItem");
    static inline const QString ActionKey = QStringLiteral("TQAction");

    TQSystemItem item;
    qint32 action = TQReadingActionRequiresAttention;

    // The record form: "TQItem" holds the item, "TQAction" the outcome as a 32-bit integer.
    QVariantMap toVariantMap() const;
    static std::optional<TQReadingReport> fromVariantMap(const QVariantMap& map);
};
