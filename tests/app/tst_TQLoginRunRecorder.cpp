// SPDX-License-Identifier: GPL-3.0-or-later
// The login report of a real login: Dawnly started as the session starts it, under an X server with a
// window manager, with items that start, are refused by a schedule and by a key (read from the server),
// (held through XTEST) run already, fail, start hidden and map a window, and exit with status 3 after a
// second; then `dawnly log --json` and, after one item is changed and the items run again, `dawnly log
// --diff`.

#include <csignal>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "support/TQFakeKeyboard.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"

using namespace TQEngineTestFiles;

namespace {

QString reportPath() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly/LoginReport");
}

// The command's standard output, or an empty array when it failed.
QByteArray dawnly(const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000))
        return {};
    if (status)
        *status = process.exitCode();
    return process.readAllStandardOutput();
}

// The runs as the report's files hold them, oldest first.
QJsonArray lastRuns() {
    QJsonArray runs;
    for (const QString& name : QDir(reportPath()).entryList(QDir::Files, QDir::Name)) {
        const QJsonObject file =
            QJsonDocument::fromJson(TQTestFiles::readFile(reportPath() + QLatin1Char('/') + name)).object();
        runs.append(file.value(QStringLiteral("run")));
    }
    return runs;
}

QJsonObject itemAt(const QJsonObject& run, int position) {
    return run.value(QStringLiteral("items")).toArray().at(position - 1).toObject();
}

double number(const QJsonObject& object, const char* key) {
    return object.value(QString::fromLatin1(key)).toDouble();
}

QString text(const QJsonObject& object, const char* key) {
    return object.value(QString::fromLatin1(key)).toString();
}

QString dayName(const QDate& date) {
    static const char* const names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    return QString::fromLatin1(names[date.dayOfWeek() - 1]);
}

} // namespace

class tst_TQLoginRunRecorder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginRun();
    void diffAfterAChange();
    void damagedReportIsLeftAlone();
    void cleanupTestCase();

private:
    QString m_exitsWithThree;
    QString m_runningProgram;
    QProcess m_alreadyRunning;
    QDateTime m_loginStarted;
    QDateTime m_loginEnded;
};

