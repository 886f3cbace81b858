// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for files. Every file question Dawnly asks goes through the installed chooser, so tests
// can answer in the user's place.
class TQFileChooser {
public:
    virtual ~TQFileChooser();

    // The chosen files, none when the user cancelled; the chooser starts in `folder`.
    virtual QStringList chooseFilesToOpen(const QString& title, const QString& folder, QWidget* window) = 0;

    // The installed chooser; the desktop's own until another is installed.
    static std::shared_ptr<TQFileChooser> chooser();
    // None restores the desktop's chooser.
    static void setChooser(std::shared_ptr<TQFileChooser> chooser);
    static QStringList filesToOpen(const QString& title, const QString& folder, QWidget* window = nullptr);
};
