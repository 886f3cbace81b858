// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

class DBLoginItem;
class TQDatabaseProvider;

// Points the model controller at a new store file in the test's private root, with every debugging
// option allowing, and returns its provider.
namespace TQModelTestStore {

QString newStorePath();
std::shared_ptr<TQDatabaseProvider> useFreshStore();
void forbidAdding(bool forbid);
void forbidRemoving(bool forbid);
// The names of `objects` in list order (items' and conditions' display names).
template<class T>
QStringList names(const QList<T*>& objects) {
    QStringList result;
    for (T* object : objects)
        result.append(object->displayName());
    return result;
}
// The sort indexes of `objects` in list order.
template<class T>
QList<int> indexes(const QList<T*>& objects) {
    QList<int> result;
    for (T* object : objects)
        result.append(object->sortIndexValue());
    return result;
}

} // namespace TQModelTestStore
