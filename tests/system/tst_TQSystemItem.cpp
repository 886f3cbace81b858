// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCborMap>
#include <QFile>
#include <QMimeDatabase>
#include <QTest>

#include "support/TQCapturingLogSink.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQReadingReport.h"
#include "system/TQSystemItem.h"
#include "system/TQSystemItemsProvider.h"

// Items are built on files below the test root, changed, and sent through copy, archive and
// report, to pin down which values are computed when an item is built, which are carried along and
// which count for equality. Several tests also look for exact log lines, caught by a sink that the
// whole class shares.
class tst_TQSystemItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void construction_data();
    void construction();
    void niceDisplayName_data();
    void niceDisplayName();
    void displayNameComesFromTheWorkspaceWhenNoneIsGiven();
    void copyRecomputesFromTheFileSystemAndKeepsTheDecision();
    void archiveHoldsExactlyTheEightKeys();
    void archiveCarriesLaunchOptions();
    void decodingRecomputesNothing();
    void archiveKeepsTheLow32Bits_data();
    void archiveKeepsTheLow32Bits();
    void decodingReadsNumbersOfAnyKind_data();
    void decodingReadsNumbersOfAnyKind();
    void equalityAndHash_data();
    void equalityAndHash();
    void isDawnly_data();
    void isDawnly();
    void localizedDescription();
    void invalidateEmptiesTheTextsAndKeepsTheNumbers();
    void readingReportRoundTrip();

private:
    // Gives back the path of a freshly written file, so a caller can count on the file being
    // there.
    QString existingFile(const QString& name, const QByteArray& content = "text\n");

    // Installed once for the whole run and emptied before each test, so the lines a test sees are
    // its own.
    std::shared_ptr<TQCapturingLogSink> m_sink;
};

void tst_TQSystemItem::initTestCase() {
    // Kind strings come from the system's MIME database, which the isolated data folders lack.
    qputenv("XDG_DATA_DIRS", qgetenv("XDG_DATA_DIRS") + ":/usr/share");
    m_sink = TQCapturingLogSink::install();
    // The tests look for DEBUG lines, which a higher threshold would hold back.
    TQSystemItem::setLogLevel(TQLogLevel::Debug);
    // Items built without a name take theirs from the workspace, so it has to be installed before
    // the first test runs.
    TQDesktopWorkspace::install();
}

// Qt Test calls this before each data row as well, so a line logged by one row cannot satisfy the
// check of the next.
void tst_TQSystemItem::init() {
    m_sink->clear();
}

