// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQResources.h"

#include <QFileInfo>
#include <QMutex>

namespace {

// Resolves a resource name and type to an existing path under one search root shared by the whole
// process. The root and its mutex are created on first use, and reads and changes of the root take
// the lock.
QMutex& mutex() {
    static QMutex m;
    return m;
}

QString& root() {
    static QString r = QStringLiteral(":");
    return r;
}

} // namespace

QString TQResources::pathForResource(const QString& name, const QString& type) {
    const QString folder = searchRoot();
    if (folder.isEmpty())
        return {};
    // "icon" and "png" under ":" give ":/icon.png"; an empty type adds no dot.
    const QString path =
        folder + QLatin1Char('/') + name + (type.isEmpty() ? QString() : QLatin1Char('.') + type);
    return QFileInfo::exists(path) ? path : QString();
}

void TQResources::setSearchRoot(const QString& newRoot) {
    QMutexLocker locker(&mutex());
    root() = newRoot;
}

QString TQResources::searchRoot() {
    QMutexLocker locker(&mutex());
    return root();
}
