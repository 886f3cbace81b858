// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQEnabledStatusHandler.h"

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQSystemItemConverter.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQItemsProviding.h"

// Switches Dawnly on or off and, when switching off, returns the startup items it manages to the
// system's autostart list. Both directions save the preference first and only then turn to the
// items handler. Switching off then runs in a fixed order: wait for a running reading pass, delete
// Dawnly's own entries, add the application group's items, start the removal pass. Failures along
// the way are collected, so one failed entry does not stop the remaining steps.
TQ_DEFINE_LOGGER(TQEnabledStatusHandler)

TQEnabledStatusHandler::TQEnabledStatusHandler(TQApplicationItemsHandler* handler)
    : m_handler(handler) {}

QList<DBLoginItem*> TQEnabledStatusHandler::applicationItems() {
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    // Without a group controller, or when its items have no value, the result is an empty list, so
    // there is nothing to hand back.
    return group ? group->items().value_or(QList<DBLoginItem*>()) : QList<DBLoginItem*>();
}

bool TQEnabledStatusHandler::enableDawnly(TQError*) {
    TQ_LOG_INFO(QStringLiteral("Enabling Dawnly..."));
    tq::userDefaults().setEnableDawnly(true);
    tq::userDefaults().synchronize();
    if (m_handler)
        m_handler->checkForItemsRequiringUserAttention();
    return true;
}

bool TQEnabledStatusHandler::disableDawnly(TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Disabling Dawnly..."));
    tq::userDefaults().setEnableDawnly(false);
    tq::userDefaults().synchronize();
    if (!m_handler) {
        TQ_LOG_ERROR(QStringLiteral("Can't hand the items back because no items handler is set!"));
        return false;
    }
    // A reading pass begun while enabled would write Dawnly's entry again after it was deleted.
    if (m_handler->isOperationRunning(TQItemsReadingOperation::Kind))
        m_handler->waitUntilOperationsAreFinished();
    QList<TQError> errors;
    deleteOwnEntries(errors);
    const QList<TQSystemItem> items = TQSystemItemConverter::systemItems(
        TQLoginItemsController::createSystemItemsFromItemsFromArray(applicationItems()));
    TQError addError;
    // An error can be set even when the call returns true, so both are checked. Detailed errors
    // are flattened: one error holding three details adds three entries, not one nested entry.
    if (!m_handler->addItemsToSystemItems(items, &addError) || !addError.isNull())
        errors.append(addError.hasDetailedErrors() ? addError.detailedErrors() : QList<TQError>{addError});
    // The pass in removal mode refreshes the lists of new and ignored entries the windows show.
    m_handler->removeDawnlyFromSystemItems();
    errors.removeIf([](const TQError& each) { return each.isNull(); });
    if (errors.isEmpty())
        return true;
    if (error)
        *error = TQError::detailedErrorWithCode(TQError::AddSystemItemsFailed,
                                                tr("Failed handing the items back to the autostart list."),
                                                QString(), errors);
    return false;
}

// Uses m_handler unchecked, so the caller must have tested it. When the debugging options forbid
// removal, nothing is deleted and no error is added.
void TQEnabledStatusHandler::deleteOwnEntries(QList<TQError>& errors) {
    if (!tq::serviceProvider()->debuggingOptions().canRemoveItemsFromSystemList())
        return;
    for (TQItemsProviding* provider : m_handler->itemsProviders()) {
        // The previous setting is put back after the deletions, so a provider whose notifications
        // were already off stays off.
        const bool notified = provider->isChangeNotificationEnabled();
        provider->setIsChangeNotificationEnabled(false);
        for (const TQSystemItem& item : provider->systemItemsByReadingFromList()) {
            TQError itemError;
            if (item.isDawnly() && !provider->deleteSystemItem(item, &itemError))
                errors.append(itemError);
        }
        provider->setIsChangeNotificationEnabled(notified);
    }
}
