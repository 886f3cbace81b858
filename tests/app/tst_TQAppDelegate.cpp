// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <thread>

#include <QRegularExpression>
#include <QTest>

#include "app/TQAppDelegate.h"
#include "app/TQProcessSetup.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQFullLogFormatter.h"
#include "core/TQResources.h"
#include "core/TQServiceProvider.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQTestFiles.h"
#include "system/TQWriterLock.h"

// Runs the process set-up and the application delegate inside the test process and checks what
// they leave behind: registered defaults, per-class log levels, captured log lines and the writer
// lock. A test first chooses where resources are looked up or which settings are stored, then
// calls TQProcessSetup::initialize(), and creates a delegate after that if it needs one. Defaults,
// log registry, default sink and search root are shared by the whole process, so init() clears
// stored values and installs a new sink, while cleanup() puts logging and the resource root back.
// The sink has to be in place before initialize(), because errors logged during set-up are part of
// what is checked.
class tst_TQAppDelegate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void builtInFactoryDefaults();
    void missingResourceRegistersNothingAndLogsNothing();
    void factoryDefaultsSetTheCommonLevel();
    void badFactoryDefaultsFallBackToCodeDefaults_data();
    void badFactoryDefaultsFallBackToCodeDefaults();
    void changingAllLevelsReachesEveryClassAndStoresTheName();
    void terminatingLine_data();
    void terminatingLine();
    void launchLeavesExecutionOnAndFirstLaunchOff();
    void launchHoldsTheWriterLockUntilTermination();

private:
    QString m_resources;
    std::shared_ptr<TQCapturingLogSink> m_sink;
};

// Prepares the state that initialize() reads. The resources folder is just a path here; the tests
// that need a FactoryDefaults.plist write it themselves.
void tst_TQAppDelegate::init() {
    m_resources = TQTestFiles::root() + QStringLiteral("/resources");
    m_sink = std::make_shared<TQCapturingLogSink>();
    TQLogging::setDefaultSink(m_sink);
    // Registered defaults outlive a test. With those of an earlier test still present, the tests
    // that expect an empty set after a missing or bad file could not tell whether set-up
    // registered something.
    tq::userDefaults().registerDefaults({});
    // These are keys that tests or a launch write. A verbose format left by the "full" row, or a
    // level name left by the level change, would otherwise carry over into the next test.
    for (const QString& key :
         {DawnlyDefaults::CommonLoggingLevelKey, DawnlyDefaults::PerformItemsExecuteAtStartupKey,
          DawnlyDefaults::IsFirstLaunchKey, DawnlyDefaults::UseVerboseLogMessageFormatKey,
          DawnlyDefaults::SkipWelcomeDialogKey})
        tq::userDefaults().removeValue(key);
}

// Logging is shut down before the default sink is taken away. The levels are reset too, because
// they are kept per class and not per delegate, so a change to 127 would outlast the test that
// made it.
void tst_TQAppDelegate::cleanup() {
    TQLogging::shutdown();
    TQLogging::setDefaultSink(nullptr);
    TQResources::setSearchRoot(QStringLiteral(":"));
    TQLogRegistry::instance().setAllLevels(TQLogLevel::Info);
}

// Leaves the search root alone, so the values come from the application's own factory defaults and
// not from a file written by a test.
void tst_TQAppDelegate::builtInFactoryDefaults() {
    TQProcessSetup::initialize();
    DawnlyDefaults& defaults = tq::userDefaults();
    QCOMPARE(defaults.enableDawnly(), false);
    QCOMPARE(defaults.performExecuteAtStartup(), true);
    QCOMPARE(defaults.closeAfterInitialExecution(), true);
    QCOMPARE(defaults.initialAutoCloseDelay(), 10);
    QCOMPARE(defaults.commonLoggingLevel(), 15);
    // The welcome window shows on the first launch, later only when asked for.
    QCOMPARE(defaults.isFirstLaunch(), true);
    QCOMPARE(defaults.skipWelcomeDialog(), true);
    // The three layout distances need only be positive, so that a changed design does not break
    // the test; a missing key would read as zero and fail.
    QVERIFY(defaults.loginItemCellGapBeforeConditions() > 0);
    QVERIFY(defaults.loginItemCellGapBetweenConditions() > 0);
    QVERIFY(defaults.loginItemCellOffsetBetweenConditionFrameAndText() > 0);
    QVERIFY(TQLogging::isSetUp());
}

