// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQLauncher.h"
#include "system/TQRunningApplications.h"

// Starts real programs and scripts and checks that the running applications are reported under the
// path that was opened, not under a similar path or the program behind it. A started recorder
// leaves a record named after its pid in the folder that init made for the row, and the tests wait
// for that record before they ask. Pids gathered in m_started are killed after each row. The
// interpreter table at the end starts nothing: it hands made-up command lines straight to
// scriptOfInterpreter.
class tst_TQRunningApplications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void launchedItemIsFoundRunning_data();
    void launchedItemIsFoundRunning();
    void replacedExecutableStillCounts();
    void scriptsAndWrappersAreFoundRunning_data();
    void scriptsAndWrappersAreFoundRunning();
    void scriptOfInterpreter_data();
    void scriptOfInterpreter();

private:
    // Gives 0 when the launch fails or no record appears in time.
    qint64 launchSleeping(const QString& path);

    QString m_root;
    QString m_records;
    QList<qint64> m_started;
    int m_recordFolders = 0;
};

void tst_TQRunningApplications::initTestCase() {
    m_root = TQTestFiles::root() + QStringLiteral("/running");
    // Set in the test's own environment, for the programs started later to inherit.
    qputenv("DAWNLY_RECORD_SLEEP", "60");
}

void tst_TQRunningApplications::init() {
    // The counter gives each test and row an empty folder, so a record found there can only come
    // from a program started in that row. The script test relies on this when it waits for exactly
    // one record.
    m_records = m_root + QStringLiteral("/records-%1").arg(++m_recordFolders);
    QVERIFY(QDir().mkpath(m_records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(m_records));
}

void tst_TQRunningApplications::cleanup() {
    // Runs after a failed check as well, so that a sleeping program does not outlive its row and
    // disturb the next.
    for (const qint64 pid : std::as_const(m_started))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    m_started.clear();
}

// Opens `path` through the launcher and waits until the started program has recorded its start.
qint64 tst_TQRunningApplications::launchSleeping(const QString& path) {
    qint64 pid = 0;
    const TQLaunchResult result = TQLauncher().openItem(path, TQLauncher::LaunchDefaults, &pid);
    if (!result.ok || pid <= 0)
        return 0;
    // Noted before the wait, so that cleanup ends the program even if its record never appears.
    m_started.append(pid);
    const QString record = m_records + QStringLiteral("/%1.record").arg(pid);
    // Waits up to 2000 times 10 ms, about 20 seconds. The file is looked for once more afterwards,
    // because the loop also ends when the time is up.
    for (int i = 0; i < 2000 && !QFile::exists(record); ++i)
        QTest::qWait(10);
    return QFile::exists(record) ? pid : 0;
}

void tst_TQRunningApplications::launchedItemIsFoundRunning_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("otherPaths");

    // A copy of its own, so that recorders other tests run at the same time are not this one.
    const QString entryProgram = m_root + QStringLiteral("/entries/bin/sleeper");
    QDir().mkpath(m_root + QStringLiteral("/entries/bin"));
    QFile::copy(TQLaunchRecord::recorderPath(), entryProgram);
    QFile::setPermissions(entryProgram, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString entry = m_root + QStringLiteral("/entries/sleeper.desktop");
    TQTestFiles::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Sleeper\nExec=" +
                                      QFile::encodeName(entryProgram) + " --sleep\n");
    // The other paths must not count as running: the entry with a slash added, the entry in
    // capitals, and the program that the entry starts. What was opened is the entry, so the entry
    // alone is reported.
    QTest::newRow("desktop entry") << entry << QStringList{entry + u'/', entry.toUpper(), entryProgram};

    const QString program = m_root + QStringLiteral("/apps/Sleeper App/sleeper");
    QDir().mkpath(m_root + QStringLiteral("/apps/Sleeper App"));
    QFile::copy(TQLaunchRecord::recorderPath(), program);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Only a path with the same file name, with no file put there; it shows that the whole path
    // decides and not its last part.
    const QString copy = m_root + QStringLiteral("/apps/copy/sleeper");
    QTest::newRow("executable") << program << QStringList{copy, program.toUpper(), entry};
}

