// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQStoreError.h"
#include "support/TQPermissionsEnforced.h"
#include "support/TQTestFiles.h"

namespace {

// Records every report with the thread it arrived on and whether it came inside a provider call.
class RecordingDelegate : public TQDatabaseProviderDelegate {
public:
    // One delegate call, with the facts that can be known only at the moment it arrives. The error
    // stays default-constructed for "empty", which carries none.
    struct Report {
        QString name;
        bool onMainThread;
        bool insideCall;
        TQError error;
    };

    // The overrides below all end here, each with a short name of its own that the tests compare.
    // The main thread is the one the application object lives in.
    void record(const QString& name, const TQError& error = {}) {
        m_reports.append(
            {name, QThread::currentThread() == QCoreApplication::instance()->thread(), m_insideCall, error});
    }
    void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider*) override {
        record(QStringLiteral("empty"));
    }
    void databaseProviderObjectCreationFailedForEntityName(TQDatabaseProvider*, const QString&,
                                                           const TQError& error) override {
        record(QStringLiteral("create"), error);
    }
    void databaseProviderFetchFailedForEntityName(TQDatabaseProvider*, const QString&,
                                                  const TQError& error) override {
        record(QStringLiteral("fetch"), error);
    }
    void databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) override {
        record(QStringLiteral("save"), error);
    }
    void databaseProviderStoreInitFailedWithError(TQDatabaseProvider*, const TQError& error) override {
        record(QStringLiteral("store"), error);
    }
    void databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider*, const TQError& error) override {
        record(QStringLiteral("folder"), error);
    }

    // Kept in order of arrival, as the tests pick reports by position.
    QList<Report> m_reports;
    // The tests set this around provider calls. A report delivered directly from within such a
    // call would be recorded with true, a queued one with false.
    bool m_insideCall = false;
};

// Lets queued reports arrive; a report that should not come has had its chance.
void settle() {
    // Several passes, so that an event posted while another is being handled is delivered too.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class tst_TQDatabaseProvider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void firstRunReportsEmptyStoreOnceAfterTheCall();
    void inMemoryProviderTouchesNoFiles();
    void debuggingOptionsPreventChanges();
    void unknownEntityIsAFetchFailure();
    void saveWithoutContextDoesNothing();
    void failedSaveIsReported();
    void badStoreIsReportedOnceAndLeftAlone_data();
    void badStoreIsReportedOnceAndLeftAlone();
    void bareProviderReadsOnItsThreadAndReportsOnMain();

private:
    // Both paths are asked from the services once in initTestCase(). init() clears the folder
    // before each test, so no test sees another's store.
    QString m_folder;
    QString m_path;
    // Owned here, while providers and the service source get the plain pointer, so it has to
    // outlive every provider the tests create.
    std::unique_ptr<TQServiceProvider> m_services;
};

void tst_TQDatabaseProvider::initTestCase() {
    // The name has a space on purpose: the services must give it back without one, and the store's
    // file name below relies on that. It is set before the services are created.
    QCoreApplication::setApplicationName(QStringLiteral("Daw nly"));
    m_services = std::make_unique<TQServiceProvider>();
    // inMemoryProvider() is given no services, so this source is how the options set on m_services
    // reach it.
    tq::setServiceProviderSource([this] { return m_services.get(); });
    QCOMPARE(m_services->applicationName(), QStringLiteral("Dawnly"));
    m_folder = m_services->applicationSupportFolder();
    m_path = m_folder + QStringLiteral("/Dawnly.data");
}

void tst_TQDatabaseProvider::init() {
    // A test that fails halfway may leave changes forbidden, so the options are reset here and not
    // only at the end of that test.
    m_services->setDebuggingOptions(DebuggingOptions(QVariantMap()));
    // Permissions come first: the "denied" row leaves the folder without the write bit, and its
    // entries couldn't be removed then. The last line handles the "blocked" row, which leaves a
    // plain file under the folder's name.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(m_folder).removeRecursively();
    QFile::remove(m_folder);
}

