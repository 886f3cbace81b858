// SPDX-License-Identifier: GPL-3.0-or-later
// A store written by the first schema opens with today's one, is migrated in place and keeps every item,
// condition and rule; the file it leaves is refused by the first schema, as any newer file is.
#include <QTest>
#include <QTimeZone>

#include "core/TQConveniences.h"
#include "core/TQError.h"
#include "core/TQServiceProvider.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDataModel.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQEntityDescription.h"
#include "store/TQFetchRequest.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQManagedObjectModel.h"
#include "store/TQPersistentStoreCoordinator.h"
#include "store/TQStoreError.h"
#include "support/TQTestFiles.h"

namespace {

// The entities as version 1 (or, with its delays, waits and new rules, version 2) of the store described
// them, kept here as the fixtures' writer.
std::shared_ptr<TQManagedObjectModel> olderModel(int version) {
    // Both versions share five entities, and version 2 adds three integer columns on the item plus
    // three rule entities. Entities refer to each other by name only, so each relationship has to
    // be spelled the same way at both of its ends.
    const auto string = TQAttributeType::String;
    const auto integer = TQAttributeType::Integer32;
    const auto date = TQAttributeType::DateTime;
    TQEntityDescription group(QStringLiteral("LoginGroup"));
    // groupType here and fullPath below are the two attributes declared with an extra false, and
    // writeOlderStore gives both a value on each object it creates.
    group.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("groupType"), integer, false)
        .addToMany(QStringLiteral("loginItems"), QStringLiteral("LoginItem"), QStringLiteral("loginGroup"),
                   true);
    TQEntityDescription item(QStringLiteral("LoginItem"));
    item.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("fullPath"), string, false)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("startupMode"), integer);
    // Version 1 must lack these columns, or the first test would no longer show that migration
    // supplies them.
    if (version >= 2)
        for (const char* name : {"startupDelay", "waitFlags", "waitLimit"})
            item.addAttribute(QLatin1String(name), integer);
    item.addToOne(QStringLiteral("loginGroup"), QStringLiteral("LoginGroup"), QStringLiteral("loginItems"))
        .addToMany(QStringLiteral("startupConditions"), QStringLiteral("StartupCondition"),
                   QStringLiteral("items"));
    // The condition stays open for changes until the loop below has given it its version 2 links.
    // The list at the end copies it, so a link added after that would be lost.
    TQEntityDescription condition(QStringLiteral("StartupCondition"));
    condition.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("conditionType"), integer)
        .addToMany(QStringLiteral("schedules"), QStringLiteral("ScheduledConditionData"),
                   QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("hotkey"), QStringLiteral("HotkeyConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToMany(QStringLiteral("items"), QStringLiteral("LoginItem"), QStringLiteral("startupConditions"));
    // Stays empty for version 1, so the model returned at the end has 5 entities there and 5 + 3 =
    // 8 for version 2.
    QList<TQEntityDescription> rules;
    if (version >= 2) {
        // Each tuple holds the link's name on the condition, the rule's entity, its integer
        // attributes and its string attributes.
        const QList<std::tuple<const char*, const char*, QStringList, QStringList>> added{
            {"power", "PowerConditionData", {QStringLiteral("powerSource")}, {}},
            {"network",
             "NetworkConditionData",
             {QStringLiteral("networkRule")},
             {QStringLiteral("networkNames")}},
            {"session",
             "SessionConditionData",
             {QStringLiteral("sessionType")},
             {QStringLiteral("desktopName")}}};
        // One pass builds both ends of a link: for the first tuple the condition gets "power" to
        // PowerConditionData, and that entity gets "startupCondition" back with "power" as its
        // inverse.
        for (const auto& [link, entity, integers, strings] : added) {
            condition.addToOne(QLatin1String(link), QLatin1String(entity), QStringLiteral("startupCondition"),
                               true);
            TQEntityDescription rule{QLatin1String(entity)};
            for (const QString& name : integers)
                rule.addAttribute(name, integer);
            for (const QString& name : strings)
                rule.addAttribute(name, string);
            rule.addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                          QLatin1String(link));
            // The list takes a copy, so the rule must have all its attributes and its back link by
            // now.
            rules.append(rule);
        }
    }
    TQEntityDescription schedule(QStringLiteral("ScheduledConditionData"));
    schedule.addAttribute(QStringLiteral("scheduleDay"), integer)
        .addAttribute(QStringLiteral("scheduleFromTime"), date)
        .addAttribute(QStringLiteral("scheduleToTime"), date)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("schedules"));
    TQEntityDescription hotkey(QStringLiteral("HotkeyConditionData"));
    hotkey.addAttribute(QStringLiteral("hotkeyCombination"), integer)
        .addAttribute(QStringLiteral("hotkeyStatus"), integer)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("hotkey"));
    // The version travels with the entities. It is what later lets a store be told apart as older
    // or newer than the model that opens it.
    return std::make_shared<TQManagedObjectModel>(
        version, QList<TQEntityDescription>{group, item, condition, schedule, hotkey} + rules);
}

