// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQTestFiles.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TQTestFiles {

// Finds the test's root folder and creates, reads and writes files by path, making missing parent
// folders before it writes.
QString root() {
    const QString fromRunner = qEnvironmentVariable("DAWNLY_TEST_ROOT");
    return fromRunner.isEmpty() ? QDir::tempPath() : fromRunner;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A partial write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeNoFile(const QString& path, const QString& kind) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    // For a link, the pipe is made beside it: "a/b" becomes a link to the pipe "a/b.pipe".
    const QString pipe = kind == QLatin1String("fifo") ? path : path + QStringLiteral(".pipe");
    // mkfifo fails if the path already exists, so each call needs a fresh path.
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        return false;
    return pipe == path || QFile::link(pipe, path);
}

} // namespace TQTestFiles
