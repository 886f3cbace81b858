// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQTimerBarrier.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void TQTimerBarrier::pass(std::chrono::milliseconds interval) {
    // A coarse timer fires up to 5 % of its interval late; the barrier waits that and a little more.
    const std::chrono::milliseconds barrier = interval + interval / 20 + std::chrono::milliseconds(20);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(barrier);
    loop.exec();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
