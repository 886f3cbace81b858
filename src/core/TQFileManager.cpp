// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQFileManager.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

bool TQFileManager::fileExistsAtPath(const QString& path) const {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool TQFileManager::isDirectoryAtPath(const QString& path) const {
    return QFileInfo(path).isDir();
}

bool TQFileManager::createDirectoryAtPath(const QString& path, int permissions, QString* error) const {
    if (isDirectoryAtPath(path))
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    // The root is its own parent, which ends the recursion. For "/a/b" with neither present, "/a"
    // is made first.
    if (parent != path && !createDirectoryAtPath(parent, permissions, error))
        return false;
    // EEXIST covers a folder that another process made after the check above; a plain file at the
    // path still gives false.
    if (::mkdir(QFile::encodeName(path).constData(), mode_t(permissions)) == 0 || errno == EEXIST)
        return isDirectoryAtPath(path);
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
