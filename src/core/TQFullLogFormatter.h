// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogFormatter.h"

// The verbose line: "LEVEL text  [Class function] @ file.cpp:line".
class TQFullLogFormatter : public TQLogFormatter {
public:
    QString formatLogMessage(const TQLogMessage& message) const override;
};
