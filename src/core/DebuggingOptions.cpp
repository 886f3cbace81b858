// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DebuggingOptions.h"

DebuggingOptions::DebuggingOptions(QVariantMap options)
    : m_options(std::move(options)) {}

DebuggingOptions DebuggingOptions::invalid() {
    DebuggingOptions options;
    options.m_valid = false;
    return options;
}

bool DebuggingOptions::isEnabled(const QString& key) const {
    if (!m_valid)
        return false;
    const QVariant value = m_options.value(key);
    // Only a real boolean prevents; any other value leaves the operation allowed.
    const bool prevent = value.typeId() == QMetaType::Bool && value.toBool();
    return !prevent;
}

// Changes only the map: an invalid object still refuses the operation after setEnabled(true, key).
void DebuggingOptions::setEnabled(bool enabled, const QString& key) {
    m_options.insert(key, !enabled);
}
