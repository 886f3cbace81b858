// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQNotificationCenter.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QThread>

// Qt's posted-event queue hands a notification to the main thread, and lets whichever thread is last free
// it, under a mutex and a reference count inside the uninstrumented Qt library: the thread sanitizer is
// told of both hand-overs, or it takes everything the notification carries for a race.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define TQ_HAND_OVER(address) __tsan_release(address)
#define TQ_TAKE_OVER(address) __tsan_acquire(address)
#else
#define TQ_HAND_OVER(address) static_cast<void>(address)
#define TQ_TAKE_OVER(address) static_cast<void>(address)
#endif

TQNotificationCenter* TQNotificationCenter::defaultCenter() {
    static TQNotificationCenter center;
    return &center;
}

void TQNotificationCenter::addObserver(QObject* observer, const QString& name, const void* sender,
                                       Handler handler) {
    Q_ASSERT(observer);
    QMutexLocker locker(&m_mutex);
    // Nothing looks for duplicates, so adding the same observer and name twice calls its handler
    // twice for one post.
    m_observations.append({observer, name, sender, std::move(handler)});
}

void TQNotificationCenter::removeObserver(QObject* observer) {
    QMutexLocker locker(&m_mutex);
    // The QPointer of a destroyed observer reads null, so its entry stops matching at once but
    // stays in the list until a removal sweeps it out.
    m_observations.removeIf(
        [observer](const Observation& o) { return o.observer == observer || !o.observer; });
}

void TQNotificationCenter::removeObserver(QObject* observer, const QString& name) {
    QMutexLocker locker(&m_mutex);
    m_observations.removeIf(
        [&](const Observation& o) { return (o.observer == observer && o.name == name) || !o.observer; });
}

void TQNotificationCenter::post(const TQNotification& notification) const {
    QList<Observation> matching;
    {
        QMutexLocker locker(&m_mutex);
        for (const Observation& o : m_observations) {
            if (o.matches(notification))
                matching.append(o);
        }
    }
    // Handlers run without the lock, so they may add or remove observers and post in turn.
    for (const Observation& o : matching) {
        // An earlier handler in this loop may have destroyed this observer, so its QPointer is
        // tested again.
        if (o.observer)
            o.handler(notification);
    }
}

void TQNotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo) const {
    post(TQNotification{name, sender, userInfo});
}

bool TQNotificationCenter::isObserved(const TQNotification& notification) const {
    QMutexLocker locker(&m_mutex);
    return std::any_of(m_observations.cbegin(), m_observations.cend(),
                       [&notification](const Observation& o) { return o.matches(notification); });
}

void TQNotificationCenter::postOnMainThread(const TQNotification& notification) const {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        post(notification);
        return;
    }
    // Nobody to tell: the main thread is not woken for nothing (a run posts several notifications per item).
    if (!isObserved(notification))
        return;
    std::shared_ptr<TQNotification> handedOver(new TQNotification(notification), [](TQNotification* copy) {
        TQ_TAKE_OVER(copy);
        delete copy;
    });
    TQ_HAND_OVER(handedOver.get());
    QMetaObject::invokeMethod(
        app,
        [this, handedOver = std::move(handedOver)] {
            TQ_TAKE_OVER(handedOver.get());
            post(*handedOver);
            TQ_HAND_OVER(handedOver.get());
        },
        Qt::QueuedConnection);
}
