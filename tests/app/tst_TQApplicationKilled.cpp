// SPDX-License-Identifier: GPL-3.0-or-later
// An application killed at any moment has stored every change it reported: changes handed to the running
// application by the command line, then a kill at a random point, then the store and the autostart folder
// read afresh.

#include <csignal>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "support/TQTestFiles.h"

using namespace TQEngineTestFiles;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run finish(QProcess& process) {
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Run dawnly(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    return finish(process);
}

QStringList names(bool ignored) {
    QStringList arguments{QStringLiteral("list"), QStringLiteral("--json")};
    if (ignored)
        arguments.append(QStringLiteral("--ignored"));
    QStringList result;
    for (const QJsonValue& item : QJsonDocument::fromJson(dawnly(arguments).out.toUtf8()).array())
        result.append(item[QLatin1String("name")].toString());
    return result;
}

// What the user's changes should have left, in Dawnly's terms.
struct State {
    QStringList applications;
    QStringList ignored;
    // Entries removed from Dawnly's list: they stay hidden, nobody starts them.
    QStringList removed;

    // Whether the store holds this state (what was removed is gone from it).
    bool isStored(const QStringList& storedApplications, const QStringList& storedIgnored) const {
        return applications == storedApplications && ignored == storedIgnored;
    }
};

bool isRunning() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.dawnly.Dawnly"));
}

} // namespace

class tst_TQApplicationKilled : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aKilledApplicationLosesNothingItReported();

private:
    // A random change for the command line, and the state it leaves when carried out.
    QStringList nextChange(const State& state, State* after);

    QRandomGenerator m_random;
    QStringList m_entries;
    int m_scripts = 0;
};

QStringList tst_TQApplicationKilled::nextChange(const State& state, State* after) {
    *after = state;
    const quint32 kind = m_random.bounded(5);
    if (kind == 1 && !state.applications.isEmpty()) {
        const QString name = state.applications.at(int(m_random.bounded(state.applications.size())));
        after->applications.removeAll(name);
        after->ignored.append(name);
        return {QStringLiteral("release"), name};
    }
    if (kind == 2 && !state.applications.isEmpty()) {
        const QString name = state.applications.at(int(m_random.bounded(state.applications.size())));
        after->applications.removeAll(name);
        if (m_entries.contains(name))
            after->removed.append(name);
        return {QStringLiteral("remove"), name};
    }
    if (kind == 3 && !state.ignored.isEmpty()) {
        const QString name = state.ignored.at(int(m_random.bounded(state.ignored.size())));
        after->ignored.removeAll(name);
        after->applications.append(name);
        return {QStringLiteral("unignore"), name};
    }
    if (kind == 4) {
        for (const QString& entry : std::as_const(m_entries)) {
            if (!state.applications.contains(entry) && !state.ignored.contains(entry) &&
                !state.removed.contains(entry)) {
                after->applications.append(entry);
                return {QStringLiteral("system"), QStringLiteral("--import"), entry};
            }
        }
    }
    const QString name = QStringLiteral("s%1").arg(++m_scripts);
    const QString path = TQTestFiles::root() + QStringLiteral("/scripts/") + name;
    TQTestFiles::writeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    after->applications.append(name);
    return {QStringLiteral("add"), path};
}

void tst_TQApplicationKilled::aKilledApplicationLosesNothingItReported() {
    const quint32 seed = qEnvironmentVariableIsSet("DAWNLY_TEST_SEED")
                             ? qEnvironmentVariable("DAWNLY_TEST_SEED").toUInt()
                             : QRandomGenerator::system()->generate();
    m_random.seed(seed);
    qInfo("seed %u (DAWNLY_TEST_SEED=%u repeats this run)", seed, seed);
    QVERIFY(installDawnlyEntry());
    QVERIFY(QDir().mkpath(autostartFolder()));
    QCOMPARE(dawnly({QStringLiteral("enable")}).status, 0);
    for (int i = 1; i <= 4; ++i) {
        m_entries.append(QStringLiteral("e%1").arg(i));
        TQTestFiles::writeFile(autostartFolder() + QStringLiteral("/e%1.desktop").arg(i),
                               "[Desktop Entry]\nType=Application\nName=e" + QByteArray::number(i) +
                                   "\nExec=true\n");
    }

    QProcess application;
    application.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    application.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(application.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(isRunning(), 30000);

    State state;
    QStringList done;
    const int changes = 3 + int(m_random.bounded(12));
    for (int i = 0; i < changes; ++i) {
        State after;
        const QStringList arguments = nextChange(state, &after);
        done.append(arguments.join(u' ').section(u'/', -1));
        const Run run = dawnly(arguments);
        QVERIFY2(run.status == 0,
                 qPrintable(QStringLiteral("seed %1: %2: %3").arg(seed).arg(arguments.join(u' '), run.err)));
        state = after;
    }

    // One more change is under way when the application is killed.
    State after;
    const QStringList last = nextChange(state, &after);
    QProcess inFlight;
    inFlight.start(QStringLiteral(DAWNLY_EXECUTABLE), last);
    QVERIFY(inFlight.waitForStarted());
    QTest::qWait(int(m_random.bounded(40)));
    ::kill(pid_t(application.processId()), SIGKILL);
    QVERIFY(application.waitForFinished());
    const Run lastRun = finish(inFlight);
    const QString context = QStringLiteral("seed %1, changes %2, last %3 (status %4: %5)")
                                .arg(seed)
                                .arg(done.join(QStringLiteral(", ")))
                                .arg(last.join(u' '))
                                .arg(lastRun.status)
                                .arg(lastRun.err);
    // It never says a change was not made when it may have been.
    QVERIFY2(!lastRun.err.contains(QLatin1String("did not carry out")), qPrintable(context));

    const QStringList applications = names(false);
    const QStringList ignored = names(true);
    const QString stored =
        QStringLiteral(": stored ") + applications.join(u' ') + QStringLiteral(" | ") + ignored.join(u' ');
    const bool lastStored = after.isStored(applications, ignored);
    if (lastRun.status == 0)
        QVERIFY2(lastStored, qPrintable(context + stored));
    else
        QVERIFY2(lastStored || state.isStored(applications, ignored), qPrintable(context + stored));
    const State& outcome = lastStored ? after : state;
    // Every entry Dawnly does not start is the session's again; one it starts is hidden from the session but
    // for the last change, whose entry the next reading of the list hides when the kill came in between.
    for (const QString& entry : std::as_const(m_entries)) {
        const bool hidden =
            TQTestFiles::readFile(autostartFolder() + QLatin1Char('/') + entry + QStringLiteral(".desktop"))
                .contains("\nHidden=true");
        const bool inFlightEntry = last.contains(entry);
        const bool expected = outcome.applications.contains(entry) || outcome.removed.contains(entry);
        if (!inFlightEntry || !outcome.applications.contains(entry))
            QVERIFY2(hidden == expected, qPrintable(context + QStringLiteral(": entry ") + entry));
    }
    // Nothing half written lies where the session would start it.
    for (const QString& file : QDir(autostartFolder()).entryList(QDir::Files))
        QVERIFY2(file.endsWith(QLatin1String(".desktop")), qPrintable(file));
}

QTEST_GUILESS_MAIN(tst_TQApplicationKilled)
#include "tst_TQApplicationKilled.moc"
