// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TQLogFormatter.h"

// The short line: "-Class- LEVEL text".
class TQSimpleLogFormatter : public TQLogFormatter {
public:
    QString formatLogMessage(const TQLogMessage& message) const override;
};
