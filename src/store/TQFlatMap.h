// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QList>

// A map for the few keys an object holds (its attributes and relationships, about a dozen), kept as one
// list searched in order: a hash allocates room for dozens of entries at its first insert, which for a
// thousand objects of a list is most of their memory, and looks no faster at this size.
template<typename Key, typename T>
class TQFlatMap {
public:
    T value(const Key& key) const {
        const qsizetype at = indexOf(key);
        return at < 0 ? T() : m_entries.at(at).second;
    }

    bool contains(const Key& key) const { return indexOf(key) >= 0; }

    void insert(const Key& key, const T& value) {
        const qsizetype at = indexOf(key);
        if (at < 0)
            m_entries.append({key, value});
        else
            m_entries[at].second = value;
    }

    // The number of entries removed (0 or 1).
    qsizetype remove(const Key& key) {
        const qsizetype at = indexOf(key);
        if (at < 0)
            return 0;
        m_entries.removeAt(at);
        return 1;
    }

    T& operator[](const Key& key) {
        qsizetype at = indexOf(key);
        if (at < 0) {
            m_entries.append({key, T()});
            at = m_entries.size() - 1;
        }
        return m_entries[at].second;
    }

    void reserve(qsizetype size) { m_entries.reserve(size); }
    // Gives back the room reserved beyond the entries.
    void squeeze() { m_entries.squeeze(); }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const Key& key) const {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).first == key)
                return i;
        }
        return -1;
    }

    QList<std::pair<Key, T>> m_entries;
};
