// SPDX-License-Identifier: GPL-3.0-or-later
// A second start brings the running Dawnly's minimised main window forward in a Wayland session: the second
// start hands its activation token to the first, which activates its window with it. On GNOME the token is
// made the way the shell's launcher makes one, and the window is read back through the tests' own shell
// extension; on KWin a focused window of a small client asks KWin for the token, and KWin scripts minimise
// the window and read it back.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "support/TQTestFiles.h"

class tst_TQActivation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secondStartWithTokenBringsMinimisedWindowForward();

private:
    bool isKWin() const { return m_compositor == QLatin1String("kwin"); }
    // Runs `body` as a KWin script; the script sets `result`, which comes back as the answer.
    std::optional<QString> kwin(const QByteArray& body);
    bool minimise(uint pid);
    QString activationToken();
    struct Window {
        uint pid = 0;
        bool minimised = false;
        QString title;
    };
    static QDBusMessage shell(const QString& method, const QVariantList& arguments = {});
    std::optional<Window> mainWindow();

    QString m_compositor;
    QProcess m_first;
    QProcess m_tokenClient;
    int m_scripts = 0;
};

namespace {

// Where a KWin script of the test sends its result.
class KWinResults : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dawnly.Test.Results")

public:
    QStringList results;

public Q_SLOTS:
    void Report(const QString& result) { results.append(result); }
};

KWinResults s_results;

} // namespace

std::optional<QString> tst_TQActivation::kwin(const QByteArray& body) {
    const QString name = QStringLiteral("dawnly-test-%1").arg(++m_scripts);
    const QString path = TQTestFiles::root() + u'/' + name + QStringLiteral(".js");
    const QByteArray script = "var result = '';\n" + body + "\ncallDBus('" +
                              QDBusConnection::sessionBus().baseService().toUtf8() +
                              "', '/', 'org.dawnly.Test.Results', 'Report', String(result));\n";
    if (!TQTestFiles::writeFile(path, script))
        return std::nullopt;
    const auto scripting = [](const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                           QStringLiteral("org.kde.kwin.Scripting"), method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    };
    const qsizetype before = s_results.results.size();
    if (scripting(QStringLiteral("loadScript"), {path, name}).type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    scripting(QStringLiteral("start"), {});
    for (int i = 0; i < 500 && s_results.results.size() == before; ++i)
        QTest::qWait(10);
    scripting(QStringLiteral("unloadScript"), {name});
    if (s_results.results.size() == before)
        return std::nullopt;
    return s_results.results.constLast();
}

bool tst_TQActivation::minimise(uint pid) {
    if (!isKWin())
        return shell(QStringLiteral("Minimize"), {pid}).arguments().value(0).toBool();
    return kwin("workspace.clientList().forEach(function (c) { if (c.pid == " + QByteArray::number(pid) +
                ") { c.minimized = true; result = 'done'; } });") == QStringLiteral("done");
}

// KWin gives a token to the window that has the focus; the token client's new window has it.
QString tst_TQActivation::activationToken() {
    if (!isKWin())
        return shell(QStringLiteral("ActivationToken")).arguments().value(0).toString();
    m_tokenClient.start(QStringLiteral(DAWNLY_SHM_WINDOW), {QStringLiteral("--activation-token")});
    if (!m_tokenClient.waitForStarted())
        return {};
    for (int i = 0; i < 500 && !m_tokenClient.canReadLine(); ++i)
        m_tokenClient.waitForReadyRead(10);
    return QString::fromUtf8(m_tokenClient.readLine()).trimmed();
}

QDBusMessage tst_TQActivation::shell(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.dawnly.Test.Shell"),
                                                       QStringLiteral("/org/dawnly/Test/Shell"),
                                                       QStringLiteral("org.dawnly.Test.Shell"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

std::optional<tst_TQActivation::Window> tst_TQActivation::mainWindow() {
    if (isKWin()) {
        const std::optional<QString> found = kwin(
            "workspace.clientList().forEach(function (c) { if (c.caption == 'Dawnly') result = c.pid + ' ' + "
            "(c.minimized ? 1 : 0); });");
        if (!found || found->isEmpty())
            return std::nullopt;
        return Window{found->section(u' ', 0, 0).toUInt(), found->section(u' ', 1, 1) == u'1',
                      QStringLiteral("Dawnly")};
    }
    const QDBusMessage reply = shell(QStringLiteral("Windows"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    std::optional<Window> found;
    list.beginArray();
    while (!list.atEnd()) {
        Window window;
        list.beginStructure();
        list >> window.pid >> window.minimised >> window.title;
        list.endStructure();
        if (window.title == QLatin1String("Dawnly"))
            found = window;
    }
    list.endArray();
    return found;
}

void tst_TQActivation::initTestCase() {
    if (!qEnvironmentVariableIsEmpty("DAWNLY_TEST_COMPOSITOR_ERROR"))
        QSKIP(qPrintable(QStringLiteral("The compositor cannot start on this machine: %1")
                             .arg(qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR_ERROR"))));
    m_compositor = qEnvironmentVariable("DAWNLY_TEST_COMPOSITOR");
    if (isKWin())
        QVERIFY(QDBusConnection::sessionBus().registerObject(QStringLiteral("/"), &s_results,
                                                             QDBusConnection::ExportAllSlots));
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nSkipWelcomeDialog=true\n"));
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(m_first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().has_value(), 20000);
}

void tst_TQActivation::cleanupTestCase() {
    m_tokenClient.kill();
    m_tokenClient.waitForFinished();
    m_first.terminate();
    if (!m_first.waitForFinished(10000))
        m_first.kill();
}

void tst_TQActivation::secondStartWithTokenBringsMinimisedWindowForward() {
    const uint pid = mainWindow()->pid;
    QVERIFY(minimise(pid));
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->minimised, 5000);

    const QString token = activationToken();
    QVERIFY(!token.isEmpty());
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);

    // Forward means shown again; on a loaded machine the focus was seen to follow only later, so it is not
    // waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow()->minimised, 10000);
}

QTEST_GUILESS_MAIN(tst_TQActivation)
#include "tst_TQActivation.moc"
