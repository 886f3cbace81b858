// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQSetupImport.h"

#include <QSet>

#include "cli/TQItemDescriptions.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQConditionFunctions.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQUndoStep.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"

namespace {

std::shared_ptr<TQLoginItemsController> groupController(bool ignored) {
    TQModelController* model = tq::modelController();
    return ignored ? model->ignoreGroupController() : model->applicationGroupController();
}

QList<DBLoginItem*> itemsOf(bool ignored) {
    const std::shared_ptr<TQLoginItemsController> group = groupController(ignored);
    return group ? group->items().value_or(QList<DBLoginItem*>()) : QList<DBLoginItem*>();
}

QList<DBStartupCondition*> storedConditions() {
    return tq::modelController()->startupConditionsController()->conditions().value_or(
        QList<DBStartupCondition*>());
}

DBLoginItem* itemAtPath(const QList<DBLoginItem*>& items, const QString& path) {
    for (DBLoginItem* item : items) {
        if (item->fullPath() == path)
            return item;
    }
    return nullptr;
}

QSet<QString> pathsOf(const QList<TQSetupDocument::Item>& items) {
    QSet<QString> paths;
    for (const TQSetupDocument::Item& item : items)
        paths.insert(item.path);
    return paths;
}

// Variables in the order of their names, as a document lists them.
QStringList byName(QStringList variables) {
    std::sort(variables.begin(), variables.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('='), 0, 0) < b.section(QLatin1Char('='), 0, 0);
    });
    return variables;
}

} // namespace

TQSetupImport::TQSetupImport(const TQSetupDocument& setup, Mode mode)
    : m_setup(setup)
    , m_mode(mode) {}

bool TQSetupImport::apply(TQError* error) {
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    TQUndoStep step(&TQStrings::undoActionNameForImportingSetup, functions->undoManager());
    step.setCount(1);
    TQError failure;
    const bool done = removeExtras(&failure) && applyConditions(&failure) && applyItems(false, &failure) &&
                      applyItems(true, &failure) && orderItems(false, &failure) &&
                      orderItems(true, &failure) && orderConditions();
    if (!done)
        step.fail(failure.isNull()
                      ? TQError::errorWithCode(TQError::ImportFailed, tr("The setup was not imported."))
                      : failure);
    if (!step.close(error))
        return false;
    applySettings();
    return true;
}

// Replacing first takes away what the document does not have, so that what it adds never meets it (a
// key held by a condition that goes, an item's path in the other group).
bool TQSetupImport::removeExtras(TQError* error) {
    if (m_mode != Mode::Replace)
        return true;
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    for (const bool ignored : {false, true}) {
        const QSet<QString> wanted = pathsOf(ignored ? m_setup.ignored : m_setup.items);
        QList<DBLoginItem*> extras;
        for (DBLoginItem* item : itemsOf(ignored)) {
            if (!wanted.contains(item->fullPath()))
                extras.append(item);
        }
        if (extras.isEmpty())
            continue;
        const bool deleted = ignored ? functions->deleteIgnoredItems(extras, error)
                                     : functions->deleteApplicationItems(extras, error);
        if (!deleted)
            return false;
        (ignored ? m_ignored : m_items).removed += extras.size();
    }
    QSet<QString> names;
    for (const TQSetupDocument::Condition& condition : m_setup.conditions)
        names.insert(condition.name);
    QList<DBStartupCondition*> extras;
    for (DBStartupCondition* condition : storedConditions()) {
        if (!names.contains(condition->displayName()))
            extras.append(condition);
    }
    if (extras.isEmpty())
        return true;
    m_conditions.removed += extras.size();
    return TQConditionFunctions::deleteConditions(extras);
}

bool TQSetupImport::applyConditions(TQError* error) {
    for (const TQSetupDocument::Condition& spec : m_setup.conditions) {
        DBStartupCondition* condition = conditionNamed(spec.name);
        if (condition &&
            (m_mode == Mode::Merge || TQItemDescriptions::conditionObject(condition) == spec.canonical))
            continue;
        bool done = false;
        if (!condition) {
            done =
                spec.type == TQConditionTypeScheduled
                    ? TQConditionFunctions::createScheduledCondition(spec.name, spec.schedules, error)
                : spec.type == TQConditionTypeHotkey
                    ? TQConditionFunctions::createHotkeyCondition(spec.name, spec.key, spec.keyStatus, error)
                    : TQConditionFunctions::createSessionCondition(spec.name, spec.rule, error);
            ++m_conditions.added;
        } else {
            done = spec.type == TQConditionTypeScheduled
                       ? TQConditionFunctions::setScheduleRules(condition, spec.schedules, error)
                   : spec.type == TQConditionTypeHotkey
                       ? TQConditionFunctions::setHotkeyRule(condition, spec.key, spec.keyStatus, error)
                       : TQConditionFunctions::setSessionRule(condition, spec.rule, error);
            ++m_conditions.changed;
        }
        if (!done)
            return false;
    }
    return true;
}

