// SPDX-License-Identifier: GPL-3.0-or-later
// The login report's folder: the last 100 runs are kept, a run is replaced by its id, and a run file that
// is not one Dawnly can read is refused and left exactly as it is, as is everything else in the folder. Also
// what `dawnly log --diff` is built on: the comparison of two runs.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include "engine/TQLoginReport.h"
#include "engine/TQLoginRunComparison.h"
#include "support/TQTestFiles.h"

namespace {

// The number fixes both the id and the start: 08:00:00 UTC plus that many seconds, so run(100)
// starts at 08:01:40. Higher numbers therefore start later, and two calls with one number describe
// the same run.
QJsonObject run(int number, const QJsonArray& items = {}) {
    const QDateTime started(QDate(2027, 1, 2), QTime(8, 0), Qt::UTC);
    return {{QStringLiteral("id"), QString::number(number)},
            {QStringLiteral("started"), started.addSecs(number).toString(Qt::ISODateWithMs)},
            {QStringLiteral("items"), items}};
}

// The times follow from the position: item 2 has "at" 3.0 and "launched" 4.0, so the gap between
// them is 1 at each position. The comparison rows below change that gap on purpose.
QJsonObject item(int position, const QString& decision, const QString& reason = {}) {
    QJsonObject object{{QStringLiteral("position"), position},
                       {QStringLiteral("name"), QStringLiteral("Item %1").arg(position)},
                       {QStringLiteral("path"), QStringLiteral("/items/%1").arg(position)},
                       {QStringLiteral("decision"), decision},
                       {QStringLiteral("at"), position * 1.5},
                       {QStringLiteral("launched"), position * 1.5 + 1}};
    // Without a reason the key is left out altogether instead of being stored as an empty text.
    if (!reason.isEmpty())
        object.insert(QStringLiteral("reason"), reason);
    return object;
}

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the table for the
// one it is named after. The tests work on real files in one folder, which init() removes before
// each of them.
class tst_TQLoginReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keepsTheLastHundredRuns();
    void replacesARunByItsId();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void comparesRuns_data();
    void comparesRuns();

private:
    // Set anew by init(), and also read directly by the tests that count the files in the folder.
    QString m_path;
};

// Runs before each test function and each data row, so the counts of runs and files start from
// nothing. removeRecursively() also succeeds when the folder does not exist, which lets the first
// test pass here.
void tst_TQLoginReport::init() {
    m_path = TQTestFiles::root() + QStringLiteral("/support/LoginReport");
    QVERIFY(QDir(m_path).removeRecursively());
}

