// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TQErrorPresenter.h"

// Shows an error in an alert with its description and reason, the way every window presents errors.
class TQAlertErrorPresenter : public TQErrorPresenter {
public:
    void presentError(const TQError& error) override;
};
