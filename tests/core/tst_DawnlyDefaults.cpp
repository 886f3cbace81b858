// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include "core/DawnlyDefaults.h"
#include "support/TQPermissionsEnforced.h"
#include "support/TQTestFiles.h"

namespace {

// Ties a stored key to the accessors meant to use it. The member pointers let one test body run
// over every setting: (defaults.*setting.getter)() calls the getter on whichever store the test
// has opened.
struct BooleanSetting {
    const char* key;
    bool (DawnlyDefaults::*getter)() const;
    void (DawnlyDefaults::*setter)(bool);
};

// The keys are spelled out as text, so an accessor that moved to another key would fail here
// instead of silently losing what users have stored. Key and accessor names may differ, as with
// StartupCloseAfterExecution and closeAfterInitialExecution. A setting belongs in this table only
// if it reads false with nothing stored, because the round trip checks that first.
const BooleanSetting BooleanSettings[] = {
    {"SkipMoveToIgnoredDialog", &DawnlyDefaults::skipMoveToIgnoredDialog,
     &DawnlyDefaults::setSkipMoveToIgnoredDialog},
    {"SkipMoveToSystemDialog", &DawnlyDefaults::skipMoveToSystemDialog,
     &DawnlyDefaults::setSkipMoveToSystemDialog},
    {"SkipDeleteItemsFromDatabaseDialog", &DawnlyDefaults::skipDeleteItemsFromDatabaseDialog,
     &DawnlyDefaults::setSkipDeleteItemsFromDatabaseDialog},
    {"SkipDeleteStartupConditionsFromDatabaseDialog",
     &DawnlyDefaults::skipDeleteStartupConditionsFromDatabaseDialog,
     &DawnlyDefaults::setSkipDeleteStartupConditionsFromDatabaseDialog},
    {"SkipImportToDawnlyDialog", &DawnlyDefaults::skipImportToDawnlyDialog,
     &DawnlyDefaults::setSkipImportToDawnlyDialog},
    {"SkipHandleBySystemDialog", &DawnlyDefaults::skipHandleBySystemDialog,
     &DawnlyDefaults::setSkipHandleBySystemDialog},
    {"SkipRemoveFromSystemDialog", &DawnlyDefaults::skipRemoveFromSystemDialog,
     &DawnlyDefaults::setSkipRemoveFromSystemDialog},
    {"SkipDeleteIgnoredItemsFromDatabaseDialog", &DawnlyDefaults::skipDeleteIgnoredItemsFromDatabaseDialog,
     &DawnlyDefaults::setSkipDeleteIgnoredItemsFromDatabaseDialog},
    {"SkipDisableDawnlyDialog", &DawnlyDefaults::skipDisableDawnlyDialog,
     &DawnlyDefaults::setSkipDisableDawnlyDialog},
    {"SkipWelcomeDialog", &DawnlyDefaults::skipWelcomeDialog, &DawnlyDefaults::setSkipWelcomeDialog},
    {"EnableDawnly", &DawnlyDefaults::enableDawnly, &DawnlyDefaults::setEnableDawnly},
    {"IsFirstLaunch", &DawnlyDefaults::isFirstLaunch, &DawnlyDefaults::setIsFirstLaunch},
    {"UseVerboseLogMessageFormat", &DawnlyDefaults::useVerboseLogMessageFormat,
     &DawnlyDefaults::setUseVerboseLogMessageFormat},
    {"PerformItemsExecuteAtStartup", &DawnlyDefaults::performExecuteAtStartup,
     &DawnlyDefaults::setPerformExecuteAtStartup},
    {"StartupCloseAfterExecution", &DawnlyDefaults::closeAfterInitialExecution,
     &DawnlyDefaults::setCloseAfterInitialExecution},
    {"ShowDockAndMainMenu", &DawnlyDefaults::showDockAndMainMenu, &DawnlyDefaults::setShowDockAndMainMenu},
    {"ShowItemInspector", &DawnlyDefaults::showItemsInspector, &DawnlyDefaults::setShowItemsInspector},
};

} // namespace

