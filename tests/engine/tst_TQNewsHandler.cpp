// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <memory>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQLogLevel.h"
#include "core/TQNotificationCenter.h"
#include "engine/TQNewsHandler.h"
#include "support/TQCapturingLogSink.h"

using namespace std::chrono_literals;

namespace {

// An HTTP/1.1 server on 127.0.0.1 that answers each path with a route of the test; https when given a
// certificate, plain otherwise.
class NewsServer : public QObject {
public:
    using Route = std::function<void(QTcpSocket*)>;

    // The server has two owners, the parent and the unique_ptr. It is still deleted once: the
    // member goes before the QObject base, and a deleted child leaves its parent's list.
    explicit NewsServer(std::unique_ptr<QTcpServer> server)
        : m_server(std::move(server)) {
        m_server->setParent(this);
        // With a QSslServer this signal comes when the encrypted connection is ready, so routes
        // deal with plain HTTP text on both kinds of server.
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                serve(socket);
        });
        // No port is given, so the system picks a free one. Addresses can be built only after this
        // point, through url().
        m_server->listen(QHostAddress::LocalHost);
    }

    // The path has to bring its own leading slash, as it follows the port directly.
    QString url(const QString& scheme, const QString& path) const {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server->serverPort()).arg(path);
    }

    // Looked up by the path exactly as it stands in the request line. A path without an entry is
    // answered with 404.
    QHash<QString, Route> routes;
    // Counts complete requests, including those answered with 404. init() sets it back for each
    // test.
    int requests = 0;
    // Not set back by init(), so a test that relies on it has to zero it first.
    int closedConnections = 0;

private:
    void serve(QTcpSocket* socket) {
        // A request may arrive in several pieces. The buffer is shared with the readyRead handler,
        // so it lasts from one call to the next and goes away with the connection.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++closedConnections;
            // The socket is still emitting its own signal here, so it may not be deleted until
            // control is back in the event loop.
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            *request += socket->readAll();
            // The headers end with an empty line. Until that has arrived the handler waits for
            // more data.
            if (!request->contains("\r\n\r\n") || request->isEmpty())
                return;
            // "GET /news.plist HTTP/1.1" gives three words, and the second is the key for the
            // routes. A line without a second word gives an empty key.
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            // Emptied before the answer, so a further request on the same connection would start
            // with a clean buffer.
            request->clear();
            ++requests;
            const Route route = routes.value(QString::fromLatin1(words.value(1)));
            if (route)
                route(socket);
            else
                reply(socket, "404 Not Found", {}, "missing");
        });
    }

public:
    // Announces the length and closes the connection after the body. Extra headers are given
    // without their line end, which is added here.
    static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArrayList& headers,
                      const QByteArray& body) {
        QByteArray response = "HTTP/1.1 " + status +
                              "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\n";
        for (const QByteArray& header : headers)
            response += header + "\r\n";
        socket->write(response + "\r\n" + body);
        // Data already written is still sent before the connection closes, so the body is not cut
        // off.
        socket->disconnectFromHost();
    }

private:
    std::unique_ptr<QTcpServer> m_server;
};

// Builds a property list with the entries under "Data". Keys and texts go in unescaped, so they
// must not hold characters such as < or &. The padding stands beside "Data", so a document can
// grow without changing its news.
QByteArray newsDocument(const QVariantMap& entries, const QByteArray& padding = {}) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                     "version=\"1.0\">\n<dict>\n<key>Data</key>\n<dict>\n";
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        xml +=
            "<key>" + it.key().toUtf8() + "</key><string>" + it.value().toString().toUtf8() + "</string>\n";
    xml += "</dict>\n";
    if (!padding.isEmpty())
        xml += "<key>Padding</key><string>" + padding + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

// The keys are ISO dates, so their order as text is also their order in time: 2026-03-05 is the
// newest.
const QVariantMap TwoEntries{
    {QStringLiteral("2026-01-10"), QStringLiteral("Dawnly 1.0 is out.")},
    {QStringLiteral("2026-03-05"), QStringLiteral("Dawnly 1.1 starts items faster.")}};
