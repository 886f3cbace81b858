// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQAttentionState.h"

#include <QApplication>
#include <QWidget>

#include "app/TQAppParts.h"
#include "app/TQAutoClose.h"
#include "engine/TQErrorPresenter.h"
#include "ui/framework/TQLauncherBadge.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainWindowController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"

// Keeps the errors and the number of waiting entries, and turns changes to them into a launcher
// badge and a window alert. addError, setItemsRequiringAttention and clear store the new value
// before they call requestUserAttention, because the badge is computed from what is stored. The
// first two also hold off the auto-close, and storeFailed builds on addError for failures of the
// store.
TQ_DEFINE_LOGGER(TQAttentionState)

TQAttentionState::TQAttentionState(TQAppParts& parts, TQAutoClose& autoClose)
    : m_parts(parts)
    , m_autoClose(autoClose) {}

quint64 TQAttentionState::badgeCount() const {
    return m_itemsRequiringAttention + static_cast<quint64>(m_errors.size());
}

void TQAttentionState::addError(const TQError& error) {
    TQ_LOG_DEBUG(QStringLiteral("Updating application errors with %1...").arg(error.localizedDescription()));
    // A failure needs the user, even one that comes while the auto-close is pending.
    m_autoClose.prevent();
    // Equal errors are not merged: one reported twice is listed twice and adds two to the badge.
    m_errors.prepend(error);
    requestUserAttention();
    // Without a windows controller the error is still kept and counted.
    if (m_parts.windowsController)
        m_parts.windowsController->applicationErrorsDidUpdate(m_errors);
}

void TQAttentionState::setItemsRequiringAttention(quint64 count) {
    TQ_LOG_DEBUG(
        QStringLiteral("Updating application items requiring user attention with %1 items...").arg(count));
    m_itemsRequiringAttention = count;
    // A later count of zero does not lift an earlier prevention.
    if (count > 0)
        m_autoClose.prevent();
    requestUserAttention();
}

void TQAttentionState::requestUserAttention() {
    const quint64 total = badgeCount();
    // Set before the return for zero, so that clearing also resets the badge. Two entries and one
    // error give 3.
    TQLauncherBadge::setCount(total);
    if (total == 0)
        return;
    TQ_LOG_DEBUG(QStringLiteral("%1 user attention items & %2 errors reported, notifying user...")
                     .arg(QString::number(m_itemsRequiringAttention), QString::number(m_errors.size())));
    TQWindowsController* windows = m_parts.windowsController.get();
    if (!windows)
        return;
    // The system items panel goes before the main window; with neither visible, the badge alone
    // tells the user.
    QWidget* window = nullptr;
    if (windows->isSystemItemsPanelVisible())
        window = windows->systemItemsWindowController()->window();
    else if (windows->mainWindowController()->isWindowVisible())
        window = windows->mainWindowController()->window();
    if (window)
        QApplication::alert(window);
}

void TQAttentionState::clear() {
    TQ_LOG_NORMAL(QStringLiteral("Clearing all errors..."));
    m_itemsRequiringAttention = 0;
    m_errors.clear();
    requestUserAttention();
    if (m_parts.windowsController)
        m_parts.windowsController->applicationErrorsDidUpdate(m_errors);
}

void TQAttentionState::storeFailed(const QString& headline, const TQError& error) {
    TQ_LOG_ERROR(headline);
    logErrorChain(error);
    // Kept first, so the error is counted and the auto-close held off before the presenter is
    // called.
    addError(error);
    TQErrorPresenter::presenter()->presentError(error);
}

void TQAttentionState::logErrorChain(const TQError& error) {
    const TQError* e = &error;
    // Follows the underlying errors until a missing or null one; detailed errors are logged one
    // level deep, without their own chains.
    while (e && !e->isNull()) {
        TQ_LOG_ERROR(
            QStringLiteral("%1 #%2: %3").arg(e->domain()).arg(e->code()).arg(e->localizedDescription()));
        for (const TQError& detail : e->detailedErrors())
            TQ_LOG_ERROR(QStringLiteral("- %1 #%2: %3")
                             .arg(detail.domain())
                             .arg(detail.code())
                             .arg(detail.localizedDescription()));
        e = e->underlyingError();
    }
}
