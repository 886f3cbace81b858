// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "support/TQWindowList.h"
#include "ui/framework/TQWindowPlacement.h"

namespace {

using Kind = TQWindowPlacement::Kind;

// A screen the application runs on: an X server of that size with openbox managing its windows.
struct ScreenSetup {
    // Pixels of the X server, not scaled units: at scale 2 a 2880x1800 screen gives the
    // application 1440x900 to lay its windows out in.
    QSize size;
    // QT_SCALE_FACTOR
    int scale = 1;
};

// The keys serve both as test data and as the keys of the running servers. They must match
// exactly, because value() answers an unknown key with a default ScreenSetup, whose size is
// invalid.
const QMap<QString, ScreenSetup> Screens{
    {QStringLiteral("1440x900"), {QSize(1440, 900), 1}},
    {QStringLiteral("2880x1800 at scale 2"), {QSize(2880, 1800), 2}},
    {QStringLiteral("1024x600"), {QSize(1024, 600), 1}},
    {QStringLiteral("800x400"), {QSize(800, 400), 1}},
};

// The windows each scene of window-scene opens besides the main window, by title.
const QMap<QString, QStringList> SceneTitles{
    {QStringLiteral("main-window"), {}},
    {QStringLiteral("items-inspector"), {QStringLiteral("Items Inspector")}},
    {QStringLiteral("system-items"), {QStringLiteral("Autostart Items")}},
    {QStringLiteral("errors"), {QStringLiteral("Errors")}},
    {QStringLiteral("welcome-news"), {QStringLiteral("Welcome to Dawnly")}},
    {QStringLiteral("preferences-general"), {QStringLiteral("General")}},
    {QStringLiteral("preferences-appearance"), {QStringLiteral("Appearance")}},
    {QStringLiteral("preferences-ignored-items"), {QStringLiteral("Ignored Items")}},
    {QStringLiteral("last-login"), {QStringLiteral("Last Login")}},
    {QStringLiteral("feedback"), {QStringLiteral("Feedback")}},
    {QStringLiteral("add-application"), {QStringLiteral("Add Application")}},
};
// Titles, not scene names. A window named here must not overlap the main window when it is the
// only other one and the screen is wide enough, so the spelling has to agree with SceneTitles.
const QStringList Panels{QStringLiteral("Items Inspector"), QStringLiteral("Autostart Items"),
                         QStringLiteral("Errors")};
// Expected in every run, whatever the scenes, which is why "main-window" lists no title of its
// own.
const QString MainTitle = QStringLiteral("Dawnly");

// Every window at once: the preferences with one of their panes.
QStringList allScenes() {
    // Of the eleven scenes nine remain. "main-window" adds no title, so eight titles and the main
    // window make nine windows to wait for.
    QStringList scenes = SceneTitles.keys();
    scenes.removeAll(QStringLiteral("preferences-general"));
    scenes.removeAll(QStringLiteral("preferences-appearance"));
    return scenes;
}

// "x,y widthxheight" for messages.
QString describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// One entry for each window, so that a failed placement check shows where everything lay.
QString describe(const QList<TQWindowList::ManagedWindow>& windows) {
    QStringList lines;
    for (const TQWindowList::ManagedWindow& window : windows)
        lines.append(QStringLiteral("%1: frame %2, frame window %3")
                         .arg(window.title, describe(window.frame), describe(window.frameWindow)));
    return lines.join(QStringLiteral("; "));
}

} // namespace

// Tests placement at two levels. The rule and the decoding of saved frames are called directly
// with plain rectangles and bytes, and need no display. The last test starts the application for
// each row on a real X server and reads back where the window manager put its windows.
class tst_TQWindowPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void theRuleKeepsTheFrameOnTheScreen_data();
    void theRuleKeepsTheFrameOnTheScreen();
    void aPanelIsNotSquashedToFitBeside();
    void onlyAWholeSavedFrameIsRead_data();
    void onlyAWholeSavedFrameIsRead();
    void everyWindowOpensWithinTheScreen_data();
    void everyWindowOpensWithinTheScreen();