void tst_TQLoginRunRecorder::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server with a window manager");
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records()));
    QVERIFY(QDir().mkpath(records()));
    // The session's own folders are the test's, so that the two runs read the same ones.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/xdg")));
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                                       QStringLiteral("/Dawnly/Dawnly.conf"),
                                   "[General]\nIsFirstLaunch=false\nStartupAutoCloseDelay=1\n"));
    m_exitsWithThree = TQTestFiles::root() + QStringLiteral("/apps/exits-with-three");
    QVERIFY(TQTestFiles::writeFile(m_exitsWithThree, "#!/bin/sh\nsleep 1\nexit 3\n"));
    QVERIFY(QFile::setPermissions(m_exitsWithThree, QFile::permissions(m_exitsWithThree) | QFile::ExeOwner));
    const QString hiddenEntry = TQTestFiles::root() + QStringLiteral("/apps/Hidden.desktop");
    QVERIFY(TQTestFiles::writeFile(hiddenEntry, "[Desktop Entry]\nType=Application\nName=Hidden\nExec=" +
                                                    QFile::encodeName(TQLaunchRecord::windowProgramPath()) +
                                                    "\n"));
    // A copy of its own: other tests that run at the same time start the shared window program too, and the
    // running check would find theirs.
    m_runningProgram = TQTestFiles::root() + QStringLiteral("/apps/already-running");
    QVERIFY(QFile::copy(TQLaunchRecord::windowProgramPath(), m_runningProgram));
    QVERIFY(QFile::setPermissions(m_runningProgram, QFile::permissions(m_runningProgram) | QFile::ExeOwner));
    const QString tomorrow = dayName(QDate::currentDate().addDays(1));
    const QList<QStringList> setup{
        {QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Tomorrow"),
         QStringLiteral("--schedule"), tomorrow, QStringLiteral("00:00"), QStringLiteral("23:59")},
        {QStringLiteral("conditions"), QStringLiteral("add"), QStringLiteral("Shift"),
         QStringLiteral("--key"), QStringLiteral("shift"), QStringLiteral("--not-held")},
        {QStringLiteral("add"), recorderEntry(QStringLiteral("Notes"))},
        {QStringLiteral("add"), recorderEntry(QStringLiteral("Weekly")), QStringLiteral("--condition"),
         QStringLiteral("Tomorrow")},
        {QStringLiteral("add"), recorderEntry(QStringLiteral("Keyed")), QStringLiteral("--condition"),
         QStringLiteral("Shift")},
        {QStringLiteral("add"), m_runningProgram},
        {QStringLiteral("add"), recorderEntry(QStringLiteral("Broken"), "/nonexistent/program")},
        {QStringLiteral("add"), hiddenEntry, QStringLiteral("--hidden")},
        {QStringLiteral("add"), m_exitsWithThree},
        {QStringLiteral("enable")},
    };
    for (const QStringList& arguments : setup) {
        int status = -1;
        dawnly(arguments, &status);
        QVERIFY2(status == 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
    m_alreadyRunning.start(m_runningProgram, {});
    QVERIFY(m_alreadyRunning.waitForStarted());
}

void tst_TQLoginRunRecorder::loginRun() {
    // Shift is held while Dawnly reads the keys, so that "Shift not held" refuses its item.
    TQFakeKeyboard keyboard;
    QVERIFY(keyboard.isValid());
    QVERIFY(keyboard.setKey(0xffe1 /* XK_Shift_L */, true));
    m_loginStarted = QDateTime::currentDateTimeUtc();
    QProcess login;
    login.setProcessChannelMode(QProcess::ForwardedChannels);
    login.start(QStringLiteral(DAWNLY_EXECUTABLE), {QStringLiteral("--login")});
    QVERIFY(login.waitForStarted());
    // A failed item keeps Dawnly open; it follows the programs until it is asked to quit.
    QTRY_VERIFY_WITH_TIMEOUT(lastRuns().size() == 1 &&
                                 itemAt(lastRuns().first().toObject(), 7).contains(QStringLiteral("exit")) &&
                                 itemAt(lastRuns().first().toObject(), 6).contains(QStringLiteral("window")),
                             30000);
    QVERIFY(keyboard.setKey(0xffe1, false));
    QCOMPARE(::kill(pid_t(login.processId()), SIGTERM), 0);
    QVERIFY(login.waitForFinished(30000));
    m_loginEnded = QDateTime::currentDateTimeUtc();

    int status = -1;
    const QJsonArray runs =
        QJsonDocument::fromJson(dawnly({QStringLiteral("log"), QStringLiteral("--json")}, &status)).array();
    QCOMPARE(status, 0);
    QCOMPARE(runs.size(), 1);
    const QJsonObject run = runs.first().toObject();
    QCOMPARE(text(run, "origin"), QStringLiteral("login"));
    const QDateTime started = QDateTime::fromString(text(run, "started"), Qt::ISODateWithMs);
    QVERIFY(started >= m_loginStarted.addMSecs(-1) && started <= m_loginEnded);
    const double duration = number(run, "duration");
    QVERIFY(duration > 0 && duration < m_loginStarted.msecsTo(m_loginEnded));
    QVERIFY(number(run, "followed") >= duration);

    const QJsonArray items = run.value(QStringLiteral("items")).toArray();
    QCOMPARE(items.size(), 7);
    const QStringList decisions{QStringLiteral("started"), QStringLiteral("skipped"),
                                QStringLiteral("skipped"), QStringLiteral("already-running"),
                                QStringLiteral("failed"),  QStringLiteral("started"),
                                QStringLiteral("started")};
    double previous = 0;
    for (int position = 1; position <= 7; ++position) {
        const QJsonObject item = itemAt(run, position);
        QCOMPARE(item.value(QStringLiteral("position")).toInt(), position);
        QCOMPARE(text(item, "decision"), decisions.at(position - 1));
        // Each item's turn comes after the one before, within the run.
        QVERIFY(number(item, "at") >= previous);
        QVERIFY(number(item, "at") <= duration);
        previous = number(item, "at");
        if (text(item, "decision") == QStringLiteral("started")) {
            QVERIFY(item.value(QStringLiteral("pid")).toInteger() > 0);
            QVERIFY(number(item, "launched") >= number(item, "at"));
            QVERIFY(number(item, "launched") <= duration);
        }
    }
    QCOMPARE(text(itemAt(run, 1), "name"), QStringLiteral("Notes"));
    QCOMPARE(text(itemAt(run, 2), "reason"), QStringLiteral("condition"));
    QCOMPARE(text(itemAt(run, 2), "condition"), QStringLiteral("Tomorrow"));
    QCOMPARE(text(itemAt(run, 3), "reason"), QStringLiteral("condition"));
    QCOMPARE(text(itemAt(run, 3), "condition"), QStringLiteral("Shift"));
    QCOMPARE(text(itemAt(run, 4), "reason"), QStringLiteral("already-running"));
    QCOMPARE(itemAt(run, 4).value(QStringLiteral("pid")).toInteger(), m_alreadyRunning.processId());
    QVERIFY(!text(itemAt(run, 5), "error").isEmpty());
    QVERIFY(!itemAt(run, 5).contains(QStringLiteral("pid")));

    const QJsonObject hidden = itemAt(run, 6);
    QVERIFY(hidden.value(QStringLiteral("hidden")).toBool());
    const QJsonObject window = hidden.value(QStringLiteral("window")).toObject();
    QVERIFY(window.value(QStringLiteral("hidden")).toBool());
    QVERIFY(number(window, "at") >= number(hidden, "launched"));
    QVERIFY(number(window, "hiddenAt") >= number(window, "at"));
    QVERIFY(!hidden.contains(QStringLiteral("exit")));

    const QJsonObject three = itemAt(run, 7);
    const QJsonObject exit = three.value(QStringLiteral("exit")).toObject();
    QCOMPARE(exit.value(QStringLiteral("status")).toInt(), 3);
    // It sleeps a second; its start is stamped just after the spawn, which a loaded machine may delay a
    // little.
    QVERIFY(number(exit, "at") - number(three, "launched") >= 900);
    QVERIFY(number(exit, "at") <= number(run, "followed"));

    // Dawnly's own entry is one of the session's, and the session starts it.
    const QJsonArray session = run.value(QStringLiteral("session")).toArray();
    QVERIFY(std::any_of(session.begin(), session.end(), [](const QJsonValue& entry) {
        return entry.toObject().value(QStringLiteral("dawnly")).toBool() &&
               entry.toObject().value(QStringLiteral("decision")).toString() == QStringLiteral("starts");
    }));

    // The table says the same.
    const QString table = QString::fromUtf8(dawnly({QStringLiteral("log")}, &status));
    QCOMPARE(status, 0);
    QVERIFY2(table.contains(QStringLiteral("ended with status 3")), qPrintable(table));
    QVERIFY2(table.contains(QStringLiteral("already running (process %1)").arg(m_alreadyRunning.processId())),
             qPrintable(table));
    QVERIFY2(table.contains(QStringLiteral("condition \"Tomorrow\" does not allow it")), qPrintable(table));
}

void tst_TQLoginRunRecorder::diffAfterAChange() {
    const QJsonObject first = lastRuns().first().toObject();
    // The hidden program of the first run would make its item one that runs already.
    QCOMPARE(::kill(pid_t(itemAt(first, 6).value(QStringLiteral("pid")).toInteger()), SIGTERM), 0);
    int status = -1;
    dawnly(
        {QStringLiteral("item"), QStringLiteral("7"), QStringLiteral("--mode"), QStringLiteral("disabled")},
        &status);
    QCOMPARE(status, 0);
    // Shift is held as at login: only the changed item differs.
    TQFakeKeyboard keyboard;
    QVERIFY(keyboard.setKey(0xffe1 /* XK_Shift_L */, true));
    dawnly({QStringLiteral("run")}, &status);
    QVERIFY(keyboard.setKey(0xffe1, false));
    QCOMPARE(status, 1); // the broken item fails again
    const QJsonObject diff =
        QJsonDocument::fromJson(
            dawnly({QStringLiteral("log"), QStringLiteral("--diff"), QStringLiteral("--json")}, &status))
            .object();
    QCOMPARE(status, 0);
    const QJsonArray changes = diff.value(QStringLiteral("changes")).toArray();
    QVERIFY2(changes.size() == 1, QJsonDocument(diff).toJson().constData());
    const QJsonObject change = changes.first().toObject();
    QCOMPARE(text(change, "change"), QStringLiteral("decision"));
    QCOMPARE(change.value(QStringLiteral("position")).toInt(), 7);
    QCOMPARE(text(change.value(QStringLiteral("before")).toObject(), "decision"), QStringLiteral("started"));
    QCOMPARE(text(change.value(QStringLiteral("after")).toObject(), "reason"), QStringLiteral("disabled"));
    const QString table =
        QString::fromUtf8(dawnly({QStringLiteral("log"), QStringLiteral("--diff")}, &status));
    QVERIFY2(table.contains(QStringLiteral("skipped: disabled (was: started")), qPrintable(table));
    const QJsonObject second = lastRuns().last().toObject();
    QCOMPARE(text(second, "origin"), QStringLiteral("command"));
    QCOMPARE(text(diff, "after"), text(second, "id"));
    QCOMPARE(text(diff, "before"), text(first, "id"));
    ::kill(pid_t(itemAt(second, 6).value(QStringLiteral("pid")).toInteger()), SIGTERM);
}

// The run goes on and the store is untouched; the report stays as it was for the user to look at.
void tst_TQLoginRunRecorder::damagedReportIsLeftAlone() {
    const QByteArray damaged = "{\"version\":1,\"run\":{";
    const QString last =
        reportPath() + QLatin1Char('/') + QDir(reportPath()).entryList(QDir::Files, QDir::Name).last();
    QVERIFY(TQTestFiles::writeFile(last, damaged));
    QProcess log;
    log.start(QStringLiteral(DAWNLY_EXECUTABLE), {QStringLiteral("log")});
    QVERIFY(log.waitForFinished(30000));
    QCOMPARE(log.exitCode(), 1);
    QVERIFY(QString::fromUtf8(log.readAllStandardError()).contains(last));
    int status = -1;
    // Its window program would outlive the test unseen: nothing records its process now.
    dawnly(
        {QStringLiteral("item"), QStringLiteral("6"), QStringLiteral("--mode"), QStringLiteral("disabled")},
        &status);
    QCOMPARE(status, 0);
    const QString run = QString::fromUtf8(dawnly({QStringLiteral("run")}, &status));
    QCOMPARE(status, 1); // the broken item, as before
    QVERIFY2(run.contains(QStringLiteral("Notes")) && run.contains(QStringLiteral("started")),
             qPrintable(run));
    QCOMPARE(TQTestFiles::readFile(last), damaged);
    // The run is recorded beside it, and `dawnly log` shows it.
    QCOMPARE(QDir(reportPath()).entryList(QDir::Files).size(), 3);
    dawnly({QStringLiteral("log")}, &status);
    QCOMPARE(status, 0);
    dawnly({QStringLiteral("list")}, &status);
    QCOMPARE(status, 0);
}

void tst_TQLoginRunRecorder::cleanupTestCase() {
    m_alreadyRunning.kill();
    m_alreadyRunning.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_TQLoginRunRecorder)
#include "tst_TQLoginRunRecorder.moc"