void tst_TQDatabaseProvider::firstRunReportsEmptyStoreOnceAfterTheCall() {
    RecordingDelegate delegate;
    {
        TQDatabaseProvider provider(m_services.get());
        QCOMPARE(provider.storePath(), m_path);
        provider.setDelegate(&delegate);
        // The context is asked for twice while the flag is set. The second call must neither fail
        // nor queue another report.
        delegate.m_insideCall = true;
        QVERIFY(provider.managedObjectContext());
        QVERIFY(provider.managedObjectContext());
        delegate.m_insideCall = false;
        // No event loop has run yet, so a report present here would have been delivered from
        // within the call.
        QVERIFY(delegate.m_reports.isEmpty());
        // QTRY_COMPARE runs the event loop until the queued report arrives or its time is up.
        QTRY_COMPARE(delegate.m_reports.size(), 1);
        QCOMPARE(delegate.m_reports.first().name, QStringLiteral("empty"));
        QVERIFY(delegate.m_reports.first().onMainThread);
        QVERIFY(!delegate.m_reports.first().insideCall);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(m_folder).constData(), &info), 0);
        // The mask drops the file type bits, leaving 0700: the folder is open to its owner only.
        QCOMPARE(int(info.st_mode & 0777), 0700);
        auto* group = qobject_cast<DBLoginGroup*>(provider.createObjectForEntityName(
            QStringLiteral("LoginGroup"),
            {{QStringLiteral("displayName"), QStringLiteral("Apps")}, {QStringLiteral("groupType"), 0}}));
        QVERIFY(group);
        QCOMPARE(group->displayName(), QStringLiteral("Apps"));
        QVERIFY(provider.save());
    }
    settle();
    // Still the one report from the first call: creating, saving and closing added none.
    QCOMPARE(delegate.m_reports.size(), 1);
    // The second run finds the file: no report, and the saved group is there.
    TQDatabaseProvider provider(m_services.get());
    // The same delegate is used again, so the count has to stay at 1 over both runs.
    provider.setDelegate(&delegate);
    const auto groups =
        provider.objectsForEntityName(QStringLiteral("LoginGroup"), std::nullopt, std::nullopt);
    // A failed fetch gives no value, so this comes before the list is used.
    QVERIFY(groups);
    QCOMPARE(groups->size(), 1);
    settle();
    QCOMPARE(delegate.m_reports.size(), 1);
}

