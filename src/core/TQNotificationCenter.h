// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// A notification: a name, the object that posted it (may be null) and its user information.
struct TQNotification {
    QString name;
    const void* sender = nullptr;
    QVariantMap userInfo;
};

// The process-wide notification centre: observers by name and optional sender, delivered synchronously
// on the posting thread; postOnMainThread hands the delivery to the main thread without waiting, when
// somebody observes the notification at the moment it is posted.
class TQNotificationCenter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const TQNotification&)>;

    static TQNotificationCenter* defaultCenter();

    // An observer is removed when `observer` is destroyed or through removeObserver. A null sender
    // observes every sender.
    void addObserver(QObject* observer, const QString& name, const void* sender, Handler handler);
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);

    void post(const TQNotification& notification) const;
    void post(const QString& name, const void* sender = nullptr, const QVariantMap& userInfo = {}) const;
    void postOnMainThread(const TQNotification& notification) const;
    // Whether posting `notification` now would reach anybody: work done only to tell it can be left.
    bool isObserved(const TQNotification& notification) const;

private:
    struct Observation {
        QPointer<QObject> observer;
        QString name;
        const void* sender;
        Handler handler;

        bool matches(const TQNotification& notification) const {
            return observer && name == notification.name && (!sender || sender == notification.sender);
        }
    };

    mutable QMutex m_mutex;
    QList<Observation> m_observations;
};
