/*
 * Finds the folder for a test's files and reads or writes whole files in one call.
 */
#include "support/TQTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TQTestFiles {

QString root() {
    const QString fromRunner = qEnvironmentVariable("DAWNLY_TEST_ROOT");
    return fromRunner.isEmpty() ? QDir::tempPath() : fromRunner;
}

bool writeFile(const QString& path, const QByteArray& content) {
    // Creates missing parent folders, without which the open below would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TQTestFiles
