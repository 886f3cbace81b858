// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TQDataModel.h"

#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQManagedObjectModel.h"

namespace {

// Version 2 adds the items' delay and waits and the power, network and session rules; the rules' links live
// in the condition's table, as the hotkey's does.
QStringList migrationFromVersion1() {
    // The names and types here match the attributes declared in buildModel; a store brought up
    // from version 1 would lack any column left out.
    QStringList statements;
    // One statement per column. The columns have no default, so items already in the table read
    // NULL for all three.
    for (const char* column : {"startupDelay", "waitFlags", "waitLimit"})
        statements.append(
            QStringLiteral("ALTER TABLE \"LoginItem\" ADD COLUMN \"%1\" INTEGER").arg(QLatin1String(column)));
    statements.append(QStringLiteral(
        "CREATE TABLE \"PowerConditionData\" (id INTEGER PRIMARY KEY, \"powerSource\" INTEGER)"));
    statements.append(QStringLiteral("CREATE TABLE \"NetworkConditionData\" (id INTEGER PRIMARY KEY, "
                                     "\"networkRule\" INTEGER, \"networkNames\" TEXT)"));
    statements.append(QStringLiteral("CREATE TABLE \"SessionConditionData\" (id INTEGER PRIMARY KEY, "
                                     "\"sessionType\" INTEGER, \"desktopName\" TEXT)"));
    const QList<std::pair<const char*, const char*>> links{{"power", "PowerConditionData"},
                                                           {"network", "NetworkConditionData"},
                                                           {"session", "SessionConditionData"}};
    for (const auto& [column, entity] : links) {
        // SQLite, with foreign keys enforced, adds a REFERENCES column only if its default is
        // NULL, which holds here because none is given. ON DELETE SET NULL empties the link when
        // the rule's row goes. The deferred check waits until the commit, so within a transaction
        // a condition may be written before the rule it points to.
        statements.append(
            QStringLiteral("ALTER TABLE \"StartupCondition\" ADD COLUMN \"%1\" INTEGER "
                           "REFERENCES \"%2\"(id) ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED")
                .arg(QLatin1String(column), QLatin1String(entity)));
        // SQLite does not index a foreign key column by itself; without an index, deleting a rule
        // would scan the whole condition table for rows that point to it. The first one is named
        // StartupCondition_power.
        statements.append(
            QStringLiteral("CREATE INDEX \"StartupCondition_%1\" ON \"StartupCondition\"(\"%1\")")
                .arg(QLatin1String(column)));
    }
    return statements;
}

// Version 3 adds what an item is started with: its extra arguments and variables (JSON arrays of strings)
// and its working folder.
QStringList migrationFromVersion2() {
    // These columns match the item's string attributes of the same names. Items already stored get
    // NULL, so no row has to be rewritten.
    QStringList statements;
    for (const char* column : {"launchArguments", "launchEnvironment", "workingFolder"})
        statements.append(
            QStringLiteral("ALTER TABLE \"LoginItem\" ADD COLUMN \"%1\" TEXT").arg(QLatin1String(column)));
    return statements;
}

// Describes each entity by its attributes, its links and a function that makes its C++ object.
// Links name their target and their inverse by string, so both sides must agree: the group's
// "loginItems" names "loginGroup", and the item's "loginGroup" names "loginItems" back. A new
// attribute or link here also needs a higher SchemaVersion and a migration that adds it to
// existing stores.
std::shared_ptr<const TQManagedObjectModel> buildModel() {
    const auto string = TQAttributeType::String;
    const auto integer = TQAttributeType::Integer32;
    const auto date = TQAttributeType::DateTime;

    TQEntityDescription group(QStringLiteral("LoginGroup"), [] { return new DBLoginGroup(); });
    // The false marks an attribute that must have a value. The true after the inverse makes the
    // group own its items, so they are deleted with it.
    group.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("groupType"), integer, false)
        .addToMany(QStringLiteral("loginItems"), QStringLiteral("LoginItem"), QStringLiteral("loginGroup"),
                   true);