void tst_TQDatabaseProvider::inMemoryProviderTouchesNoFiles() {
    RecordingDelegate delegate;
    // The listing is compared again at the end, which would also reveal a file written outside the
    // support folder.
    const QStringList before = QDir(TQTestFiles::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto provider = TQDatabaseProvider::inMemoryProvider();
    provider->setDelegate(&delegate);
    QVERIFY(provider->createObjectForEntityName(QStringLiteral("StartupCondition")));
    QVERIFY(provider->save());
    settle();
    // An in-memory store starts empty as well but doesn't report it, unlike the first run with a
    // file. Other tests count on this when they number their reports.
    QVERIFY(delegate.m_reports.isEmpty());
    QVERIFY(!QFileInfo::exists(m_folder));
    QCOMPARE(QDir(TQTestFiles::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void tst_TQDatabaseProvider::debuggingOptionsPreventChanges() {
    RecordingDelegate delegate;
    auto provider = TQDatabaseProvider::inMemoryProvider();
    provider->setDelegate(&delegate);
    // Created while changes are still allowed, so that there is something whose deletion can be
    // refused.
    TQManagedObject* kept = provider->createObjectForEntityName(QStringLiteral("LoginGroup"));
    QVERIFY(kept);
    DebuggingOptions options;
    options.setCanAddObjectsToDatabase(false);
    options.setCanRemoveObjectsFromDatabase(false);
    m_services->setDebuggingOptions(options);
    QCOMPARE(provider->createObjectForEntityName(QStringLiteral("LoginGroup")), nullptr);
    QVERIFY(!provider->deleteObject(kept));
    QVERIFY(!kept->isDeleted());
    settle();
    // A refusal by the options is told through the return value alone and isn't reported as a
    // failure.
    QVERIFY(delegate.m_reports.isEmpty());
    m_services->setDebuggingOptions(DebuggingOptions(QVariantMap()));
    // The same object can be deleted once the options allow it, so the earlier refusal left it
    // usable.
    QVERIFY(provider->deleteObject(kept));
    QVERIFY(kept->isDeleted());
}

void tst_TQDatabaseProvider::unknownEntityIsAFetchFailure() {
    RecordingDelegate delegate;
    auto provider = TQDatabaseProvider::inMemoryProvider();
    provider->setDelegate(&delegate);
    // The result has no value, which sets a failed fetch apart from one that finds nothing.
    QVERIFY(!provider->objectsForEntityName(QStringLiteral("Nothing"), std::nullopt, std::nullopt));
    QVERIFY(!provider->createObjectForEntityName(QStringLiteral("Nothing")));
    // Exactly two, one for each failed call and in their order, because the in-memory provider
    // adds no "empty" report.
    QTRY_COMPARE(delegate.m_reports.size(), 2);
    QCOMPARE(delegate.m_reports.at(0).name, QStringLiteral("fetch"));
    QCOMPARE(delegate.m_reports.at(0).error.code(), 3);
    QCOMPARE(delegate.m_reports.at(0).error.localizedFailureReason(),
             QStringLiteral("Entity Nothing doesn't exist in database model."));
    QCOMPARE(delegate.m_reports.at(1).name, QStringLiteral("create"));
    QCOMPARE(delegate.m_reports.at(1).error.code(), 2);
    QCOMPARE(delegate.m_reports.at(1).error.localizedDescription(),
             QStringLiteral("Failed creating new database object!"));
}

void tst_TQDatabaseProvider::saveWithoutContextDoesNothing() {
    TQDatabaseProvider provider(m_services.get());
    // The context is created on demand. With none there is nothing to save, so the call succeeds
    // and doesn't even create the support folder.
    QVERIFY(provider.save());
    QVERIFY(!QFileInfo::exists(m_folder));
}

void tst_TQDatabaseProvider::failedSaveIsReported() {
    RecordingDelegate delegate;
    TQDatabaseProvider provider(m_services.get());
    provider.setDelegate(&delegate);
    // Two items without a path: two validation failures in one report.
    provider.createObjectForEntityName(QStringLiteral("LoginItem"));
    provider.createObjectForEntityName(QStringLiteral("LoginItem"));
    QVERIFY(!provider.save());
    // The first report is "empty" for the new store, so the failed save is the one at position 1.
    QTRY_COMPARE(delegate.m_reports.size(), 2);
    QCOMPARE(delegate.m_reports.at(1).name, QStringLiteral("save"));
    QCOMPARE(delegate.m_reports.at(1).error.detailedErrors().size(), 2);
    TQDatabaseProvider other(m_services.get());
    // A second provider reads the same file while the first still holds its two unsaved items, and
    // finds none of them there.
    QCOMPARE(other.objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt, std::nullopt)->size(), 0);
}

void tst_TQDatabaseProvider::badStoreIsReportedOnceAndLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    // The name expected for the first report. It is "folder" only where the support folder can't
    // be made; in the "denied" row the folder exists and the store file is what fails.
    QTest::addColumn<QString>("report");
    QTest::newRow("random bytes") << QStringLiteral("random") << QStringLiteral("store");
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("store");
    QTest::newRow("folder in place of the file") << QStringLiteral("folder") << QStringLiteral("store");
    QTest::newRow("file in place of the support folder")
        << QStringLiteral("blocked") << QStringLiteral("folder");
    QTest::newRow("support folder without permission") << QStringLiteral("denied") << QStringLiteral("store");
}

void tst_TQDatabaseProvider::badStoreIsReportedOnceAndLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, report);
    QByteArray content = "not a store, just text\n";
    // The path whose bytes must not change: the store file, or the plain file that stands where
    // the folder should be.
    QString watched = m_path;
    if (kind == QLatin1String("blocked")) {
        watched = m_folder;
        QVERIFY(TQTestFiles::writeFile(m_folder, content));
    } else {
        QVERIFY(QDir().mkpath(m_folder));
        // "folder" puts a directory where the store file belongs, "denied" takes the write bit
        // from an empty support folder, and the other two write a file with or without content.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else if (kind == QLatin1String("denied"))
            QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        else
            QVERIFY(TQTestFiles::writeFile(m_path, kind == QLatin1String("empty") ? QByteArray() : content));
    }
    // Root (as in CI) would ignore the folder's permissions; for the store's own thread it obeys them.
    std::optional<TQPermissionsEnforced> enforced;
    // Starts only after the files above are set up. Being declared before the provider, it is also
    // destroyed after it and so covers the provider's whole life.
    if (kind == QLatin1String("denied"))
        enforced.emplace();
    // Stays empty when the watched path is no plain file. The comparison at the end has the same
    // condition and is skipped then.
    const QByteArray before = QFileInfo(watched).isFile() ? TQTestFiles::readFile(watched) : QByteArray();
    RecordingDelegate delegate;
    TQDatabaseProvider provider(m_services.get());
    provider.setDelegate(&delegate);
    QCOMPARE(provider.managedObjectContext(), nullptr);
    // The second request must fail like the first without another attempt being reported.
    QCOMPARE(provider.managedObjectContext(), nullptr);
    QVERIFY(!provider.createObjectForEntityName(QStringLiteral("LoginGroup")));
    QVERIFY(provider.isInitializationFailed());
    settle();
    // One report for the store or folder, despite two requests for the context, and one for the
    // failed creation.
    QCOMPARE(delegate.m_reports.size(), 2);
    QCOMPARE(delegate.m_reports.first().name, report);
    QVERIFY(delegate.m_reports.first().onMainThread);
    QCOMPARE(delegate.m_reports.at(1).name, QStringLiteral("create"));
    if (QFileInfo(watched).isFile())
        QCOMPARE(TQTestFiles::readFile(watched), before);
    // The failed opening must not leave a store or a journal file behind in the folder.
    if (kind == QLatin1String("denied"))
        QVERIFY(QDir(m_folder).isEmpty());
}

