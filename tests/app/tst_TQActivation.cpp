// A second start brings the running Dawnly's minimised main window forward in GNOME's Wayland session: the
// second start hands its activation token (made the way the shell's launcher makes one) to the first, which
// activates its window with it. What the window became is read back from the shell, through the tests'
// own shell extension.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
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
    struct Window {
        uint pid = 0;
        bool minimised = false;
        QString title;
    };
    static QDBusMessage shell(const QString& method, const QVariantList& arguments = {});
    static std::optional<Window> mainWindow();

    QProcess m_first;
};

QDBusMessage tst_TQActivation::shell(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.dawnly.Test.Shell"),
                                                       QStringLiteral("/org/dawnly/Test/Shell"),
                                                       QStringLiteral("org.dawnly.Test.Shell"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

std::optional<tst_TQActivation::Window> tst_TQActivation::mainWindow() {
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
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nSkipWelcomeDialog=true\n"));
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(m_first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow().has_value(), 20000);
}

void tst_TQActivation::cleanupTestCase() {
    m_first.terminate();
    if (!m_first.waitForFinished(10000))
        m_first.kill();
}

void tst_TQActivation::secondStartWithTokenBringsMinimisedWindowForward() {
    const uint pid = mainWindow()->pid;
    QCOMPARE(shell(QStringLiteral("Minimize"), {pid}).arguments().value(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->minimised, 5000);

    const QDBusMessage token = shell(QStringLiteral("ActivationToken"));
    QVERIFY2(!token.arguments().value(0).toString().isEmpty(), qPrintable(token.errorMessage()));
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token.arguments().value(0).toString());
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow()->minimised, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shell(QStringLiteral("Focused")).arguments().value(0).toUInt(), pid, 5000);
}

QTEST_GUILESS_MAIN(tst_TQActivation)
#include "tst_TQActivation.moc"
