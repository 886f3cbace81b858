// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQWorkspace.h"

#include <cerrno>

#include <QFileInfo>

// Answers the desktop questions with plain defaults for a program without a desktop
// implementation: names and item kinds come from the path and the file system, opening fails with
// ENOSYS, nothing counts as running, and the hooks around a run do nothing.
QString TQWorkspace::displayNameAtPath(const QString& path) const {
    return QFileInfo(path).fileName();
}

QString TQWorkspace::iconNameForFile(const QString&) const {
    return QStringLiteral("application-x-executable");
}

QString TQWorkspace::kindStringForPath(const QString&) const {
    return {};
}

TQWorkspace::ItemKind TQWorkspace::itemKindAtPath(const QString& path) const {
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return ItemKind::Application;
    return ItemKind::Unknown;
}

TQLaunchResult TQWorkspace::openItem(const QString&, quint32, const TQLaunchOptions&) {
    return {false, ENOSYS, QStringLiteral("Opening items is not available")};
}

QStringList TQWorkspace::runningApplicationPaths() const {
    return {};
}

bool TQWorkspace::isApplicationRunning(const QString& path) const {
    // Asks through the virtual runningApplicationPaths(), so a subclass that overrides only that
    // list gets a matching answer here. The comparison is exact, case included.
    return runningApplicationPaths().contains(path, Qt::CaseSensitive);
}

void TQWorkspace::beginRunningChecks(RunningChecks) {}

void TQWorkspace::endRunningChecks(RunningChecks) {}

void TQWorkspace::prepareForRun() {}

void TQWorkspace::prepareForCheck() {}

bool TQWorkspace::revealPath(const QString&) {
    return false;
}