private:
    // Both processes belong to the entry and are replaced on each attempt to start. An empty
    // display means that no attempt has succeeded.
    struct Server {
        std::unique_ptr<QProcess> xvfb;
        std::unique_ptr<QProcess> windowManager;
        QByteArray display;
    };
    // The X server of a screen setup, started on first use and kept for the rows after.
    Server* server(const QString& setup);
    static bool start(Server& server, QSize size);
    static void stop(Server& server);

    // A std::map keeps its elements in place when others are inserted, so the pointers that
    // server() hands out stay valid while further setups are added.
    std::map<QString, Server> m_servers;
};

// Servers outlive the rows that use them, so they are stopped here, once, after the last test.
void tst_TQWindowPlacement::cleanupTestCase() {
    for (auto& [name, server] : m_servers)
        stop(server);
}

void tst_TQWindowPlacement::stop(Server& server) {
    // The window manager goes first because it is a client of the X server. Either pointer may be
    // null when start() gave up early, and a process that has already ended is skipped.
    for (QProcess* process : {server.windowManager.get(), server.xvfb.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            // Each process gets up to five seconds to end.
            process->waitForFinished(5000);
        }
    }
}

tst_TQWindowPlacement::Server* tst_TQWindowPlacement::server(const QString& setup) {
    // A setup that failed before stays in the map with an empty display. Later rows then get null
    // at once instead of going through all the attempts again.
    if (auto found = m_servers.find(setup); found != m_servers.end())
        return found->second.display.isEmpty() ? nullptr : &found->second;
    // The entry is created before the first attempt, so a failure is remembered too.
    Server& server = m_servers[setup];
    // Another test may take the same display number at the same moment: then this one tries another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (start(server, Screens.value(setup).size))
            return &server;
        // Ends whatever the failed attempt left running before the next one replaces the process
        // objects. This covers an X server that came up without its window manager.
        stop(server);
    }
    qWarning("no X server with a window manager started for %s", qPrintable(setup));
    return nullptr;
}

bool tst_TQWindowPlacement::start(Server& server, QSize size) {
    // Display numbers from 300 to 899, picked at random so that tests running in parallel seldom
    // meet.
    const int number = 300 + int(QRandomGenerator::global()->bounded(600));
    // An X server holds this lock file for its display number. If it exists the attempt ends
    // before any process is started, and the caller draws another number.
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        return false;
    const QByteArray display = ':' + QByteArray::number(number);
    server.xvfb = std::make_unique<QProcess>();
    server.xvfb->start(QStringLiteral("Xvfb"),
                       {QString::fromLatin1(display), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    // The wait also ends when Xvfb exits, for instance because the display was taken in the
    // meantime, so that the full ten seconds aren't spent on it. As the wait then counts as
    // successful, the state has to be checked once more afterwards.
    if (!server.xvfb->waitForStarted() ||
        !QTest::qWaitFor(
            [&] { return server.xvfb->state() != QProcess::Running || TQWindowList::accepts(display); },
            10000) ||
        server.xvfb->state() != QProcess::Running)
        return false;
    server.windowManager = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process only; the test's own environment keeps its DISPLAY.
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // The window manager's theme and settings are the system's, not the test home's.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg"));
    server.windowManager->setProcessEnvironment(environment);
    server.windowManager->setStandardOutputFile(QProcess::nullDevice());
    server.windowManager->setStandardErrorFile(QProcess::nullDevice());
    server.windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // The same pattern as for Xvfb: wait until a window manager is found on the display or the
    // process is gone, then tell the two apart by its state. Windows opened before this point
    // would not be framed.
    if (!server.windowManager->waitForStarted() ||
        !QTest::qWaitFor(
            [&] {
                return server.windowManager->state() != QProcess::Running ||
                       TQWindowList::hasWindowManager(display);
            },
            10000) ||
        server.windowManager->state() != QProcess::Running)
        return false;
    // Set last, since a display that isn't empty marks the server as ready for use.
    server.display = display;
    return true;
}

void tst_TQWindowPlacement::theRuleKeepsTheFrameOnTheScreen_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QList<QRect>>("open");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1440, 900);
    // The expected result of the first row and the anchor of most others. It is centred: (1440 -
    // 562) / 2 = 439 and (900 - 466) / 2 = 217.
    const QRect main(439, 217, 562, 466);
    QTest::newRow("the first window in the middle of the screen")
        << Kind::Window << QSize(562, 466) << QSize(100, 50) << QRect() << QList<QRect>{} << main;
    QTest::newRow("a window larger than the screen is sized down")
        << Kind::Window << QSize(1600, 1000) << QSize(100, 50) << QRect() << QList<QRect>{} << screen;
    // The main window ends at 439 + 562 = 1001, and a gap of 8 puts the panel at 1009. Level with
    // the main window it would end at 217 + 706 = 923, so it moves up to 900 - 706 = 194.
    QTest::newRow("a panel right of the main window, as high as it fits")
        << Kind::Panel << QSize(382, 706) << QSize(300, 400) << main << QList<QRect>{}
        << QRect(1009, 194, 382, 706);
    // Right of 1009 there are 1440 - 1009 = 431 left, less than the 462 asked for but above the
    // minimum of 200, so the width gives way.
    QTest::newRow("a panel made narrower to fit beside the main window")
        << Kind::Panel << QSize(462, 306) << QSize(200, 100) << main << QList<QRect>{}
        << QRect(1009, 217, 431, 306);
    // The right side is taken by the first panel. On the left, 439 - 8 - 422 = 9 still fits at
    // full width.
    QTest::newRow("a second panel left of the main window")
        << Kind::Panel << QSize(422, 386) << QSize(200, 100) << main
        << QList<QRect>{QRect(1009, 194, 382, 706)} << QRect(9, 217, 422, 386);
    // Centred on the anchor: 439 + (562 - 522) / 2 = 459 and 217 + (466 - 400) / 2 = 250.
    QTest::newRow("a window over the main window, centred on it")
        << Kind::Window << QSize(522, 400) << QSize(100, 50) << main << QList<QRect>{}
        << QRect(459, 250, 522, 400);
    // The centred place is occupied, so the window goes to the right edge, 1440 - 522 = 918, level
    // with the top of the main window. There it still covers a strip of both.
    QTest::newRow("a window where it covers least of another one already over the main window")
        << Kind::Window << QSize(522, 400) << QSize(100, 50) << main
        << QList<QRect>{QRect(459, 250, 522, 400)} << QRect(918, 217, 522, 400);
    // The main window reaches the right edge at 1440, so the panel goes to 1000 - 8 - 382 = 610.
    QTest::newRow("a panel of a main window at the screen's edge goes to the other side")
        << Kind::Panel << QSize(382, 500) << QSize(300, 400) << QRect(1000, 100, 440, 500) << QList<QRect>{}
        << QRect(610, 100, 382, 500);
    // The anchor fills the screen and overlap can't be avoided. The panel keeps its full size and
    // ends at the right edge, 1440 - 600 = 840.
    QTest::newRow("with no room anywhere the panel covers least")
        << Kind::Panel << QSize(600, 800) << QSize(500, 700) << QRect(0, 0, 1440, 900) << QList<QRect>{}
        << QRect(840, 0, 600, 800);
}

