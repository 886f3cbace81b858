// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQDatabaseProvider.h"

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRecursiveMutex>

#include "core/TQConveniences.h"
#include "core/TQFileManager.h"
#include "core/TQServiceProvider.h"
#include "model/TQDataModel.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"

// Opens the database in layers, each on first use: the context asks for the coordinator, which
// asks for the model. A failure to open sets a flag that stops further attempts, and failures
// reach the delegate through calls queued on the main thread. A registry maps each context to its
// provider, so that an object can find the provider that serves it. Saves can be held back, with
// work put off until the last hold ends. Locks guard only the registry and the delegate link, so
// the rest of a provider must not be used from two threads at once.
TQ_DEFINE_LOGGER(TQDatabaseProvider)

// Shared with queued reports, so a report raised just before the provider ends is still delivered, and
// one that outlives its delegate is dropped.
struct TQDatabaseProvider::DelegateLink {
    // Recursive, because a report holds it while the delegate runs, and the delegate may call the
    // provider's delegate methods, which lock it again on the same thread.
    QRecursiveMutex mutex;
    TQDatabaseProviderDelegate* delegate = nullptr;
    // Watches the delegate without keeping it alive; a queued report tests this before it uses the
    // raw pointer.
    std::weak_ptr<void> delegateLifetime;
    // Becomes null when the provider ends, so a delegate must expect null in a late report.
    TQDatabaseProvider* provider = nullptr;
};

namespace {

QMutex s_registryMutex;
// Neither the contexts nor the providers are owned. An entry has to go before either of them does,
// and setManagedObjectContext sees to that.
QHash<const TQManagedObjectContext*, TQDatabaseProvider*> s_providers;

// Being local to a function, the source is built on first use, so it can be set at any point of
// the program's start. It is empty until someone sets it.
std::function<std::shared_ptr<const TQManagedObjectModel>()>& modelSource() {
    static std::function<std::shared_ptr<const TQManagedObjectModel>()> source;
    return source;
}

void registerContext(const TQManagedObjectContext* context, TQDatabaseProvider* provider) {
    QMutexLocker locker(&s_registryMutex);
    if (provider)
        s_providers.insert(context, provider);
    else
        s_providers.remove(context);
}

QString tr(const char* text) {
    return QCoreApplication::translate("TQDatabaseProvider", text);
}

} // namespace

// A bare provider has no store type or path and needs its coordinator handed to it. The other ways
// of making a provider start here too and then clear the flag.
TQDatabaseProvider::TQDatabaseProvider()
    : m_link(std::make_shared<DelegateLink>()) {
    m_link->provider = this;
    m_isBare = true;
}

TQDatabaseProvider::TQDatabaseProvider(const QString& storeType, const QString& path)
    : TQDatabaseProvider() {
    // An empty path marks a store without a file, so it is not accepted here; in-memory providers
    // are made by inMemoryProvider.
    Q_ASSERT_X(!storeType.isEmpty(), "TQDatabaseProvider", "Invalid parameter not satisfying: type != nil");
    Q_ASSERT_X(!path.isEmpty(), "TQDatabaseProvider", "Invalid parameter not satisfying: path != nil");
    TQ_LOG_DEBUG(QStringLiteral("Initializing with store type %1, path %2...").arg(storeType, path));
    m_isBare = false;
    m_storeType = storeType;
    m_storePath = path;
}

// With the folder "/data" and the name "App" the path is "/data/App." followed by the extension.
// The service provider is read before the body runs, so it must not be null.
TQDatabaseProvider::TQDatabaseProvider(TQServiceProvider* serviceProvider)
    : TQDatabaseProvider(SQLiteStoreType, serviceProvider->applicationSupportFolder() + QLatin1Char('/') +
                                              serviceProvider->applicationName() + QLatin1Char('.') +
                                              StoreFileExtension) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing with service provider..."));
}

std::unique_ptr<TQDatabaseProvider> TQDatabaseProvider::inMemoryProvider() {
    auto provider = std::make_unique<TQDatabaseProvider>();
    TQ_LOG_DEBUG(QStringLiteral("Initializing with in-memory store type..."));
    provider->m_isBare = false;
    // The path stays empty, so opening skips the folder and file checks and no empty database is
    // reported.
    provider->m_storeType = InMemoryStoreType;
    return provider;
}

