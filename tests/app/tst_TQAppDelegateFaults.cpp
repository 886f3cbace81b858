// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQSystemItemValues.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQLoginGuard.h"
#include "system/TQWriterLock.h"
#include "system/desktopentry/TQDesktopEntry.h"

using namespace TQEngineTestFiles;

class tst_TQAppDelegateFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void terminationDuringALoginRunLeavesEverythingWhole();
    void unusableStoreEndsWithStatusOne_data();
    void unusableStoreEndsWithStatusOne();
    void terminationWhileWaitingForTheWriterLockOpensNothing();

private:
    QList<qint64> m_children;
};

namespace {

constexpr int ItemCount = 300;

QString storePath() {
    return tq::serviceProvider()->applicationSupportFolder() + QStringLiteral("/Dawnly.data");
}

} // namespace

void tst_TQAppDelegateFaults::initTestCase() {
    // The store goes where the application looks for it.
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
    QVERIFY(installDawnlyEntry());
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records")));
    QVERIFY(QDir().mkpath(records()));
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap()));
}

void tst_TQAppDelegateFaults::cleanup() {
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(records()))
        ::kill(pid_t(record.pid), SIGKILL);
}

// A session ends while Dawnly is still opening its login items: it stops opening them and ends soon, and
// neither its store nor the autostart folder is left half-written.
void tst_TQAppDelegateFaults::terminationDuringALoginRunLeavesEverythingWhole() {
    {
        auto provider = std::make_shared<TQDatabaseProvider>(tq::serviceProvider());
        TQModelController* model = tq::modelController();
        model->setDatabaseProvider(provider);
        const std::shared_ptr<TQLoginItemsController> applications = model->applicationGroupController();
        for (int i = 0; i < ItemCount; ++i) {
            const QString name = QStringLiteral("Item%1").arg(i, 3, 10, QLatin1Char('0'));
            const TQSystemItemValues values{name, recorderEntry(name), 0};
            QVERIFY(applications->createItemWithSystemItem(&values, false));
        }
        QVERIFY(provider->save());
        model->setDatabaseProvider(nullptr);
    }

    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setPerformExecuteAtStartup(true);
    defaults.synchronize();

    QProcess dawnly;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The items stay open, as applications do, until the test ends them.
    environment.insert(QStringLiteral("DAWNLY_RECORD_SLEEP"), QStringLiteral("120"));
    dawnly.setProcessEnvironment(environment);
    dawnly.setProcessChannelMode(QProcess::ForwardedChannels);
    dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), {QString::fromLatin1(TQLoginGuard::LoginOption)});
    QVERIFY(dawnly.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(records()).entryList({QStringLiteral("*.record")}).isEmpty() ||
                                 dawnly.state() == QProcess::NotRunning,
                             60000);
    QCOMPARE(dawnly.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(dawnly.processId()), SIGTERM), 0);
    QVERIFY(dawnly.waitForFinished(60000));
    QCOMPARE(dawnly.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dawnly.exitCode(), 0);
    // The run stopped instead of opening everything first.
    QVERIFY(TQLaunchRecord::readAll(records()).size() < ItemCount);

    // The store opens (which includes its quick_check) with every item.
    TQDatabaseProvider reopened(TQDatabaseProvider::SQLiteStoreType, storePath());
    const auto items = reopened.objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt, std::nullopt);
    QVERIFY(items);
    QCOMPARE(items->size(), ItemCount);
    // No partial write is left, and every entry in the folder reads whole.
    const QDir folder(autostartFolder());
    QVERIFY(!folder.exists(QStringLiteral(".dawnly-tmp")) ||
            QDir(folder.filePath(QStringLiteral(".dawnly-tmp"))).isEmpty());
    for (const QString& name : folder.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
        QVERIFY2(TQDesktopEntry::fromData(TQTestFiles::readFile(folder.filePath(name))).has_value(),
                 qPrintable(name));
    }
}

void tst_TQAppDelegateFaults::unusableStoreEndsWithStatusOne_data() {
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("store file that is not a store") << false;
    QTest::newRow("support folder that cannot be made") << true;
}

// The fatal path: without a display nobody could answer the alert, so the log says it and the process
// ends with status 1, touching nothing.
void tst_TQAppDelegateFaults::unusableStoreEndsWithStatusOne() {
    QFETCH(bool, folderIsAFile);
    const QString dataHome = TQTestFiles::root() + QStringLiteral("/unusable-data-%1").arg(folderIsAFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    const QByteArray damaged = QByteArray("not a store, but a user's file\n").repeated(64);
    const QString store = dataHome + QStringLiteral("/Dawnly/Dawnly.data");
    if (folderIsAFile)
        QVERIFY(TQTestFiles::writeFile(dataHome, "a file where the data folder should be"));
    else
        QVERIFY(TQTestFiles::writeFile(store, damaged));
    QProcess dawnly;
    dawnly.setProcessEnvironment(environment);
    dawnly.setProcessChannelMode(QProcess::ForwardedChannels);
    dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), {});
    QVERIFY(dawnly.waitForFinished(30000));
    QCOMPARE(dawnly.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dawnly.exitCode(), 1);
    if (!folderIsAFile)
        QCOMPARE(TQTestFiles::readFile(store), damaged);
}

// Another Dawnly process holds the writer lock: the application waits without freezing, a termination
// signal during the wait ends it at once, and no item opens.
void tst_TQAppDelegateFaults::terminationWhileWaitingForTheWriterLockOpensNothing() {
    {
        auto provider = std::make_shared<TQDatabaseProvider>(tq::serviceProvider());
        TQModelController* model = tq::modelController();
        model->setDatabaseProvider(provider);
        const TQSystemItemValues values{QStringLiteral("Waiting"), recorderEntry(QStringLiteral("Waiting")),
                                        0};
        QVERIFY(model->applicationGroupController()->createItemWithSystemItem(&values));
        QVERIFY(provider->save());
        model->setDatabaseProvider(nullptr);
    }
    tq::userDefaults().setEnableDawnly(true);
    tq::userDefaults().setPerformExecuteAtStartup(true);
    tq::userDefaults().synchronize();
    const QString before = QDir(records()).entryList(QDir::Files).join(QLatin1Char(','));
    TQWriterLock command(tq::serviceProvider()->applicationSupportFolder());
    QVERIFY(command.tryLock());

    QProcess dawnly;
    dawnly.setProcessChannelMode(QProcess::ForwardedChannels);
    dawnly.start(QStringLiteral(DAWNLY_EXECUTABLE), {QString::fromLatin1(TQLoginGuard::LoginOption)});
    QVERIFY(dawnly.waitForStarted());
    // Long enough to be waiting for the lock, far from the end of the wait.
    QTest::qWait(1500);
    QCOMPARE(dawnly.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(dawnly.processId()), SIGTERM), 0);
    // A session manager kills after 5 s; the old frozen wait took up to 10 s.
    QVERIFY(dawnly.waitForFinished(4000));
    QCOMPARE(dawnly.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dawnly.exitCode(), 0);
    QCOMPARE(QDir(records()).entryList(QDir::Files).join(QLatin1Char(',')), before);
}

QTEST_GUILESS_MAIN(tst_TQAppDelegateFaults)
#include "tst_TQAppDelegateFaults.moc"
