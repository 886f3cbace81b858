// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/framework/TQAlertRunner.h"

// Asks with a QMessageBox, as the user sees it.
class TQMessageBoxAlertRunner : public TQAlertRunner {
public:
    TQAlert::Answer runAlert(const TQAlert& alert, QWidget* window) override;
};