// What the failure cases would store if they were read.
const QString Stored = QStringLiteral("2026-01-01");

// Packs with the system's gzip program, which therefore has to be installed.
QByteArray gzip(const QByteArray& data) {
    QProcess process;
    process.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    process.write(data);
    // gzip reads until its input ends. With the channel left open it would not finish, and the
    // wait below would run into its time limit.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.readAllStandardOutput();
}

// Runs openssl in the given directory, so the arguments can use plain file names. True needs a
// normal end with exit code 0; openssl's own messages go to the test's error output.
bool run(const QString& directory, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A file that cannot be opened reads as empty, which the checks on the certificates and the key in
// initTestCase() then catch.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests run the handler against real local servers. Both servers and the certificates are made
// once and shared, while the handler, the routes and the stored date are fresh for each test. Most
// tests go through check(), which starts one download and waits for its end.
class tst_TQNewsHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void decisionTable_data();
    void decisionTable();
    void newsMessageIsNewestFirst();
    void threeRedirectsOnHttpsAreFollowed();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void anAddressThatIsNotHttpsIsSkipped_data();
    void anAddressThatIsNotHttpsIsSkipped();
    void invalidatingAbortsARunningDownload();

private:
    struct Result {
        bool posted = false;
        QVariantMap userInfo;
    };
    // Runs one check of `path` and waits for its end.
    Result check(const QString& path, bool trusted = true, TQNewsDownload::Limits limits = {});
    QStringList handlerLog();

    QTemporaryDir m_certificates;
    // Handed to a handler to make it accept the test server. Leaving it out gives the case of the
    // untrusted certificate.
    QList<QSslCertificate> m_ca;
    std::unique_ptr<NewsServer> m_https;
    std::unique_ptr<NewsServer> m_http;
    // Made by init() and ended by cleanup(), unless a test has already reset it.
    std::unique_ptr<TQNewsHandler> m_handler;
    std::shared_ptr<TQCapturingLogSink> m_sink;
    // Serves only as the identity under which observers are added and removed.
    QObject m_observer;
};

// Makes a certificate authority and a server certificate signed by it, then starts both servers.
// As the authority is made here, the system does not know it, and trust depends on m_ca alone.
void tst_TQNewsHandler::initTestCase() {
    QVERIFY(m_certificates.isValid());
    const QString dir = m_certificates.path();
    QFile extensions(dir + QStringLiteral("/server.ext"));
    QVERIFY(extensions.open(QIODevice::WriteOnly));
    // The address is a bare IP, so the certificate has to name it as an IP entry in subjectAltName
    // for the host check to succeed.
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    extensions.close();
    // The -nodes option leaves the keys without a passphrase, so nothing has to be typed and
    // QSslKey can read the file directly.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The three openssl calls build on each other: the authority first, then the server's key and
    // request, and last the signing, which needs the files of both.
    QVERIFY(
        run(dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                     QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                 QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=News Test CA")}));
    QVERIFY(run(dir, QStringList{QStringLiteral("req")} + ec +
                         QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                     QStringLiteral("-out"), QStringLiteral("server.csr"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}));
    QVERIFY(run(dir, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                      QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                      QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                      QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                      QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.pem")}));
    m_ca = QSslCertificate::fromData(readFile(dir + QStringLiteral("/ca.pem")));
    QCOMPARE(m_ca.size(), 1);

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(dir + QStringLiteral("/server.pem"))));
    // The kind of key has to be given and has to match the ec keys made above; otherwise the key
    // would be null.
    tls.setPrivateKey(QSslKey(readFile(dir + QStringLiteral("/server.key")), QSsl::Ec));
    QVERIFY(!tls.localCertificate().isNull());
    QVERIFY(!tls.privateKey().isNull());
    auto sslServer = std::make_unique<QSslServer>();
    // Set before the server is handed to NewsServer, whose constructor already starts to listen.
    sslServer->setSslConfiguration(tls);
    m_https = std::make_unique<NewsServer>(std::move(sslServer));
    m_http = std::make_unique<NewsServer>(std::make_unique<QTcpServer>());

    m_sink = TQCapturingLogSink::install();
    // Lets the detailed lines through as well, since the tests compare the exact number of lines
    // the handler logs.
    TQNewsHandler::setLogLevel(TQLogLevel::Debug);
}

// Runs before each data row too. The servers live on, so what the last test left in them is
// cleared here.
void tst_TQNewsHandler::init() {
    m_sink->clear();
    m_https->routes.clear();
    m_http->routes.clear();
    m_https->requests = 0;
    m_http->requests = 0;
    m_handler = std::make_unique<TQNewsHandler>();
    // Takes the key away instead of storing an empty text, because a missing key is what a first
    // start looks like.
    tq::userDefaults().removeValue(DawnlyDefaults::LastNewsDateKey);
}

// Ends the handler before it is destroyed, and expects that to succeed. The pointer is null after
// a test that has already done this itself.
void tst_TQNewsHandler::cleanup() {
    if (m_handler)
        QVERIFY(m_handler->invalidate());
    m_handler.reset();
    tq::notificationCenter()->removeObserver(&m_observer);
}

// Drops the lines of other parts of the program, so that a test can count what the handler alone
// has logged.
QStringList tst_TQNewsHandler::handlerLog() {
    QStringList lines = m_sink->lines();
    lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("TQNewsHandler")); });
    return lines;
}

