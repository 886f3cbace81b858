// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQNewsHandler.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QThread>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQPropertyList.h"

// Fetches a news document on a thread of its own and posts its entries together with whether any
// is new. The first check creates the thread and the download; each check then queues a start
// there. When the download finishes, handleDocument, postNews and decide run on that same thread,
// comparing the entries' keys with the stored last news date. The result leaves as a notification
// posted on the main thread and as checkFinished, queued to this object's thread. invalidate stops
// the thread, and the destructor calls it.
TQ_DEFINE_LOGGER(TQNewsHandler)

namespace {

// Quitting must not wait longer for the thread.
constexpr int QuitWaitMilliseconds = 1000;

// The "Data" dictionary, when every entry is text.
std::optional<QVariantMap> newsEntries(const QVariantMap& document, QString* failure) {
    // A missing key gives an invalid QVariant, so absence and a wrong type fail alike. An empty
    // dictionary is accepted, but a single entry that is not text rejects the whole document.
    const QVariant data = document.value(QStringLiteral("Data"));
    if (data.typeId() != QMetaType::QVariantMap) {
        *failure = QStringLiteral("no \"Data\" dictionary");
        return std::nullopt;
    }
    const QVariantMap entries = data.toMap();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString) {
            *failure = QStringLiteral("entry \"%1\" is not text").arg(it.key());
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace

TQNewsHandler::TQNewsHandler(QObject* parent)
    : QObject(parent) {}

TQNewsHandler::~TQNewsHandler() {
    invalidate();
}

bool TQNewsHandler::checkForNewsAndNotifyIfFound() {
    // Returns true as a started check does, but neither the notification nor checkFinished
    // follows.
    if (m_url.scheme() != QStringLiteral("https") || m_url.host().isEmpty()) {
        TQ_LOG_NORMAL(QStringLiteral("Not checking for news: no https address set (\"%1\").")
                          .arg(m_url.toDisplayString()));
        return true;
    }
    if (!m_thread) {
        m_thread = new QThread(this);
        m_thread->setObjectName(QStringLiteral("org.dawnly.news"));
        // Created without a parent, since Qt does not move an object that has one to another
        // thread. It is deleted through the thread's finished signal instead.
        m_download = new TQNewsDownload;
        m_download->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_download, &QObject::deleteLater);
        // Runs on the news thread: the decision and the setting belong there.
        m_downloadFinished = connect(m_download, &TQNewsDownload::finished, m_download,
                                     [this](const QByteArray& document, const QString& failure) {
                                         handleDocument(document, failure);
                                     });
        m_thread->start();
    }
    TQ_LOG_INFO(QStringLiteral("Checking for news at %1...").arg(m_url.toDisplayString()));
    // The settings travel as copies inside the queued call, so the download's members are touched
    // only on its own thread.
    QMetaObject::invokeMethod(
        m_download,
        [download = m_download.data(), url = m_url, limits = m_limits, certificates = m_caCertificates] {
            download->setLimits(limits);
            download->setCaCertificates(certificates);
            download->start(url);
        },
        Qt::QueuedConnection);
    return true;
}

bool TQNewsHandler::invalidate() {
    if (!m_thread)
        return true;
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    // Cut first, so a download that finishes before the queued abort runs is no longer handled.
    disconnect(m_downloadFinished);
    // Queued behind any start still waiting on that thread, so that start is aborted too before
    // the event loop quits.
    QMetaObject::invokeMethod(
        m_download,
        [download = m_download.data()] {
            download->abort();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    const bool ended = m_thread->wait(QDeadlineTimer(QuitWaitMilliseconds));
    if (!ended) {
        TQ_LOG_WARN(QStringLiteral("The news check did not end in time."));
        // A thread still running must outlive us rather than be destroyed under its own feet.
        m_thread->setParent(nullptr);
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    } else {
        delete m_thread;
    }
    // Lets a later check build a new thread and download.
    m_thread = nullptr;
    return ended;
}

void TQNewsHandler::handleDocument(const QByteArray& document, const QString& failure) {
    bool posted = false;
    if (!failure.isEmpty())
        TQ_LOG_NORMAL(QStringLiteral("No news: the download failed: %1.").arg(failure));
    else
        posted = postNews(document);
    // `posted` tells that the document was read and its entries posted, even when none of them is
    // new.
    QMetaObject::invokeMethod(
        this, [this, posted] { Q_EMIT checkFinished(posted); }, Qt::QueuedConnection);
}

bool TQNewsHandler::postNews(const QByteArray& document) {
    QString failure;
    const std::optional<QVariantMap> dictionary = TQPropertyList::dictionaryFromXml(document, &failure);
    std::optional<QVariantMap> entries;
    if (dictionary)
        entries = newsEntries(*dictionary, &failure);
    if (!entries) {
        TQ_LOG_NORMAL(QStringLiteral("No news: the document cannot be read: %1.").arg(failure));
        return false;
    }
    DawnlyDefaults& defaults = tq::userDefaults();
    const QString stored = defaults.lastNewsDate();
    const Decision decision =
        decide(entries->keys(), stored.isEmpty() ? std::nullopt : std::optional<QString>(stored));
    // Without a date to store, which happens when nothing was stored and the document has no
    // entries, the key is removed rather than set.
    if (decision.changesSetting) {
        if (decision.lastNewsDate)
            defaults.setLastNewsDate(*decision.lastNewsDate);
        else
            defaults.removeValue(DawnlyDefaults::LastNewsDateKey);
    }
    TQ_LOG_INFO(QStringLiteral("Received %1 news entries, %2.")
                    .arg(entries->size())
                    .arg(decision.notify ? QStringLiteral("something new") : QStringLiteral("nothing new")));
    const QVariantMap userInfo{{NewsKey, *entries}, {NotifyKey, decision.notify}};
    tq::notificationCenter()->postOnMainThread({DidReceiveDataNotification, this, userInfo});
    return true;
}

// Chooses whether to notify and which key to remember. With keys a, b and c and nothing stored, it
// notifies and stores c, so the older entries do not announce themselves later. With a stored, it
// notifies and stores b, at the next check c, and after that nothing is greater than c, so it
// stays silent and leaves the setting alone. The stored key need not be among the keys.
TQNewsHandler::Decision TQNewsHandler::decide(QStringList keys, const std::optional<QString>& lastNewsDate) {
    // Plain character-code order: a later key is a newer entry, whatever the locale.
    std::sort(keys.begin(), keys.end());
    if (!lastNewsDate) {
        if (keys.isEmpty())
            return {true, true, std::nullopt};
        return {true, true, keys.last()};
    }
    // The oldest unseen entry is stored, so each unseen entry announces itself at one start.
    const auto next =
        std::find_if(keys.cbegin(), keys.cend(), [&](const QString& key) { return key > *lastNewsDate; });
    if (next == keys.cend())
        return {false, false, lastNewsDate};
    return {true, true, *next};
}

// Lists the newest entry first, each as its key on one line and its text below, with a blank line
// between entries. Entries a and b come out as b, its text, a blank line, then a and its text; no
// entries give an empty message.
QString TQNewsHandler::newsMessageFromNews(const QVariantMap& news) {
    QStringList keys = news.keys();
    std::sort(keys.begin(), keys.end(), std::greater<>());
    QString message;
    for (const QString& key : keys) {
        if (!message.isEmpty())
            message += QStringLiteral("\n\n");
        message += key + QLatin1Char('\n') + news.value(key).toString();
    }
    return message;
}