std::shared_ptr<TQManagedObjectModel> firstModel() {
    return olderModel(1);
}

// Fixed UTC moments, so the values compared after migration don't depend on the time zone of the
// machine. The tests compare the whole QDateTime, date included.
const QDateTime Nine(QDate(2001, 1, 1), QTime(9, 0), QTimeZone::utc());
const QDateTime Five(QDate(2001, 1, 1), QTime(17, 0), QTimeZone::utc());

// Two items, one carrying a schedule and a key condition, the other the schedule only; in version 2 the
// first waits 5 s for the network.
void writeOlderStore(const QString& path, int version) {
    // The store is created through the older model, so the file gets that version's schema. A
    // failing QVERIFY2 returns from this helper only, so callers have to ask
    // QTest::currentTestFailed() before they go on.
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(olderModel(version));
    TQError error;
    QVERIFY2(coordinator->addStore(TQPersistentStoreCoordinator::SQLiteStoreType, path, &error),
             qPrintable(error.localizedDescription()));
    // Context and coordinator are local, so neither outlives this function and the test then opens
    // the path with a provider of its own.
    TQManagedObjectContext context;
    context.setPersistentStoreCoordinator(coordinator);
    // Objects are filled by attribute name through the base class, as the DB classes have
    // accessors for fields that the older schemas lack.
    TQManagedObject* group = context.insertNewObject(QStringLiteral("LoginGroup"));
    group->setValue(QStringLiteral("displayName"), QStringLiteral("Applications"));
    group->setValue(QStringLiteral("groupType"), 0);
    TQManagedObject* office = context.insertNewObject(QStringLiteral("StartupCondition"));
    office->setValue(QStringLiteral("displayName"), QStringLiteral("Office hours"));
    office->setValue(QStringLiteral("conditionType"), 0);
    office->setValue(QStringLiteral("sortIndex"), 0);
    TQManagedObject* rule = context.insertNewObject(QStringLiteral("ScheduledConditionData"));
    // The plain numbers in this function are what an old file holds; the first test reads them
    // back as enumerators, here 7 as TQScheduleDayMondayToFriday.
    rule->setValue(QStringLiteral("scheduleDay"), 7);
    rule->setValue(QStringLiteral("scheduleFromTime"), Nine);
    rule->setValue(QStringLiteral("scheduleToTime"), Five);
    // Linked from the rule's side, while the key below is linked from the condition's side. The
    // test reads both from the condition, so the inverse of this link has to be kept as well.
    rule->setObject(QStringLiteral("startupCondition"), office);
    TQManagedObject* shift = context.insertNewObject(QStringLiteral("StartupCondition"));
    shift->setValue(QStringLiteral("displayName"), QStringLiteral("Not with Shift"));
    shift->setValue(QStringLiteral("conditionType"), 1);
    shift->setValue(QStringLiteral("sortIndex"), 1);
    TQManagedObject* key = context.insertNewObject(QStringLiteral("HotkeyConditionData"));
    // Read back as TQHotkeyCombinationShift, and the status 1 below as TQHotkeyStatusNotPressed.
    key->setValue(QStringLiteral("hotkeyCombination"), 2);
    key->setValue(QStringLiteral("hotkeyStatus"), 1);
    shift->setObject(QStringLiteral("hotkey"), key);
    // Name and startup mode: 1 is read back as TQStartupModeHide, 2 as TQStartupModeDisabled.
    const QList<std::pair<QString, int>> items{{QStringLiteral("Mail"), 1}, {QStringLiteral("Notes"), 2}};
    for (qsizetype i = 0; i < items.size(); ++i) {
        TQManagedObject* item = context.insertNewObject(QStringLiteral("LoginItem"));
        item->setValue(QStringLiteral("displayName"), items[i].first);
        // The outer QString() makes a plain string of the concatenation before it becomes a
        // QVariant, since with QStringBuilder the plus yields another type. "Mail" gives
        // "/usr/bin/mail".
        item->setValue(QStringLiteral("fullPath"),
                       QString(QStringLiteral("/usr/bin/") + items[i].first.toLower()));
        // The position doubles as the sort index, which is how all() later puts Mail at 0 and
        // Notes at 1.
        item->setValue(QStringLiteral("sortIndex"), int(i));
        item->setValue(QStringLiteral("startupMode"), items[i].second);
        item->setObject(QStringLiteral("loginGroup"), group);
        // Both items share this one condition, so its inverse must list 2 items, while the key
        // condition belongs to Mail alone.
        item->addObject(QStringLiteral("startupConditions"), office);
        if (i == 0)
            item->addObject(QStringLiteral("startupConditions"), shift);
        // The version check keeps these attribute names away from the version 1 model, which
        // doesn't declare them. waitLimit is left unset even in version 2.
        if (i == 0 && version >= 2) {
            item->setValue(QStringLiteral("startupDelay"), 5);
            item->setValue(QStringLiteral("waitFlags"), int(TQItemWaitNetwork));
        }
    }
    QVERIFY2(context.save(&error), qPrintable(error.localizedDescription()));
}

