// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQReadingReport.h"

QVariantMap TQReadingReport::toVariantMap() const {
    return {{ItemKey, QVariant::fromValue(item)}, {ActionKey, QVariant::fromValue(action)}};
}

std::optional<TQReadingReport> TQReadingReport::fromVariantMap(const QVariantMap& map) {
    const QVariant item = map.value(ItemKey);
    const QVariant action = map.value(ActionKey);
    // A missing key yields an invalid QVariant and fails here too; nothing is converted, so an
    // action stored as qint64 is refused.
    if (item.metaType() != QMetaType::fromType<TQSystemItem>() ||
        action.metaType() != QMetaType::fromType<qint32>())
        return std::nullopt;
    return TQReadingReport{item.value<TQSystemItem>(), action.value<qint32>()};
}
