// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "core/TQLogger.h"

struct TQAppParts;

// The quit after a login start that found nothing for the user: armed by the first reading pass, held off
// by anything that needs the user (an error, a decision, a touch of the application), for good.
class TQAutoClose : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    enum class State {
        Idle,
        // The delay is over, but a reading pass of the autostart folder is still running.
        AwaitingReading,
        // Something needs the user: no auto-close any more in this process.
        Prevented,
    };

    // `close` ends the application.
    TQAutoClose(TQAppParts& parts, std::function<void()> close);

    void issue();
    void prevent();
    void cancel();
    // The delay is over: Dawnly quits, unless what arrived meanwhile needs the user.
    void delayElapsed();
    // A reading pass ended with `attentionCount` entries for the user; the first that found none arms the
    // auto-close.
    void readingFinished(quint64 attentionCount);
    // After the pass the quit waited for: it quits now.
    void resumeAfterReading();
    void stopTimer() { m_timer.stop(); }

    bool isPending() const { return m_timer.isActive() || m_state == State::AwaitingReading; }
    bool isPrevented() const { return m_state == State::Prevented; }
    bool isFirstItemsChange() const { return m_firstItemsChange; }
    void setIsFirstItemsChange(bool value) { m_firstItemsChange = value; }

private:
    TQAppParts& m_parts;
    std::function<void()> m_close;
    QTimer m_timer;
    State m_state = State::Idle;
    bool m_firstItemsChange = true;
};