    // An item without a path could never be opened, so a save that would store one fails.
    TQEntityDescription item(QStringLiteral("LoginItem"), [] { return new DBLoginItem(); });
    // Items and conditions are linked many to many, and neither side owns the other: deleting an
    // item leaves its conditions to the other items that use them.
    item.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("fullPath"), string, false)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("startupMode"), integer)
        .addAttribute(QStringLiteral("startupDelay"), integer)
        .addAttribute(QStringLiteral("waitFlags"), integer)
        .addAttribute(QStringLiteral("waitLimit"), integer)
        .addAttribute(QStringLiteral("launchArguments"), string)
        .addAttribute(QStringLiteral("launchEnvironment"), string)
        .addAttribute(QStringLiteral("workingFolder"), string)
        .addToOne(QStringLiteral("loginGroup"), QStringLiteral("LoginGroup"), QStringLiteral("loginItems"))
        .addToMany(QStringLiteral("startupConditions"), QStringLiteral("StartupCondition"),
                   QStringLiteral("items"));

    // Rules are only reached through their condition, so they go with it.
    TQEntityDescription condition(QStringLiteral("StartupCondition"),
                                  [] { return new DBStartupCondition(); });
    // The five rule links carry the owning flag, and the link to the items does not, so deleting a
    // condition takes its rules along but keeps the items that used it.
    condition.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("conditionType"), integer)
        .addToMany(QStringLiteral("schedules"), QStringLiteral("ScheduledConditionData"),
                   QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("hotkey"), QStringLiteral("HotkeyConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("power"), QStringLiteral("PowerConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("network"), QStringLiteral("NetworkConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("session"), QStringLiteral("SessionConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToMany(QStringLiteral("items"), QStringLiteral("LoginItem"), QStringLiteral("startupConditions"));

    // Seen from the rule, the link to the condition is not an owning one: deleting one schedule
    // leaves the condition and its other schedules.
    TQEntityDescription schedule(QStringLiteral("ScheduledConditionData"),
                                 [] { return new DBScheduledConditionData(); });
    // The ends of the window are whole date-times, not counts of minutes, which is why the class
    // has a reference day to build them on.
    schedule.addAttribute(QStringLiteral("scheduleDay"), integer)
        .addAttribute(QStringLiteral("scheduleFromTime"), date)
        .addAttribute(QStringLiteral("scheduleToTime"), date)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("schedules"));

    TQEntityDescription hotkey(QStringLiteral("HotkeyConditionData"),
                               [] { return new DBHotkeyConditionData(); });
    hotkey.addAttribute(QStringLiteral("hotkeyCombination"), integer)
        .addAttribute(QStringLiteral("hotkeyStatus"), integer)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("hotkey"));

    TQEntityDescription power(QStringLiteral("PowerConditionData"),
                              [] { return new DBPowerConditionData(); });
    // This attribute, and those of the network and session entities below, must keep the names and
    // types of the CREATE TABLE statements in the first migration, or upgraded stores and new ones
    // would differ.
    power.addAttribute(QStringLiteral("powerSource"), integer)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("power"));

    TQEntityDescription network(QStringLiteral("NetworkConditionData"),
                                [] { return new DBNetworkConditionData(); });
    network.addAttribute(QStringLiteral("networkRule"), integer)
        .addAttribute(QStringLiteral("networkNames"), string)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("network"));

    TQEntityDescription session(QStringLiteral("SessionConditionData"),
                                [] { return new DBSessionConditionData(); });
    // Both attributes may be missing; without a desktop name the rule tests the session kind
    // alone.
    session.addAttribute(QStringLiteral("sessionType"), integer)
        .addAttribute(QStringLiteral("desktopName"), string)
        .addToOne(QStringLiteral("startupCondition"), QStringLiteral("StartupCondition"),
                  QStringLiteral("session"));

    // All eight entities have to be listed, because links refer to them by name and one left out
    // would leave links without a target.
    auto model = std::make_shared<TQManagedObjectModel>(
        TQDataModel::SchemaVersion,
        QList<TQEntityDescription>{group, item, condition, schedule, hotkey, power, network, session});
    // Each migration is filed under the version it starts from: a version 1 store needs both in
    // turn, a version 2 store only the second, and both end at version 3.
    model->addMigration(1, migrationFromVersion1());
    model->addMigration(2, migrationFromVersion2());
    return model;
}

} // namespace

std::shared_ptr<const TQManagedObjectModel> TQDataModel::managedObjectModel() {
    // A static local is built once, on the first call, even when several threads ask together. The
    // model is const, so sharing it lets no provider change it for the others.
    static const std::shared_ptr<const TQManagedObjectModel> model = buildModel();
    return model;
}
