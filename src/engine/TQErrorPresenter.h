// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQError.h"

// Presents an error to the user. The windows install one that shows an alert; until one is installed,
// and for the command line, the logging presenter answers. Callers never depend on which one is used.
class TQErrorPresenter {
public:
    virtual ~TQErrorPresenter() = default;

    virtual void presentError(const TQError& error) = 0;

    // The installed presenter, or the logging one when none is.
    static std::shared_ptr<TQErrorPresenter> presenter();
    // None restores the logging presenter.
    static void setPresenter(std::shared_ptr<TQErrorPresenter> presenter);
};