// Sets the handler up, starts it and turns its two signs of a result, the notification and
// checkFinished, into one Result. Routes must be in place before the call.
tst_TQNewsHandler::Result tst_TQNewsHandler::check(const QString& path, bool trusted,
                                                   TQNewsDownload::Limits limits) {
    Result result;
    // The callback writes to a local variable, so the observer has to be removed again before this
    // method returns.
    tq::notificationCenter()->addObserver(&m_observer, TQNewsHandler::DidReceiveDataNotification,
                                          m_handler.get(), [&result](const TQNotification& notification) {
                                              result.posted = true;
                                              result.userInfo = notification.userInfo;
                                          });
    m_handler->setUrl(QUrl(m_https->url(QStringLiteral("https"), path)));
    m_handler->setLimits(limits);
    if (trusted)
        m_handler->setCaCertificates(m_ca);
    // Created before the check starts, so that the signal cannot be missed however early it comes.
    QSignalSpy finished(m_handler.get(), &TQNewsHandler::checkFinished);
    m_handler->checkForNewsAndNotifyIfFound();
    // Five seconds more than the check allows itself, so that a slow download is ended by the
    // handler's own limit and not by this wait.
    const auto limit = limits.overallTimeout + 5s;
    // QVERIFY leaves the function with a plain return, which a method returning Result does not
    // allow. The lambda takes that return, and the method goes on even after a failure, so the spy
    // may be empty below.
    [&] {
        QVERIFY(finished.wait(int(limit.count())));
    }();
    // The notification is posted before the end is reported, both to this thread.
    if (!finished.isEmpty())
        result.posted = result.posted || finished.first().first().toBool();
    tq::notificationCenter()->removeObserver(&m_observer);
    return result;
}

