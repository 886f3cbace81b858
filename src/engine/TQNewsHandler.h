// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "core/TQLogger.h"
#include "engine/TQNewsDownload.h"

class QThread;

// Fetches the news document once, on a thread of its own, decides whether it holds an entry the user has
// not been told about ("LastNewsDate") and posts the news on the main thread. Any failure ends the check
// with one log line; nothing is posted and the setting stays.
class TQNewsHandler : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    static inline const QString DidReceiveDataNotification = QStringLiteral("TQNewsHandlerDidReceiveData");
    static inline const QString NewsKey = QStringLiteral("news");
    static inline const QString NotifyKey = QStringLiteral("notify");
    // What DidReceiveDataNotification carries: the news entries, and whether to tell the user of them.
    static QVariantMap news(const QVariantMap& userInfo) { return userInfo.value(NewsKey).toMap(); }
    static bool shouldNotify(const QVariantMap& userInfo) { return userInfo.value(NotifyKey).toBool(); }

    explicit TQNewsHandler(QObject* parent = nullptr);
    ~TQNewsHandler() override;

    void setUrl(const QUrl& url) { m_url = url; }
    QUrl url() const { return m_url; }
    void setLimits(const TQNewsDownload::Limits& limits) { m_limits = limits; }
    void setCaCertificates(const QList<QSslCertificate>& certificates) { m_caCertificates = certificates; }

    // Starts a check in the background and returns at once. An address that is not https is logged and
    // skipped.
    bool checkForNewsAndNotifyIfFound();
    // Ends a running check and the thread; true when the thread has ended.
    bool invalidate();

    // What a check decides for the sorted entry keys and the stored key: whether to notify, and the key
    // to store (none clears the setting); no change when the setting is to stay.
    struct Decision {
        bool notify = false;
        bool changesSetting = false;
        std::optional<QString> lastNewsDate;
    };
    static Decision decide(QStringList keys, const std::optional<QString>& lastNewsDate);
    // The news as the welcome window shows it: newest entry first, each as its key and text.
    static QString newsMessageFromNews(const QVariantMap& news);

Q_SIGNALS:
    // A check has ended, whether or not it posted news; on the main thread.
    void checkFinished(bool posted);

private:
    void handleDocument(const QByteArray& document, const QString& failure);
    bool postNews(const QByteArray& document);

    QUrl m_url;
    TQNewsDownload::Limits m_limits;
    QList<QSslCertificate> m_caCertificates;
    QThread* m_thread = nullptr;
    QPointer<TQNewsDownload> m_download;
    QMetaObject::Connection m_downloadFinished;
};