void tst_TQRunningApplications::launchedItemIsFoundRunning() {
    QFETCH(QString, path);
    QFETCH(QStringList, otherPaths);
    // Without this check, a process left from elsewhere could make the later checks pass.
    QVERIFY(!TQRunningApplications::isApplicationRunning(path));

    const qint64 pid = launchSleeping(path);
    QVERIFY(pid > 0);
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), path);
    QVERIFY(TQRunningApplications::isApplicationRunning(path));
    QCOMPARE(TQRunningApplications::applicationPaths().count(path), 1);
    for (const QString& other : std::as_const(otherPaths))
        QVERIFY2(!TQRunningApplications::isApplicationRunning(other), qPrintable(other));

    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // The signal only starts the end of the process; it can be listed for a moment longer, so the
    // answer is asked for repeatedly.
    QTRY_VERIFY_WITH_TIMEOUT(!TQRunningApplications::isApplicationRunning(path), 20000);
}

void tst_TQRunningApplications::replacedExecutableStillCounts() {
    // A package upgrade replaces the file of a running program; the program runs on from its old path.
    const QString program = m_root + QStringLiteral("/apps/upgraded/sleeper");
    QDir().mkpath(m_root + QStringLiteral("/apps/upgraded"));
    QVERIFY(QFile::copy(TQLaunchRecord::recorderPath(), program));
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const qint64 pid = launchSleeping(program);
    QVERIFY(pid > 0);
    // Linux now adds " (deleted)" to the target of the process's exe link. The answer expected
    // below is the plain path without it.
    QVERIFY(QFile::remove(program));
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), program);
    QVERIFY(TQRunningApplications::isApplicationRunning(program));
}

void tst_TQRunningApplications::scriptsAndWrappersAreFoundRunning_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("throughLauncher");
    const QString recorder = TQLaunchRecord::recorderPath();
    // A wrapper hands its process over to the program; the program's exe is then the recorder.
    QTest::newRow("wrapper that execs, opened by Dawnly")
        << QStringLiteral("#!/bin/sh\nexec '%1' --wrapped\n").arg(recorder) << true;
    // A script that stays: the shell runs it and waits for its child.
    QTest::newRow("plain script, opened by Dawnly")
        << QStringLiteral("#!/bin/sh\n'%1' --child\n").arg(recorder) << true;
    // No launcher takes part, so the script has to be recognised from the process itself: its
    // executable is the shell, and the script's path is among the arguments.
    QTest::newRow("plain script, started elsewhere")
        << QStringLiteral("#!/bin/sh\n'%1' --child\n").arg(recorder) << false;
    // The kernel passes all that follows the interpreter as one argument, and -S makes env split
    // it. Env then becomes sh with the arguments -e and the script, so an option stands before the
    // path.
    QTest::newRow("script through env, started elsewhere")
        << QStringLiteral("#!/usr/bin/env -S sh -e\n'%1' --child\n").arg(recorder) << false;
}

void tst_TQRunningApplications::scriptsAndWrappersAreFoundRunning() {
    QFETCH(QString, body);
    QFETCH(bool, throughLauncher);
    // Named after the row, so each row has a script path that no process of an earlier row can
    // match.
    const QString folder =
        m_root + QStringLiteral("/scripts/") + QString::fromLatin1(QTest::currentDataTag());
    const QString script = folder + QStringLiteral("/item");
    // The same text at another path, never started: it must not be taken for the running script.
    const QString copy = folder + QStringLiteral("/copy/item");
    for (const QString& path : {script, copy}) {
        QVERIFY(TQTestFiles::writeFile(path, body.toUtf8()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QVERIFY(!TQRunningApplications::isApplicationRunning(script));

    qint64 pid = 0;
    if (throughLauncher) {
        QVERIFY(TQLauncher().openItem(script, TQLauncher::LaunchDefaults, &pid).ok);
    } else {
        QProcess::startDetached(script, {}, QString(), &pid);
    }
    QVERIFY(pid > 0);
    m_started.append(pid);
    // The recorder runs once the script has got to it.
    QTRY_COMPARE_WITH_TIMEOUT(TQLaunchRecord::readAll(m_records).size(), 1, 20000);
    const TQLaunchRecord record = TQLaunchRecord::readAll(m_records).first();
    // In the plain scripts the recorder is a child of the shell and would live on if only the
    // shell were killed.
    m_started.append(record.pid);

    // In the wrapper row this process runs the recorder's executable by now, and still the script
    // that was opened is expected.
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), script);
    QVERIFY(TQRunningApplications::isApplicationRunning(script));
    QVERIFY(!TQRunningApplications::isApplicationRunning(copy));
    // An exec keeps the pid, so in the wrapper row the two are equal and there is no child to ask
    // about.
    if (record.pid != pid) {
        // A child of the script inherits the item's mark, but is not the item.
        QCOMPARE(TQRunningApplications::applicationPathOfProcess(record.pid), TQLaunchRecord::recorderPath());
    }
    ::kill(static_cast<pid_t>(record.pid), SIGKILL);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!TQRunningApplications::isApplicationRunning(script), 20000);
}

