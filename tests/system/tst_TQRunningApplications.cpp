#include "system/TQRunningApplications.h"

#include <csignal>

#include <QDir>
#include <QFile>
#include <QTest>

#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQLauncher.h"

class tst_TQRunningApplications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void launchedItemIsFoundRunning_data();
    void launchedItemIsFoundRunning();
    void replacedExecutableStillCounts();

private:
    qint64 launchSleeping(const QString& path);

    QString m_root;
    QString m_records;
    QList<qint64> m_started;
    int m_recordFolders = 0;
};

void tst_TQRunningApplications::initTestCase() {
    m_root = TQTestFiles::root() + QStringLiteral("/running");
    qputenv("DAWNLY_RECORD_SLEEP", "60");
}

void tst_TQRunningApplications::init() {
    m_records = m_root + QStringLiteral("/records-%1").arg(++m_recordFolders);
    QVERIFY(QDir().mkpath(m_records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(m_records));
}

void tst_TQRunningApplications::cleanup() {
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
    m_started.append(pid);
    const QString record = m_records + QStringLiteral("/%1.record").arg(pid);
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
    QTest::newRow("desktop entry") << entry << QStringList{entry + u'/', entry.toUpper(), entryProgram};

    const QString program = m_root + QStringLiteral("/apps/Sleeper App/sleeper");
    QDir().mkpath(m_root + QStringLiteral("/apps/Sleeper App"));
    QFile::copy(TQLaunchRecord::recorderPath(), program);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString copy = m_root + QStringLiteral("/apps/copy/sleeper");
    QTest::newRow("executable") << program << QStringList{copy, program.toUpper(), entry};
}

void tst_TQRunningApplications::launchedItemIsFoundRunning() {
    QFETCH(QString, path);
    QFETCH(QStringList, otherPaths);
    QVERIFY(!TQRunningApplications::isApplicationRunning(path));

    const qint64 pid = launchSleeping(path);
    QVERIFY(pid > 0);
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), path);
    QVERIFY(TQRunningApplications::isApplicationRunning(path));
    QCOMPARE(TQRunningApplications::applicationPaths().count(path), 1);
    for (const QString& other : std::as_const(otherPaths))
        QVERIFY2(!TQRunningApplications::isApplicationRunning(other), qPrintable(other));

    ::kill(static_cast<pid_t>(pid), SIGKILL);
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
    QVERIFY(QFile::remove(program));
    QCOMPARE(TQRunningApplications::applicationPathOfProcess(pid), program);
    QVERIFY(TQRunningApplications::isApplicationRunning(program));
}

QTEST_GUILESS_MAIN(tst_TQRunningApplications)
#include "tst_TQRunningApplications.moc"