template<class T>
QList<T*> all(TQDatabaseProvider& provider, const QString& entity) {
    // A failed fetch ends up as an empty list here, so callers compare the size before they index
    // into the result. value_or returns its list by value, which keeps it alive for the whole
    // loop.
    QList<T*> result;
    for (TQManagedObject* object : provider.objectsForEntityName(entity, std::nullopt, std::nullopt)
                                       .value_or(QList<TQManagedObject*>()))
        result.append(qobject_cast<T*>(object));
    // The fetch asks for no order, so the list is sorted here. The fixtures use distinct indexes,
    // which makes positions such as items[0] dependable.
    std::sort(result.begin(), result.end(),
              [](const T* a, const T* b) { return a->sortIndexValue() < b->sortIndexValue(); });
    return result;
}

} // namespace

// Each test writes an older store under its own file name, opens it with today's model, changes
// it, reopens it to read what reached the file, and finally offers it to the older model again.
class tst_TQDataModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Options built from an empty map let the provider create and delete objects, which the first
    // test needs for its new condition.
    void initTestCase() { tq::serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap())); }
    void firstStoreIsMigratedAndKeepsEverything();
    void secondStoreIsMigratedAndTakesLaunchSettings();
};

// The first block checks the migrated values and then writes new ones, the second reads them from
// the file with a fresh provider, and the end checks that the version 1 model is turned away.
void tst_TQDataModel::firstStoreIsMigratedAndKeepsEverything() {
    const QString path = TQTestFiles::root() + QStringLiteral("/first.data");
    writeOlderStore(path, 1);
    // Without this check a failed fixture would show up as confusing failures further down, since
    // the helper's own QVERIFY2 can't end this function.
    if (QTest::currentTestFailed())
        return;
    {
        // The block ends this provider before the file is opened again, so the second block can't
        // be answered from objects still in memory.
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        const QList<DBLoginItem*> items = all<DBLoginItem>(provider, DBLoginItem::entityName());
        // Guards the indexing below, since all() gives an empty list when the fetch fails.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->displayName(), QStringLiteral("Mail"));
        QCOMPARE(items[0]->fullPath(), QStringLiteral("/usr/bin/mail"));
        QCOMPARE(items[0]->startupModeValue(), int(TQStartupModeHide));
        QCOMPARE(items[1]->displayName(), QStringLiteral("Notes"));
        QCOMPARE(items[1]->startupModeValue(), int(TQStartupModeDisabled));
        QCOMPARE(items[0]->loginGroup()->displayName(), QStringLiteral("Applications"));
        // The new fields read as an item without delay or waits.
        QCOMPARE(items[0]->startupDelay(), std::nullopt);
        // The stored value is absent, as the line above shows, and the accessor turns that into 0.
        // A missing wait limit becomes DefaultWaitLimit instead.
        QCOMPARE(items[0]->delaySeconds(), 0);
        QCOMPARE(items[0]->waitFlagsValue(), 0);
        QCOMPARE(items[0]->waitLimitSeconds(), DBLoginItem::DefaultWaitLimit);

        const QList<DBStartupCondition*> conditions =
            all<DBStartupCondition>(provider, DBStartupCondition::entityName());
        QCOMPARE(conditions.size(), 2);
        QCOMPARE(conditions[0]->displayName(), QStringLiteral("Office hours"));
        QCOMPARE(conditions[0]->items().size(), 2);
        QCOMPARE(conditions[0]->schedules().size(), 1);
        // The set holds exactly one rule, checked just above, so its first element is the rule
        // whatever the set's order. The pointer is copied out before the temporary set is gone.
        DBScheduledConditionData* rule = *conditions[0]->schedules().cbegin();
        QCOMPARE(rule->scheduleDayValue(), int(TQScheduleDayMondayToFriday));
        QCOMPARE(rule->scheduleFromTime(), Nine);
        QCOMPARE(rule->scheduleToTime(), Five);
        QCOMPARE(conditions[1]->displayName(), QStringLiteral("Not with Shift"));
        // Ends the test here if the key was lost, before the next lines go through the pointer.
        QVERIFY(conditions[1]->hotkey());
        QCOMPARE(conditions[1]->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationShift));
        QCOMPARE(conditions[1]->hotkey()->hotkeyStatusValue(), int(TQHotkeyStatusNotPressed));
        // Comparing pointers works because one provider hands out the same object for Mail whether
        // it is fetched or reached through the condition.
        QCOMPARE(conditions[1]->items(), QSet<DBLoginItem*>{items[0]});
        QCOMPARE(conditions[0]->power(), nullptr);

        // The migrated file takes the new fields and rules.
        items[1]->setStartupDelayValue(5);
        items[1]->setWaitFlagsValue(TQItemWaitNetwork);
        items[1]->setWaitLimitValue(2);
        // Created in a migrated file, so this covers writing to a rule entity that version 1
        // didn't have.
        auto* power = qobject_cast<DBStartupCondition*>(
            provider.createObjectForEntityName(DBStartupCondition::entityName()));
        QVERIFY(power);
        power->setDisplayName(QStringLiteral("On battery"));
        // Follows the migrated 0 and 1, so all() returns this condition as conditions[2] after
        // reopening.
        power->setSortIndexValue(2);
        // Must come before power() is used: the test creates no power rule itself and expects one
        // to be there once the type is set.
        power->setConditionTypeValue(TQConditionTypePower);
        QVERIFY(power->power());
        power->power()->setPowerSourceValue(TQPowerSourceBattery);
        power->itemsSet().add(items[1]);
        QVERIFY(provider.save());
    }
    {
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        const QList<DBLoginItem*> items = all<DBLoginItem>(provider, DBLoginItem::entityName());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[1]->delaySeconds(), 5);
        QVERIFY(items[1]->waitsFor(TQItemWaitNetwork));
        // Checks a flag that was not set too, so a waitsFor() that answered yes to everything
        // would fail.
        QVERIFY(!items[1]->waitsFor(TQItemWaitTray));
        QCOMPARE(items[1]->waitLimitSeconds(), 2);
        const QList<DBStartupCondition*> conditions =
            all<DBStartupCondition>(provider, DBStartupCondition::entityName());
        QCOMPARE(conditions.size(), 3);
        QVERIFY(conditions[2]->power());
        QCOMPARE(conditions[2]->power()->powerSourceValue(), int(TQPowerSourceBattery));
        QCOMPARE(conditions[2]->items(), QSet<DBLoginItem*>{items[1]});
        // Migrated data has to survive the save that followed the migration as well, not just the
        // first opening.
        QCOMPARE(conditions[1]->hotkey()->hotkeyCombinationValue(), int(TQHotkeyCombinationShift));
    }
    // The first schema refuses the file it can no longer read.
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(firstModel());
    TQError error;
    QVERIFY(!coordinator->addStore(TQPersistentStoreCoordinator::SQLiteStoreType, path, &error));
    // The code is compared because a bare failure could have other causes, such as a file that
    // can't be read at all.
    QCOMPARE(error.code(), int(TQStoreError::NewerVersion));
}

