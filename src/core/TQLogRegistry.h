// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMutex>
#include <QString>

// Every class with a log level of its own, found by the run-time change of all levels.
class TQLogRegistry {
public:
    using Getter = int (*)();
    using Setter = void (*)(int);

    struct Entry {
        QString className;
        Getter logLevel;
        Setter setLogLevel;
    };

    static TQLogRegistry& instance();

    // Called once per class from its logger definition; returns true so it can initialise a constant.
    bool add(const char* className, Getter getter, Setter setter);
    QList<Entry> entries() const;
    void setAllLevels(int level) const;

private:
    TQLogRegistry() = default;

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};