TQDatabaseProvider::~TQDatabaseProvider() {
    // This also takes the context out of the registry, which would otherwise go on naming a
    // provider that is gone.
    setManagedObjectContext(nullptr);
    // A report that is running holds this lock, so the provider stays whole until the delegate has
    // returned.
    QMutexLocker locker(&m_link->mutex);
    m_link->provider = nullptr;
}

void TQDatabaseProvider::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    setManagedObjectContext(nullptr);
    m_model.reset();
    m_coordinator.reset();
    m_storeType.clear();
    m_storePath.clear();
    m_sortIndexSortDescriptor.reset();
    // Reports already queued took their own copy of the delegate, so this silences only later
    // ones.
    setDelegate(nullptr);
}

TQDatabaseProvider::BareSeed TQDatabaseProvider::bareSeed() {
    // Both getters open what is not open yet, so taking a seed may open the store, and its parts
    // are null if that fails.
    return {delegate(), managedObjectModel(), persistentStoreCoordinator()};
}

std::unique_ptr<TQDatabaseProvider> TQDatabaseProvider::newBareProvider() {
    return newBareProvider(bareSeed());
}

// The new provider shares the seed's model and coordinator, so it opens no store when both are
// set, and it makes its own context on first use.
std::unique_ptr<TQDatabaseProvider> TQDatabaseProvider::newBareProvider(const BareSeed& seed) {
    auto provider = std::make_unique<TQDatabaseProvider>();
    provider->setDelegate(seed.delegate);
    provider->setManagedObjectModel(seed.model);
    provider->setPersistentStoreCoordinator(seed.coordinator);
    return provider;
}

TQDatabaseProviderDelegate* TQDatabaseProvider::delegate() const {
    QMutexLocker locker(&m_link->mutex);
    return m_link->delegate;
}

void TQDatabaseProvider::setDelegate(TQDatabaseProviderDelegate* delegate) {
    QMutexLocker locker(&m_link->mutex);
    m_link->delegate = delegate;
    // The pointer and its token change under one lock, so a report cannot pair one delegate with
    // the lifetime of another.
    m_link->delegateLifetime = delegate ? delegate->lifetimeToken() : std::weak_ptr<void>();
}

bool TQDatabaseProvider::hasDelegate() const {
    QMutexLocker locker(&m_link->mutex);
    return m_link->delegate != nullptr;
}

void TQDatabaseProvider::report(std::function<void(TQDatabaseProviderDelegate*, TQDatabaseProvider*)> call) {
    if (!hasDelegate())
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        TQ_LOG_WARN(QStringLiteral("No main thread to report to; report dropped."));
        return;
    }
    // The delegate, its token and the link are copied together, so the report goes to the delegate
    // set at this moment even if another replaces it before the call runs. Holding the link by
    // shared pointer keeps the mutex alive after the provider has gone.
    QMutexLocker locker(&m_link->mutex);
    TQDatabaseProviderDelegate* delegate = m_link->delegate;
    std::weak_ptr<void> lifetime = m_link->delegateLifetime;
    std::shared_ptr<DelegateLink> link = m_link;
    // Always queued, even on the main thread, so the delegate never runs inside the call that failed.
    QMetaObject::invokeMethod(
        application,
        [link, delegate, lifetime, call = std::move(call)] {
            // A weak pointer that was never given a token counts as expired too, so a delegate
            // without one gets no reports.
            if (lifetime.expired())
                return;
            QMutexLocker linkLocker(&link->mutex);
            call(delegate, link->provider);
        },
        Qt::QueuedConnection);
}

// Logs an error with its details, then does the same for its underlying error until there is none.
// Details are marked with "- " and go one level deep; their own underlying errors are not
// followed.
void TQDatabaseProvider::logErrorChain(const TQError& error) {
    const TQError* current = &error;
    while (current) {
        TQ_LOG_ERROR(QStringLiteral("%1%2 #%3: %4")
                         .arg(QString(), current->domain())
                         .arg(current->code())
                         .arg(current->localizedDescription()));
        for (const TQError& detail : current->detailedErrors()) {
            TQ_LOG_ERROR(QStringLiteral("%1%2 #%3: %4")
                             .arg(QStringLiteral("- "), detail.domain())
                             .arg(detail.code())
                             .arg(detail.localizedDescription()));
        }
        current = current->underlyingError();
    }
}

