// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemWaits.h"

#include <QElapsedTimer>
#include <QVariantMap>

#include "engine/TQItemsNotifications.h"
#include "model/DBLoginItem.h"
#include "system/TQSessionReadiness.h"

// Holds the run's thread while an item's delay and session waits are served, and condenses their
// outcomes for the report. Cancelling is what makes waitForItem return false; a need that is not
// met within its limit is recorded and the item goes on regardless. The cancel check is handed
// down to the sleeping and waiting calls, so the run need not poll it here.
TQ_DEFINE_LOGGER(TQItemWaits)

using namespace TQItemsNotifications;

// The limit alone does not count as a wait.
bool TQItemWaits::hasWaits(const DBLoginItem* item) {
    return item->delaySeconds() > 0 || item->waitsFor(TQItemWaitTray) || item->waitsFor(TQItemWaitNetwork);
}

QVariantMap TQItemWaits::summary(const QVariantList& outcomes) {
    QStringList kinds;
    qint64 milliseconds = 0;
    bool limitPassed = false;
    // A delay of 2000 ms followed by a network wait that gave up after 5000 ms gives "delay,
    // network", 7000 and true.
    for (const QVariant& outcome : outcomes) {
        const Wait wait = Wait::fromVariant(outcome);
        kinds.append(wait.kind);
        milliseconds += wait.milliseconds;
        limitPassed = limitPassed || wait.result == QLatin1String("limit-passed");
    }
    return {{QStringLiteral("for"), kinds.join(QStringLiteral(", "))},
            {QStringLiteral("milliseconds"), milliseconds},
            {QStringLiteral("limitPassed"), limitPassed}};
}

bool TQItemWaits::waitForItem(const DBLoginItem* item, const std::function<bool()>& cancelled,
                              QVariantList* outcomes) {
    if (const qint32 delay = item->delaySeconds(); delay > 0) {
        TQ_LOG_VERBOSE(QStringLiteral("Waiting %1 s before %2...").arg(delay).arg(item->displayName()));
        QElapsedTimer clock;
        clock.start();
        // The time is measured around the sleep, so the outcome holds how long it really took
        // beside the length asked for.
        const bool served = TQSessionReadiness::sleep(delay * 1000, cancelled);
        outcomes->append(
            Wait{QStringLiteral("delay"), QStringLiteral("ready"), clock.elapsed(), delay * 1000, {}}
                .toMap());
        if (!served)
            return false;
    }
    // Each need gets the full limit afresh: with 30 s, an item waiting for both tray and network
    // can hold up the run for 60 s, on top of its delay.
    const int limit = item->waitLimitSeconds() * 1000;
    for (const auto& [flag, need] : {std::pair{TQItemWaitTray, TQSessionReadiness::Need::Tray},
                                     std::pair{TQItemWaitNetwork, TQSessionReadiness::Need::Network}}) {
        if (!item->waitsFor(flag))
            continue;
        TQ_LOG_VERBOSE(QStringLiteral("Waiting for the %1 before %2...")
                           .arg(TQSessionReadiness::needName(need), item->displayName()));
        const TQSessionReadiness::Outcome outcome = TQSessionReadiness::waitFor(need, limit, cancelled);
        if (outcome.result == TQSessionReadiness::Result::Cancelled)
            return false;
        outcomes->append(Wait{TQSessionReadiness::needName(need),
                              TQSessionReadiness::resultName(outcome.result), outcome.milliseconds, limit,
                              outcome.source}
                             .toMap());
    }
    return true;
}