// An empty "storedBefore" leaves the key unset, as on a first start. An empty "storedAfter" means
// that the key must be missing afterwards.
void tst_TQNewsHandler::decisionTable_data() {
    QTest::addColumn<QVariantMap>("entries");
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<QString>("storedAfter");

    QVariantMap three = TwoEntries;
    three.insert(QStringLiteral("2026-04-01"),
                 QStringLiteral("Dawnly 1.2 keeps its windows where you left them."));
    QTest::newRow("first start stores the newest")
        << TwoEntries << QString() << true << QStringLiteral("2026-03-05");
    QTest::newRow("same document again")
        << TwoEntries << QStringLiteral("2026-03-05") << false << QStringLiteral("2026-03-05");
    QTest::newRow("a new entry") << three << QStringLiteral("2026-03-05") << true
                                 << QStringLiteral("2026-04-01");
    // With 2026-01-10 stored, two of the three entries are unseen. The setting moves on to
    // 2026-03-05 and not straight to 2026-04-01, so the newest is left for a later check.
    QTest::newRow("two unseen: the older first")
        << three << QStringLiteral("2026-01-10") << true << QStringLiteral("2026-03-05");
    QTest::newRow("empty on first start clears") << QVariantMap() << QString() << true << QString();
    QTest::newRow("empty later keeps the setting")
        << QVariantMap() << QStringLiteral("2026-03-05") << false << QStringLiteral("2026-03-05");
    // "B" has code 66 and "a" has 97, so "a" is the newer key after a stored "B". In alphabetical
    // order it would come first and not count as new.
    const QVariantMap cased{{QStringLiteral("B"), QStringLiteral("upper")},
                            {QStringLiteral("a"), QStringLiteral("lower")}};
    QTest::newRow("character codes, not the locale")
        << cased << QStringLiteral("B") << true << QStringLiteral("a");
}

void tst_TQNewsHandler::decisionTable() {
    QFETCH(QVariantMap, entries);
    QFETCH(QString, storedBefore);
    QFETCH(bool, notify);
    QFETCH(QString, storedAfter);
    if (!storedBefore.isEmpty())
        tq::userDefaults().setLastNewsDate(storedBefore);
    const QByteArray document = newsDocument(entries);
    m_https->routes.insert(QStringLiteral("/news.plist"), [document](QTcpSocket* socket) {
        NewsServer::reply(socket, "200 OK", {}, document);
    });
    const Result result = check(QStringLiteral("/news.plist"));
    // Posted in each row, also where "notify" is false: a document that was read is reported, and
    // shouldNotify() then tells whether it holds something new.
    QVERIFY(result.posted);
    QCOMPARE(TQNewsHandler::news(result.userInfo), entries);
    QCOMPARE(TQNewsHandler::shouldNotify(result.userInfo), notify);
    // Asks whether the key exists at all, since the date alone would be empty both for a missing
    // key and for an empty text.
    QCOMPARE(tq::userDefaults().value(DawnlyDefaults::LastNewsDateKey).isValid(), !storedAfter.isEmpty());
    QCOMPARE(tq::userDefaults().lastNewsDate(), storedAfter);
}

// The entries are separated by an empty line with nothing after the last one, and no entries give
// an empty text.
void tst_TQNewsHandler::newsMessageIsNewestFirst() {
    QCOMPARE(TQNewsHandler::newsMessageFromNews(TwoEntries),
             QStringLiteral("2026-03-05\nDawnly 1.1 starts items faster.\n\n2026-01-10\nDawnly 1.0 is out."));
    QCOMPARE(TQNewsHandler::newsMessageFromNews({}), QString());
}

void tst_TQNewsHandler::threeRedirectsOnHttpsAreFollowed() {
    const QByteArray news = newsDocument(TwoEntries);
    m_https->routes.insert(QStringLiteral("/news.plist"),
                           [news](QTcpSocket* socket) { NewsServer::reply(socket, "200 OK", {}, news); });
    // Builds a chain in which /hop/3 leads to /hop/2, then to /hop/1 and then to the document:
    // three redirects, the most that are followed.
    for (int hop = 1; hop <= 3; ++hop) {
        const QByteArray next = hop == 1 ? QByteArray("/news.plist") : "/hop/" + QByteArray::number(hop - 1);
        m_https->routes.insert(QStringLiteral("/hop/%1").arg(hop), [next](QTcpSocket* socket) {
            NewsServer::reply(socket, "301 Moved Permanently", {"Location: " + next}, {});
        });
    }
    const Result result = check(QStringLiteral("/hop/3"));
    QVERIFY(result.posted);
    // Three redirects and the document (the network layer may ask once more on a closed connection).
    QVERIFY(m_https->requests >= 4);
    QCOMPARE(tq::userDefaults().lastNewsDate(), QStringLiteral("2026-03-05"));
}