void tst_TQWindowPlacement::theRuleKeepsTheFrameOnTheScreen() {
    QFETCH(Kind, kind);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, anchor);
    QFETCH(QList<QRect>, open);
    QFETCH(QRect, expected);
    // Must be the screen the expected rectangles in the data were worked out for.
    const QRect available(0, 0, 1440, 900);
    const QRect frame = TQWindowPlacement::frame(kind, size, minimum, available, anchor, open);
    QCOMPARE(frame, expected);
    // Checks the table as well: an expected rectangle that reached off the screen would pass the
    // comparison but fail here.
    QVERIFY(available.contains(frame));
}

void tst_TQWindowPlacement::aPanelIsNotSquashedToFitBeside() {
    // Panels on both sides of the main window leave only strips above and below it.
    const QRect available(0, 0, 1440, 900);
    const QRect main(439, 217, 562, 466);
    const QList<QRect> open{QRect(1009, 194, 382, 706), QRect(9, 217, 422, 386)};
    const QSize size(422, 386);
    // The minimum of 10x10 is deliberately tiny, so it can't be what keeps the panel from
    // shrinking into a strip. The strips are 217 high, above y 217 and below 683.
    const QRect frame = TQWindowPlacement::frame(Kind::Panel, size, QSize(10, 10), available, main, open);
    QVERIFY(available.contains(frame));
    // Two thirds of 422x386 is 281x257 in whole numbers, more than the 217 a strip offers. A panel
    // squeezed into one therefore fails.
    QVERIFY2(frame.height() >= size.height() * 2 / 3 && frame.width() >= size.width() * 2 / 3,
             qPrintable(describe(frame)));
}

