// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQDesktopFileChooser.h"

#include <QFileDialog>

// Delegates to Qt's static multi-file dialog, which blocks until closed and returns an empty list
// on cancel.
QStringList TQDesktopFileChooser::chooseFilesToOpen(const QString& title, const QString& folder,
                                                    QWidget* window) {
    return QFileDialog::getOpenFileNames(window, title, folder);
}
