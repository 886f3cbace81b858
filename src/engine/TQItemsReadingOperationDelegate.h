// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>

#include "core/TQError.h"
#include "system/TQReadingReport.h"

class TQItemsReadingOperation;

// Receives the result of a reading pass, on the main thread, while the operation waits.
class TQItemsReadingOperationDelegate {
public:
    virtual ~TQItemsReadingOperationDelegate() = default;

    // `errors` is none when the pass met no error.
    virtual void readingOperationFinished(TQItemsReadingOperation* operation,
                                          const QList<TQReadingReport>& reports,
                                          const std::optional<QList<TQError>>& errors) = 0;
};
