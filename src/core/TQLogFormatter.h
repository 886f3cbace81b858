// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogMessage.h"

// Turns a log record into one line; formatters run on the logging thread and keep no state.
class TQLogFormatter {
public:
    virtual ~TQLogFormatter() = default;
    virtual QString formatLogMessage(const TQLogMessage& message) const = 0;
};