// "logged" is a piece of the one line that the failure must leave in the log, so each row also
// proves that it failed for the expected reason.
void tst_TQNewsHandler::failuresChangeNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("shortLimits");
    QTest::addColumn<QString>("logged");

    QTest::newRow("404") << QStringLiteral("/gone") << true << false << QStringLiteral("status 404");
    QTest::newRow("500") << QStringLiteral("/broken") << true << false << QStringLiteral("status 500");
    QTest::newRow("redirect to http")
        << QStringLiteral("/to-http") << true << false << QStringLiteral("redirected away from https");
    QTest::newRow("four redirects") << QStringLiteral("/hop/4") << true << false
                                    << QStringLiteral("more than 3 redirects");
    // This answer announces its length, and the next one does not, so there the limit can only be
    // found by counting what arrives. The two cases log different texts.
    QTest::newRow("over 256 KiB plain")
        << QStringLiteral("/big") << true << false << QStringLiteral("bytes, more than 262144");
    QTest::newRow("over 256 KiB without a length")
        << QStringLiteral("/big-unannounced") << true << false << QStringLiteral("more than 262144 bytes");
    QTest::newRow("over 256 KiB once unpacked")
        << QStringLiteral("/big-gzip") << true << false << QStringLiteral("more than 262144 bytes");
    // The text leaves out the word "bytes" on one side, so it matches both wordings of the size
    // limit.
    QTest::newRow("over 256 KiB packed")
        << QStringLiteral("/big-gzip-random") << true << false << QStringLiteral("more than 262144");
    // Uses the default limits, so this row really takes about ten seconds.
    QTest::newRow("stalls past 10 s")
        << QStringLiteral("/stall") << true << false << QStringLiteral("no data for 10000 ms");
    QTest::newRow("trickles past the overall limit")
        << QStringLiteral("/trickle") << true << true << QStringLiteral("not done within 2000 ms");
    QTest::newRow("not a dictionary")
        << QStringLiteral("/array") << true << false << QStringLiteral("the document cannot be read");
    QTest::newRow("no Data") << QStringLiteral("/no-data") << true << false
                             << QStringLiteral("no \"Data\" dictionary");
    QTest::newRow("Data with a number")
        << QStringLiteral("/number") << true << false << QStringLiteral("is not text");
    QTest::newRow("not a property list")
        << QStringLiteral("/garbage") << true << false << QStringLiteral("the document cannot be read");
    QTest::newRow("untrusted certificate")
        << QStringLiteral("/news.plist") << false << false << QStringLiteral("the download failed");
}