// QVERIFY contains a plain return and cannot be used in a function that returns a value. A failed
// write therefore ends the whole run through qFatal instead of handing back a path to nothing.
QString tst_TQSystemItem::existingFile(const QString& name, const QByteArray& content) {
    const QString path = TQTestFiles::root() + QStringLiteral("/files/") + name;
    if (!TQTestFiles::writeFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// An empty path counts as missing, just like a path where no file exists.
void tst_TQSystemItem::construction_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("missing");
    QTest::newRow("existing file") << existingFile(QStringLiteral("notes.txt")) << false;
    QTest::newRow("no such file") << TQTestFiles::root() + QStringLiteral("/nothing-here.txt") << true;
    QTest::newRow("empty path") << QString() << true;
}

// The missing flag decides two other results: a missing item has an empty icon and no description,
// an existing one has both. The path and the given name are kept either way, and mode, action and
// reference start out as zero or empty.
void tst_TQSystemItem::construction() {
    QFETCH(QString, path);
    QFETCH(bool, missing);
    const TQSystemItem item(nullptr, path, QStringLiteral("Notes"));
    QCOMPARE(item.isMissing(), missing);
    QCOMPARE(item.iconImage().isEmpty(), missing);
    QCOMPARE(item.fullPath(), path);
    QCOMPARE(item.displayName(), QStringLiteral("Notes"));
    QCOMPARE(item.startupMode(), 0);
    QCOMPARE(item.action(), 0);
    QVERIFY(item.reference().isEmpty());
    QCOMPARE(item.localizedDescription().has_value(), !missing);
    // The line is compared whole, so its wording is part of the test. For the empty path it reads
    // "Initializing with path , name Notes...".
    QVERIFY(m_sink->lines().contains(
        QStringLiteral("-TQSystemItem- DEBUG Initializing with path %1, name Notes...").arg(path)));
}

// Only a lower-case .app at the end is cut, and only once: Utilities.App stays whole, and
// My.app.app becomes My.app.
void tst_TQSystemItem::niceDisplayName_data() {
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("niceName");
    QTest::newRow("app extension") << QStringLiteral("Utilities.app") << QStringLiteral("Utilities");
    QTest::newRow("capitalised extension")
        << QStringLiteral("Utilities.App") << QStringLiteral("Utilities.App");
    QTest::newRow("other extension") << QStringLiteral("notes.txt") << QStringLiteral("notes.txt");
    QTest::newRow("only the last extension") << QStringLiteral("My.app.app") << QStringLiteral("My.app");
    QTest::newRow("no extension") << QStringLiteral("Editor") << QStringLiteral("Editor");
}

void tst_TQSystemItem::niceDisplayName() {
    QFETCH(QString, displayName);
    QFETCH(QString, niceName);
    // The path leads nowhere, so the nice name can come only from the display name.
    QCOMPARE(TQSystemItem(nullptr, QStringLiteral("/nonexistent"), displayName).niceDisplayName(), niceName);
}

// Without a name argument, a desktop entry is called by its Name key and not by its file name, so
// clock.desktop becomes World Clock. A plain text file keeps its file name with the extension.
void tst_TQSystemItem::displayNameComesFromTheWorkspaceWhenNoneIsGiven() {
    const QString entry = existingFile(QStringLiteral("clock.desktop"),
                                       "[Desktop Entry]\nType=Application\nName=World Clock\nExec=clock\n");
    QCOMPARE(TQSystemItem(nullptr, entry).displayName(), QStringLiteral("World Clock"));
    const QString plain = existingFile(QStringLiteral("plain.txt"));
    QCOMPARE(TQSystemItem(nullptr, plain).displayName(), QStringLiteral("plain.txt"));
}

// The file is deleted between building the item and copying it. What copy() reads anew from the
// file system then differs from the original, while mode, action and reference must arrive
// unchanged.
void tst_TQSystemItem::copyRecomputesFromTheFileSystemAndKeepsTheDecision() {
    const QString path = existingFile(QStringLiteral("soon-gone.txt"));
    TQSystemItem item(nullptr, path, QStringLiteral("Soon gone"));
    item.setStartupMode(1);
    item.setAction(2);
    item.setReference("/somewhere/entry.desktop");
    QVERIFY(!item.isMissing());
    // This must come after the item is built and before copy(), or both would see the same state
    // of the file.
    QVERIFY(QFile::remove(path));

    const TQSystemItem copy = item.copy();
    QVERIFY(copy.isMissing());
    QVERIFY(copy.iconImage().isEmpty());
    // The original still reports what it found when it was built; deleting the file later does not
    // update an existing item.
    QVERIFY(!item.isMissing());
    QCOMPARE(copy.startupMode(), 1);
    QCOMPARE(copy.action(), 2);
    QCOMPARE(copy.reference(), QByteArray("/somewhere/entry.desktop"));
    // The two are equal although their missing flags differ, because equality leaves out the
    // values derived from the file system.
    QCOMPARE(copy, item);
    QVERIFY(m_sink->lines().contains(QStringLiteral("-TQSystemItem- DEBUG Creating a copy of Soon gone...")));
}

// The key set is the archive's format, so a key added, renamed or dropped fails here. This item
// has no launch options, which would add further keys.
void tst_TQSystemItem::archiveHoldsExactlyTheEightKeys() {
    TQSystemItem item(nullptr, existingFile(QStringLiteral("Tool.app")), QStringLiteral("Tool.app"));
    item.setStartupMode(1);
    item.setAction(1);
    item.setStartupDelay(12);
    item.setReference("/x.desktop");
    const QCborValue archive = item.encode();
    QVERIFY(archive.isMap());
    QStringList keys;
    for (const QCborValue& key : archive.toMap().keys())
        keys.append(key.toString());
    // Sorting makes the comparison independent of the order in which the keys were written.
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("TQAction"), QStringLiteral("TQDisplayName"),
                                QStringLiteral("TQFullPath"), QStringLiteral("TQIconImage"),
                                QStringLiteral("TQIsMissing"), QStringLiteral("TQNiceDisplayName"),
                                QStringLiteral("TQStartupDelay"), QStringLiteral("TQStartupMode")}));

    // Through bytes, as the pasteboard carries it.
    const std::optional<TQSystemItem> decoded = TQSystemItem::decode(QCborValue::fromCbor(archive.toCbor()));
    // Checked before the optional is dereferenced in the lines below.
    QVERIFY(decoded);
    QCOMPARE(*decoded, item);
    QCOMPARE(decoded->niceDisplayName(), QStringLiteral("Tool"));
    QCOMPARE(decoded->iconImage(), item.iconImage());
    QCOMPARE(decoded->isMissing(), false);
    QCOMPARE(decoded->startupDelay(), 12);
    // Provider and reference have no key in the archive. The reference was set to /x.desktop above
    // and still comes back empty, so a decoded item has to be given both again.
    QCOMPARE(decoded->provider(), nullptr);
    QVERIFY(decoded->reference().isEmpty());
    // Input that is not a map gives an empty optional, not an item with default values.
    QVERIFY(!TQSystemItem::decode(QCborValue(QStringLiteral("not a map"))));
}

