/*
 * Describes the stored entities, their attributes and their links, and shares one constant model
 * across the process. buildModel gives each entity a factory for the class that represents it and
 * states each relationship from both sides, each naming the other as its inverse. Entities and
 * relationships refer to each other by plain strings, so a rename has to be made on both sides,
 * and the compiler does not notice a mismatch.
 */
#include "model/TQDataModel.h"

#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "store/TQManagedObjectModel.h"

namespace {

std::shared_ptr<const TQManagedObjectModel> buildModel() {
    const auto string = TQAttributeType::String;
    const auto integer = TQAttributeType::Integer32;
    const auto date = TQAttributeType::DateTime;

    TQEntityDescription group(QStringLiteral("LoginGroup"), [] { return new DBLoginGroup(); });
    // As with fullPath below, false makes groupType mandatory for a save; true on loginItems makes
    // the items go with their group, as rules go with their condition.
    group.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("groupType"), integer, false)
        .addToMany(QStringLiteral("loginItems"), QStringLiteral("LoginItem"), QStringLiteral("loginGroup"),
                   true);

    // An item without a path could never be opened, so a save that would store one fails.
    TQEntityDescription item(QStringLiteral("LoginItem"), [] { return new DBLoginItem(); });
    // startupConditions and its inverse are both to-many and carry no such flag: one condition can
    // serve several items, so it must not go with one of them.
    item.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("fullPath"), string, false)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("startupMode"), integer)
        .addToOne(QStringLiteral("loginGroup"), QStringLiteral("LoginGroup"), QStringLiteral("loginItems"))
        .addToMany(QStringLiteral("startupConditions"), QStringLiteral("StartupCondition"),
                   QStringLiteral("items"));

    // Rules are only reached through their condition, so they go with it.
    TQEntityDescription condition(QStringLiteral("StartupCondition"),
                                  [] { return new DBStartupCondition(); });
    // A condition can hold several schedule rules but at most one hotkey rule, hence to-many for
    // one and to-one for the other.
    condition.addAttribute(QStringLiteral("displayName"), string)
        .addAttribute(QStringLiteral("sortIndex"), integer)
        .addAttribute(QStringLiteral("conditionType"), integer)
        .addToMany(QStringLiteral("schedules"), QStringLiteral("ScheduledConditionData"),
                   QStringLiteral("startupCondition"), true)
        .addToOne(QStringLiteral("hotkey"), QStringLiteral("HotkeyConditionData"),
                  QStringLiteral("startupCondition"), true)
        .addToMany(QStringLiteral("items"), QStringLiteral("LoginItem"), QStringLiteral("startupConditions"));

    TQEntityDescription schedule(QStringLiteral("ScheduledConditionData"),
                                 [] { return new DBScheduledConditionData(); });
    // The times may be absent from the store; DBScheduledConditionData then reads them as
    // midnight.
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

    // An entity has to be in this list for the relationships that name it as their target to find
    // a description.
    return std::make_shared<const TQManagedObjectModel>(
        TQDataModel::SchemaVersion, QList<TQEntityDescription>{group, item, condition, schedule, hotkey});
}

} // namespace

std::shared_ptr<const TQManagedObjectModel> TQDataModel::managedObjectModel() {
    // A function-local static is initialised once even when several threads make the first call
    // together, so callers share one model.
    static const std::shared_ptr<const TQManagedObjectModel> model = buildModel();
    return model;
}
