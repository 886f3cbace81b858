// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBStartupCondition.h"

#include <QCoreApplication>

#include "core/TQDate.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQDefaultStartupConditionEvaluationHandler.h"
#include "store/TQManagedObjectContext.h"

// Keeps a startup condition's type in step with its rules and leaves the question of whether it
// allows a date to a replaceable handler. Setting the type first makes the rule that type needs,
// by way of the database provider when one serves the context, and then stores the type. Refusal
// texts and log texts are picked by the stored type, so a rule kept from an earlier type has no
// say in them.
TQ_DEFINE_LOGGER(DBStartupCondition)

namespace {

// New rules come from the provider that serves this object's context, so its debugging options apply;
// a context made without a provider inserts directly.
TQManagedObject* createRule(TQManagedObject* condition, const QString& entityName) {
    // The provider can return null, when its debugging options forbid adding or the insert fails,
    // so callers test the result before they link it.
    if (TQDatabaseProvider* provider =
            TQDatabaseProvider::providerForContext(condition->managedObjectContext()))
        return provider->createObjectForEntityName(entityName);
    return condition->managedObjectContext()->insertNewObject(entityName);
}

// The factory names are translated where the store's defaults are made.
constexpr char FactoryContext[] = "TQModelController";

// Null means the type has no factory name. QT_TRANSLATE_NOOP leaves its text unchanged and only
// marks it for the translation tools, so the stored name and the key for the translation are the
// same string.
const char* factorySource(qint32 type) {
    switch (type) {
    case TQConditionTypeHotkey:
        return QT_TRANSLATE_NOOP("TQModelController", "Alt");
    case TQConditionTypeScheduled:
        return QT_TRANSLATE_NOOP("TQModelController", "Work");
    default:
        return nullptr;
    }
}

} // namespace

DBStartupCondition::DBStartupCondition() = default;

QString DBStartupCondition::factoryName(qint32 type) {
    const char* source = factorySource(type);
    return source ? QString::fromLatin1(source) : QString();
}

QString DBStartupCondition::niceDisplayName() const {
    const QString name = displayName();
    const char* source = factorySource(conditionTypeValue());
    // Only an exact match with the name for its own type counts: a hotkey condition called "alt"
    // is shown as typed, and so is a scheduled one called "Alt", because its factory name is
    // "Work".
    if (!source || name != QLatin1String(source))
        return name;
    return QCoreApplication::translate(FactoryContext, source);
}

bool DBStartupCondition::isNamed(const QString& name) const {
    return name == displayName() || name == niceDisplayName();
}

void DBStartupCondition::createDefaultScheduleData() {
    // This runs both on insert and on a change of type; the test keeps the second call from adding
    // another default schedule.
    if (!schedules().isEmpty())
        return;
    TQ_LOG_DEBUG(QStringLiteral("Creating default schedule data..."));
    // qobject_cast passes null through, so a refused insert ends here without a link.
    if (auto* schedule =
            qobject_cast<DBScheduledConditionData*>(createRule(this, DBScheduledConditionData::entityName())))
        schedulesSet().add(schedule);
}

void DBStartupCondition::createDefaultHotkeyData() {
    if (hotkey())
        return;
    TQ_LOG_DEBUG(QStringLiteral("Creating default hotkey data..."));
    if (auto* rule =
            qobject_cast<DBHotkeyConditionData*>(createRule(this, DBHotkeyConditionData::entityName())))
        setHotkey(rule);
}

void DBStartupCondition::createDefaultPowerData() {
    if (power())
        return;
    if (auto* rule =
            qobject_cast<DBPowerConditionData*>(createRule(this, DBPowerConditionData::entityName())))
        setPower(rule);
}

void DBStartupCondition::createDefaultNetworkData() {
    if (network())
        return;
    if (auto* rule =
            qobject_cast<DBNetworkConditionData*>(createRule(this, DBNetworkConditionData::entityName())))
        setNetwork(rule);
}

void DBStartupCondition::createDefaultSessionData() {
    if (session())
        return;
    if (auto* rule =
            qobject_cast<DBSessionConditionData*>(createRule(this, DBSessionConditionData::entityName())))
        setSession(rule);
}