void tst_TQSystemItem::archiveCarriesLaunchOptions() {
    TQSystemItem item(nullptr, existingFile(QStringLiteral("Tool.app")), QStringLiteral("Tool.app"));
    // One argument contains a space and another a line break, so the round trip would fail if the
    // arguments were joined and split again at either character.
    const TQLaunchOptions options{{QStringLiteral("two words"), QStringLiteral("a\nb")},
                                  {QStringLiteral("GDK_BACKEND=x11")},
                                  QStringLiteral("/tmp")};
    item.setLaunchOptions(options);
    const std::optional<TQSystemItem> decoded =
        TQSystemItem::decode(QCborValue::fromCbor(item.encode().toCbor()));
    QVERIFY(decoded);
    QCOMPARE(decoded->launchOptions().arguments, options.arguments);
    QCOMPARE(decoded->launchOptions().environment, options.environment);
    QCOMPARE(decoded->launchOptions().workingFolder, options.workingFolder);
    // copy() has to carry the launch options too, since they cannot be read back from the item's
    // file.
    QCOMPARE(item.copy().launchOptions().arguments, options.arguments);
    // Three keys more than the eight an item without launch options has.
    QCOMPARE(item.encode().toMap().size(), 11);
}

// The archived values contradict what a new item would work out: Ghost.app would give Ghost rather
// than Spectre, and the path does not exist although the flag says it is not missing. Getting them
// back unchanged shows that decoding takes them as they are. Mode, action and delay are left out
// of the map, which must not make decoding fail.
void tst_TQSystemItem::decodingRecomputesNothing() {
    QCborMap archive;
    archive.insert(TQSystemItem::FullPathKey, QStringLiteral("/no/such/file"));
    archive.insert(TQSystemItem::DisplayNameKey, QStringLiteral("Ghost.app"));
    archive.insert(TQSystemItem::NiceDisplayNameKey, QStringLiteral("Spectre"));
    archive.insert(TQSystemItem::IconImageKey, QStringLiteral("ghost-icon"));
    archive.insert(TQSystemItem::IsMissingKey, false);
    const std::optional<TQSystemItem> item = TQSystemItem::decode(archive);
    QVERIFY(item);
    QCOMPARE(item->niceDisplayName(), QStringLiteral("Spectre"));
    QCOMPARE(item->iconImage(), QStringLiteral("ghost-icon"));
    QCOMPARE(item->isMissing(), false);
}

// The low 32 bits are read back as a signed number. 2^32 + 2 keeps only the 2; -1 has all bits set
// and stays -1; 0x80000000, which is 2147483648, has just the sign bit of the low half set and
// becomes -2147483648.
void tst_TQSystemItem::archiveKeepsTheLow32Bits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("decoded");
    QTest::newRow("small") << qint64(1) << qint64(1);
    QTest::newRow("above 32 bits") << (qint64(1) << 32 | 2) << qint64(2);
    QTest::newRow("negative") << qint64(-1) << qint64(-1);
    QTest::newRow("sign bit of the low half") << qint64(0x80000000LL) << qint64(INT32_MIN);
}

// Only the round trip is judged: the setters are given the full 64-bit value, and the narrowed one
// is expected after encode and decode.
void tst_TQSystemItem::archiveKeepsTheLow32Bits() {
    QFETCH(qint64, value);
    QFETCH(qint64, decoded);
    TQSystemItem item(nullptr, QString(), QStringLiteral("x"));
    item.setStartupMode(value);
    item.setAction(value);
    const std::optional<TQSystemItem> result = TQSystemItem::decode(item.encode());
    QVERIFY(result);
    QCOMPARE(result->startupMode(), decoded);
    QCOMPARE(result->action(), decoded);
}