std::shared_ptr<const TQManagedObjectModel> TQDatabaseProvider::managedObjectModel() {
    // The flag is shared by all three getters, so once one has failed the others do not try to
    // open anything. A model made before the failure is still returned.
    if (m_model || m_initializationFailed)
        return m_model;
    TQ_LOG_DEBUG(QStringLiteral("Initializing managed object model..."));
    // The first pair of brackets fetches the stored function and the second calls it; when none is
    // stored, the model shared by the process is used.
    m_model = modelSource() ? modelSource()() : TQDataModel::managedObjectModel();
    if (!m_model) {
        TQ_LOG_ERROR(QStringLiteral("Failed initializing managed object model..."));
        m_initializationFailed = true;
        report([](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
            delegate->databaseProviderModelInitFailed(provider);
        });
    }
    return m_model;
}

void TQDatabaseProvider::setManagedObjectModel(std::shared_ptr<const TQManagedObjectModel> model) {
    m_model = std::move(model);
}

std::shared_ptr<TQPersistentStoreCoordinator> TQDatabaseProvider::persistentStoreCoordinator() {
    if (m_coordinator || m_initializationFailed)
        return m_coordinator;
    TQ_LOG_DEBUG(QStringLiteral("Initializing persistent store coordinator..."));
    // The coordinator is built from the model, so that comes first. If it is missing here, the
    // model getter has already reported it.
    const std::shared_ptr<const TQManagedObjectModel> model = managedObjectModel();
    if (!model)
        return nullptr;
    if (!m_storePath.isEmpty()) {
        const std::shared_ptr<TQFileManager> files = tq::fileManager();
        const QString folder = QFileInfo(m_storePath).absolutePath();
        if (!files->isDirectoryAtPath(folder)) {
            TQ_LOG_DEBUG(QStringLiteral("Creating store folder at %1...").arg(folder));
            QString reason;
            // Octal 0700 lets only the owner list, enter or change the folder.
            if (!files->createDirectoryAtPath(folder, 0700, &reason)) {
                TQError error(QStringLiteral("FileSystem"), 0,
                              QStringLiteral("Couldn't create the folder %1.").arg(folder));
                error.setLocalizedFailureReason(reason);
                TQ_LOG_ERROR(QStringLiteral("Failed creating store path at %1!").arg(folder));
                logErrorChain(error);
                m_initializationFailed = true;
                report([error](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
                    delegate->databaseProviderStoreFolderInitFailedWithError(provider, error);
                });
                return nullptr;
            }
        }
        // This is asked before the store is added, since a file may exist afterwards. A symbolic
        // link, even one whose target is gone, does not count as a new database.
        if (!files->fileExistsAtPath(m_storePath) && !QFileInfo(m_storePath).isSymLink()) {
            TQ_LOG_DEBUG(QStringLiteral("Initializing empty database..."));
            m_initializedEmptyDatabase = true;
        }
    }
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(model);
    TQError error;
    if (!coordinator->addStore(m_storeType, m_storePath, &error)) {
        TQ_LOG_ERROR(QStringLiteral("Failed creating persistent store coordinator!"));
        logErrorChain(error);
        m_initializationFailed = true;
        report([error](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
            delegate->databaseProviderStoreInitFailedWithError(provider, error);
        });
        return nullptr;
    }
    // Kept only once the store has been added, so a failed opening leaves no half-ready
    // coordinator behind.
    m_coordinator = std::move(coordinator);
    return m_coordinator;
}

void TQDatabaseProvider::setPersistentStoreCoordinator(
    std::shared_ptr<TQPersistentStoreCoordinator> coordinator) {
    m_coordinator = std::move(coordinator);
}

TQManagedObjectContext* TQDatabaseProvider::managedObjectContext() {
    if (m_context || m_initializationFailed)
        return m_context.get();
    TQ_LOG_DEBUG(QStringLiteral("Initializing managed object context..."));
    std::shared_ptr<TQPersistentStoreCoordinator> coordinator = persistentStoreCoordinator();
    if (!coordinator)
        return nullptr;
    auto context = std::make_unique<TQManagedObjectContext>();
    // The coordinator is attached before the context is registered, so nobody can look up this
    // context before it has a store.
    context->setPersistentStoreCoordinator(std::move(coordinator));
    setManagedObjectContext(std::move(context));
    // A bare provider works on a store that another one opened, so the empty database is not its
    // to report.
    if (m_initializedEmptyDatabase && !m_isBare) {
        // Reported once: the flag belongs to the opening of the file, not to later contexts.
        m_initializedEmptyDatabase = false;
        report([](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
            delegate->databaseProviderInitializedEmptyManagedObjectContext(provider);
        });
    }
    return m_context.get();
}

