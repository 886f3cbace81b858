// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogRegistry.h"

TQLogRegistry& TQLogRegistry::instance() {
    // Created on first use, so static initialisers in other source files can register before main.
    static TQLogRegistry registry;
    return registry;
}

bool TQLogRegistry::add(const char* className, Getter getter, Setter setter) {
    QMutexLocker locker(&m_mutex);
    m_entries.append({QString::fromLatin1(className), getter, setter});
    return true;
}

QList<TQLogRegistry::Entry> TQLogRegistry::entries() const {
    QMutexLocker locker(&m_mutex);
    return m_entries;
}

void TQLogRegistry::setAllLevels(int level) const {
    // Loops over a copy, so the mutex is free while the setters run.
    for (const Entry& entry : entries())
        entry.setLogLevel(level);
}