void DBStartupCondition::setConditionType(std::optional<qint32> value) {
    // A missing value counts as 0 for the comparison, but the optional itself goes to the base
    // setter below.
    const qint32 type = value.value_or(0);
    // Setting the type already held creates and detaches nothing.
    if (type != conditionTypeValue()) {
        TQ_LOG_VERBOSE(QStringLiteral("Changing condition type to %1...").arg(type));
        switch (type) {
        case TQConditionTypeScheduled:
            createDefaultScheduleData();
            break;
        case TQConditionTypeHotkey:
            createDefaultHotkeyData();
            break;
        case TQConditionTypePower:
            createDefaultPowerData();
            break;
        case TQConditionTypeNetwork:
            createDefaultNetworkData();
            break;
        case TQConditionTypeSession:
            createDefaultSessionData();
            break;
        // Any type not listed above lands here and loses its links to all five kinds of rule.
        default:
            schedulesSet().removeAll();
            setHotkey(nullptr);
            setPower(nullptr);
            setNetwork(nullptr);
            setSession(nullptr);
            break;
        }
    }
    // Stored last: the comparison above needs the old type, and the new type's rule, unless its
    // creation was refused, is linked before the type changes.
    _DBStartupCondition::setConditionType(value);
}

QString DBStartupCondition::refusalDescriptionNow() const {
    // A condition whose rule is missing gives an empty text, just like one whose rule allows.
    switch (conditionTypeValue()) {
    case TQConditionTypePower:
        return power() ? power()->refusalDescription() : QString();
    case TQConditionTypeNetwork:
        return network() ? network()->refusalDescription() : QString();
    case TQConditionTypeSession:
        return session() ? session()->refusalDescription() : QString();
    default:
        return {};
    }
}

std::shared_ptr<DBStartupConditionEvaluationHandler> DBStartupCondition::evaluationHandler() {
    // The handler is kept once made, so later calls share it. Setting a null handler brings the
    // default back at the next call.
    if (!m_evaluationHandler) {
        TQ_LOG_DEBUG(QStringLiteral("Initializing default evaluation handler..."));
        m_evaluationHandler = TQDefaultStartupConditionEvaluationHandler::evaluationHandler();
    }
    return m_evaluationHandler;
}

void DBStartupCondition::setEvaluationHandler(std::shared_ptr<DBStartupConditionEvaluationHandler> handler) {
    m_evaluationHandler = std::move(handler);
}

bool DBStartupCondition::isAllowedForDate(const QDateTime& date) {
    TQ_LOG_DEBUG(QStringLiteral("Evaluating for date %1...").arg(TQDate::logString(date)));
    return evaluationHandler()->isConditionAllowedForDate(this, date);
}

void DBStartupCondition::awakeFromInsert() {
    TQ_LOG_DEBUG(QStringLiteral("Awaking from insert..."));
    // A new condition gets a schedule whatever its type, so a later change to the scheduled type
    // usually finds one already there.
    createDefaultScheduleData();
}

QString DBStartupCondition::logDescription() const {
    switch (conditionTypeValue()) {
    case TQConditionTypeHotkey:
        return hotkey() ? hotkey()->logDescription() : QStringLiteral("[Hotkey]");
    case TQConditionTypeScheduled: {
        const QSet<DBScheduledConditionData*> rules = schedules();
        if (rules.isEmpty())
            return QStringLiteral("[Scheduled!]");
        QString text = QStringLiteral("[");
        for (DBScheduledConditionData* rule : rules)
            text += rule->logDescription() + QStringLiteral(", ");
        // Each rule leaves a comma and a space behind it: two rules A and B give "[A, B, ", and
        // dropping two characters before the bracket gives "[A, B]". The empty set has returned
        // above, so there is a separator to drop. A QSet has no fixed order, so neither has the
        // text.
        text.chop(2);
        return text + QLatin1Char(']');
    }
    case TQConditionTypePower:
        return power() ? power()->logDescription() : QStringLiteral("[Power]");
    case TQConditionTypeNetwork:
        return network() ? network()->logDescription() : QStringLiteral("[Network]");
    case TQConditionTypeSession:
        return session() ? session()->logDescription() : QStringLiteral("[Session]");
    default:
        return QStringLiteral("[Unknown (%1)]").arg(conditionTypeValue());
    }
}