void tst_TQRunningApplications::scriptOfInterpreter_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("script");

    // The space shows that the command line is split at its zero bytes and not at blanks.
    const QString s = QStringLiteral("/home/u/bin/start it");
    using L = QStringList;
    using namespace Qt::StringLiterals;
    // The executable says dash although the first argument says sh; the script is the first word
    // after it that is not an option.
    QTest::newRow("sh") << u"/usr/bin/dash"_s << L{u"/bin/sh"_s, s, u"--flag"_s} << s;
    QTest::newRow("sh with an option from #!") << u"/usr/bin/dash"_s << L{u"/bin/sh"_s, u"-e"_s, s} << s;
    // The path after the code is only the code's $0, so it must not be reported as a script.
    QTest::newRow("sh -c runs code") << u"/usr/bin/dash"_s << L{u"sh"_s, u"-c"_s, u"exec foo"_s, s}
                                     << QString();
    // The c counts inside a group of letters too.
    QTest::newRow("sh -ec runs code")
        << u"/usr/bin/dash"_s << L{u"sh"_s, u"-ec"_s, u"exec foo"_s} << QString();
    // The word pipefail belongs to -o. Were it not skipped, it would be taken for the script.
    QTest::newRow("bash -o takes a value")
        << u"/usr/bin/bash"_s << L{u"bash"_s, u"-o"_s, u"pipefail"_s, s} << s;
    QTest::newRow("bash reading standard input") << u"/usr/bin/bash"_s << L{u"bash"_s, u"-"_s} << QString();
    // A login shell has a dash before its own name. That word is the program's name and not an
    // option, and nothing follows it.
    QTest::newRow("interactive bash") << u"/usr/bin/bash"_s << L{u"-bash"_s} << QString();
    // A version after the interpreter's name is accepted: python3.11 here, and perl5.36.0 and
    // ruby3.1 below.
    QTest::newRow("python with a version") << u"/usr/bin/python3.11"_s << L{u"python3"_s, u"-u"_s, s} << s;
    QTest::newRow("python -W takes a value")
        << u"/usr/bin/python3.11"_s << L{u"python3"_s, u"-W"_s, u"ignore"_s, s} << s;
    QTest::newRow("python -m runs a module")
        << u"/usr/bin/python3.11"_s << L{u"python3"_s, u"-m"_s, u"http.server"_s} << QString();
    QTest::newRow("perl -w") << u"/usr/bin/perl"_s << L{u"/usr/bin/perl"_s, u"-w"_s, s} << s;
    QTest::newRow("perl -e runs code")
        << u"/usr/bin/perl5.36.0"_s << L{u"perl"_s, u"-e"_s, u"sleep 9"_s, s} << QString();
    QTest::newRow("node --require") << u"/usr/bin/node"_s << L{u"node"_s, u"--require"_s, u"x"_s, s} << s;
    // After the two dashes a word is a file name even if it begins with a dash.
    QTest::newRow("after --") << u"/usr/bin/ruby3.1"_s << L{u"ruby"_s, u"--"_s, u"-odd name"_s}
                              << u"-odd name"_s;
    // Returned as written; no folder is put before it here.
    QTest::newRow("relative script") << u"/usr/bin/dash"_s << L{u"sh"_s, u"./run.sh"_s} << u"./run.sh"_s;
    // The name begins with sh, as bashful below begins with bash: a shared beginning does not make
    // an interpreter.
    QTest::newRow("no interpreter") << u"/usr/bin/shred"_s << L{u"shred"_s, s} << QString();
    QTest::newRow("interpreter-like name") << u"/usr/bin/bashful"_s << L{u"bashful"_s, s} << QString();
}

void tst_TQRunningApplications::scriptOfInterpreter() {
    QFETCH(QString, executable);
    QFETCH(QStringList, arguments);
    QFETCH(QString, script);
    // Built the way /proc gives a command line: join sets zero bytes between the arguments and the
    // last one is added by hand, so sh and ./run.sh become "sh\0./run.sh\0".
    const QByteArray commandLine = arguments.join(QChar(u'\0')).toLocal8Bit() + '\0';
    QCOMPARE(TQRunningApplications::scriptOfInterpreter(executable, commandLine), script);
}

QTEST_GUILESS_MAIN(tst_TQRunningApplications)
#include "tst_TQRunningApplications.moc"
