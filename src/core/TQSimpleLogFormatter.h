#pragma once

#include "core/TQLogFormatter.h"

// The short line: "-Class- LEVEL text".
class TQSimpleLogFormatter : public TQLogFormatter {
public:
    QString formatLogMessage(const TQLogMessage& message) const override;
};
