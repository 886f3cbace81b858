// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQObjectID.h"

// Carries an object's identity as three plain values, with a text form for logs and a hash for use
// as a key.
TQObjectID::TQObjectID(QString storeIdentifier, QString entityName, qint64 key)
    : m_storeIdentifier(std::move(storeIdentifier))
    , m_entityName(std::move(entityName))
    , m_key(key) {}

QString TQObjectID::uriRepresentation() const {
    return QStringLiteral("dawnly-store://%1/%2/%3").arg(m_storeIdentifier, m_entityName).arg(m_key);
}

// Mixes the same fields that equality compares, so equal identifiers hash alike.
size_t qHash(const TQObjectID& id, size_t seed) {
    return qHashMulti(seed, id.storeIdentifier(), id.entityName(), id.key());
}