// Each test opens a DawnlyDefaults on the path in m_file and checks which of three layers answers:
// the user's value, then the value given to registerDefaults, then the default built into the
// accessor. The tests work upwards from the bare defaults to stored values, unusable files,
// out-of-range numbers and finally concurrent readers. init gives every test function and data row
// its own path, so no row reads what another one wrote.
class tst_DawnlyDefaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void codeDefaultsWithoutAnyValue();
    void levelNameToValue_data();
    void levelNameToValue();
    void levelValueToName_data();
    void levelValueToName();
    void factoryDefaultsAreTheFallback();
    void userValueOverridesAndRemovalRestoresFactoryValue();
    void skipSettingsRoundTrip_data();
    void skipSettingsRoundTrip();
    void valuesSurviveANewStore();
    void garbageSettingsFileReadsAsDefaults_data();
    void garbageSettingsFileReadsAsDefaults();
    void settingsThatAreNoFileAreLeftAlone_data();
    void settingsThatAreNoFileAreLeftAlone();
    void numbersAreReadWithinTheirRange_data();
    void numbersAreReadWithinTheirRange();
    void readingFromManyThreadsIsSafe();

private:
    // Just a path: init does not create the file, and several tests rely on starting without one.
    QString m_file;
};

void tst_DawnlyDefaults::init() {
    // Static, so the number keeps growing for the whole run: the first path ends in
    // settings-1.conf, the next in settings-2.conf.
    static int counter = 0;
    m_file = TQTestFiles::root() + QStringLiteral("/settings-%1.conf").arg(++counter);
}

// With neither a stored nor a registered value, the accessors must fall back on their own
// defaults. Level 31 is the one named "info". The two texts are checked with isNull, which an
// empty but present text would not satisfy.
void tst_DawnlyDefaults::codeDefaultsWithoutAnyValue() {
    DawnlyDefaults defaults(m_file);
    QCOMPARE(defaults.commonLoggingLevel(), 31);
    QCOMPARE(defaults.initialAutoCloseDelay(), 0);
    QCOMPARE(defaults.enableDawnly(), false);
    QCOMPARE(defaults.performExecuteAtStartup(), false);
    QVERIFY(defaults.lastNewsDate().isNull());
    QCOMPARE(defaults.loginItemCellGapBeforeConditions(), 0.0);
    QVERIFY(defaults.loginItemCellAdditionalConditionsMarker().isNull());
}

// Each level includes the bits of those before it, so the values run 1, 3, 7, 15 and so on up to
// 127. Names are matched exactly: "Debug" and " warn" are unknown, and unknown names read as 31.
void tst_DawnlyDefaults::levelNameToValue_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("fatal") << "fatal" << 1;
    QTest::newRow("error") << "error" << 3;
    QTest::newRow("warn") << "warn" << 7;
    QTest::newRow("normal") << "normal" << 15;
    QTest::newRow("info") << "info" << 31;
    QTest::newRow("verbose") << "verbose" << 63;
    QTest::newRow("debug") << "debug" << 127;
    QTest::newRow("capitalised") << "Debug" << 31;
    QTest::newRow("unknown") << "loud" << 31;
    QTest::newRow("empty") << "" << 31;
    QTest::newRow("padded") << " warn" << 31;
}

void tst_DawnlyDefaults::levelNameToValue() {
    QFETCH(QString, name);
    QFETCH(int, value);
    DawnlyDefaults defaults(m_file);
    // Stored through setValue rather than the setter, so that names the setter would not write can
    // reach the getter.
    defaults.setValue(DawnlyDefaults::CommonLoggingLevelKey, name);
    QCOMPARE(defaults.commonLoggingLevel(), value);
}

// The setter stores a name, not the number, so a value that is not one of the seven cannot be
// kept: 5 is stored as "info" and reads back as 31. Nor is a larger value cut down to the nearest
// level; 255 gives "info", not "debug".
void tst_DawnlyDefaults::levelValueToName_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readBack");
    QTest::newRow("1") << 1 << "fatal" << 1;
    QTest::newRow("3") << 3 << "error" << 3;
    QTest::newRow("7") << 7 << "warn" << 7;
    QTest::newRow("15") << 15 << "normal" << 15;
    QTest::newRow("31") << 31 << "info" << 31;
    QTest::newRow("63") << 63 << "verbose" << 63;
    QTest::newRow("127") << 127 << "debug" << 127;
    QTest::newRow("5 is not a level") << 5 << "info" << 31;
    QTest::newRow("negative") << -1 << "info" << 31;
    QTest::newRow("255") << 255 << "info" << 31;
}

void tst_DawnlyDefaults::levelValueToName() {
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(int, readBack);
    DawnlyDefaults defaults(m_file);
    defaults.setCommonLoggingLevel(value);
    // Looks at the stored text as well as the getter, since a wrong name could still read back as
    // 31 through the fallback for unknown names.
    QCOMPARE(defaults.value(DawnlyDefaults::CommonLoggingLevelKey).toString(), name);
    QCOMPARE(defaults.commonLoggingLevel(), readBack);
}