// Fills the folder up to the limit, then saves one more run and checks that the oldest run gave
// way, both in what is read and on the disk.
void tst_TQLoginReport::keepsTheLastHundredRuns() {
    const TQLoginReport report(m_path);
    // The folder was just removed, so this also fixes that a missing folder reads as an empty list
    // and not as a failure.
    QCOMPARE(report.runs()->size(), 0);
    for (int i = 1; i <= TQLoginReport::MaxRuns; ++i)
        QVERIFY(report.saveRun(run(i)));
    QCOMPARE(report.runs()->size(), TQLoginReport::MaxRuns);
    QCOMPARE(report.runs()->first().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("1"));
    // Run 101 is one too many: run 1 has to go, which leaves 2 to 101, still 100 runs in order of
    // their start.
    QVERIFY(report.saveRun(run(TQLoginReport::MaxRuns + 1)));
    const QJsonArray runs = *report.runs();
    QCOMPARE(runs.size(), TQLoginReport::MaxRuns);
    QCOMPARE(runs.first().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("2"));
    QCOMPARE(runs.last().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("101"));
    // One file for each run, so neither the dropped run nor a temporary file may be left behind.
    QCOMPARE(QDir(m_path).entryList(QDir::Files).size(), TQLoginReport::MaxRuns);
    // The path is worked out from the run object alone, so building run 1 again is enough to find
    // where its file was.
    QVERIFY(!QFile::exists(report.filePath(run(1))));
    // The mask keeps just the two read bits for the group and for others, and both have to be off.
    QCOMPARE(QFile(report.filePath(run(2))).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    // The last ones alone are read when only they are asked for.
    QCOMPARE(report.runs(nullptr, 2)->first().toObject().value(QStringLiteral("id")).toString(),
             QStringLiteral("100"));
}

// Saves run 1 a second time, now with an item. The second save must take the place of the first,
// not stand beside it.
void tst_TQLoginReport::replacesARunByItsId() {
    const TQLoginReport report(m_path);
    QVERIFY(report.saveRun(run(1)));
    QVERIFY(report.saveRun(run(2)));
    QVERIFY(report.saveRun(run(1, {item(1, QStringLiteral("started"))})));
    const QJsonArray runs = *report.runs();
    QCOMPARE(runs.size(), 2);
    // Run 1 still comes first, since its start did not change, and its single item shows that the
    // newer content won.
    QCOMPARE(runs.at(0).toObject().value(QStringLiteral("items")).toArray().size(), 1);
    QCOMPARE(QDir(m_path).entryList(QDir::Files).size(), 2);
}

// Each content is put where the file of run 1 belongs. The rows go from bytes that are not JSON,
// over JSON of the wrong shape, to a version number other than 1.
void tst_TQLoginReport::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no JSON") << QByteArray("\x01\x02 not json");
    QTest::newRow("cut short") << QByteArray(R"({"version":1,"run":{"id":"1","items":[)");
    QTest::newRow("an array") << QByteArray("[1,2,3]");
    QTest::newRow("no run") << QByteArray(R"({"version":1})");
    QTest::newRow("a run without items") << QByteArray(R"({"version":1,"run":{"id":"1"}})");
    QTest::newRow("a newer version") << QByteArray(R"({"version":2,"run":{"items":[]}})");
}

void tst_TQLoginReport::refusesDamagedFiles() {
    QFETCH(QByteArray, content);
    const TQLoginReport report(m_path);
    // Run 2 starts later than the damaged run 1, so it is the one that is read when just the last
    // run is asked for below.
    QVERIFY(report.saveRun(run(2)));
    const QString damaged = report.filePath(run(1));
    QVERIFY(TQTestFiles::writeFile(damaged, content));
    TQError error;
    // One unreadable file makes the whole reading fail. The runs that could be read are not
    // returned as if they were complete.
    QVERIFY(!report.runs(&error));
    QCOMPARE(error.code(), int(TQError::LoginReportFailed));
    QVERIFY(error.localizedDescription().contains(damaged));
    QVERIFY(!error.localizedFailureReason().isEmpty());
    // The runs after it are still read when only they are asked for.
    QCOMPARE(report.runs(nullptr, 1)->size(), 1);
    TQError saveError;
    // Run 1 belongs in the damaged file's path, so saving it would overwrite that file. The save
    // has to fail and leave the bytes alone.
    QVERIFY(!report.saveRun(run(1), &saveError));
    QCOMPARE(saveError.code(), int(TQError::LoginReportFailed));
    QCOMPARE(TQTestFiles::readFile(damaged), content);
    // Another run is saved beside it, and it stays as it is.
    QVERIFY(report.saveRun(run(3)));
    QCOMPARE(TQTestFiles::readFile(damaged), content);
}