// A missing file is treated differently from a damaged one: nothing is registered and logging is
// not even set up, whereas a damaged file produces one error line.
void tst_TQAppDelegate::missingResourceRegistersNothingAndLogsNothing() {
    TQResources::setSearchRoot(m_resources + QStringLiteral("/none"));
    TQProcessSetup::initialize();
    QVERIFY(tq::userDefaults().registeredDefaults().isEmpty());
    QVERIFY(!TQLogging::isSetUp());
    // With nothing registered the delay reads as 0, not as the 10 of the built-in factory
    // defaults.
    QCOMPARE(tq::userDefaults().initialAutoCloseDelay(), 0);
}

void tst_TQAppDelegate::factoryDefaultsSetTheCommonLevel() {
    // The level is given by name and the delay as an integer, so both forms of value are covered.
    // The name "warn" must arrive as level 7.
    QVERIFY(TQTestFiles::writeFile(m_resources + QStringLiteral("/FactoryDefaults.plist"),
                                   "<plist><dict><key>CommonLoggingLevel</key><string>warn</string>"
                                   "<key>StartupAutoCloseDelay</key><integer>30</integer></dict></plist>"));
    TQResources::setSearchRoot(m_resources);
    TQProcessSetup::initialize();
    QCOMPARE(tq::userDefaults().initialAutoCloseDelay(), 30);
    // Two unrelated classes are asked, since each has its own level: the common level has to reach
    // more than the delegate.
    QCOMPARE(TQAppDelegate::logLevel(), 7);
    QCOMPARE(TQServiceProvider::logLevel(), 7);
    // The common level read at start is not written back.
    tq::userDefaults().synchronize();
    // Shows that the values were really registered. Otherwise the settings file could lack the key
    // just because the property list had not been read.
    QVERIFY(!tq::userDefaults().registeredDefaults().isEmpty());
    QVERIFY(!TQTestFiles::readFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                   QStringLiteral("/Dawnly/Dawnly.conf"))
                 .contains("CommonLoggingLevel"));
}

// Each row is file content from which no defaults may be registered; the test function expects the
// same outcome for all of them.
void tst_TQAppDelegate::badFactoryDefaultsFallBackToCodeDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a property list") << QByteArray("CommonLoggingLevel=debug");
    QTest::newRow("not a dictionary") << QByteArray("<plist><string>debug</string></plist>");
    // The length 9 is passed because the content ends in two zero bytes, where a plain C string
    // would stop. The literal is split after \x7f since the following E is a hexadecimal digit and
    // would be taken into the escape.
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\x02\x01\x01\x00\x00",
                                                  9);
    // The dictionary is empty apart from 104857600 spaces, so its size is what sets this row apart
    // from harmless input.
    QTest::newRow("too large") << QByteArray("<plist><dict>") + QByteArray(100 * 1024 * 1024, ' ') +
                                      "</dict></plist>";
    // One outer dictionary plus 10000 nested ones makes 10001 opening tags, matched by 10001
    // closing tags; the depth is what is tried here.
    QTest::newRow("nested ten thousand levels") << QByteArray("<plist><dict><key>a</key>") +
                                                       QByteArray("<dict><key>a</key>").repeated(10000) +
                                                       QByteArray("</dict>").repeated(10001) + "</plist>";
}

void tst_TQAppDelegate::badFactoryDefaultsFallBackToCodeDefaults() {
    QFETCH(QByteArray, content);
    QVERIFY(TQTestFiles::writeFile(m_resources + QStringLiteral("/FactoryDefaults.plist"), content));
    TQResources::setSearchRoot(m_resources);
    TQProcessSetup::initialize();
    QVERIFY(tq::userDefaults().registeredDefaults().isEmpty());
    // 31 is the level used when no default is registered. It differs from the 15 of the built-in
    // file, so the two sources cannot be confused.
    QCOMPARE(tq::userDefaults().commonLoggingLevel(), 31);
    const QStringList lines = m_sink->lines();
    // Exactly one line: the failure is reported once and set-up logs nothing else at this point.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(
                 QStringLiteral("-TQProcessSetup- ERROR Could not read the factory defaults")),
             qPrintable(lines.first()));
}