void tst_DawnlyDefaults::factoryDefaultsAreTheFallback() {
    DawnlyDefaults defaults(m_file);
    // One value of each type the accessors deal with: a whole number, a truth value, a level name
    // and a fraction. The level goes through the same mapping as a stored name, so "normal" gives
    // 15.
    defaults.registerDefaults({{DawnlyDefaults::StartupAutoCloseDelayKey, 10},
                               {DawnlyDefaults::PerformItemsExecuteAtStartupKey, true},
                               {DawnlyDefaults::CommonLoggingLevelKey, QStringLiteral("normal")},
                               {DawnlyDefaults::GapBetweenConditionsKey, 4.5}});
    QCOMPARE(defaults.initialAutoCloseDelay(), 10);
    QCOMPARE(defaults.performExecuteAtStartup(), true);
    QCOMPARE(defaults.commonLoggingLevel(), 15);
    QCOMPARE(defaults.loginItemCellGapBetweenConditions(), 4.5);
    // The fallback domain is never written to the user's file.
    defaults.synchronize();
    QVERIFY(!TQTestFiles::readFile(m_file).contains("StartupAutoCloseDelay"));
}

// The user's false equals the accessor's own default but differs from the registered true. It must
// win all the same, which means the store asks whether a value is present, not whether it is true.
// Removing it uncovers the registered value again.
void tst_DawnlyDefaults::userValueOverridesAndRemovalRestoresFactoryValue() {
    DawnlyDefaults defaults(m_file);
    defaults.registerDefaults({{DawnlyDefaults::PerformItemsExecuteAtStartupKey, true}});
    defaults.setPerformExecuteAtStartup(false);
    QCOMPARE(defaults.performExecuteAtStartup(), false);
    defaults.removeValue(DawnlyDefaults::PerformItemsExecuteAtStartupKey);
    QCOMPARE(defaults.performExecuteAtStartup(), true);
}

// Rows carry an index into the table and are named after the key, so a failure shows which setting
// it concerns.
void tst_DawnlyDefaults::skipSettingsRoundTrip_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(BooleanSettings)); ++i)
        QTest::newRow(BooleanSettings[i].key) << i;
}

// Going from false to true and back shows that the setter can also store false, which a setter
// that merely switches on would fail. The parentheses around defaults.*setting.getter are
// required, because a call binds more tightly than the member pointer operator.
void tst_DawnlyDefaults::skipSettingsRoundTrip() {
    QFETCH(int, index);
    const BooleanSetting& setting = BooleanSettings[index];
    DawnlyDefaults defaults(m_file);
    QCOMPARE((defaults.*setting.getter)(), false);
    (defaults.*setting.setter)(true);
    QCOMPARE((defaults.*setting.getter)(), true);
    // Written under exactly the key the accessor reads.
    QCOMPARE(defaults.value(QString::fromLatin1(setting.key)).toBool(), true);
    (defaults.*setting.setter)(false);
    QCOMPARE((defaults.*setting.getter)(), false);
}

// The inner block destroys the first store before the second one opens the same path, so the
// values can come only from the file and not from an object that is still alive.
void tst_DawnlyDefaults::valuesSurviveANewStore() {
    {
        DawnlyDefaults defaults(m_file);
        defaults.setInitialAutoCloseDelay(30);
        defaults.setLastNewsDate(QStringLiteral("2026-12-01"));
        defaults.setEnableDawnly(true);
        defaults.synchronize();
    }
    DawnlyDefaults reopened(m_file);
    QCOMPARE(reopened.initialAutoCloseDelay(), 30);
    QCOMPARE(reopened.lastNewsDate(), QStringLiteral("2026-12-01"));
    QCOMPARE(reopened.enableDawnly(), true);
}

void tst_DawnlyDefaults::garbageSettingsFileReadsAsDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01[\x02]=\x03", 9);
    QTest::newRow("property list") << QByteArray("<?xml version=\"1.0\"?><plist><dict/></plist>");
    // The group's bracket is never closed and the key has no value; the setting must still read as
    // false.
    QTest::newRow("unterminated group") << QByteArray("[General\nEnableDawnly");
    QTest::newRow("large") << QByteArray(8 * 1024 * 1024, 'x');
}

