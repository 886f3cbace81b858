// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QString>

#include "core/TQLogger.h"
#include "engine/TQErrorPresenter.h"

// Presents errors where there is no window: as an error line in the log and as text on standard error.
class TQLoggingErrorPresenter : public TQErrorPresenter {
    TQ_DECLARE_LOGGER

public:
    // `stream` is where the text goes; standard error when none is given.
    explicit TQLoggingErrorPresenter(std::FILE* stream = nullptr);

    void presentError(const TQError& error) override;

    // The text shown for `error`: its description, failure reason and each detailed error on a line.
    static QString textForError(const TQError& error);

private:
    std::FILE* m_stream;
};
