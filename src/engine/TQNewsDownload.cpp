// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQNewsDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

// Fetches one https document into memory and reports it, or a one-line failure, through finished.
// start drops the former download, sends the request and arms an idle and an overall timer; the
// reply's signals then check headers, collect bytes and count redirects. m_reply doubles as the
// running state: abort clears it, and fail and the slots that judge the reply return when it is
// null, so one download cannot report twice. Both outcomes call abort before end, so a listener
// finds the object idle and may call start again.
const QString HttpsScheme = QStringLiteral("https");

} // namespace

TQNewsDownload::TQNewsDownload(QObject* parent)
    : QObject(parent)
    , m_idleTimer(this)
    , m_overallTimer(this) {
    // Children move with this object to the thread it runs on.
    m_idleTimer.setSingleShot(true);
    m_overallTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no data for %1 ms").arg(m_limits.transferTimeout.count())); });
    connect(&m_overallTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("not done within %1 ms").arg(m_limits.overallTimeout.count())); });
}

TQNewsDownload::~TQNewsDownload() {
    abort();
}

void TQNewsDownload::start(const QUrl& url) {
    // A download still running ends here without its finished. For an address refused below,
    // finished is emitted before start returns.
    abort();
    if (url.scheme() != HttpsScheme || url.host().isEmpty()) {
        end({}, QStringLiteral("not an https address: %1").arg(url.toDisplayString()));
        return;
    }
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // The network layer refuses a redirect from https to http and one too many; followRedirect checks
    // each redirect again. (Verifying each redirect before it is followed breaks from the second on.)
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maximumRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!m_caCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(m_caCertificates);
        request.setSslConfiguration(tls);
    }
    m_document.clear();
    m_redirects = 0;
    m_reply = m_manager->get(request);
    // Keeps what the network layer holds for us bounded too.
    m_reply->setReadBufferSize(64 * 1024);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &TQNewsDownload::checkHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &TQNewsDownload::readAvailable);
    connect(m_reply, &QNetworkReply::redirected, this, &TQNewsDownload::followRedirect);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        m_idleTimer.start(m_limits.transferTimeout);
        if (received > m_limits.maximumSize)
            fail(QStringLiteral("more than %1 bytes").arg(m_limits.maximumSize));
    });
    connect(m_reply, &QNetworkReply::encrypted, this,
            [this] { m_idleTimer.start(m_limits.transferTimeout); });
    connect(m_reply, &QNetworkReply::finished, this, &TQNewsDownload::replyFinished);
    // The idle timer is armed again by the handshake, by progress and by each read, while the
    // overall timer is armed only here, so a server that keeps trickling data still runs out of
    // time.
    m_idleTimer.start(m_limits.transferTimeout);
    m_overallTimer.start(m_limits.overallTimeout);
}

void TQNewsDownload::abort() {
    m_idleTimer.stop();
    m_overallTimer.stop();
    QNetworkReply* reply = m_reply;
    // Cleared and disconnected before reply->abort(), which emits the reply's finished at once and
    // would otherwise enter replyFinished as an error. The reply is deleted later because this can
    // run inside one of its own signals.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

int TQNewsDownload::statusCode() const {
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

void TQNewsDownload::checkHeaders() {
    if (!m_reply)
        return;
    const int status = statusCode();
    // Interim answers and a redirect's own headers come through here before the document's.
    if (status < 200 || (status >= 300 && status < 400))
        return;
    if (status != 200) {
        fail(QStringLiteral("status %1").arg(status));
        return;
    }
    // A server need not announce a length; without one, the limit is enforced on the bytes as they
    // arrive.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maximumSize)
        fail(QStringLiteral("announces %1 bytes, more than %2")
                 .arg(length.toLongLong())
                 .arg(m_limits.maximumSize));
}

void TQNewsDownload::readAvailable() {
    if (!m_reply)
        return;
    m_idleTimer.start(m_limits.transferTimeout);
    const int status = statusCode();
    // Keeps the body of a redirect answer out of the document. A status not known yet reads as 0
    // and is passed over too.
    if (status < 200 || (status >= 300 && status < 400))
        return;
    if (status != 200) {
        fail(QStringLiteral("status %1").arg(status));
        return;
    }
    // Asks for at most one byte past the limit, enough to prove the document too large without
    // storing more. With a limit of 262144 and 262000 bytes held, it reads up to 145. The count
    // never reaches 0, since passing the limit ends the download.
    m_document += m_reply->read(m_limits.maximumSize + 1 - m_document.size());
    if (m_document.size() > m_limits.maximumSize)
        fail(QStringLiteral("more than %1 bytes").arg(m_limits.maximumSize));
}

void TQNewsDownload::followRedirect(const QUrl& url) {
    if (!m_reply)
        return;
    ++m_redirects;
    // With a maximum of 3, the third redirect passes and the fourth fails.
    if (m_redirects > m_limits.maximumRedirects) {
        fail(QStringLiteral("more than %1 redirects").arg(m_limits.maximumRedirects));
        return;
    }
    if (url.scheme() != HttpsScheme) {
        fail(QStringLiteral("redirected away from https to %1").arg(url.toDisplayString()));
        return;
    }
}

void TQNewsDownload::replyFinished() {
    if (!m_reply)
        return;
    if (m_reply->error() == QNetworkReply::InsecureRedirectError) {
        fail(QStringLiteral("redirected away from https"));
        return;
    }
    if (m_reply->error() == QNetworkReply::TooManyRedirectsError) {
        fail(QStringLiteral("more than %1 redirects").arg(m_limits.maximumRedirects));
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    // Takes the bytes still buffered when the reply ended. This can itself fail and clear m_reply,
    // hence the second check.
    readAvailable();
    if (!m_reply)
        return;
    // readAvailable passes over statuses below 200 and from 300 to 399 without failing, so a final
    // answer with one of them, such as 304, is turned down here.
    if (statusCode() != 200) {
        fail(QStringLiteral("status %1").arg(statusCode()));
        return;
    }
    // A copy is needed because end clears m_document before it emits its argument.
    const QByteArray document = m_document;
    abort();
    end(document, {});
}

void TQNewsDownload::fail(const QString& failure) {
    if (!m_reply)
        return;
    abort();
    end({}, failure);
}

void TQNewsDownload::end(const QByteArray& document, const QString& failure) {
    m_document.clear();
    Q_EMIT finished(document, failure);
}
