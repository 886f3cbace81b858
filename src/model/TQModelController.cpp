// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQModelController.h"

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "core/TQStrings.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

// Builds the model's shared objects lazily, with getters that fill their member when they find it
// empty. Reading a group controller runs down a chain: the controller needs a group identifier,
// the identifier a fetched or newly saved group, the group the database provider, and that the
// service provider. Replacing the database provider empties the caches built on it, so the chain
// starts over. Two mutexes guard the singleton and the service provider; the other members have no
// lock.
TQ_DEFINE_LOGGER(TQModelController)

namespace {

// Guards s_instance and its creation, so two threads asking at once get the same controller.
QMutex s_instanceMutex;
TQModelController* s_instance = nullptr;

// Switches undo registration off for its lifetime, so nothing done meanwhile can be undone.
class UndoRegistrationPause {
public:
    // Does nothing without a provider, context or undo manager. The manager is kept so that the
    // destructor enables the same one that was disabled here, even if the context has been given
    // another meanwhile; it must outlive this object.
    explicit UndoRegistrationPause(TQDatabaseProvider* provider) {
        TQManagedObjectContext* context = provider ? provider->managedObjectContext() : nullptr;
        m_undoManager = context ? context->undoManager() : nullptr;
        if (m_undoManager)
            m_undoManager->disableUndoRegistration();
    }
    ~UndoRegistrationPause() {
        if (m_undoManager)
            m_undoManager->enableUndoRegistration();
    }
    // A copy would enable registration twice for one disable, and the calls would no longer
    // balance.
    UndoRegistrationPause(const UndoRegistrationPause&) = delete;
    UndoRegistrationPause& operator=(const UndoRegistrationPause&) = delete;

private:
    TQUndoManager* m_undoManager = nullptr;
};

} // namespace

TQModelController::TQModelController() = default;

TQModelController* TQModelController::sharedTQModelController() {
    QMutexLocker locker(&s_instanceMutex);
    if (!s_instance) {
        s_instance = new TQModelController();
        // The lambda locks s_instanceMutex again when it runs, and a QMutex is not recursive, so
        // the source may only be stored at this point, not called.
        tq::setServiceProviderSource([] { return sharedTQModelController()->serviceProvider(); });
    }
    return s_instance;
}

TQServiceProvider* TQModelController::serviceProvider() {
    QMutexLocker locker(&m_serviceProviderMutex);
    if (!m_serviceProvider) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing service provider..."));
        m_serviceProvider = std::make_unique<TQServiceProvider>();
    }
    return m_serviceProvider.get();
}

// Pointers given out by serviceProvider() stay valid, because the old provider moves to a list
// that nothing here empties. After passing null, the next read builds a default one.
void TQModelController::setServiceProvider(std::unique_ptr<TQServiceProvider> provider) {
    QMutexLocker locker(&m_serviceProviderMutex);
    if (m_serviceProvider)
        m_replacedServiceProviders.push_back(std::move(m_serviceProvider));
    m_serviceProvider = std::move(provider);
}

TQDatabaseProvider* TQModelController::databaseProvider() {
    return sharedDatabaseProvider().get();
}

std::shared_ptr<TQDatabaseProvider> TQModelController::sharedDatabaseProvider() {
    if (!m_databaseProvider) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing database provider..."));
        m_databaseProvider = std::make_shared<TQDatabaseProvider>(serviceProvider());
    }
    return m_databaseProvider;
}

// Everything derived from the old provider is cleared together; an identifier or controller left
// behind would still refer to objects of the old store.
void TQModelController::setDatabaseProvider(std::shared_ptr<TQDatabaseProvider> provider) {
    TQ_LOG_DEBUG(QStringLiteral("Database provider changed, cleaning up cached values..."));
    m_databaseProvider = std::move(provider);
    m_ignoreGroupID = TQObjectID();
    m_applicationGroupID = TQObjectID();
    m_ignoreGroupController.reset();
    m_applicationGroupController.reset();
    m_startupConditionsController.reset();
}

TQObjectID TQModelController::ignoreGroupID() {
    if (m_ignoreGroupID.isNull())
        TQ_LOG_DEBUG(QStringLiteral("Initializing applications default ignore login group..."));
    return groupID(m_ignoreGroupID, TQLoginGroupTypeIgnore, TQStrings::ignoreLoginGroupDisplayName());
}

TQObjectID TQModelController::applicationGroupID() {
    if (m_applicationGroupID.isNull())
        TQ_LOG_DEBUG(QStringLiteral("Initializing applications default application login group..."));
    return groupID(m_applicationGroupID, TQLoginGroupTypeApplication,
                   TQStrings::applicationLoginGroupDisplayName());
}

