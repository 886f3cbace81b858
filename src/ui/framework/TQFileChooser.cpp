// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQFileChooser.h"

#include <QMutex>

#include "ui/framework/TQDesktopFileChooser.h"

namespace {

// Keeps one chooser for the whole process behind a mutex and sends file questions to it.
QMutex chooserMutex;
std::shared_ptr<TQFileChooser> installedChooser;

} // namespace

TQFileChooser::~TQFileChooser() = default;

std::shared_ptr<TQFileChooser> TQFileChooser::chooser() {
    QMutexLocker locker(&chooserMutex);
    // Null on first use and after setChooser(nullptr); both create a desktop chooser here.
    if (!installedChooser)
        installedChooser = std::make_shared<TQDesktopFileChooser>();
    return installedChooser;
}

void TQFileChooser::setChooser(std::shared_ptr<TQFileChooser> chooser) {
    QMutexLocker locker(&chooserMutex);
    installedChooser = std::move(chooser);
}

QStringList TQFileChooser::filesToOpen(const QString& title, const QString& folder, QWidget* window) {
    // The mutex is free again by now, and the returned pointer keeps the chooser alive until the
    // user answers.
    return chooser()->chooseFilesToOpen(title, folder, window);
}