void tst_TQWindowPlacement::onlyAWholeSavedFrameIsRead_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QRect>("frame");
    // After the tag come x, y, width and height, then three more numbers; the rows differ in the
    // last one for a maximised frame. Only the rectangle is compared.
    QTest::newRow("a frame") << QByteArray("frame1 10 20 300 200 296 174 0") << true
                             << QRect(10, 20, 300, 200);
    // A negative position is valid and must be read as it is; keeping the window on the screen
    // isn't the decoder's task.
    QTest::newRow("a maximised frame")
        << QByteArray("frame1 -5 0 300 200 296 174 1") << true << QRect(-5, 0, 300, 200);
    QTest::newRow("nothing saved") << QByteArray() << false << QRect();
    QTest::newRow("a field missing") << QByteArray("frame1 10 20 300 200 296 174") << false << QRect();
    QTest::newRow("not a number") << QByteArray("frame1 10 20 300 2x0 296 174 0") << false << QRect();
    QTest::newRow("an empty frame") << QByteArray("frame1 10 20 0 200 296 174 0") << false << QRect();
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    QTest::newRow("an older format") << QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6) << false << QRect();
}

void tst_TQWindowPlacement::onlyAWholeSavedFrameIsRead() {
    QFETCH(QByteArray, data);
    QFETCH(bool, read);
    QFETCH(QRect, frame);
    const std::optional<TQWindowPlacement::SavedFrame> saved = TQWindowPlacement::decode(data);
    // Compared before the frame, so data wrongly accepted or refused fails here. For refused data
    // the frame column has no meaning.
    QCOMPARE(saved.has_value(), read);
    if (saved)
        QCOMPARE(saved->frame, frame);
}

void tst_TQWindowPlacement::everyWindowOpensWithinTheScreen_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("scenes");
    // Settings lines the home starts with: frames saved at an earlier start.
    QTest::addColumn<QString>("settings");
    // Both setups offer 1440x900 in scaled units, so each scene runs with the same room at both
    // scales.
    for (const QString& setup : {QStringLiteral("1440x900"), QStringLiteral("2880x1800 at scale 2")}) {
        for (auto scene = SceneTitles.cbegin(); scene != SceneTitles.cend(); ++scene)
            QTest::addRow("%s alone, %s", qPrintable(scene.key()), qPrintable(setup))
                << setup << QStringList{scene.key()} << QString();
        QTest::addRow("all together, %s", qPrintable(setup)) << setup << allScenes() << QString();
        // Saved on a larger screen, the frame would reach off this one.
        QTest::addRow("preferences saved off the screen, %s", qPrintable(setup))
            << setup << QStringList{QStringLiteral("preferences-general")}
            << QStringLiteral("WindowFrame_PreferencesWindowFrame=frame1 2622 100 522 160 520 139 0\n"
                              "WindowFrame_MainWindow=frame1 1900 1200 562 466 560 440 0");
    }
    QTest::newRow("all together on a small screen") << QStringLiteral("1024x600") << allScenes() << QString();
    // Lower than the inspector's controls: it is sized down to the screen and they scroll.
    QTest::newRow("the inspector on a screen lower than its controls")
        << QStringLiteral("800x400") << QStringList{QStringLiteral("items-inspector")} << QString();
    // The frame ends at 482,806, well within 1440x900, so nothing gives cause to move it.
    QTest::newRow("a saved frame on the screen is kept")
        << QStringLiteral("1440x900") << QStringList{QStringLiteral("errors")}
        << QStringLiteral("WindowFrame_ErrorsPanelFrame=frame1 20 500 462 306 460 280 0");
}