// An empty "change" means that no difference may be reported, and the position is then not looked
// at.
void tst_TQLoginReport::comparesRuns_data() {
    QTest::addColumn<QJsonArray>("before");
    QTest::addColumn<QJsonArray>("after");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("position");
    const QJsonObject started = item(1, QStringLiteral("started"));
    QTest::newRow("the same") << QJsonArray{started} << QJsonArray{started} << "" << 0;
    QTest::newRow("skipped now") << QJsonArray{started}
                                 << QJsonArray{item(1, QStringLiteral("skipped"), QStringLiteral("disabled"))}
                                 << "decision" << 1;
    // The decision is "skipped" in both runs. A different reason alone already counts as a change
    // of the decision.
    QTest::newRow("another reason")
        << QJsonArray{item(1, QStringLiteral("skipped"), QStringLiteral("disabled"))}
        << QJsonArray{item(1, QStringLiteral("skipped"), QStringLiteral("condition"))} << "decision" << 1;
    QJsonObject failed = item(1, QStringLiteral("failed"));
    failed.insert(QStringLiteral("error"), QStringLiteral("gone"));
    QJsonObject otherFailure = failed;
    otherFailure.insert(QStringLiteral("error"), QStringLiteral("refused"));
    QTest::newRow("another error") << QJsonArray{failed} << QJsonArray{otherFailure} << "error" << 1;
    // The launch moves from 2.5 to 401.5, so the gap after "at" grows from 1 to 400. The row with
    // 50 below must stay silent, so the limit lies somewhere between the two.
    QJsonObject slow = started;
    slow.insert(QStringLiteral("launched"), started.value(QStringLiteral("at")).toDouble() + 400);
    QTest::newRow("much slower") << QJsonArray{started} << QJsonArray{slow} << "slower" << 1;
    QJsonObject littleSlower = started;
    littleSlower.insert(QStringLiteral("launched"), started.value(QStringLiteral("at")).toDouble() + 50);
    QTest::newRow("a little slower") << QJsonArray{started} << QJsonArray{littleSlower} << "" << 0;
    QJsonObject ended = started;
    ended.insert(QStringLiteral("pid"), 10);
    // Copied before "exit" is added, so that both objects share the pid and differ in their exit
    // status alone, 0 against 3.
    QJsonObject endedBadly = ended;
    ended.insert(QStringLiteral("exit"),
                 QJsonObject{{QStringLiteral("at"), 5}, {QStringLiteral("status"), 0}});
    endedBadly.insert(QStringLiteral("exit"),
                      QJsonObject{{QStringLiteral("at"), 5}, {QStringLiteral("status"), 3}});
    QTest::newRow("ends with another status") << QJsonArray{ended} << QJsonArray{endedBadly} << "end" << 1;
    // A program that fails now ran past that moment before: news. One that was seen only for a moment
    // before (the command line's run ended first) may have failed then too: none.
    QJsonObject stillRunning = ended;
    stillRunning.remove(QStringLiteral("exit"));
    stillRunning.insert(QStringLiteral("runningFor"), 30000);
    stillRunning.insert(QStringLiteral("stillRunning"), true);
    QTest::newRow("fails now, ran through before")
        << QJsonArray{stillRunning} << QJsonArray{endedBadly} << "end" << 1;
    // The bad exit comes 2.5 after the launch (5 less 2.5). That is later than the 1 seen here but
    // long before the 30000 above, which is why only the other row expects a change.
    QJsonObject seenBriefly = stillRunning;
    seenBriefly.remove(QStringLiteral("stillRunning"));
    seenBriefly.insert(QStringLiteral("runningFor"), 1);
    QTest::newRow("fails now, seen only for a moment before")
        << QJsonArray{seenBriefly} << QJsonArray{endedBadly} << "" << 0;
    QTest::newRow("failed before, runs through now")
        << QJsonArray{endedBadly} << QJsonArray{stillRunning} << "end" << 1;
    QTest::newRow("added") << QJsonArray{started} << QJsonArray{started, item(2, QStringLiteral("started"))}
                           << "added" << 2;
    QTest::newRow("removed") << QJsonArray{started, item(2, QStringLiteral("started"))} << QJsonArray{started}
                             << "removed" << 2;
}

void tst_TQLoginReport::comparesRuns() {
    QFETCH(QJsonArray, before);
    QFETCH(QJsonArray, after);
    QFETCH(QString, change);
    QFETCH(int, position);
    // The two runs differ in id and start as well, and neither of these may turn up as a change.
    const QJsonArray changes = TQLoginRunComparison::changes(run(1, before), run(2, after));
    if (change.isEmpty()) {
        QCOMPARE(changes.size(), 0);
        return;
    }
    // Exactly one entry: a single difference must not be reported under two kinds at once.
    QCOMPARE(changes.size(), 1);
    const QJsonObject found = changes.first().toObject();
    QCOMPARE(found.value(QStringLiteral("change")).toString(), change);
    QCOMPARE(found.value(QStringLiteral("subject")).toString(), QStringLiteral("item"));
    QCOMPARE(found.value(QStringLiteral("position")).toInt(), position);
}

// Runs with an event loop but without a display. The moc file has to be included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_TQLoginReport)
#include "tst_TQLoginReport.moc"