// Whatever the content, construction must succeed and every getter must give the default it gives
// without a file. A later write has to be readable again, so damaged content must not leave the
// store stuck.
void tst_DawnlyDefaults::garbageSettingsFileReadsAsDefaults() {
    QFETCH(QByteArray, content);
    QVERIFY(TQTestFiles::writeFile(m_file, content));
    DawnlyDefaults defaults(m_file);
    QCOMPARE(defaults.enableDawnly(), false);
    QCOMPARE(defaults.commonLoggingLevel(), 31);
    QCOMPARE(defaults.initialAutoCloseDelay(), 0);
    // The store stays usable.
    defaults.setInitialAutoCloseDelay(15);
    QCOMPARE(defaults.initialAutoCloseDelay(), 15);
}

// The kind tells the test what to put at the path, and the refusal is the exact text the store
// must give for it. "unreadable" is the one kind that is a regular file.
void tst_DawnlyDefaults::settingsThatAreNoFileAreLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("named pipe") << "fifo"
                                << "it is a named pipe, not a file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::newRow("link to an endless device") << "zero"
                                               << "it is a device, not a file";
    QTest::newRow("unreadable file") << "unreadable"
                                     << "it cannot be read";
}

// Opening a named pipe would wait for a writer and a device may never end, so neither is opened; a file
// that cannot be read is not replaced on the first write. The factory values hold, and what the process
// sets stays with it.
void tst_DawnlyDefaults::settingsThatAreNoFileAreLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    const QByteArray name = QFile::encodeName(m_file);
    // Filled in only for the unreadable file. Root may read a file whatever its mode, so removing
    // the permission bits is not enough by itself. The optional lets the guard start after the
    // file is prepared and end before the permissions are put back.
    std::optional<TQPermissionsEnforced> enforced;
    if (kind != QLatin1String("unreadable")) {
        QVERIFY(TQTestFiles::makeNoFile(m_file, kind));
    } else {
        // The file says true while the test expects false below, so a store that managed to read
        // it would be found out.
        QVERIFY(TQTestFiles::writeFile(m_file, "[General]\nEnableDawnly=true\n"));
        QCOMPARE(::chmod(name.constData(), 0), 0);
        enforced.emplace();
    }
    struct stat before {};
    // lstat describes a link itself instead of what it points to, and it opens nothing, so it does
    // not wait on a named pipe.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    DawnlyDefaults defaults(m_file);
    QCOMPARE(defaults.refusal(), refusal);
    defaults.registerDefaults({{DawnlyDefaults::StartupAutoCloseDelayKey, 10}});
    QCOMPARE(defaults.initialAutoCloseDelay(), 10);
    QCOMPARE(defaults.enableDawnly(), false);
    // The setters must work although nothing can be saved. The values are read again after
    // synchronize, which must neither drop them nor write them out.
    defaults.setInitialAutoCloseDelay(30);
    defaults.setEnableDawnly(true);
    defaults.synchronize();
    QCOMPARE(defaults.initialAutoCloseDelay(), 30);
    QVERIFY(defaults.hasUserValue(DawnlyDefaults::EnableDawnlyKey));
    // With the user's 30 gone, the registered 10 answers again, just as it would over an ordinary
    // file.
    defaults.removeValue(DawnlyDefaults::StartupAutoCloseDelayKey);
    QCOMPARE(defaults.initialAutoCloseDelay(), 10);

    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    // A changed inode would show that the entry was replaced by a new one, a changed mode that its
    // type or permissions differ, and a changed size that something was written into it.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    enforced.reset();
    ::chmod(name.constData(), 0600);
}

// Each stored text is read as three settings with different limits: the delay from 0 to 60, the
// gap from 0 to 32 and the offset from 0 to 16. So 30 passes as a delay and a gap but becomes 16
// as an offset.
void tst_DawnlyDefaults::numbersAreReadWithinTheirRange_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("offset");
    QTest::newRow("in range") << QByteArray("30") << qint64(30) << 30.0 << 16.0;
    // As milliseconds this is 4294968000, just past 2^32; cut to 32 bits it would leave a delay of
    // 704 ms instead of the longest one.
    QTest::newRow("beyond a timer's milliseconds") << QByteArray("4294968") << qint64(60) << 32.0 << 16.0;
    QTest::newRow("beyond 64 bits") << QByteArray("1e30") << qint64(60) << 32.0 << 16.0;
    QTest::newRow("negative") << QByteArray("-5") << qint64(0) << 0.0 << 0.0;
    // The delay is a whole number, so 2.5 is rounded up to 3, while the two spacings keep the
    // fraction.
    QTest::newRow("fraction") << QByteArray("2.5") << qint64(3) << 2.5 << 2.5;
    QTest::newRow("not a number") << QByteArray("soon") << qint64(0) << 0.0 << 0.0;
    // Comparisons with nan are false, so a plain check against both limits would let it through;
    // it must read as 0. Infinity, in contrast, counts as too large and gives the upper limit.
    QTest::newRow("nan") << QByteArray("nan") << qint64(0) << 0.0 << 0.0;
    QTest::newRow("infinite") << QByteArray("inf") << qint64(60) << 32.0 << 16.0;
}

