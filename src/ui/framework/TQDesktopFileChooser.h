// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/framework/TQFileChooser.h"

// The desktop's own file chooser (through the platform theme, or its portal where there is one).
class TQDesktopFileChooser final : public TQFileChooser {
public:
    QStringList chooseFilesToOpen(const QString& title, const QString& folder, QWidget* window) override;
};