bool TQSetupImport::applyItems(bool ignoredGroup, TQError* error) {
    const QList<TQSetupDocument::Item>& specs = ignoredGroup ? m_setup.ignored : m_setup.items;
    // In a merge, an item of either group stays where it is.
    const QList<DBLoginItem*> present =
        itemsOf(ignoredGroup) + (m_mode == Mode::Merge ? itemsOf(!ignoredGroup) : QList<DBLoginItem*>());
    QVariantList missing;
    for (const TQSetupDocument::Item& spec : specs) {
        if (!itemAtPath(present, spec.path))
            missing.append(spec.path);
    }
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    if (!missing.isEmpty()) {
        const bool created =
            ignoredGroup
                ? functions->createIgnoredItemsByImportingSystemItemsFromArray(
                      TQApplicationItemsHandler::createSystemItemsFromDataFromArray(missing).value_or(
                          QList<TQSystemItem>()),
                      error)
                : functions->createApplicationItemsWithDataFromArray(missing, error);
        if (!created)
            return false;
        (ignoredGroup ? m_ignored : m_items).added += missing.size();
    }
    const QList<DBLoginItem*> items = itemsOf(ignoredGroup);
    for (const TQSetupDocument::Item& spec : specs) {
        DBLoginItem* item = itemAtPath(items, spec.path);
        if (!item) {
            *error = TQError::errorWithCode(
                TQError::ImportFailed,
                tr("%1 could not be added.").arg(TQSetupDocument::portablePath(spec.path)));
            return false;
        }
        const bool added = missing.contains(spec.path);
        if ((m_mode == Mode::Replace || added) && shapeItem(item, spec) && !added)
            ++(ignoredGroup ? m_ignored : m_items).changed;
    }
    return true;
}

// Values are set only where they differ, so that an item already as the document has it records no change.
// Whether anything had to be set.
bool TQSetupImport::shapeItem(DBLoginItem* item, const TQSetupDocument::Item& spec) {
    const bool ignored = item->loginGroup() == groupController(true)->group();
    bool changed = false;
    const auto change = [&changed](bool differs, const auto& set) {
        if (!differs)
            return;
        set();
        changed = true;
    };
    change(!spec.name.isEmpty() && item->displayName() != spec.name,
           [&] { item->setDisplayName(spec.name); });
    if (ignored)
        return changed;
    change(item->startupModeValue() != spec.mode, [&] { item->setStartupModeValue(spec.mode); });
    change(item->extraArguments() != spec.arguments, [&] { item->setExtraArguments(spec.arguments); });
    change(byName(item->extraEnvironment()) != byName(spec.environment),
           [&] { item->setExtraEnvironment(spec.environment); });
    change(item->workingFolder() != spec.workingFolder, [&] { item->setWorkingFolder(spec.workingFolder); });
    change(item->delaySeconds() != spec.delay, [&] { item->setStartupDelayValue(spec.delay); });
    change(item->waitFlagsValue() != spec.waits, [&] { item->setWaitFlagsValue(spec.waits); });
    change(item->waitLimitSeconds() != spec.waitLimit.value_or(DBLoginItem::DefaultWaitLimit),
           [&] { item->setWaitLimitValue(spec.waitLimit.value_or(DBLoginItem::DefaultWaitLimit)); });
    QSet<DBStartupCondition*> conditions;
    for (const QString& name : spec.conditions)
        conditions.insert(conditionNamed(name));
    conditions.remove(nullptr);
    change(item->startupConditions() != conditions, [&] { item->setStartupConditions(conditions); });
    return changed;
}

bool TQSetupImport::orderItems(bool ignoredGroup, TQError* error) {
    if (m_mode != Mode::Replace)
        return true;
    const QList<TQSetupDocument::Item>& specs = ignoredGroup ? m_setup.ignored : m_setup.items;
    const QList<DBLoginItem*> items = itemsOf(ignoredGroup);
    QList<DBLoginItem*> wanted;
    for (const TQSetupDocument::Item& spec : specs)
        wanted.append(itemAtPath(items, spec.path));
    if (wanted == items || wanted.isEmpty())
        return true;
    return groupController(ignoredGroup)->moveItems(wanted, 0, error);
}

bool TQSetupImport::orderConditions() {
    if (m_mode != Mode::Replace)
        return true;
    QList<DBStartupCondition*> wanted;
    for (const TQSetupDocument::Condition& spec : m_setup.conditions)
        wanted.append(conditionNamed(spec.name));
    return wanted == storedConditions() || wanted.isEmpty() ||
           TQConditionFunctions::moveConditions(wanted, 0);
}

void TQSetupImport::applySettings() {
    if (m_mode != Mode::Replace)
        return;
    DawnlyDefaults& defaults = tq::userDefaults();
    const TQSetupDocument::Settings& settings = m_setup.settings;
    if (settings.openItemsAtLogin && *settings.openItemsAtLogin != defaults.performExecuteAtStartup()) {
        defaults.setPerformExecuteAtStartup(*settings.openItemsAtLogin);
        m_settingsChanged = true;
    }
    if (settings.quitAfterLogin && *settings.quitAfterLogin != defaults.closeAfterInitialExecution()) {
        defaults.setCloseAfterInitialExecution(*settings.quitAfterLogin);
        m_settingsChanged = true;
    }
    if (settings.quitDelay && *settings.quitDelay != defaults.initialAutoCloseDelay()) {
        defaults.setInitialAutoCloseDelay(*settings.quitDelay);
        m_settingsChanged = true;
    }
}

DBStartupCondition* TQSetupImport::conditionNamed(const QString& name) const {
    for (DBStartupCondition* condition : storedConditions()) {
        if (condition->displayName() == name)
            return condition;
    }
    return nullptr;
}