void TQDatabaseProvider::setManagedObjectContext(std::unique_ptr<TQManagedObjectContext> context) {
    // The old context leaves the registry before it is destroyed; a new context could get the same
    // address, and a stale entry would then name the wrong provider.
    if (m_context)
        registerContext(m_context.get(), nullptr);
    m_context = std::move(context);
    if (m_context)
        registerContext(m_context.get(), this);
}

TQDatabaseProvider* TQDatabaseProvider::providerForContext(const TQManagedObjectContext* context) {
    // An unknown context gives null. The lock covers the lookup only, so the caller must make sure
    // that the provider lives on while it is used.
    QMutexLocker locker(&s_registryMutex);
    return s_providers.value(context);
}

void TQDatabaseProvider::setModelSource(std::function<std::shared_ptr<const TQManagedObjectModel>()> source) {
    // This reaches only providers that have not made their model yet. An empty function brings the
    // built-in model back.
    modelSource() = std::move(source);
}

TQManagedObject* TQDatabaseProvider::createObjectForEntityName(const QString& entityName,
                                                               const QVariantMap& values) {
    // Permission is checked before the context is asked for, so a forbidden insert does not open
    // the store. It is logged but, unlike a failed insert, not reported to the delegate.
    if (!tq::serviceProvider()->debuggingOptions().canAddObjectsToDatabase()) {
        TQ_LOG_WARN(QStringLiteral("Adding objects to database is prevented by debugging options!"));
        return nullptr;
    }
    TQ_LOG_VERBOSE(QStringLiteral("Creating new %1 managed object...").arg(entityName));
    TQManagedObjectContext* context = managedObjectContext();
    TQManagedObject* object = context ? context->insertNewObject(entityName) : nullptr;
    if (!object) {
        TQ_LOG_ERROR(QStringLiteral("Failed creating new @c managed object!"));
        // The test saves building an error that nobody would receive.
        if (hasDelegate()) {
            const TQError error = TQError::errorWithCode(
                TQError::CreateObjectFailed, tr("Failed creating new database object!"),
                tr("Couldn't create an instance of %1 entity.").arg(entityName));
            report([entityName, error](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
                delegate->databaseProviderObjectCreationFailedForEntityName(provider, entityName, error);
            });
        }
        return nullptr;
    }
    if (!values.isEmpty()) {
        TQ_LOG_DEBUG(QStringLiteral("Filling in %1 values...").arg(values.size()));
        // A QVariantMap is sorted, so values are set in the order of their keys. One that cannot
        // be set is logged and skipped, and the object is still returned.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!object->setValueForKey(it.key(), it.value()))
                TQ_LOG_WARN(QStringLiteral("Couldn't set %1 of a new %2!").arg(it.key(), entityName));
        }
    }
    return object;
}

bool TQDatabaseProvider::deleteObject(TQManagedObject* object) {
    Q_ASSERT_X(object, "TQDatabaseProvider::deleteObject", "Invalid parameter not satisfying: object != nil");
    if (!tq::serviceProvider()->debuggingOptions().canRemoveObjectsFromDatabase()) {
        TQ_LOG_WARN(QStringLiteral("Deleting objects from database is prevented by debugging options!"));
        return false;
    }
    TQ_LOG_VERBOSE(QStringLiteral("Deleting managed object..."));
    // The deletion goes to the object's own context, which need not be this provider's, so the
    // object must belong to one.
    object->managedObjectContext()->deleteObject(object);
    // The context refuses a deletion whose relationships it cannot read.
    return object->isDeleted();
}

std::optional<QList<TQManagedObject*>>
TQDatabaseProvider::objectsForEntityName(const QString& entityName,
                                         const std::optional<TQPredicate>& predicate,
                                         const std::optional<TQSortDescriptor>& sort) {
    QList<TQSortDescriptor> sorts;
    // Without a sort the list stays empty, and the overload below does the work.
    if (sort)
        sorts.append(*sort);
    return objectsForEntityName(entityName, predicate, sorts);
}

