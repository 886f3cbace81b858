// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "core/TQLogger.h"

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so the application quits in
// order (a session manager kills a process a few seconds after SIGTERM). Several may live at once: each
// is told of every signal, and the handlers before the first are given back when the last one goes.
class TQTerminationSignals : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQTerminationSignals(QObject* parent = nullptr);
    ~TQTerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
