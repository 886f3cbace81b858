// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TQManagedObject;

// "relationship == object" on a to-one relationship of the fetched entity; a null object matches objects
// without a destination.
class TQPredicate {
public:
    TQPredicate(QString key, const TQManagedObject* object);

    QString key() const { return m_key; }
    const TQManagedObject* object() const { return m_object; }
    QString predicateFormat() const;

private:
    QString m_key;
    const TQManagedObject* m_object;
};
