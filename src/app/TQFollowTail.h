// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QObject>

#include "core/TQLogger.h"

class TQLoginRunRecorder;
class TQTerminationSignals;

// What is left of Dawnly once its windows have closed while the login report still follows the last run's
// programs: no window, no tray icon and no name on the session bus, so that a second start is a start like
// any other. It ends with the follow, or at once when a termination signal comes (the session's end).
class TQFollowTail : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQFollowTail(std::unique_ptr<TQLoginRunRecorder> recorder, QObject* parent = nullptr);
    ~TQFollowTail() override;

    // Waits for the follow's end; what was seen until then is saved in any case.
    void exec(TQTerminationSignals& termination);

private:
    std::unique_ptr<TQLoginRunRecorder> m_recorder;
};
