// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQEnabledCommand.h"

#include <QJsonArray>
#include <QJsonObject>

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQEnabledStatusHandler.h"
#include "system/TQSystemItemsProvider.h"

// Switches Dawnly on or off and reports how that went, one class serving both commands: the flag
// given here chooses the name, the summary and the call that run() makes. run() counts the items,
// makes the switch, waits for the handler's operations and, after enabling, counts the autostart
// entries that still need a decision. One TQError is passed to both steps, and together with the
// result of the switch it decides the exit status.
TQEnabledCommand::TQEnabledCommand(bool enable)
    : m_enable(enable) {}

QString TQEnabledCommand::name() const {
    return m_enable ? QStringLiteral("enable") : QStringLiteral("disable");
}

QString TQEnabledCommand::summary() const {
    return m_enable
               ? tr("Enables Dawnly: it registers itself in the autostart list, takes over the entries of "
                    "its items and opens them from the next login on.")
               : tr("Disables Dawnly: it hands every item back to the autostart list and removes its "
                    "own entry; your items stay in its list for a later enable.");
}

// True in both directions, whatever the arguments.
bool TQEnabledCommand::changesStore(const QCommandLineParser&) const {
    return true;
}

int TQEnabledCommand::run(TQCommandSession& session, const QCommandLineParser&) {
    TQApplicationItemsHandler* handler = session.itemsHandler();
    TQEnabledStatusHandler status(handler);
    // Counted before the switch, so "items" in the JSON output is the number the command started
    // with.
    const qsizetype count = TQEnabledStatusHandler::applicationItems().size();
    TQError error;
    bool done = m_enable ? status.enableDawnly(&error) : status.disableDawnly(&error);
    // Waits before the entries are read and the result is printed, so neither happens while the
    // handler is still at work.
    handler->waitUntilOperationsAreFinished();
    qsizetype waiting = 0;
    // After disabling or a failed enable the count stays 0, and "newEntries" is still written with
    // that value.
    if (m_enable && done) {
        // An entry that can never be imported waits for nothing.
        const QList<TQSystemItem> entries =
            handler->itemsRequiringUserAttention(&error).value_or(QList<TQSystemItem>());
        waiting = std::count_if(entries.cbegin(), entries.cend(), [](const TQSystemItem& entry) {
            return !TQSystemItemsProvider::problemOfEntry(entry);
        });
    }
    // An error turns the result into a failure even if the switch itself returned true, for
    // instance one set while the entries were read.
    done = done && error.isNull();
    if (session.isJson()) {
        QJsonArray errors;
        // An error with details is listed detail by detail, any other as one element. A null error
        // is skipped, which leaves the array empty on success.
        for (const TQError& each : error.hasDetailedErrors() ? error.detailedErrors() : QList<TQError>{error})
            if (!each.isNull())
                errors.append(TQCommandErrorPresenter::text(each));
        // "enabled" repeats the direction asked for; success or failure shows in the exit status.
        session.printJson(QJsonObject{{QStringLiteral("enabled"), m_enable},
                                      {QStringLiteral("items"), qint64(count)},
                                      {QStringLiteral("newEntries"), qint64(waiting)},
                                      {QStringLiteral("errors"), errors}});
    } else if (done) {
        session.out() << (m_enable ? tr("Dawnly is enabled: it opens its items from the next login on.")
                                   : tr("Dawnly is disabled: the session starts its items again."))
                      << Qt::endl;
        if (waiting > 0)
            session.out()
                << tr("Autostart entries waiting for your decision: %1 (see \"dawnly system\").").arg(waiting)
                << Qt::endl;
    }
    // Goes to standard error in JSON mode as well. The status fail() returns is dropped, as `done`
    // already holds the outcome.
    if (!error.isNull())
        session.fail(Failure, error);
    return done ? Success : Failure;
}