// Fractions are cut towards zero, so -1.75 gives -1 and not -2. A double that no qint64 can hold
// gives 0, as do NaN and infinity, because C++ leaves converting such values to an integer
// undefined. Text is not parsed: "1" gives 0.
void tst_TQSystemItem::decodingReadsNumbersOfAnyKind_data() {
    QTest::addColumn<QCborValue>("value");
    QTest::addColumn<qint64>("decoded");
    QTest::newRow("integer") << QCborValue(3) << qint64(3);
    QTest::newRow("whole floating-point") << QCborValue(2.0) << qint64(2);
    QTest::newRow("fraction") << QCborValue(-1.75) << qint64(-1);
    QTest::newRow("beyond 64 bits") << QCborValue(3.4e83) << qint64(0);
    // The smallest positive double out of range: 2^63 is 9223372036854775808, one more than the
    // largest qint64.
    QTest::newRow("2^63") << QCborValue(0x1p63) << qint64(0);
    QTest::newRow("not a number") << QCborValue(qQNaN()) << qint64(0);
    QTest::newRow("negative infinity") << QCborValue(-qInf()) << qint64(0);
    QTest::newRow("text") << QCborValue(QStringLiteral("1")) << qint64(0);
}

void tst_TQSystemItem::decodingReadsNumbersOfAnyKind() {
    QFETCH(QCborValue, value);
    QFETCH(qint64, decoded);
    // Starting from a real archive keeps the other keys valid, so only the two replaced numbers
    // can affect the result.
    QCborMap archive = TQSystemItem(nullptr, QStringLiteral("/x"), QStringLiteral("x")).encode().toMap();
    archive.insert(TQSystemItem::StartupModeKey, value);
    archive.insert(TQSystemItem::ActionKey, value);
    const std::optional<TQSystemItem> item = TQSystemItem::decode(archive);
    QVERIFY(item);
    QCOMPARE(item->startupMode(), decoded);
    QCOMPARE(item->action(), decoded);
}

// Name, path, mode and action make up an item's identity here. Provider, reference and the derived
// values may differ between equal items.
void tst_TQSystemItem::equalityAndHash_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("provider and reference") << QStringLiteral("provider") << true;
    QTest::newRow("nice name, icon, missing flag") << QStringLiteral("derived") << true;
    QTest::newRow("display name") << QStringLiteral("name") << false;
    QTest::newRow("path") << QStringLiteral("path") << false;
    QTest::newRow("startup mode") << QStringLiteral("mode") << false;
    QTest::newRow("action") << QStringLiteral("action") << false;
}

void tst_TQSystemItem::equalityAndHash() {
    QFETCH(QString, change);
    QFETCH(bool, equal);
    // Declared before the items so that it is destroyed after them; one of them is given a plain
    // pointer to it.
    std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const TQSystemItem original(nullptr, QStringLiteral("/opt/a"), QStringLiteral("A"));
    // A plain C++ copy starts out equal to the original, so a difference found below can come only
    // from the one change made to it.
    TQSystemItem other = original;
    if (change == QStringLiteral("provider")) {
        other.setProvider(provider.get());
        other.setReference("/x.desktop");
    } else if (change == QStringLiteral("derived")) {
        other.setNiceDisplayName(QStringLiteral("B"));
        other.setIconImage(QStringLiteral("icon"));
        // Flipping the flag guarantees a real difference, whatever the original's value is.
        other.setIsMissing(!original.isMissing());
    } else if (change == QStringLiteral("name")) {
        other.setDisplayName(QStringLiteral("B"));
    } else if (change == QStringLiteral("path")) {
        other.setFullPath(QStringLiteral("/opt/b"));
    } else if (change == QStringLiteral("mode")) {
        other.setStartupMode(1);
    } else {
        // The "action" row ends up here, and so would any row whose change has no branch of its
        // own. A new row needs a branch, or it would test the action again.
        other.setAction(1);
    }
    QCOMPARE(other == original, equal);
    // Equal items must have equal hashes, but unequal ones may collide, so nothing is asked of
    // their hashes.
    if (equal)
        QCOMPARE(qHash(other), qHash(original));
    // The set needs hash and equality to work together: it merges equal items into one and keeps
    // different ones as two.
    QCOMPARE(QSet<TQSystemItem>({original, other}).size(), equal ? 1 : 2);
}

