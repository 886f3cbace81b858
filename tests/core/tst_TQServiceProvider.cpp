// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include "core/TQFileManager.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "core/TQWorkspace.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQTestFiles.h"

namespace {

// These tests check how a service provider derives the application's name and support folder, and
// how it turns a property list of prevention flags into debugging options. Each test writes the
// list, or leaves it out, before the provider's first read, then asks for the permissions. Three
// outcomes are kept apart: no file allows everything, a readable file prevents what it sets to
// true, and a file that cannot be read prevents everything. A good result is cached until the
// services are restored, while a failed read is tried again at the next access.
const char* OnlyExecutionPrevented = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>PreventExecutingApplicationItems</key><true/>
</dict></plist>)";

// Builds a dictionary whose one value is depth arrays inside each other. The plist and dict
// elements come on top, so nested(40) is 42 elements deep at its innermost array.
QByteArray nested(int depth) {
    return "<plist><dict><key>a</key>" + QByteArray("<array>").repeated(depth) +
           QByteArray("</array>").repeated(depth) + "</dict></plist>";
}

} // namespace

class tst_TQServiceProvider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void applicationNameDropsSpaces();
    void supportFolderFollowsXdgDataHome();
    void noOptionsFileAllowsEverything();
    void oneOptionPreventsOnlyItsOperation();
    void writeAccessorStoresTheOpposite_data();
    void writeAccessorStoresTheOpposite();
    void nonBooleanValueAllows_data();
    void nonBooleanValueAllows();
    void unreadableFilePreventsEverythingAndIsReadAgain_data();
    void unreadableFilePreventsEverythingAndIsReadAgain();
    void restoreDefaultServicesForgetsOptionsAndReplacements();

private:
    QString optionsPath() const;
    static bool allAllowed(const DebuggingOptions& options);
    static bool nonePermitted(const DebuggingOptions& options);
};

// Sets the name before each test, since applicationNameDropsSpaces() changes it for the whole
// process. The folder has to exist before a test can put the options file there.
void tst_TQServiceProvider::init() {
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/Dawnly"));
}

// Removes the file so that the next test starts without options; noOptionsFileAllowsEverything()
// depends on that.
void tst_TQServiceProvider::cleanup() {
    QFile::remove(optionsPath());
    TQLogging::shutdown();
}

// Spells the Dawnly folder out instead of asking a provider, so the path matches a provider's
// support folder only under the name that init() sets.
QString tst_TQServiceProvider::optionsPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Dawnly/DebuggingOptionsRelease.plist");
}

bool tst_TQServiceProvider::allAllowed(const DebuggingOptions& o) {
    return o.canAddItemsToSystemList() && o.canRemoveItemsFromSystemList() && o.canAddObjectsToDatabase() &&
           o.canRemoveObjectsFromDatabase() && o.canReadSystemItems() && o.canExecuteApplicationItems();
}

// Not the negation of allAllowed(): with a single operation prevented, both functions return
// false.
bool tst_TQServiceProvider::nonePermitted(const DebuggingOptions& o) {
    return !o.canAddItemsToSystemList() && !o.canRemoveItemsFromSystemList() &&
           !o.canAddObjectsToDatabase() && !o.canRemoveObjectsFromDatabase() && !o.canReadSystemItems() &&
           !o.canExecuteApplicationItems();
}

void tst_TQServiceProvider::applicationNameDropsSpaces() {
    // Holds a space inside a word, one between words and one at the end, so trimming or cutting at
    // the first space would not give DawnlyBeta.
    QCoreApplication::setApplicationName(QStringLiteral("Daw nly Beta "));
    TQServiceProvider provider;
    QCOMPARE(provider.applicationName(), QStringLiteral("DawnlyBeta"));
    QVERIFY(provider.applicationSupportFolder().endsWith(QStringLiteral("/DawnlyBeta")));
}

void tst_TQServiceProvider::supportFolderFollowsXdgDataHome() {
    TQServiceProvider provider;
    // Needs XDG_DATA_HOME to be set for the test run; if it were unset, the expected path would
    // shrink to /Dawnly.
    QCOMPARE(provider.applicationSupportFolder(),
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly"));
}

void tst_TQServiceProvider::noOptionsFileAllowsEverything() {
    TQServiceProvider provider;
    QVERIFY(allAllowed(provider.debuggingOptions()));
}

void tst_TQServiceProvider::oneOptionPreventsOnlyItsOperation() {
    QVERIFY(TQTestFiles::writeFile(optionsPath(), OnlyExecutionPrevented));
    TQServiceProvider provider;
    const DebuggingOptions options = provider.debuggingOptions();
    QVERIFY(!options.canExecuteApplicationItems());
    // The keys for the remaining operations are absent from the file, and an absent key allows its
    // operation.
    QVERIFY(options.canAddItemsToSystemList());
    QVERIFY(options.canRemoveItemsFromSystemList());
    QVERIFY(options.canAddObjectsToDatabase());
    QVERIFY(options.canRemoveObjectsFromDatabase());
    QVERIFY(options.canReadSystemItems());
}

void tst_TQServiceProvider::writeAccessorStoresTheOpposite_data() {
    QTest::addColumn<bool>("can");
    QTest::addColumn<bool>("stored");
    QTest::newRow("forbid") << false << true;
    QTest::newRow("allow") << true << false;
}

void tst_TQServiceProvider::writeAccessorStoresTheOpposite() {
    QFETCH(bool, can);
    QFETCH(bool, stored);
    DebuggingOptions options;
    options.setCanReadSystemItems(can);
    // The value under the key is compared as well as the accessor, because the file speaks of
    // preventing and the accessor of being able to. An accessor pair that forgot the inversion
    // both ways would still pass the second check. The allow row wants an explicit false here, not
    // a missing key.
    QCOMPARE(options.dictionary().value(QStringLiteral("PreventReadingSystemItems")), QVariant(stored));
    QCOMPARE(options.canReadSystemItems(), can);
}

void tst_TQServiceProvider::nonBooleanValueAllows_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("string") << QByteArray("<string>YES</string>");
    // QVariant would convert the integer 1 to true, and the string YES too. These rows therefore
    // fail if the value is converted to a boolean instead of being checked for its type.
    QTest::newRow("integer") << QByteArray("<integer>1</integer>");
    QTest::newRow("array") << QByteArray("<array><true/></array>");
}