// Same course as the first test, starting from version 2: its delay and wait must be kept, and the
// launch settings are the fields that are new to it.
void tst_TQDataModel::secondStoreIsMigratedAndTakesLaunchSettings() {
    const QString path = TQTestFiles::root() + QStringLiteral("/second.data");
    writeOlderStore(path, 2);
    if (QTest::currentTestFailed())
        return;
    // The second argument has spaces, quotes and a line break inside, so it comes back as one
    // argument only if the list is stored without being split at any of them.
    const QStringList arguments{QStringLiteral("--drop-down"), QStringLiteral("a \"quoted\" word\n")};
    const QStringList variables{QStringLiteral("GDK_BACKEND=x11")};
    {
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        const QList<DBLoginItem*> items = all<DBLoginItem>(provider, DBLoginItem::entityName());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->delaySeconds(), 5);
        QVERIFY(items[0]->waitsFor(TQItemWaitNetwork));
        // Only the two conditions of the fixture are expected: migration adds none of its own.
        QCOMPARE(all<DBStartupCondition>(provider, DBStartupCondition::entityName()).size(), 2);
        // The new fields read as an item started as it always was.
        QVERIFY(!items[0]->hasLaunchSettings());
        QCOMPARE(items[0]->extraArguments(), QStringList());
        QCOMPARE(items[0]->extraEnvironment(), QStringList());
        QCOMPARE(items[0]->workingFolder(), QString());
        // The settings go to Notes, while the delay belongs to Mail. The second block can thus
        // check that saving one item left the other's values as they were.
        items[1]->setExtraArguments(arguments);
        items[1]->setExtraEnvironment(variables);
        items[1]->setWorkingFolder(QStringLiteral("/tmp"));
        QVERIFY(provider.save());
    }
    {
        TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType, path);
        const QList<DBLoginItem*> items = all<DBLoginItem>(provider, DBLoginItem::entityName());
        QCOMPARE(items[1]->extraArguments(), arguments);
        QCOMPARE(items[1]->extraEnvironment(), variables);
        QCOMPARE(items[1]->workingFolder(), QStringLiteral("/tmp"));
        QCOMPARE(items[0]->delaySeconds(), 5);
    }
    auto coordinator = std::make_shared<TQPersistentStoreCoordinator>(olderModel(2));
    TQError error;
    QVERIFY(!coordinator->addStore(TQPersistentStoreCoordinator::SQLiteStoreType, path, &error));
    // Version 2 is refused too, though it is only one step older than the schema that took the
    // launch settings.
    QCOMPARE(error.code(), int(TQStoreError::NewerVersion));
}

// Runs with a QCoreApplication and needs no display. The moc include below is required because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_TQDataModel)
#include "tst_TQDataModel.moc"
