// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQApplicationBundle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& startingExecutable() {
    // Empty until an accepted path is stored, which makes executablePath() fall back to this
    // process's own file.
    static QString path;
    return path;
}

} // namespace

QString TQApplicationBundle::path() {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("dawnly.desktop"));
    return entry.isEmpty() ? executablePath() : entry;
}

QString TQApplicationBundle::executablePath() {
    const QString& starting = startingExecutable();
    return starting.isEmpty() ? QCoreApplication::applicationFilePath() : starting;
}

void TQApplicationBundle::takeExecutableFromEnvironment() {
    const QString path = QFile::decodeName(qgetenv(ExecutableVariable));
    // Unset before the check below, so a refused value is not inherited either.
    qunsetenv(ExecutableVariable);
    // Only an absolute path to a program stands for Dawnly; anything else is not the dawnly program's.
    if (QFileInfo(path).isAbsolute() && QFileInfo(path).isExecutable())
        startingExecutable() = path;
}

// Fixed, so that the entry is recognised whichever process wrote it.
QString TQApplicationBundle::displayName() {
    return QStringLiteral("Dawnly");
}
