// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

// The identity of a stored object: assigned at insert, never changed, valid in every context of its store
// and on every thread. Objects pass between threads only in this form.
class TQObjectID {
public:
    TQObjectID() = default;
    TQObjectID(QString storeIdentifier, QString entityName, qint64 key);

    bool isNull() const { return m_key == 0; }
    QString storeIdentifier() const { return m_storeIdentifier; }
    QString entityName() const { return m_entityName; }
    qint64 key() const { return m_key; }
    // "dawnly-store://STORE/ENTITY/KEY", for logs.
    QString uriRepresentation() const;

    bool operator==(const TQObjectID& other) const = default;

private:
    QString m_storeIdentifier;
    QString m_entityName;
    qint64 m_key = 0;
};

size_t qHash(const TQObjectID& id, size_t seed = 0);

Q_DECLARE_METATYPE(TQObjectID)