// `cache` is the calling getter's own member, so the result is stored there directly. It is filled
// only from a group that was obtained; after a failure it stays null.
TQObjectID TQModelController::groupID(TQObjectID& cache, qint32 type, const QString& displayName) {
    if (cache.isNull()) {
        if (DBLoginGroup* group = fetchOrCreateLoginGroupOfType(type, displayName))
            cache = group->objectID();
    }
    return cache;
}

std::shared_ptr<TQLoginItemsController> TQModelController::ignoreGroupController() {
    if (!m_ignoreGroupController) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing ignore group controller..."));
        m_ignoreGroupController = makeGroupController(ignoreGroupID());
    }
    return m_ignoreGroupController;
}

std::shared_ptr<TQLoginItemsController> TQModelController::applicationGroupController() {
    if (!m_applicationGroupController) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing application group controller..."));
        m_applicationGroupController = makeGroupController(applicationGroupID());
    }
    return m_applicationGroupController;
}

std::shared_ptr<TQLoginItemsController> TQModelController::makeGroupController(const TQObjectID& groupID) {
    auto controller = std::make_shared<TQLoginItemsController>(sharedDatabaseProvider());
    TQManagedObjectContext* context = databaseProvider()->managedObjectContext();
    // The identifier is resolved in the context of the same provider the controller was just
    // given, so group and controller belong together.
    if (!groupID.isNull() && context)
        controller->setGroup(qobject_cast<DBLoginGroup*>(context->existingObjectWithID(groupID)));
    return controller;
}

std::shared_ptr<TQStartupConditionsController> TQModelController::startupConditionsController() {
    if (!m_startupConditionsController) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing startup conditions controller..."));
        m_startupConditionsController =
            std::make_shared<TQStartupConditionsController>(sharedDatabaseProvider());
    }
    return m_startupConditionsController;
}

// Compares the stored groups' types one by one. `displayName` plays no part in the search and is
// only given to a new group, so a renamed group is still found.
DBLoginGroup* TQModelController::fetchOrCreateLoginGroupOfType(qint32 type, const QString& displayName) {
    TQ_LOG_DEBUG(QStringLiteral("Fetching login group of type %1 and name %2...").arg(type).arg(displayName));
    TQDatabaseProvider* provider = databaseProvider();
    const std::optional<QList<TQManagedObject*>> groups =
        provider->objectsForEntityName(DBLoginGroup::entityName(), std::nullopt, std::nullopt);
    // No result means the fetch failed, which differs from an empty list. Creating a group here
    // could add a second one of a type that is already stored.
    if (!groups)
        return nullptr;
    for (TQManagedObject* object : *groups) {
        auto* group = static_cast<DBLoginGroup*>(object);
        if (group->groupTypeValue() == type)
            return group;
    }
    TQ_LOG_DEBUG(QStringLiteral("Group not found, creating default instance..."));
    // Lives until the function returns, so the creation, both values and the save are all covered.
    UndoRegistrationPause pause(provider);
    auto* group =
        qobject_cast<DBLoginGroup*>(provider->createObjectForEntityName(DBLoginGroup::entityName()));
    if (group) {
        group->setGroupTypeValue(type);
        group->setDisplayName(displayName);
        provider->save();
    }
    return group;
}

void TQModelController::createDefaultStartupConditions(TQDatabaseProvider* reportingProvider) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing default startup conditions..."));
    TQDatabaseProvider* provider = reportingProvider ? reportingProvider : databaseProvider();
    UndoRegistrationPause pause(provider);
    const std::shared_ptr<TQStartupConditionsController> conditions = startupConditionsController();
    // A refused creation skips only this condition; the scheduled one is still attempted.
    if (DBStartupCondition* hotkey = conditions->createConditionWithType(TQConditionTypeHotkey)) {
        hotkey->setDisplayName(DBStartupCondition::factoryName(TQConditionTypeHotkey));
        if (DBHotkeyConditionData* rule = hotkey->hotkey()) {
            rule->setHotkeyCombinationValue(TQHotkeyCombinationAlt);
            rule->setHotkeyStatusValue(TQHotkeyStatusNotPressed);
        }
    }
    // Only the name is set here; the days and hours are left as createConditionWithType made them.
    if (DBStartupCondition* work = conditions->createConditionWithType(TQConditionTypeScheduled))
        work->setDisplayName(DBStartupCondition::factoryName(TQConditionTypeScheduled));
    // The names and the hotkey values come after the last creation's save; saving them now keeps a new
    // store from losing them if the application ends before its next save.
    conditions->databaseProvider()->save();
}