void tst_TQAppDelegate::changingAllLevelsReachesEveryClassAndStoresTheName() {
    TQProcessSetup::initialize();
    TQAppDelegate delegate;
    // Drops the lines of the set-up, so that lines.first() below is the first line of the level
    // change.
    m_sink->clear();
    delegate.changeLoggingLevelsOfAllClassesTo(127);
    for (const TQLogRegistry::Entry& entry : TQLogRegistry::instance().entries())
        QCOMPARE(entry.logLevel(), 127);
    // The level is set as a number but stored as a name: 127 becomes "debug".
    QCOMPARE(tq::userDefaults().value(DawnlyDefaults::CommonLoggingLevelKey).toString(),
             QStringLiteral("debug"));
    const QStringList lines = m_sink->lines();
    const qsizetype classes = TQLogRegistry::instance().entries().size();
    // Guards the loop above, which would pass without checking anything if the registry were
    // empty.
    QVERIFY(classes >= 2);
    QCOMPARE(
        lines.first(),
        QStringLiteral("-TQProcessSetup- DEBUG Changing logging level of %1 classes to 127...").arg(classes));
    QVERIFY(lines.contains(
        QStringLiteral("-TQProcessSetup- DEBUG Changing logging level of TQServiceProvider...")));
    QCOMPARE(lines.last(), QStringLiteral("-TQProcessSetup- DEBUG Finished changing logging levels."));

    // Goes down again after the highest level used here. Reading the stored setting back gives the
    // number 7, so name and number convert both ways.
    delegate.changeLoggingLevelsOfAllClassesTo(7);
    QCOMPARE(tq::userDefaults().commonLoggingLevel(), 7);
    QCOMPARE(TQServiceProvider::logLevel(), 7);
}

// The short form puts the class in front; the full form puts class, method, file and line behind
// the message. The line number is matched as digits, so edits to the source file do not break the
// row.
void tst_TQAppDelegate::terminatingLine_data() {
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("short") << false << QStringLiteral("^-TQAppDelegate- NORMAL Terminating\\.\\.\\.$");
    QTest::newRow("full") << true
                          << QStringLiteral(
                                 "^NORMAL Terminating\\.\\.\\.  \\[TQAppDelegate applicationWillTerminate\\] "
                                 "@ TQAppDelegate\\.cpp:\\d+$");
}

void tst_TQAppDelegate::terminatingLine() {
    QFETCH(bool, verbose);
    QFETCH(QString, pattern);
    // Stored before initialize(), so that the choice of format is already there when logging is
    // set up.
    tq::userDefaults().setUseVerboseLogMessageFormat(verbose);
    TQProcessSetup::initialize();
    TQAppDelegate delegate;
    m_sink->clear();
    delegate.applicationWillTerminate();
    const QStringList lines = m_sink->lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(QRegularExpression(pattern).match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void tst_TQAppDelegate::launchLeavesExecutionOnAndFirstLaunchOff() {
    TQProcessSetup::initialize();
    // Both settings start as the opposite of what is expected, so the checks below can pass only
    // if the launch changed them.
    tq::userDefaults().setPerformExecuteAtStartup(false);
    tq::userDefaults().setIsFirstLaunch(true);
    TQAppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    QTRY_VERIFY(delegate.hasFinishedLaunching());
    QCOMPARE(tq::userDefaults().performExecuteAtStartup(), true);
    QCOMPARE(tq::userDefaults().isFirstLaunch(), false);
}

void tst_TQAppDelegate::launchHoldsTheWriterLockUntilTermination() {
    TQProcessSetup::initialize();
    const QString folder = tq::serviceProvider()->applicationSupportFolder();
    // A command holding the lock briefly is waited for.
    auto command = std::make_unique<TQWriterLock>(folder);
    QVERIFY(command->tryLock());
    // The lock is released from a second thread because the main thread is busy with the launch.
    // The lambda refers to the local `command`, which therefore has to stay alive until the join
    // below.
    std::thread release([&command] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        command->unlock();
    });
    TQAppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    QTRY_VERIFY(delegate.hasFinishedLaunching());
    release.join();
    // The holder is now this process through the delegate, as `command` gave the lock up before
    // the join returned.
    QCOMPARE(TQWriterLock::holderProcess(folder), QCoreApplication::applicationPid());
    TQWriterLock other(folder);
    TQError error;
    // A wait of 0 makes the attempt fail at once. The lock also refuses a second lock object in
    // the same process, and the reason names the holder's process id.
    QVERIFY(!other.tryLock(0, &error));
    QVERIFY2(error.localizedFailureReason().contains(QString::number(QCoreApplication::applicationPid())),
             qPrintable(error.logDescription()));

    delegate.applicationWillTerminate();
    // A holder of 0 means that nobody has the lock. That `other` can now take it shows that
    // termination really released it.
    QCOMPARE(TQWriterLock::holderProcess(folder), 0);
    QVERIFY(other.tryLock());
}

QTEST_MAIN(tst_TQAppDelegate)
#include "tst_TQAppDelegate.moc"