void tst_TQNewsHandler::failuresChangeNothing() {
    QFETCH(QString, path);
    QFETCH(bool, trusted);
    QFETCH(bool, shortLimits);
    QFETCH(QString, logged);
    // Older than all dates served below, so a document that was read by mistake would change it.
    tq::userDefaults().setLastNewsDate(Stored);
    // Every route would tell something new if it were read.
    const QByteArray news = newsDocument(TwoEntries);
    auto& routes = m_https->routes;
    // The inner lambda copies its values, because the route is called long after this helper has
    // returned.
    const auto serve = [&routes](const QString& route, const QByteArray& status,
                                 const QByteArrayList& headers, const QByteArray& body) {
        routes.insert(route, [=](QTcpSocket* socket) { NewsServer::reply(socket, status, headers, body); });
    };
    serve(QStringLiteral("/news.plist"), "200 OK", {}, news);
    serve(QStringLiteral("/gone"), "404 Not Found", {}, news);
    serve(QStringLiteral("/broken"), "500 Internal Server Error", {}, news);
    // The plain server has real news to offer. Following the redirect would therefore show up both
    // as news and in its count of requests.
    m_http->routes.insert(QStringLiteral("/news.plist"),
                          [news](QTcpSocket* socket) { NewsServer::reply(socket, "200 OK", {}, news); });
    serve(QStringLiteral("/to-http"), "302 Found",
          {"Location: " + m_http->url(QStringLiteral("http"), QStringLiteral("/news.plist")).toUtf8()}, {});
    // The same chain as in the test of three redirects but one step longer: starting at /hop/4
    // takes four redirects to reach the document.
    for (int hop = 1; hop <= 4; ++hop)
        serve(QStringLiteral("/hop/%1").arg(hop), "302 Found",
              {"Location: " + (hop == 1 ? QByteArray("/news.plist") : "/hop/" + QByteArray::number(hop - 1))},
              {});
    // The padding alone is 307200 bytes, over the limit of 262144. The document is otherwise
    // valid, so its size is the one reason to refuse it. Its repeated letter packs down to very
    // little, which makes it fit for the gzip case too.
    const QByteArray big = newsDocument(TwoEntries, QByteArray(300 * 1024, 'x'));
    serve(QStringLiteral("/big"), "200 OK", {}, big);
    serve(QStringLiteral("/big-gzip"), "200 OK", {"Content-Encoding: gzip"}, gzip(big));
    QByteArray random(300 * 1024, Qt::Uninitialized);
    // Fills the buffer as 76800 numbers of four bytes each, which covers all 307200 bytes.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    // Base64 keeps the random data valid as XML text. It grows to 409600 characters, each carrying
    // six bits, so gzip cannot bring it much below 300 KiB and the packed body is over the limit
    // as well.
    serve(QStringLiteral("/big-gzip-random"), "200 OK", {"Content-Encoding: gzip"},
          gzip(newsDocument(TwoEntries, random.toBase64())));
    // Written by hand because reply() adds a Content-Length to each answer.
    routes.insert(QStringLiteral("/big-unannounced"), [big](QTcpSocket* socket) {
        // No length: the body ends when the connection does.
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
        socket->disconnectFromHost();
    });
    // Accepts the request but sends nothing and keeps the connection open.
    routes.insert(QStringLiteral("/stall"), [](QTcpSocket*) {});
    routes.insert(QStringLiteral("/trickle"), [news](QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(news.size()) + "\r\n\r\n");
        // A child of the socket, so it stops when the connection is gone and does not write to a
        // deleted socket.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, news, sent = qsizetype(0)]() mutable {
            // Holds back the last byte for good, so the announced length is not reached and the
            // download cannot complete.
            if (sent + 1 < news.size())
                socket->write(news.mid(sent++, 1));
        });
        // A byte each 200 ms stays well within the 1 s allowed between data. Only the overall
        // limit of 2 s can end this download, after about ten bytes.
        timer->start(200);
    });
    serve(QStringLiteral("/array"), "200 OK", {},
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>2026-09-09</string></array></plist>");
    // The dictionary is there but under "News", so the lookup of "Data" has to fail.
    serve(QStringLiteral("/no-data"), "200 OK", {},
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>News</key><dict><key>2026-09-09</key>"
          "<string>x</string></dict></dict></plist>");
    serve(QStringLiteral("/number"), "200 OK", {},
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Data</key><dict><key>2026-09-09</key>"
          "<integer>7</integer></dict></dict></plist>");
    serve(QStringLiteral("/garbage"), "200 OK", {}, "<dict><key>Data</key>");

    TQNewsDownload::Limits limits;
    if (shortLimits) {
        limits.transferTimeout = 1s;
        limits.overallTimeout = 2s;
    }
    const Result result = check(path, trusted, limits);
    QVERIFY(!result.posted);
    QCOMPARE(tq::userDefaults().lastNewsDate(), Stored);
    // No row may reach the plain server, and above all not the one that is redirected to it.
    QCOMPARE(m_http->requests, 0);
    const QStringList lines = handlerLog();
    QCOMPARE(lines.size(), 2); // the start and the one line of the failure
    QVERIFY2(lines.last().contains(logged), qPrintable(lines.last()));
}

