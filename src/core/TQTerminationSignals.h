#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so the application quits in
// order (a session manager kills a process a few seconds after SIGTERM).
class TQTerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TQTerminationSignals(QObject* parent = nullptr);
    ~TQTerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