std::optional<QList<TQManagedObject*>>
TQDatabaseProvider::objectsForEntityName(const QString& entityName,
                                         const std::optional<TQPredicate>& predicate,
                                         const QList<TQSortDescriptor>& sort) {
    TQ_LOG_VERBOSE(QStringLiteral("Fetching objects for entity %1...").arg(entityName));
    const std::shared_ptr<const TQManagedObjectModel> model = managedObjectModel();
    // An unknown entity is caught before a context is opened. The caller gets nullopt, not an
    // empty list, and so can tell a failure from a fetch that found nothing.
    if (!model || !model->entity(entityName)) {
        TQ_LOG_ERROR(
            QStringLiteral("Failed fetching objects for entity %1 because entity doesn't exist in model!")
                .arg(entityName));
        if (hasDelegate()) {
            const TQError error =
                TQError::errorWithCode(TQError::FetchFailed, tr("Failed reading database objects!"),
                                       tr("Entity %1 doesn't exist in database model.").arg(entityName));
            report([entityName, error](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
                delegate->databaseProviderFetchFailedForEntityName(provider, entityName, error);
            });
        }
        return std::nullopt;
    }
    TQManagedObjectContext* context = managedObjectContext();
    if (!context)
        return std::nullopt;
    TQError error;
    std::optional<QList<TQManagedObject*>> objects =
        context->executeFetchRequest({entityName, predicate, sort}, &error);
    if (!objects) {
        TQ_LOG_ERROR(QStringLiteral("Failed fetching objects for entity %1, error was %2!")
                         .arg(entityName, error.localizedDescription()));
        report([entityName, error](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
            delegate->databaseProviderFetchFailedForEntityName(provider, entityName, error);
        });
    }
    return objects;
}

bool TQDatabaseProvider::save(TQError* error) {
    // Without a context there is nothing to write, and asking for one would open the store for no
    // reason. A held save also answers true, so true does not mean that the changes have been
    // written.
    if (!m_context || m_saveHolds > 0)
        return true;
    TQ_LOG_VERBOSE(QStringLiteral("Saving database..."));
    TQError failure;
    if (!m_context->save(&failure)) {
        report([failure](TQDatabaseProviderDelegate* delegate, TQDatabaseProvider* provider) {
            delegate->databaseProviderSaveFailedWithError(provider, failure);
        });
        // The caller may pass null when it needs only the result; the delegate is told either way.
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

void TQDatabaseProvider::holdSaves() {
    // Holds nest, and each needs its own release.
    ++m_saveHolds;
}

void TQDatabaseProvider::releaseSaves() {
    Q_ASSERT_X(m_saveHolds > 0, "TQDatabaseProvider::releaseSaves", "saves are not held");
    // With two holds the first release goes from 2 to 1 and returns; the second reaches 0 and goes
    // on. Nothing is saved here, so whoever needs a save asks for it afterwards or in the queued
    // work.
    if (m_saveHolds == 0 || --m_saveHolds > 0)
        return;
    // The list is emptied before its work runs, so work that holds saves again and queues more
    // fills a new list instead of changing the one being walked.
    for (const std::function<void()>& work : std::exchange(m_afterRelease, {}))
        work();
}

bool TQDatabaseProvider::saveHeldChanges(TQError* error) {
    // The count is 0 only for this save and comes back whether it succeeds or not, so the holders'
    // releases still match. Queued work keeps waiting for the last release.
    const int holds = std::exchange(m_saveHolds, 0);
    const bool saved = save(error);
    m_saveHolds = holds;
    return saved;
}

void TQDatabaseProvider::afterSavesReleased(std::function<void()> work) {
    // Held work runs in the order it was added; with no hold it runs at once, inside this call.
    if (m_saveHolds > 0)
        m_afterRelease.append(std::move(work));
    else
        work();
}

TQSortDescriptor TQDatabaseProvider::sortIndexSortDescriptor() {
    // Made on first request and returned by value, so a caller that changes its copy does not
    // affect the others.
    if (!m_sortIndexSortDescriptor)
        m_sortIndexSortDescriptor = TQSortDescriptor{QStringLiteral("sortIndex"), true};
    return *m_sortIndexSortDescriptor;
}