// Needs the port of the plain server, which is known because initTestCase() has run before any
// data function.
void tst_TQNewsHandler::anAddressThatIsNotHttpsIsSkipped_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << QString();
    QTest::newRow("http") << m_http->url(QStringLiteral("http"), QStringLiteral("/news.plist"));
    // The scheme is right here but there is nothing between the slashes, so checking the scheme
    // alone would not be enough.
    QTest::newRow("no host") << QStringLiteral("https:///news.plist");
}

void tst_TQNewsHandler::anAddressThatIsNotHttpsIsSkipped() {
    QFETCH(QString, url);
    const QByteArray news = newsDocument(TwoEntries);
    m_http->routes.insert(QStringLiteral("/news.plist"),
                          [news](QTcpSocket* socket) { NewsServer::reply(socket, "200 OK", {}, news); });
    m_handler->setUrl(QUrl(url));
    QSignalSpy finished(m_handler.get(), &TQNewsHandler::checkFinished);
    // Skipping is not a failure: the call still returns true, though no checkFinished follows. The
    // log line is already there when it returns.
    QVERIFY(m_handler->checkForNewsAndNotifyIfFound());
    const QStringList lines = handlerLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("no https address")), qPrintable(lines.first()));
    // A check that went ahead anyway would have asked the server by the time a real one is done.
    m_https->routes.insert(QStringLiteral("/news.plist"),
                           [news](QTcpSocket* socket) { NewsServer::reply(socket, "200 OK", {}, news); });
    // A second handler makes a complete check against the https server. Its end serves as the
    // measure of time, so the test need not wait for a fixed while to show that nothing happened.
    auto other = std::make_unique<TQNewsHandler>();
    other->setUrl(QUrl(m_https->url(QStringLiteral("https"), QStringLiteral("/news.plist"))));
    other->setCaCertificates(m_ca);
    QSignalSpy otherFinished(other.get(), &TQNewsHandler::checkFinished);
    other->checkForNewsAndNotifyIfFound();
    QVERIFY(otherFinished.wait());
    QCOMPARE(m_http->requests, 0);
    QCOMPARE(finished.size(), 0);
}

// Ends the handler while a download waits for an answer that never comes. The connection has to
// close, no end may be reported, and the stored date has to stay.
void tst_TQNewsHandler::invalidatingAbortsARunningDownload() {
    tq::userDefaults().setLastNewsDate(Stored);
    m_https->routes.insert(QStringLiteral("/stall"), [](QTcpSocket*) {});
    m_https->closedConnections = 0;
    m_handler->setUrl(QUrl(m_https->url(QStringLiteral("https"), QStringLiteral("/stall"))));
    m_handler->setCaCertificates(m_ca);
    QSignalSpy finished(m_handler.get(), &TQNewsHandler::checkFinished);
    m_handler->checkForNewsAndNotifyIfFound();
    // Waits until the server has the whole request, so that invalidate() meets a running download
    // and not one still about to start.
    QTRY_COMPARE(m_https->requests, 1);
    // The thread ends within its second, long before the 10 s a stalled server would otherwise get.
    QVERIFY(m_handler->invalidate());
    // The closing is seen from the server's side, which proves that the connection was dropped and
    // not just forgotten.
    QTRY_COMPARE(m_https->closedConnections, 1);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(tq::userDefaults().lastNewsDate(), Stored);
    // Leaves a null pointer for cleanup(), which then does not invalidate the handler a second
    // time.
    m_handler.reset();
}

QTEST_GUILESS_MAIN(tst_TQNewsHandler)
#include "tst_TQNewsHandler.moc"