// A number is brought into its documented range before anyone uses it: the auto-close delay into the
// preferences' choices (a timer counts int milliseconds), the cell's spacing into a few points.
void tst_DawnlyDefaults::numbersAreReadWithinTheirRange() {
    QFETCH(QByteArray, stored);
    QFETCH(qint64, delay);
    QFETCH(double, gap);
    QFETCH(double, offset);
    // The three keys share one file and one text, so a single store shows all three limits at
    // work.
    QVERIFY(TQTestFiles::writeFile(
        m_file, "[General]\nStartupAutoCloseDelay=" + stored + "\nLoginItemCell_GapBetweenConditions=" +
                    stored + "\nLoginItemCell_OffsetBetweenConditionFrameAndText=" + stored + "\n"));
    DawnlyDefaults defaults(m_file);
    QCOMPARE(defaults.initialAutoCloseDelay(), delay);
    QCOMPARE(defaults.loginItemCellGapBetweenConditions(), gap);
    QCOMPARE(defaults.loginItemCellOffsetBetweenConditionFrameAndText(), offset);
    // The factory values are read the same way.
    DawnlyDefaults factory(m_file + QStringLiteral(".none"));
    // Nothing was written at this second path, so no user value hides the registered one. It is
    // passed as text, the form in which a settings file holds it.
    factory.registerDefaults({{DawnlyDefaults::StartupAutoCloseDelayKey, QString::fromLatin1(stored)}});
    QCOMPARE(factory.initialAutoCloseDelay(), delay);
}

// Readers on other threads see the default and the written value and nothing else, and each sees the
// writes happen (a reader that never does is not reading the shared settings). Run under ThreadSanitizer
// in CI, which also catches an unguarded access that happens to read right.
void tst_DawnlyDefaults::readingFromManyThreadsIsSafe() {
    DawnlyDefaults defaults(m_file);
    // The registered 10 is what readers see whenever the user's value is absent, so the two legal
    // answers are 10 and 60.
    defaults.registerDefaults({{DawnlyDefaults::StartupAutoCloseDelayKey, 10}});
    constexpr int Readers = 4;
    std::atomic<int> wrongReads{0};
    // Counts readers rather than reads: each thread adds one at most, after its loop, so the total
    // can be compared with Readers.
    std::atomic<int> readersThatSawBoth{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    threads.reserve(Readers);
    for (int t = 0; t < Readers; ++t) {
        threads.emplace_back([&] {
            bool sawDefault = false;
            bool sawWritten = false;
            while (!stop.load() && !(sawDefault && sawWritten)) {
                // Read once per round and kept, so the three checks below judge the same value
                // even if a write falls between them.
                const qint64 delay = defaults.initialAutoCloseDelay();
                sawDefault = sawDefault || delay == 10;
                sawWritten = sawWritten || delay == 60;
                // A 0, for example, would mean that a reader found neither the user's value nor
                // the registered one.
                if (delay != 10 && delay != 60)
                    ++wrongReads;
            }
            if (sawDefault && sawWritten)
                ++readersThatSawBoth;
        });
    }
    // Writes go on until every reader has seen both values, bounded so a broken reader fails the test.
    for (int i = 0; i < 200000 && readersThatSawBoth.load() < Readers; ++i) {
        // Every round writes 60 and then removes it, so both values keep coming up and the loop
        // always ends with the registered 10 in force.
        defaults.setInitialAutoCloseDelay(60);
        defaults.removeValue(DawnlyDefaults::StartupAutoCloseDelayKey);
    }
    // Must come before the joins: a reader that has not seen both values keeps looping until this
    // is set, and join would wait for it forever.
    stop = true;
    // The threads use this function's variables by reference, so they must end before the counters
    // are judged and before the function returns. Destroying a std::thread that was not joined
    // would also terminate the program.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(wrongReads.load(), 0);
    QCOMPARE(readersThatSawBoth.load(), Readers);
    // The last removal must hold after all the concurrent reading.
    QCOMPARE(defaults.initialAutoCloseDelay(), 10);
}

// The settings need no window, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(tst_DawnlyDefaults)
#include "tst_DawnlyDefaults.moc"