void tst_TQServiceProvider::nonBooleanValueAllows() {
    QFETCH(QByteArray, value);
    QVERIFY(TQTestFiles::writeFile(optionsPath(), "<plist><dict><key>PreventReadingSystemItems</key>" +
                                                      value + "</dict></plist>"));
    TQServiceProvider provider;
    QVERIFY(provider.debuggingOptions().canReadSystemItems());
}

void tst_TQServiceProvider::unreadableFilePreventsEverythingAndIsReadAgain_data() {
    QTest::addColumn<QByteArray>("content");
    // An existing file of zero bytes counts as unreadable, unlike a file that is absent.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a property list") << QByteArray("PreventReadingSystemItems = true");
    QTest::newRow("array, not dictionary") << QByteArray("<plist><array><true/></array></plist>");
    // The literal is split because a hex escape takes as many hex digits as follow, and the b of
    // bplist00 is one. The length 12 is 4 bytes plus 8 characters; without it the array would end
    // at the leading NUL.
    QTest::newRow("binary garbage") << QByteArray("\x00\x01\xff\xfe"
                                                  "bplist00",
                                                  12);
    // Well-formed apart from its size: 300 * 1024 gives 307200 spaces inside the dictionary, so
    // size alone has to cause the refusal.
    QTest::newRow("too large") << QByteArray("<plist><dict>") + QByteArray(300 * 1024, ' ') +
                                      "</dict></plist>";
    QTest::newRow("nested ten thousand levels") << nested(10000);
    // A counter that adds opening tags and subtracts closing tags over the raw bytes would start
    // at -40 here and end its climb at 0, missing the 40 levels that a parser meets.
    QTest::newRow("nesting hidden by closing tags in a comment")
        << "<!--" + QByteArray("</array>").repeated(40) + "-->" + nested(40);
    QTest::newRow("nesting hidden by closing tags in a processing instruction")
        << "<?x " + QByteArray("</dict").repeated(40) + "?>" + nested(40);
    QTest::newRow("internal subset") << QByteArray(
        "<!DOCTYPE plist [<!ENTITY a \"aaaa\">]><plist><dict></dict></plist>");
    // The length 84 covers the whole text including the NUL; without it the array would stop after
    // the a.
    QTest::newRow("NUL byte in a string") << QByteArray(
        "<plist><dict><key>PreventReadingSystemItems</key><string>a\0b</string></dict></plist>", 84);
}

void tst_TQServiceProvider::unreadableFilePreventsEverythingAndIsReadAgain() {
    QFETCH(QByteArray, content);
    // Installed before the provider reads the file, so that the warning of that first read is
    // captured.
    auto sink = TQCapturingLogSink::install();
    QVERIFY(TQTestFiles::writeFile(optionsPath(), content));
    TQServiceProvider provider;
    QVERIFY(nonePermitted(provider.debuggingOptions()));
    const QStringList lines = sink->lines();
    // One access gives one warning, although six permissions are derived from the result.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(
        QStringLiteral("-TQServiceProvider- WARN Could not read debugging options")));

    // Mending the file takes effect at the next access.
    QVERIFY(TQTestFiles::writeFile(optionsPath(), OnlyExecutionPrevented));
    // Asks the same provider object again, which shows that the refusal was not cached the way a
    // successful read is.
    const DebuggingOptions mended = provider.debuggingOptions();
    QVERIFY(!mended.canExecuteApplicationItems());
    QVERIFY(mended.canReadSystemItems());
}

void tst_TQServiceProvider::restoreDefaultServicesForgetsOptionsAndReplacements() {
    TQServiceProvider provider;
    // This first access loads the options while no file exists, so the file written next must go
    // unnoticed until the services are restored.
    QVERIFY(provider.debuggingOptions().canReadSystemItems());
    QVERIFY(TQTestFiles::writeFile(optionsPath(), OnlyExecutionPrevented));
    // Loaded once, the options are kept until the services are restored.
    QVERIFY(provider.debuggingOptions().canExecuteApplicationItems());
    TQNotificationCenter otherCenter;
    provider.setNotificationCenter(&otherCenter);
    auto otherWorkspace = std::make_shared<TQWorkspace>();
    provider.setWorkspace(otherWorkspace);

    provider.restoreDefaultServices();
    QVERIFY(!provider.debuggingOptions().canExecuteApplicationItems());
    QCOMPARE(provider.notificationCenter(), TQNotificationCenter::defaultCenter());
    // The test still holds otherWorkspace, so its address cannot be reused by a newly made
    // workspace and the comparison is meaningful.
    QVERIFY(provider.workspace() != otherWorkspace);
}

QTEST_GUILESS_MAIN(tst_TQServiceProvider)
#include "tst_TQServiceProvider.moc"