// The word may stand anywhere in the name and in any mix of case, but it must be complete: Dawn is
// not enough.
void tst_TQSystemItem::isDawnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDawnly");
    QTest::newRow("Dawnly") << QStringLiteral("Dawnly") << true;
    QTest::newRow("DAWNLY.app") << QStringLiteral("DAWNLY.app") << true;
    QTest::newRow("My dawnly copy") << QStringLiteral("My dawnly copy") << true;
    QTest::newRow("Dawn") << QStringLiteral("Dawn") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_TQSystemItem::isDawnly() {
    QFETCH(QString, name);
    QFETCH(bool, isDawnly);
    // The path does not contain the word, so the display name alone decides.
    QCOMPARE(TQSystemItem(nullptr, QStringLiteral("/usr/bin/whatever"), name).isDawnly(), isDawnly);
}

void tst_TQSystemItem::localizedDescription() {
    const QString path = existingFile(QStringLiteral("readme.txt"));
    const std::optional<QString> kind = TQSystemItem::localizedDescriptionFromURL(QUrl::fromLocalFile(path));
    QVERIFY(kind);
    // If the MIME database were not found, the description and the expected comment could both be
    // empty and still compare equal; this check rules that out.
    QVERIFY(!kind->isEmpty());
    QCOMPARE(*kind, QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment());

    // Emptied so that the check below sees only what the two failing lookups log, which must be
    // nothing.
    m_sink->clear();
    QVERIFY(!TQSystemItem::localizedDescriptionFromURL(
        QUrl::fromLocalFile(TQTestFiles::root() + QStringLiteral("/gone"))));
    QVERIFY(!TQSystemItem::localizedDescriptionFromURL(QUrl()));
    QVERIFY(m_sink->lines().isEmpty());
    // Comes after the check for an empty log because building an item writes a line of its own.
    QVERIFY(!TQSystemItem(nullptr, QString(), QStringLiteral("x")).localizedDescription());
}

// After invalidate() the item no longer points to its provider and its texts and reference are
// empty, but mode, action and the missing flag stay. The flag is still false although the path is
// now empty, so it describes the file the item had before.
void tst_TQSystemItem::invalidateEmptiesTheTextsAndKeepsTheNumbers() {
    std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    TQSystemItem item(provider.get(), existingFile(QStringLiteral("keep.txt")), QStringLiteral("Keep.app"));
    item.setStartupMode(1);
    item.setAction(2);
    item.setReference("/x.desktop");
    item.invalidate();
    QVERIFY(item.displayName().isEmpty());
    QVERIFY(item.niceDisplayName().isEmpty());
    QVERIFY(item.fullPath().isEmpty());
    QVERIFY(item.iconImage().isEmpty());
    QCOMPARE(item.provider(), nullptr);
    QVERIFY(item.reference().isEmpty());
    QCOMPARE(item.startupMode(), 1);
    QCOMPARE(item.action(), 2);
    QCOMPARE(item.isMissing(), false);
    QVERIFY(m_sink->lines().contains(QStringLiteral("-TQSystemItem- DEBUG Invalidating...")));
}

void tst_TQSystemItem::readingReportRoundTrip() {
    TQSystemItem item(nullptr, QStringLiteral("/opt/a"), QStringLiteral("A"));
    // The item's action is set as well as the report's, and equality includes it, so the
    // comparison below fails if the item's own action is lost on the way.
    item.setAction(TQSystemItemActionIgnore);
    const QVariantMap map = TQReadingReport{item, TQReadingActionIgnored}.toVariantMap();
    // QVariantMap returns its keys in sorted order, so this list has to be sorted too.
    QCOMPARE(map.keys(), (QStringList{QStringLiteral("TQAction"), QStringLiteral("TQItem")}));
    // The action must be stored as exactly a qint32. A wider integer would hold the same value and
    // still fail here.
    QCOMPARE(map.value(QStringLiteral("TQAction")).metaType(), QMetaType::fromType<qint32>());
    const std::optional<TQReadingReport> report = TQReadingReport::fromVariantMap(map);
    QVERIFY(report);
    QCOMPARE(report->item, item);
    QCOMPARE(report->action, TQReadingActionIgnored);
    // A map with an action but no item gives an empty optional, not a report about an empty item.
    QVERIFY(!TQReadingReport::fromVariantMap({{QStringLiteral("TQAction"), 2}}));
}

QTEST_GUILESS_MAIN(tst_TQSystemItem)
#include "tst_TQSystemItem.moc"