void tst_TQDatabaseProvider::bareProviderReadsOnItsThreadAndReportsOnMain() {
    RecordingDelegate delegate;
    TQDatabaseProvider provider(m_services.get());
    provider.setDelegate(&delegate);
    auto* group = qobject_cast<DBLoginGroup*>(
        provider.createObjectForEntityName(QStringLiteral("LoginGroup"), {{QStringLiteral("groupType"), 0}}));
    auto* item = qobject_cast<DBLoginItem*>(provider.createObjectForEntityName(
        QStringLiteral("LoginItem"),
        {{QStringLiteral("fullPath"), QStringLiteral("/bin/true")},
         {QStringLiteral("loginGroup"), QVariant::fromValue<TQManagedObject*>(group)}}));
    QVERIFY(item && item->loginGroup() == group);
    QVERIFY(provider.save());
    // Takes in the "empty" report of the new store first, so the one from the thread is known to
    // be at position 1.
    QTRY_COMPARE(delegate.m_reports.size(), 1);

    // Created on the main thread, but used and destroyed on the other one. The delegate was set on
    // the original provider only, and the bare one's failure still has to reach it.
    std::unique_ptr<TQDatabaseProvider> bare = provider.newBareProvider();
    QString path;
    // Receives has_value(), so false means that the fetch failed. It starts as true so the test
    // can't pass if the thread never gets that far.
    bool failedFetch = true;
    // The thread is given the ID, not the object, which belongs to the main provider's context. It
    // looks up an object of its own from that.
    const TQObjectID id = group->objectID();
    std::unique_ptr<QThread> thread(QThread::create([&] {
        auto* stored = qobject_cast<DBLoginGroup*>(bare->managedObjectContext()->existingObjectWithID(id));
        const auto items = bare->objectsForEntityName(QStringLiteral("LoginItem"),
                                                      TQPredicate(QStringLiteral("loginGroup"), stored),
                                                      bare->sortIndexSortDescriptor());
        if (items && items->size() == 1)
            path = qobject_cast<DBLoginItem*>(items->first())->fullPath();
        failedFetch =
            bare->objectsForEntityName(QStringLiteral("Nothing"), std::nullopt, std::nullopt).has_value();
        // Ends the bare provider on the thread that used it. Its report is awaited later, so it
        // has to survive the provider.
        bare.reset();
    }));
    thread->start();
    // The lambda holds references to locals of this function, so the thread must be finished
    // before they are read.
    QVERIFY(thread->wait(30000));
    QCOMPARE(path, QStringLiteral("/bin/true"));
    QVERIFY(!failedFetch);
    QTRY_COMPARE(delegate.m_reports.size(), 2);
    QCOMPARE(delegate.m_reports.at(1).name, QStringLiteral("fetch"));
    QVERIFY(delegate.m_reports.at(1).onMainThread);
}

QTEST_GUILESS_MAIN(tst_TQDatabaseProvider)
#include "tst_TQDatabaseProvider.moc"
