// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

// Downloads one small document over https within fixed limits. Lives on the thread it runs on: create it
// there or move it there, and call start and abort on that thread.
class TQNewsDownload : public QObject {
    Q_OBJECT

public:
    // What a server may take or send before the download ends.
    struct Limits {
        // Time without any data arriving.
        std::chrono::milliseconds transferTimeout{10000};
        // Time for the whole download, redirects included.
        std::chrono::milliseconds overallTimeout{30000};
        int maximumRedirects = 3;
        // Bytes of the document, compressed or not.
        qint64 maximumSize = 256 * 1024;
    };

    explicit TQNewsDownload(QObject* parent = nullptr);
    ~TQNewsDownload() override;

    void setLimits(const Limits& limits) { m_limits = limits; }
    // The certificate authorities trusted instead of the system's; empty for the system's own.
    void setCaCertificates(const QList<QSslCertificate>& certificates) { m_caCertificates = certificates; }

    // Starts downloading `url` (an https address); ends with finished, exactly once.
    void start(const QUrl& url);
    // Ends a running download at once, without finished.
    void abort();
    bool isRunning() const { return m_reply != nullptr; }

Q_SIGNALS:
    // The document, or `failure` (one line for the log) when the download failed.
    void finished(const QByteArray& document, const QString& failure);

private:
    void readAvailable();
    void checkHeaders();
    void followRedirect(const QUrl& url);
    void replyFinished();
    void fail(const QString& failure);
    void end(const QByteArray& document, const QString& failure);
    int statusCode() const;

    Limits m_limits;
    QList<QSslCertificate> m_caCertificates;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_document;
    QTimer m_idleTimer;
    QTimer m_overallTimer;
    int m_redirects = 0;
};