void tst_TQWindowPlacement::everyWindowOpensWithinTheScreen() {
    QFETCH(QString, setup);
    QFETCH(QStringList, scenes);
    QFETCH(QString, settings);
    // Null after five failed attempts, which fails the row instead of skipping it.
    Server* x = server(setup);
    QVERIFY2(x, "Xvfb with openbox did not start");
    const ScreenSetup screen = Screens.value(setup);

    // Declared before the process, so the directory is removed only after the application has
    // ended.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config/Dawnly")));
    QFile conf(home.filePath(QStringLiteral(".config/Dawnly/Dawnly.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nEnableDawnly=true\nSkipWelcomeDialog=true\nIsFirstLaunch=false\n"
               "PerformItemsExecuteAtStartup=false\nStartupCloseAfterExecution=false\n");
    // Follows the [General] lines, so saved frames become keys of that group. Without settings
    // this is just an empty line.
    conf.write(settings.toUtf8() + '\n');
    conf.close();

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(x->display));
    // Forces the X11 platform, whatever the session running the test uses; otherwise the windows
    // might not appear on the test's display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.scale));
    // The home and the XDG directories all point into the temporary directory, so the run reads
    // the file written above and leaves the user's own settings alone.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(DAWNLY_WINDOW_SCENE), scenes);
    QVERIFY(app.waitForStarted());
    // A failed QVERIFY returns from the function, so the application is ended by a guard on every
    // way out. It gets ten seconds to quit before it is killed, and the last wait collects the
    // killed process.
    auto end = qScopeGuard([&app] {
        app.terminate();
        if (!app.waitForFinished(10000))
            app.kill();
        app.waitForFinished();
    });
    QByteArray output;
    // Reading empties the channel, and the marker may arrive in pieces, so the output is
    // accumulated across the retries.
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains("window-scene: shown"), 30000);

    QStringList expected{MainTitle};
    for (const QString& scene : std::as_const(scenes))
        expected += SceneTitles.value(scene);
    // Asks the X server anew on each call. Windows whose frame is still empty are left out, so a
    // title in the list means a framed window.
    const auto titles = [&] {
        QStringList shown;
        for (const TQWindowList::ManagedWindow& window :
             TQWindowList::managedWindowsOf(app.processId(), x->display))
            if (!window.frame.isEmpty())
                shown.append(window.title);
        return shown;
    };
    // Every window has been framed by the window manager.
    const auto allFramed = [&] {
        const QStringList shown = titles();
        for (const QString& title : std::as_const(expected))
            if (!shown.contains(title))
                return false;
        return true;
    };
    // Nine windows framed one after another take their time in a sanitizer build on two cores.
    constexpr int FramingLimitMs = 30000;
    QTRY_VERIFY2_WITH_TIMEOUT(allFramed(), qPrintable(titles().join(QLatin1Char(','))), FramingLimitMs);
    // Not divided by the scale, because the window list is compared in pixels of the X server.
    const QRect whole(QPoint(0, 0), screen.size);
    // Retried, since windows may still move after being framed. It covers all windows of the
    // process, not just the expected titles, and both rectangles of each. contains() is false for
    // a null rectangle, so that also keeps the wait going.
    const auto allWithin = [&] {
        for (const TQWindowList::ManagedWindow& window :
             TQWindowList::managedWindowsOf(app.processId(), x->display)) {
            if (!whole.contains(window.frame) || !whole.contains(window.frameWindow))
                return false;
        }
        return true;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        allWithin(), qPrintable(describe(TQWindowList::managedWindowsOf(app.processId(), x->display))),
        FramingLimitMs);

    // One snapshot for the remaining checks, so positions and failure messages describe the same
    // moment.
    const QList<TQWindowList::ManagedWindow> windows =
        TQWindowList::managedWindowsOf(app.processId(), x->display);
    const auto frameOf = [&windows](const QString& title) {
        for (const TQWindowList::ManagedWindow& window : windows)
            if (window.title == title)
                return window.frame;
        return QRect();
    };
    // A panel opened with the main window alone lies beside it, where the screen has the room.
    const bool roomBeside = screen.size.width() / screen.scale >= 1440;
    // value(0) gives an empty string for a scene without titles, which is in no list, so
    // "main-window" is passed over before constFirst() is reached. Rows with saved settings are
    // left out because a saved position need not be beside the main window.
    if (roomBeside && scenes.size() == 1 &&
        Panels.contains(SceneTitles.value(scenes.constFirst()).value(0)) && settings.isEmpty())
        QVERIFY2(!frameOf(MainTitle).intersects(frameOf(SceneTitles.value(scenes.constFirst()).constFirst())),
                 qPrintable(describe(windows)));
    // A frame saved on this screen is where the window opens again.
    if (settings.startsWith(QLatin1String("WindowFrame_ErrorsPanelFrame")))
        QCOMPARE(frameOf(QStringLiteral("Errors")).topLeft(), QPoint(20, 500) * screen.scale);
}

// The test process itself opens no window and needs no display; only the application it starts
// does.
QTEST_GUILESS_MAIN(tst_TQWindowPlacement)
#include "tst_TQWindowPlacement.moc"
